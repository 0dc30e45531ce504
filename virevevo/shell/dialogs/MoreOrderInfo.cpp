/*
 * Shows two groups of cap counts, short and long, taken from one report on the panel. The
 * constructor builds the labels first and then calls FillReport, which recounts and writes the
 * numbers into them. Both steps use the same row index for report and labels.
 */
#include "virevevo/shell/dialogs/MoreOrderInfo.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QGroupBox *countGroup(const QString &title, const SCapColorReport &report,
                      std::array<QLabel *, SCapColorReport::RowCount> &counts, const char *prefix, QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    auto *form = new QFormLayout(group);
    for (std::size_t row = 0; row < counts.size(); ++row) {
        auto *count = new QLabel(group);
        // The prefix and row make the object name, such as "short0" or "long3", so that the same
        // row can be told apart in the two groups.
        count->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(row));
        count->setMinimumWidth(40);
        // The caller's array keeps the label for FillReport; the group box owns it.
        counts[row] = count;
        form->addRow(QLatin1String(report.rows[row].label), count);
    }
    return group;
}

} // namespace

CMoreOrderInfo::CMoreOrderInfo(const CPanelVirevevo &panel, QWidget *parent)
    : QDialog(parent)
    , m_panel(panel)
{
    setWindowTitle(QStringLiteral("More Order Information..."));
    auto *groups = new QHBoxLayout;
    groups->addWidget(countGroup(QStringLiteral("Short Button Cap Color Report"), m_report, m_shortCounts, "short", this));
    groups->addWidget(countGroup(QStringLiteral("Long Button Cap Color Report"), m_report, m_longCounts, "long", this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *main = new QVBoxLayout(this);
    main->addLayout(groups);
    main->addWidget(buttons);
    // Must follow both countGroup calls, since it writes through the label pointers they store.
    FillReport();
}

void CMoreOrderInfo::FillReport()
{
    m_report = FillCapColorReport(m_panel);
    for (std::size_t row = 0; row < m_report.rows.size(); ++row) {
        m_shortCounts[row]->setNum(m_report.rows[row].shortCaps);
        m_longCounts[row]->setNum(m_report.rows[row].longCaps);
    }
}
