/*
 * Runs the live update's dialogs, folder choice and message boxes inside a guard that stops the
 * application from quitting when its last window closes. The guard lives for one call, and its
 * destructor puts the old setting back.
 */
#include "restivo/dialogs/QtLiveUpdateUi.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>

namespace {

// While one of the live update's windows is shown, none closing is the host's last.
class HostKeepsRunning
{
public:
    // The member's initialiser reads the old setting before this body changes it. Guards may nest:
    // an inner one saves and restores false, and the outermost brings back the host's value.
    HostKeepsRunning() { QGuiApplication::setQuitOnLastWindowClosed(false); }
    ~HostKeepsRunning() { QGuiApplication::setQuitOnLastWindowClosed(m_bQuitOnLastClosed); }
    HostKeepsRunning(const HostKeepsRunning &) = delete;
    HostKeepsRunning &operator=(const HostKeepsRunning &) = delete;

private:
    const bool m_bQuitOnLastClosed = QGuiApplication::quitOnLastWindowClosed();
};

} // namespace

ILiveUpdateUi::~ILiveUpdateUi() = default;

ILiveUpdateUi &DefaultLiveUpdateUi()
{
    static QtLiveUpdateUi ui;
    return ui;
}

int QtLiveUpdateUi::RunModal(QDialog &dialog)
{
    const HostKeepsRunning keep;
    return dialog.exec();
}

QString QtLiveUpdateUi::ChooseFolder(QWidget *owner, const QString &title)
{
    const HostKeepsRunning keep;
    // The answer is empty when the user cancels, which BrowseForFolder takes as no choice.
    return QFileDialog::getExistingDirectory(owner, title, QDir::homePath());
}

int QtLiveUpdateUi::HostMessages::show(const QString &text, const QString &caption, MessageIcon icon,
                                       MessageButtons buttons)
{
    const HostKeepsRunning keep;
    return m_boxes.show(text, caption, icon, buttons);
}
