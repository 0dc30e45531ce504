#pragma once

#include <QObject>

#include <memory>

class QWindow;

// The host's window that a host names with SetParent owns the dialogs the run shows:
// the window system then keeps them above the host, not above the program's hidden
// frame. Only X11 lets a program name another program's window; elsewhere the dialogs
// keep the frame. Installed as an event filter on the application.
class CHostDialogOwner : public QObject
{
public:
    explicit CHostDialogOwner(QObject *parent = nullptr);
    ~CHostDialogOwner() override;

    // The native handle of the host's window; 0 gives the dialogs back to the frame.
    void SetHostWindow(qint32 handle);
    // The host's window as the dialogs' transient parent; null when there is none.
    QWindow *HostWindow() const { return m_pHost.get(); }
    // Whether this window system can own dialogs by another program's window.
    static bool CanUseForeignWindows();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<QWindow> m_pHost;
};
