// The exports of the embedded applications and of the object properties.
#include "vorpex32/Vorpex32.h"

#include "vorpex32/TextBuffer.h"
#include "vorpex32/Vorpex32App.h"

namespace {

CVorpex32App &app()
{
    return CVorpex32App::instance();
}

// The current panel's name, as the forms without a panel pass it.
QString current()
{
    return app().CurrentPanel();
}

} // namespace

int pnlGetFirstEmbedApp(void)
{
    return app().GetFirstEmbedApp(current());
}

int pnlGetFirstEmbedAppForPanel(const char *panel)
{
    return app().GetFirstEmbedApp(NameArgument(panel));
}

int pnlGetNextEmbedApp(void)
{
    return app().GetNextEmbedApp(current());
}

int pnlGetNextEmbedAppForPanel(const char *panel)
{
    return app().GetNextEmbedApp(NameArgument(panel));
}

int pnlIsValidEmbedApp(int embedApp)
{
    return app().IsValidEmbedApp(current(), embedApp);
}

int pnlIsValidEmbedAppForPanel(const char *panel, int embedApp)
{
    return app().IsValidEmbedApp(NameArgument(panel), embedApp);
}

int pnlGetEmbeddedAppWidth(int embedApp)
{
    return app().GetEmbeddedAppWidth(current(), embedApp);
}

int pnlGetEmbeddedAppWidthForPanel(const char *panel, int embedApp)
{
    return app().GetEmbeddedAppWidth(NameArgument(panel), embedApp);
}

int pnlGetEmbeddedAppHeight(int embedApp)
{
    return app().GetEmbeddedAppHeight(current(), embedApp);
}

int pnlGetEmbeddedAppHeightForPanel(const char *panel, int embedApp)
{
    return app().GetEmbeddedAppHeight(NameArgument(panel), embedApp);
}

int pnlGetEmbeddedAppHelpID(int embedApp)
{
    return app().GetEmbeddedAppHelpID(current(), embedApp);
}

int pnlGetEmbeddedAppHelpIDForPanel(const char *panel, int embedApp)
{
    return app().GetEmbeddedAppHelpID(NameArgument(panel), embedApp);
}

int pnlGetEmbeddedAppProps(int embedApp, char *buf, int len, const char *panel)
{
    return app().GetEmbeddedAppProps(embedApp, buf, len, NameArgument(panel));
}

int pnlGetPropValue(int objectCode, int propId)
{
    return app().GetPropValue(objectCode, propId);
}

int pnlGetPropSignal(int propId, const char *panel)
{
    return app().GetPropSignal(propId, NameArgument(panel));
}

int pnlGetPropIO(int propId, const char *panel)
{
    return app().GetPropIO(propId, NameArgument(panel));
}

int pnlGetPropDescription(int propId, char *buf, int len, const char *panel)
{
    return app().GetPropDescription(propId, buf, len, NameArgument(panel));
}

int pnlGetObjProps(int objectId, int flag, char *buf, int len, int belongsTo, const char *panel)
{
    return app().GetObjProps(objectId, flag, buf, len, belongsTo, NameArgument(panel));
}
