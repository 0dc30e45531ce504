// The exports that answer from the fallback file beside the program (fonts and help
// topics), and the display-list size of an S-record file. None looks at the load state.
#include "vorpex32/Vorpex32.h"

#include "vorpex32/TextBuffer.h"
#include "vorpex32/Vorpex32App.h"

int pnlIsFontInSystem(const char *fontName)
{
    return CVorpex32App::instance().IsFontInSystem(NameArgument(fontName));
}

int pnlGetFirstFontName(char *buf, int len)
{
    return CVorpex32App::instance().GetNextFontName(buf, len, 0);
}

int pnlGetNextFontName(char *buf, int len, int index)
{
    return CVorpex32App::instance().GetNextFontName(buf, len, index);
}

int pnlGetProjectHelpID(void)
{
    return CVorpex32App::instance().GetHelpId(CHelpID::Project);
}

int pnlGetProjectPropHelpID(void)
{
    return CVorpex32App::instance().GetHelpId(CHelpID::ProjectProperties);
}

int pnlGetPagePropHelpID(void)
{
    return CVorpex32App::instance().GetHelpId(CHelpID::PageProperties);
}

int pnlGetPopupWinHelpID(void)
{
    return CVorpex32App::instance().GetHelpId(CHelpID::PopupWindowProperties);
}

int pnlGetSubpapePropHelpID(void)
{
    return CVorpex32App::instance().GetHelpId(CHelpID::SubpageProperties);
}

int pnlGetObjectsHelpID(void)
{
    return CVorpex32App::instance().GetHelpId(CHelpID::Objects);
}

int pnlGetSystemHelpID(void)
{
    return CVorpex32App::instance().GetHelpId(CHelpID::SystemBarProperties);
}

int pnlGetHardButtonMgrPropHelpID(void)
{
    return CVorpex32App::instance().GetHelpId(CHelpID::HardButtonsManager);
}

int pnlGetDisplayListSize(const char *path)
{
    return CVorpex32App::GetDisplayListSize(path);
}
