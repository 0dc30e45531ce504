// The join exports: a panel's digital and analog joins, and the internal keyboard's.
#include "vorpex32/Vorpex32.h"

#include "vorpex32/TextBuffer.h"
#include "vorpex32/Vorpex32App.h"

namespace {

CVorpex32App &app()
{
    return CVorpex32App::instance();
}

} // namespace

int pnlGetFirstDigitalJoinDescription(char *buf, int len)
{
    return app().GetFirstJoinDescription(0, buf, len);
}

int pnlGetNextDigitalJoinDescription(char *buf, int len)
{
    return app().GetNextJoinDescription(0, buf, len);
}

int pnlGetFirstAnalogJoinDescription(char *buf, int len)
{
    return app().GetFirstJoinDescription(1, buf, len);
}

int pnlGetNextAnalogJoinDescription(char *buf, int len)
{
    return app().GetNextJoinDescription(1, buf, len);
}

int pnlGetJoinValue(const char *name)
{
    return app().GetJoinValue(NameArgument(name));
}

int pnlGetJoinDescription(char *buf, int len, int join, int kind)
{
    return app().GetJoinDescription(app().CurrentPanel(), buf, len, join, kind);
}

int pnlGetJoinDescriptionForPanel(const char *panel, char *buf, int len, int join, int kind)
{
    return app().GetJoinDescription(NameArgument(panel), buf, len, join, kind);
}

int pnlIsReservedJoin(int join, int type)
{
    return app().IsReservedJoin(join, type);
}

int pnlGetResAnalogValue(int join, char *buf, int len)
{
    return app().GetResAnalogValue(join, buf, len);
}

int pnlGetResAnalogFlag(int join)
{
    return app().GetResAnalogFlag(join);
}

int pnlGetFirstKeyboardJoin(char *buf, int len, int type)
{
    return app().GetFirstKeyboardJoin(buf, len, type);
}

int pnlGetNextKeyboardJoin(char *buf, int len, int type)
{
    return app().GetNextKeyboardJoin(buf, len, type);
}

int pnlGetKeyboardJoinValue(const char *name, int)
{
    return app().GetKeyboardJoinValue(NameArgument(name));
}

int pnlGetKeyboardJoinDescription(char *buf, int len, int join, int type)
{
    return app().GetKeyboardJoinDescription(buf, len, join, type);
}

int pnlIsKeyboardJoin(int join, int type)
{
    return app().IsKeyboardJoin(join, type);
}
