#pragma once

#include "ostrel/OstrelExport.h"

class IFileChooser;
class IMessageService;
class QDialog;

// Runs the library's modal dialogs: the library's own runner calls exec(); tests put the
// dialog in the state they want and answer for the user, so nothing blocks.
class OSTREL_EXPORT IOstrelDialogRunner
{
public:
    virtual ~IOstrelDialogRunner();
    // QDialog::Accepted or QDialog::Rejected.
    virtual int exec(QDialog &dialog) = 0;
};

// What the controls use of their host. A null member means the library's own: real
// modal dialogs, message boxes and file dialogs.
struct OstrelServices
{
    IOstrelDialogRunner *dialogs = nullptr;
    IMessageService *messages = nullptr;
    IFileChooser *files = nullptr;
};

// Sets the services of later calls and answers the ones set before.
OSTREL_EXPORT OstrelServices ZqSetServices(const OstrelServices &services);
