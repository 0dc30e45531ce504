/*
 * Hands out the dialog runner, the message service and the face source in use: the installed one,
 * or a built-in default where its pointer is null.
 */
#include "Services.h"

#include "FontFaces.h"

#include "platform/QtMessageService.h"

#include <QDialog>

namespace {

class ExecRunner : public IModalDialogRunner
{
public:
    int exec(QDialog &dialog) override { return dialog.exec(); }
};

ZunkibServices &installed()
{
    static ZunkibServices services;
    return services;
}

} // namespace

ZunkibServices zunkSetServices(const ZunkibServices &services)
{
    // The previous set is returned, so a caller can put it back afterwards.
    return std::exchange(installed(), services);
}

IModalDialogRunner &ModalDialogs()
{
    static ExecRunner runner;
    return installed().dialogs ? *installed().dialogs : runner;
}

IMessageService &Messages()
{
    static QtMessageService boxes;
    return installed().messages ? *installed().messages : boxes;
}

IFontFaceSource &FontFaces()
{
    static FontconfigFaces faces;
    return installed().faces ? *installed().faces : faces;
}
