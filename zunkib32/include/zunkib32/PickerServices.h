#pragma once

#include "zunkib32/Zunkib32.h"

#include <QStringList>

class IMessageService;
class QDialog;

// Runs the picker's modal dialogs. The library runs them with exec(); tests put the
// dialog in the state they want and answer for the user, so nothing blocks.
class IModalDialogRunner
{
public:
    virtual ~IModalDialogRunner() = default;
    // QDialog::Accepted or QDialog::Rejected.
    virtual int exec(QDialog &dialog) = 0;
};

// The type faces the font dialog starts from, before any face list is applied.
class IFontFaceSource
{
public:
    virtual ~IFontFaceSource() = default;
    virtual QStringList faces() const = 0;
};

// What the picker uses of its host. A null member means the library's own: real modal
// dialogs, real message boxes and the faces fontconfig offers.
struct ZunkibServices
{
    IModalDialogRunner *dialogs = nullptr;
    IMessageService *messages = nullptr;
    IFontFaceSource *faces = nullptr;
};

// Sets the services of later calls and answers the ones set before.
ZUNKIB32_EXPORT ZunkibServices zunkSetServices(const ZunkibServices &services);
