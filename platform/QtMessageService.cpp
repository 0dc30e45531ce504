/*
 * Turns message requests into QMessageBox windows in two ways. A question runs its own event loop
 * until the user answers, and the button maps to a MessageAnswer value; a notice is a non-modal
 * box that stays open after the call. Open notices are found again among the application's
 * top-level windows, so no list of them is kept.
 */
#include "platform/QtMessageService.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    // Indexed by the enum's value, so the order must follow MessageIcon: Error is 3 and picks
    // Critical.
    static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Critical, QMessageBox::Question};
    return icons[static_cast<int>(icon)];
}

} // namespace

QtMessageService::QtMessageService(QWidget *parent)
    : m_parent(parent)
{
}

int QtMessageService::show(const QString &text, const QString &caption, MessageIcon icon,
                           MessageButtons buttons)
{
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    switch (buttons) {
    case MessageButtons::Ok: standard = QMessageBox::Ok; break;
    case MessageButtons::OkCancel: standard = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MessageButtons::YesNo: standard = QMessageBox::Yes | QMessageBox::No; break;
    case MessageButtons::YesNoCancel:
        standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    }
    QMessageBox box(boxIcon(icon), caption, text, standard, m_parent);
    // Closing the box without a button counts as its escape button: Cancel if offered, else No,
    // else OK.
    switch (box.exec()) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: return IDOK;
    }
}

void QtMessageService::notify(const QString &text, const QString &caption, MessageIcon icon)
{
    // A box left open with the same text says it already: a caller that repeats a failing
    // request does not pile up windows.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *open = qobject_cast<QMessageBox *>(window);
        // Modal boxes are passed over because each is waiting for its own caller's answer.
        if (open && open->isVisible() && !open->isModal() && open->text() == text) {
            open->raise();
            return;
        }
    }
    // The box outlives this call and goes when the user closes it.
    auto *box = new QMessageBox(boxIcon(icon), caption, text, QMessageBox::Ok, m_parent);
    // Needed because no pointer to the box is kept and its parent may be null.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}
