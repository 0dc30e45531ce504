#pragma once

#include <functional>
#include <memory>

class QPrintDialog;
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
    // Print Setup's window on `printer`, not yet shown: it chooses the printer and its
    // settings and prints nothing, so its button says OK rather than Qt's "Print".
    static std::unique_ptr<QPrintDialog> MakePrintSetupDialog(QPrinter &printer);

    bool PrintSetup(QPrinter &printer) override;
    bool PrintDialog(QPrinter &printer) override;
    void Preview(QPrinter &printer, const std::function<void(QPrinter &)> &paint) override;
};
