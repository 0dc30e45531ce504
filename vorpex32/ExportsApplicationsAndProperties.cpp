// The exports of the embedded applications and of the object properties.
#include "vorpex32/Vorpex32.h"

#include "vorpex32/TextBuffer.h"
#include "vorpex32/Vorpex32App.h"

namespace {

// The current panel's name, as the forms without a panel pass it.
QString current()
{
    return CVorpex32App::instance().CurrentPanel();
}

} // namespace

// Shares its cursor with pnlGetFirstEmbedAppForPanel: a call of either one restarts the
// enumeration of the other.
int pnlGetFirstEmbedApp(void)
{
    return CVorpex32App::instance().GetFirstEmbedApp(current());
}

int pnlGetFirstEmbedAppForPanel(const char *panel)
{
    return CVorpex32App::instance().GetFirstEmbedApp(NameArgument(panel));
}

// Goes on from the cursor the last First left. The current panel must stay the same between the
// calls, as the position is not tied to a panel.
int pnlGetNextEmbedApp(void)
{
    return CVorpex32App::instance().GetNextEmbedApp(current());
}

// The panel has to be named again at each step, and it should be the one given to First, whose
// count ends the enumeration in the new format.
int pnlGetNextEmbedAppForPanel(const char *panel)
{
    return CVorpex32App::instance().GetNextEmbedApp(NameArgument(panel));
}

// 1 when the panel offers the application, else 0, also when there is no panel to ask about.
int pnlIsValidEmbedApp(int embedApp)
{
    return CVorpex32App::instance().IsValidEmbedApp(current(), embedApp);
}

int pnlIsValidEmbedAppForPanel(const char *panel, int embedApp)
{
    return CVorpex32App::instance().IsValidEmbedApp(NameArgument(panel), embedApp);
}

// An unknown application gets 320 here and 240 from pnlGetEmbeddedAppHeight, not an error code.
int pnlGetEmbeddedAppWidth(int embedApp)
{
    return CVorpex32App::instance().GetEmbeddedAppWidth(current(), embedApp);
}

int pnlGetEmbeddedAppWidthForPanel(const char *panel, int embedApp)
{
    return CVorpex32App::instance().GetEmbeddedAppWidth(NameArgument(panel), embedApp);
}

int pnlGetEmbeddedAppHeight(int embedApp)
{
    return CVorpex32App::instance().GetEmbeddedAppHeight(current(), embedApp);
}

int pnlGetEmbeddedAppHeightForPanel(const char *panel, int embedApp)
{
    return CVorpex32App::instance().GetEmbeddedAppHeight(NameArgument(panel), embedApp);
}

// 0 also stands for an application that was not found.
int pnlGetEmbeddedAppHelpID(int embedApp)
{
    return CVorpex32App::instance().GetEmbeddedAppHelpID(current(), embedApp);
}

int pnlGetEmbeddedAppHelpIDForPanel(const char *panel, int embedApp)
{
    return CVorpex32App::instance().GetEmbeddedAppHelpID(NameArgument(panel), embedApp);
}

// An empty panel name means the current panel. The values come as one text separated by
// semicolons; the return value is 1 when it was written and 0 otherwise, which includes the whole
// old format.
int pnlGetEmbeddedAppProps(int embedApp, char *buf, int len, const char *panel)
{
    return CVorpex32App::instance().GetEmbeddedAppProps(embedApp, buf, len, NameArgument(panel));
}

// Takes no panel, unlike the other property exports below, which pass one on.
int pnlGetPropValue(int objectCode, int propId)
{
    return CVorpex32App::instance().GetPropValue(objectCode, propId);
}

int pnlGetPropSignal(int propId, const char *panel)
{
    return CVorpex32App::instance().GetPropSignal(propId, NameArgument(panel));
}

int pnlGetPropIO(int propId, const char *panel)
{
    return CVorpex32App::instance().GetPropIO(propId, NameArgument(panel));
}

int pnlGetPropDescription(int propId, char *buf, int len, const char *panel)
{
    return CVorpex32App::instance().GetPropDescription(propId, buf, len, NameArgument(panel));
}

int pnlGetObjProps(int objectId, int flag, char *buf, int len, int belongsTo, const char *panel)
{
    return CVorpex32App::instance().GetObjProps(objectId, flag, buf, len, belongsTo, NameArgument(panel));
}
