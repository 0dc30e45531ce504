#pragma once

class QDialog;
class QWidget;

// The "&OK" and "&Cancel" buttons of the picker's dialogs, accepting and rejecting it.
QWidget *OkCancelButtons(QDialog *dialog);
