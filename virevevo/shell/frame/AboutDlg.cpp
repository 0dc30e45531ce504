#include "virevevo/shell/frame/AboutDlg.h"

#include "virevevo/document/InstalledVersions.h"
#include "virevevo/document/ProgramVersion.h"
#include "virevevo/shell/frame/ShellIcons.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// WithYear() puts the closing year in place of the mark each time a dialog is built.
const QString kCopyright = QStringLiteral("Copyright \u00A9 2001-#YEAR# Talvorin Electronics Inc.");

const QString kNotice = QStringLiteral(
    "Talvorin Dovizero is licensed to Talvorin dealers for designing the engraved and printed text of "
    "Talvorin control panels and for ordering them from Talvorin.\n\n"
    "Copyright \u00A9 2001-#YEAR# Talvorin Electronics Inc. All rights reserved. This program is protected by "
    "copyright law and international treaties. Unauthorized reproduction or distribution of this program, or of "
    "any portion of it, may result in severe civil and criminal penalties.");

// A plain QLabel does not let its text be marked; this flag lets the user select and copy a
// version with the mouse.
QLabel *selectable(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// Works on its own copy, so the shared constants keep their marks. Text without a mark comes back
// unchanged.
QString CAboutDlg::WithYear(QString text, int year)
{
    return text.replace(QLatin1String("#YEAR#"), QString::number(year));
}

CAboutDlg::CAboutDlg(QWidget *parent, int year)
    : QDialog(parent)
{
    setWindowTitle(tr("About Dovizero"));
    // 0 is the default argument and means that no year was given. Around New Year the UTC year can
    // differ from the local one.
    if (year == 0)
        year = QDateTime::currentDateTimeUtc().date().year();
    m_strProgramVersion = ProgramVersionText();
    m_strNotice = WithYear(kNotice, year);
    m_strCopyright = WithYear(kCopyright, year);
    m_strDeviceDbVersion = GetInstalledDeviceDatabaseVersion();

    auto *icon = new QLabel(this);
    icon->setPixmap(ShellIcons::Program().pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);
    auto *facts = new QFormLayout;
    facts->addRow(tr("Talvorin Dovizero Version"), selectable(m_strProgramVersion, QStringLiteral("programVersion"), this));
    facts->addRow(tr("Device Database Version"), selectable(m_strDeviceDbVersion, QStringLiteral("deviceDbVersion"), this));
    facts->addRow(tr("Copyright"), selectable(m_strCopyright, QStringLiteral("copyright"), this));
    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    // The stretch factor gives spare width to the facts rather than to the icon.
    top->addLayout(facts, 1);

    auto *notice = new QPlainTextEdit(m_strNotice, this);
    notice->setObjectName(QStringLiteral("notice"));
    notice->setReadOnly(true);
    // The edit wraps lines at its width by default, so sideways scrolling is not needed.
    notice->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notice->setMinimumSize(420, 110);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(notice);
    layout->addWidget(buttons);
}
