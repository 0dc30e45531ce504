#include "virevevo/shell/app/HostDialogOwner.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QWindow>

// Run under a virtual X server: a native window of the test's own stands for the host's
// window, which another program would have made.
TEST(HostDialogOwner, TheHostsWindowOwnsTheDialogsOnX11)
{
    ASSERT_TRUE(CHostDialogOwner::CanUseForeignWindows()) << "the test needs X11";
    QWindow host;
    host.create();
    CHostDialogOwner owner;
    qApp->installEventFilter(&owner);
    owner.SetHostWindow(qint32(host.winId()));
    ASSERT_TRUE(owner.HostWindow());
    EXPECT_EQ(owner.HostWindow()->winId(), host.winId());

    QWidget frame;
    (void)frame.winId(); // the frame's window, which the dialogs have by default
    QDialog dialog(&frame);
    dialog.show();
    ASSERT_TRUE(dialog.windowHandle());
    EXPECT_EQ(dialog.windowHandle()->transientParent(), owner.HostWindow());
    dialog.hide();

    // Without a host window the dialogs keep the frame.
    owner.SetHostWindow(0);
    QDialog second(&frame);
    second.show();
    ASSERT_TRUE(second.windowHandle());
    EXPECT_EQ(second.windowHandle()->transientParent(), frame.windowHandle());
}
