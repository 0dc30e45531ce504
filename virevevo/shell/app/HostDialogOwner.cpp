#include "virevevo/shell/app/HostDialogOwner.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

CHostDialogOwner::CHostDialogOwner(QObject *parent) : QObject(parent) {}

CHostDialogOwner::~CHostDialogOwner() = default;

bool CHostDialogOwner::CanUseForeignWindows()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void CHostDialogOwner::SetHostWindow(qint32 handle)
{
    m_pHost.reset();
    // The handle is the host's X window id, an unsigned 32-bit number.
    if (handle != 0 && CanUseForeignWindows())
        m_pHost.reset(QWindow::fromWinId(WId(quint32(handle))));
}

bool CHostDialogOwner::eventFilter(QObject *watched, QEvent *event)
{
    // The dialog's window exists by the time it is told it is shown, and is mapped
    // only afterwards, so the window system learns of its owner in time.
    if (event->type() == QEvent::Show && m_pHost) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && dialog->isWindow() && dialog->windowHandle())
            dialog->windowHandle()->setTransientParent(m_pHost.get());
    }
    return QObject::eventFilter(watched, event);
}
