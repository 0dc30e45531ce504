// The exports that open databases, keep the current panel, name families and sounds,
// and the ones kept only for older callers.
#include "vorpex32/Vorpex32.h"

#include "vorpex32/TextBuffer.h"
#include "vorpex32/Vorpex32App.h"

namespace {

// "None" where older callers asked for a template or a database name.
int writeNone(char *buf, int len)
{
    return WriteText(QStringLiteral("None"), buf, len) ? 0 : -2;
}

} // namespace

int pnlOpenNewDatabase(const char *folder)
{
    return CVorpex32App::instance().OpenNewDatabase(NameArgument(folder));
}

int pnlGetLoadPanels(void)
{
    return CVorpex32App::instance().LoadPanels();
}

int pnlGetVersionNumeric(void)
{
    return CVorpex32App::instance().GetVersionNumeric();
}

int pnlIsNewFormat(void)
{
    return CVorpex32App::instance().IsNewFormat();
}

int pnlGetMaxNumPanels(void)
{
    return CVorpex32App::instance().GetMaxNumPanels();
}

// The pointer goes on as it came, without NameArgument, so a null name is left to
// SetCurrentPanelType to deal with.
int pnlSetCurrentPanelType(const char *name)
{
    return CVorpex32App::instance().SetCurrentPanelType(name);
}

int pnlGetCurrentPanelType(char *buf, int len)
{
    return CVorpex32App::instance().GetCurrentPanelType(buf, len);
}

// The empty name stands for the current panel.
int pnlGetCurrentDisplayType(void)
{
    return CVorpex32App::instance().GetDisplayType(QString());
}

int pnlGetDisplayType(const char *name)
{
    // An empty name would be taken as the current panel further on, so a missing name is turned
    // away here with -3.
    if (!name || !*name)
        return -3;
    return CVorpex32App::instance().GetDisplayType(QString::fromUtf8(name));
}

// The class is worked out from the panel's name alone; both forms call the same free function and
// differ only in where the name comes from.
int pnlIsHomeVersion(void)
{
    return GetHomeVersionClass(CVorpex32App::instance().CurrentPanel());
}

int pnlPanelIsHomeVersion(const char *name)
{
    return GetHomeVersionClass(NameArgument(name));
}

int pnlGetFirstSoundDef(char *buf, int len)
{
    return CVorpex32App::instance().GetFirstSoundDef(buf, len);
}

// The caller keeps the index and passes it in, whereas the First form takes none.
int pnlGetNextSoundDef(char *buf, int len, int index)
{
    return CVorpex32App::instance().GetNextSoundDef(buf, len, index);
}

int pnlGetTemplateProject(char *buf, int len)
{
    return writeNone(buf, len);
}

// The panel is ignored: the text is "None" for each of them.
int pnlGetTemplateProjectforPanel(char *buf, int len, const char *)
{
    return writeNone(buf, len);
}

int pnlGetPanelDatabaseName(char *buf, int len)
{
    return writeNone(buf, len);
}

// From here on the answers are constants. Arguments are left unnamed because nothing reads them,
// and the signatures must stay as callers know them.
int pnlGetFirstFont(const char *)
{
    return 0;
}

int pnlGetNextFont(const char *)
{
    return 0;
}

// Data bits, stop bits, handshake and parity all answer 0, while pnlAllowSetBaud and
// pnlAllowSetPort answer 1.
int pnlAllowSetDataBits(const char *)
{
    return 0;
}

int pnlAllowSetStopBits(const char *)
{
    return 0;
}

int pnlAllowSetHandshake(const char *)
{
    return 0;
}

int pnlAllowSetParity(const char *)
{
    return 0;
}

int pnlClipText(void)
{
    return 0;
}

int pnlGetNumBuiltInFonts(void)
{
    return 0;
}

int pnlGetNumFeatureButtons(void)
{
    return 0;
}

int pnlHasPageTitle(void)
{
    return 0;
}

// Builds nothing; 1 is returned at once, as in pnlCreateVideoRgbList.
int pnlCreateReservedJoinList(void)
{
    return 1;
}

int pnlCreateVideoRgbList(void)
{
    return 1;
}

int pnlAllowSetBaud(int, int)
{
    return 1;
}

int pnlAllowSetPort(int, int)
{
    return 1;
}
