#pragma once

#include <functional>

class QPrinter;

// The modal printer windows of the program, behind one interface: the application
// shows Qt's dialogs, tests answer them without showing anything.
class IPrinterDialogs
{
public:
    virtual ~IPrinterDialogs() = default;

    // Print Setup: the user picks the printer (any CUPS queue, the laser engraver's
    // among them) and its settings, kept in `printer`. False when cancelled.
    virtual bool PrintSetup(QPrinter &printer) = 0;
    // The print dialog of a single job, without printing to a file. False when cancelled.
    virtual bool PrintDialog(QPrinter &printer) = 0;
    // Shows what `paint` draws on `printer` until the user closes the preview; the user
    // may print from it.
    virtual void Preview(QPrinter &printer, const std::function<void(QPrinter &)> &paint) = 0;
};

// Qt's print setup, print and print preview dialogs.
class QtPrinterDialogs : public IPrinterDialogs
{
public:
    bool PrintSetup(QPrinter &printer) override;
    bool PrintDialog(QPrinter &printer) override;
    void Preview(QPrinter &printer, const std::function<void(QPrinter &)> &paint) override;
};
