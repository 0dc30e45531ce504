// The pad exports.
#include "vorpex32/Vorpex32.h"

#include "vorpex32/TextBuffer.h"
#include "vorpex32/Vorpex32App.h"

// The exports in this group return the application object's answer unchanged. Here buf and len go
// through as the caller gave them.
int pnlGetFirstPadType(char *buf, int len)
{
    return CVorpex32App::instance().GetFirstPadType(buf, len);
}

int pnlGetNextPadType(char *buf, int len)
{
    return CVorpex32App::instance().GetNextPadType(buf, len);
}

// The pad name stands between the buffer and its length here, while pnlGetPadType takes its input
// first. Names go through NameArgument before the call, and the buffer and length do not.
int pnlGetFirstComm(char *buf, const char *pad, int len)
{
    return CVorpex32App::instance().GetFirstComm(buf, NameArgument(pad), len);
}

int pnlGetNextComm(char *buf, const char *pad, int len)
{
    return CVorpex32App::instance().GetNextComm(buf, NameArgument(pad), len);
}

int pnlGetPadType(int analogValue, char *buf, int len)
{
    return CVorpex32App::instance().GetPadType(analogValue, buf, len);
}

int pnlGetPadAnalogValue(const char *pad)
{
    return CVorpex32App::instance().GetPadAnalogValue(NameArgument(pad));
}

int pnlGetCommType(int index, char *buf, int len)
{
    return CVorpex32App::instance().GetCommType(index, buf, len);
}

int pnlGetCommIndex(const char *commType)
{
    return CVorpex32App::instance().GetCommIndex(NameArgument(commType));
}
