/*
 * Runs the catalogue fetch behind a small window and turns its outcome into the dialog's result.
 * The constructor defers the start to the event loop, the fetch's Finished signal leads to
 * OnConnected, and Cancel goes through reject.
 */
#include "restivo/dialogs/DlgConnect.h"

#include "restivo/CatalogueFetch.h"
#include "restivo/core/LiveUpdateSettings.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

CDlgConnect::CDlgConnect(CatalogueFetch &fetch, QWidget *parent) : QDialog(parent), m_fetch(fetch)
{
    setWindowTitle(kLiveUpdateCaption);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Connecting for Live Update..."), this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgConnect::reject);
    connect(&m_fetch, &CatalogueFetch::Finished, this, &CDlgConnect::OnConnected, Qt::QueuedConnection);
    // The fetch starts once the dialog's own loop runs, so its end always finds it.
    QTimer::singleShot(0, this, [this] { m_fetch.Start(); });
}

void CDlgConnect::reject()
{
    m_fetch.Cancel();
    QDialog::reject();
}

void CDlgConnect::OnConnected()
{
    m_fetch.Wait();
    // The base class's reject is called directly, since a fetch that has ended needs no Cancel.
    if (m_fetch.GetExitCode() == CatalogueFetch::Failed)
        QDialog::reject();
    else
        accept();
}
