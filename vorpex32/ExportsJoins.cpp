// The join exports: a panel's digital and analog joins, and the internal keyboard's.
#include "vorpex32/Vorpex32.h"

#include "vorpex32/TextBuffer.h"
#include "vorpex32/Vorpex32App.h"

// The first argument picks the kind of join: 0 for digital and 1 for analog. First and Next must
// pass the same one to walk the same joins.
int pnlGetFirstDigitalJoinDescription(char *buf, int len)
{
    return CVorpex32App::instance().GetFirstJoinDescription(0, buf, len);
}

int pnlGetNextDigitalJoinDescription(char *buf, int len)
{
    return CVorpex32App::instance().GetNextJoinDescription(0, buf, len);
}

// Differs from the digital pair only in the 1, so a change to the enumeration belongs in the two
// shared methods.
int pnlGetFirstAnalogJoinDescription(char *buf, int len)
{
    return CVorpex32App::instance().GetFirstJoinDescription(1, buf, len);
}

int pnlGetNextAnalogJoinDescription(char *buf, int len)
{
    return CVorpex32App::instance().GetNextJoinDescription(1, buf, len);
}

// Only the name is passed on, so the caller cannot say which panel or which kind of join it means.
int pnlGetJoinValue(const char *name)
{
    return CVorpex32App::instance().GetJoinValue(NameArgument(name));
}

// Hands the current panel's name to the same method as pnlGetJoinDescriptionForPanel, so both
// forms give the same text for the same panel.
int pnlGetJoinDescription(char *buf, int len, int join, int kind)
{
    return CVorpex32App::instance().GetJoinDescription(CVorpex32App::instance().CurrentPanel(), buf, len, join, kind);
}

int pnlGetJoinDescriptionForPanel(const char *panel, char *buf, int len, int join, int kind)
{
    return CVorpex32App::instance().GetJoinDescription(NameArgument(panel), buf, len, join, kind);
}

// No panel can be named here, nor in the two reserved analog exports that follow.
int pnlIsReservedJoin(int join, int type)
{
    return CVorpex32App::instance().IsReservedJoin(join, type);
}

int pnlGetResAnalogValue(int join, char *buf, int len)
{
    return CVorpex32App::instance().GetResAnalogValue(join, buf, len);
}

int pnlGetResAnalogFlag(int join)
{
    return CVorpex32App::instance().GetResAnalogFlag(join);
}

int pnlGetFirstKeyboardJoin(char *buf, int len, int type)
{
    return CVorpex32App::instance().GetFirstKeyboardJoin(buf, len, type);
}

// The type is not remembered in this layer, so the caller has to give it again at each step.
int pnlGetNextKeyboardJoin(char *buf, int len, int type)
{
    return CVorpex32App::instance().GetNextKeyboardJoin(buf, len, type);
}

// The second argument is accepted but not used: the join is found by its name alone, whatever type
// the caller gives.
int pnlGetKeyboardJoinValue(const char *name, int)
{
    return CVorpex32App::instance().GetKeyboardJoinValue(NameArgument(name));
}

// The reverse of pnlGetKeyboardJoinValue: from a join's number to its text. Here the type is
// passed on along with the join.
int pnlGetKeyboardJoinDescription(char *buf, int len, int join, int type)
{
    return CVorpex32App::instance().GetKeyboardJoinDescription(buf, len, join, type);
}

int pnlIsKeyboardJoin(int join, int type)
{
    return CVorpex32App::instance().IsKeyboardJoin(join, type);
}
