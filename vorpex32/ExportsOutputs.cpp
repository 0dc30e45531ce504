// The exports about a panel's video output (resolutions) and video inputs.
#include "vorpex32/Vorpex32.h"

#include "vorpex32/TextBuffer.h"
#include "vorpex32/Vorpex32App.h"

#include <climits>

namespace {

// The selector that the video input methods take first; each export below fixes one of the two, so
// callers never pass it.
constexpr int kMother = 0;
constexpr int kDaughter = 1;

} // namespace

// A panel is named at each step, so First and Next should be given the same one.
int pnlGetFirstResolution(char *buf, int len, const char *panel)
{
    return CVorpex32App::instance().GetFirstResolution(buf, len, NameArgument(panel));
}

int pnlGetNextResolution(char *buf, int len, const char *panel)
{
    return CVorpex32App::instance().GetNextResolution(buf, len, NameArgument(panel));
}

// The second argument picks the text wanted for the resolution: 1 is the refresh rate and 0, in
// pnlGetRealPageSize, the page size.
int pnlGetRefreshRate(const char *resolution, char *buf, int len)
{
    return CVorpex32App::instance().GetResolutionText(NameArgument(resolution), 1, buf, len);
}

int pnlGetRealPageSize(const char *resolution, char *buf)
{
    // The export has no length parameter, so INT_MAX takes its place and the size of the buffer is
    // up to the caller.
    return CVorpex32App::instance().GetResolutionText(NameArgument(resolution), 0, buf, INT_MAX);
}

int pnlGetVideoSources(void)
{
    return CVorpex32App::instance().GetVideoSources();
}

// Mother and daughter inputs are walked by the same two methods, told apart only by the selector.
int pnlGetFirstMotherVideoInput(char *buf)
{
    return CVorpex32App::instance().GetFirstVideoInput(kMother, buf);
}

int pnlGetNextMotherVideoInput(char *buf)
{
    return CVorpex32App::instance().GetNextVideoInput(kMother, buf);
}

int pnlGetFirstDaughterVideoInput(char *buf)
{
    return CVorpex32App::instance().GetFirstVideoInput(kDaughter, buf);
}

int pnlGetNextDaughterVideoInput(char *buf)
{
    return CVorpex32App::instance().GetNextVideoInput(kDaughter, buf);
}

// From an input's value to its name; pnlGetMotherInputValue goes the other way. Both must use the
// same selector for a value to lead back to its name.
int pnlGetMotherInputName(int inputValue, char *buf)
{
    return CVorpex32App::instance().GetVideoInputName(kMother, inputValue, buf);
}

int pnlGetDaughterInputName(int inputValue, char *buf)
{
    return CVorpex32App::instance().GetVideoInputName(kDaughter, inputValue, buf);
}

int pnlGetMotherInputValue(const char *name)
{
    return CVorpex32App::instance().GetVideoInputValue(kMother, NameArgument(name));
}

int pnlGetDaughterInputValue(const char *name)
{
    return CVorpex32App::instance().GetVideoInputValue(kDaughter, NameArgument(name));
}
