/*
 * Plays the error sound through Qt's application-wide beep.
 */
#include "virevevo/shell/dialogs/ErrorSound.h"

#include <QApplication>

void BeepErrorSound::play()
{
    QApplication::beep();
}
