/*
 * Asks whether to fetch an available update now or later and keeps the start-up choice. The two
 * buttons end the dialog through accept or reject, both of which pass through done, where the
 * check box is stored for IsDisplayAtStartup to read.
 */
#include "restivo/dialogs/DlgUpdate.h"

#include "restivo/core/LiveUpdateSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CDlgUpdate::CDlgUpdate(bool displayAtStartup, QWidget *parent)
    : QDialog(parent), m_startup(new QCheckBox(QStringLiteral("&Display at startup"), this)),
      m_bStartup(displayAtStartup)
{
    setWindowTitle(kLiveUpdateCaption);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("An update is available for this Talvorin product."), this));
    m_startup->setObjectName(QStringLiteral("startup"));
    m_startup->setChecked(displayAtStartup);
    layout->addWidget(m_startup);

    auto *buttons = new QDialogButtonBox(this);
    // The roles decide which signal a button sends: AcceptRole leads to accepted, RejectRole to
    // rejected.
    QPushButton *now = buttons->addButton(QStringLiteral("Get it now..."), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Get it later"), QDialogButtonBox::RejectRole);
    now->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CDlgUpdate::done(int result)
{
    m_bStartup = m_startup->isChecked();
    QDialog::done(result);
}
