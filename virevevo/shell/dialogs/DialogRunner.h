#pragma once

#include <QDialog>

// Runs a dialog modally. The program runs it for the user; tests script what the user
// does and answer without blocking.
class IDialogRunner
{
public:
    virtual ~IDialogRunner() = default;
    // QDialog::Accepted or QDialog::Rejected.
    virtual int run(QDialog &dialog) = 0;
};

class ModalDialogRunner : public IDialogRunner
{
public:
    int run(QDialog &dialog) override { return dialog.exec(); }
};
