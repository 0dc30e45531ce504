// The pad exports.
#include "vorpex32/Vorpex32.h"

#include "vorpex32/TextBuffer.h"
#include "vorpex32/Vorpex32App.h"

namespace {

CVorpex32App &app()
{
    return CVorpex32App::instance();
}

} // namespace

int pnlGetFirstPadType(char *buf, int len)
{
    return app().GetFirstPadType(buf, len);
}

int pnlGetNextPadType(char *buf, int len)
{
    return app().GetNextPadType(buf, len);
}

int pnlGetFirstComm(char *buf, const char *pad, int len)
{
    return app().GetFirstComm(buf, NameArgument(pad), len);
}

int pnlGetNextComm(char *buf, const char *pad, int len)
{
    return app().GetNextComm(buf, NameArgument(pad), len);
}

int pnlGetPadType(int analogValue, char *buf, int len)
{
    return app().GetPadType(analogValue, buf, len);
}

int pnlGetPadAnalogValue(const char *pad)
{
    return app().GetPadAnalogValue(NameArgument(pad));
}

int pnlGetCommType(int index, char *buf, int len)
{
    return app().GetCommType(index, buf, len);
}

int pnlGetCommIndex(const char *commType)
{
    return app().GetCommIndex(NameArgument(commType));
}
