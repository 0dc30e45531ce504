// The exports about a panel's video output (resolutions) and video inputs.
#include "vorpex32/Vorpex32.h"

#include "vorpex32/TextBuffer.h"
#include "vorpex32/Vorpex32App.h"

#include <climits>

namespace {

CVorpex32App &app()
{
    return CVorpex32App::instance();
}

constexpr int kMother = 0;
constexpr int kDaughter = 1;

} // namespace

int pnlGetFirstResolution(char *buf, int len, const char *panel)
{
    return app().GetFirstResolution(buf, len, NameArgument(panel));
}

int pnlGetNextResolution(char *buf, int len, const char *panel)
{
    return app().GetNextResolution(buf, len, NameArgument(panel));
}

int pnlGetRefreshRate(const char *resolution, char *buf, int len)
{
    return app().GetResolutionText(NameArgument(resolution), 1, buf, len);
}

int pnlGetRealPageSize(const char *resolution, char *buf)
{
    return app().GetResolutionText(NameArgument(resolution), 0, buf, INT_MAX);
}

int pnlGetVideoSources(void)
{
    return app().GetVideoSources();
}

int pnlGetFirstMotherVideoInput(char *buf)
{
    return app().GetFirstVideoInput(kMother, buf);
}

int pnlGetNextMotherVideoInput(char *buf)
{
    return app().GetNextVideoInput(kMother, buf);
}

int pnlGetFirstDaughterVideoInput(char *buf)
{
    return app().GetFirstVideoInput(kDaughter, buf);
}

int pnlGetNextDaughterVideoInput(char *buf)
{
    return app().GetNextVideoInput(kDaughter, buf);
}

int pnlGetMotherInputName(int inputValue, char *buf)
{
    return app().GetVideoInputName(kMother, inputValue, buf);
}

int pnlGetDaughterInputName(int inputValue, char *buf)
{
    return app().GetVideoInputName(kDaughter, inputValue, buf);
}

int pnlGetMotherInputValue(const char *name)
{
    return app().GetVideoInputValue(kMother, NameArgument(name));
}

int pnlGetDaughterInputValue(const char *name)
{
    return app().GetVideoInputValue(kDaughter, NameArgument(name));
}
