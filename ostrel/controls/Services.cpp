/*
 * Keeps the one set of services in force and answers each request with the host's service or,
 * where that is null, a built-in one made on first use.
 */
#include "Services.h"

#include "platform/QtFileChooser.h"
#include "platform/QtMessageService.h"

#include <QDialog>

namespace {

class ExecRunner : public IOstrelDialogRunner
{
public:
    int exec(QDialog &dialog) override { return dialog.exec(); }
};

OstrelServices &current()
{
    static OstrelServices services;
    return services;
}

} // namespace

IOstrelDialogRunner::~IOstrelDialogRunner() = default;

OstrelServices ZqSetServices(const OstrelServices &services)
{
    // The old set is returned so that a caller can put it back later.
    const OstrelServices previous = current();
    current() = services;
    return previous;
}

IOstrelDialogRunner &DialogRunner()
{
    static ExecRunner own;
    return current().dialogs ? *current().dialogs : own;
}

IMessageService &Messages()
{
    static QtMessageService own;
    return current().messages ? *current().messages : own;
}

IFileChooser &FileChooser()
{
    static QtFileChooser own;
    return current().files ? *current().files : own;
}
