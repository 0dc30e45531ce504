#pragma once

#include "platform/MessageService.h"
#include "virevevo/document/MessageSink.h"

#include <QString>

// The application's message box: the caption "Dovizero" when the program runs on its
// own; when it runs embedded nothing is shown (answer 0) unless the caller insists, and
// then the box has no caption. Without a message service nothing is shown. While a host's
// call is answered no box waits (PresentMessage).
int ShowMessageBox(const MessageSink &sink, const QString &text, bool showWhenEmbedded,
                   MessageIcon icon = MessageIcon::Warning, MessageButtons buttons = MessageButtons::Ok);

// The document's warning: the application's message box with the exclamation icon.
int WarningMessageBox(const MessageSink &sink, const QString &text, bool showWhenEmbedded);

// A box with the program's caption that the embedded state does not silence.
int ShowPlainMessageBox(const MessageSink &sink, const QString &text, MessageIcon icon, MessageButtons buttons);

// Compares two dotted versions of four numeric parts: 1 when `a` is higher, -1 when it
// is lower, 0 when equal. Missing parts count 0; each part is read as atoi reads it.
int CompareVersionStrings(const QString &a, const QString &b);

// The path of a layout not yet saved.
inline const QString kUntitledPath = QStringLiteral("Untitled");

// The name of the help file in the device database's help folder or beside the program.
inline const QString kHelpFileName = QStringLiteral("Dovizero.chm");

// Today as a layout records the day it was saved: "Monday, March 02, 2026", in English
// whatever the user's locale.
QString DateSavedText();

// name + " (" + detail + ")".
void BuildDisplayName(const QString &name, const QString &detail, QString *out);

