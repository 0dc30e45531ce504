// The exports that answer from the fallback file beside the program (fonts and help
// topics), and the display-list size of an S-record file. None looks at the load state.
#include "vorpex32/Vorpex32.h"

#include "vorpex32/TextBuffer.h"
#include "vorpex32/Vorpex32App.h"

namespace {

CVorpex32App &app()
{
    return CVorpex32App::instance();
}

} // namespace

int pnlIsFontInSystem(const char *fontName)
{
    return app().IsFontInSystem(NameArgument(fontName));
}

int pnlGetFirstFontName(char *buf, int len)
{
    return app().GetNextFontName(buf, len, 0);
}

int pnlGetNextFontName(char *buf, int len, int index)
{
    return app().GetNextFontName(buf, len, index);
}

int pnlGetProjectHelpID(void)
{
    return app().GetHelpId(CHelpID::Project);
}

int pnlGetProjectPropHelpID(void)
{
    return app().GetHelpId(CHelpID::ProjectProperties);
}

int pnlGetPagePropHelpID(void)
{
    return app().GetHelpId(CHelpID::PageProperties);
}

int pnlGetPopupWinHelpID(void)
{
    return app().GetHelpId(CHelpID::PopupWindowProperties);
}

int pnlGetSubpapePropHelpID(void)
{
    return app().GetHelpId(CHelpID::SubpageProperties);
}

int pnlGetObjectsHelpID(void)
{
    return app().GetHelpId(CHelpID::Objects);
}

int pnlGetSystemHelpID(void)
{
    return app().GetHelpId(CHelpID::SystemBarProperties);
}

int pnlGetHardButtonMgrPropHelpID(void)
{
    return app().GetHelpId(CHelpID::HardButtonsManager);
}

int pnlGetDisplayListSize(const char *path)
{
    return CVorpex32App::GetDisplayListSize(path);
}
