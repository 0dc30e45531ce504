/*
 * Builds the OK and Cancel buttons as a child of the dialog, which owns them; the caller places
 * them in its layout.
 */
#include "DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>

QWidget *OkCancelButtons(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
