/*
 * Shows one catalogue record's notes and lets the user tick its dependencies. The constructor
 * fills the list from the record, ShowDetails follows the selection, and accept writes the marks
 * back as Update flags. Until then the flags stay unchanged, which is why Cancel has nothing to
 * undo. Each line carries a dependency index, and that index leads from a row back to its record.
 */
#include "restivo/dialogs/DlgDetails.h"

#include "restivo/LiveUpdate.h"
#include "restivo/dialogs/ProductCheckList.h"
#include "restivo/dialogs/ProductDetailsText.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// A ticked dependency brings everything below it along.
void selectWithDependencies(CProductInfo &info)
{
    // The recursion ends at records without dependencies, so the dependencies must not form a
    // loop.
    info.SetUpdate(true);
    for (int i = 0; i < info.GetDependencyCount(); ++i) {
        if (CProductInfo *dependency = info.GetDependency(i))
            selectWithDependencies(*dependency);
    }
}

} // namespace

// Keeps a pointer into the catalogue's vector, so the vector must not grow or shrink while the
// dialog lives, and index must be a valid position in it.
CDlgDetails::CDlgDetails(CLiveUpdate *update, std::vector<CProductInfo> *catalogue, int index, QWidget *parent)
    : QDialog(parent), m_pUpdate(update), m_pInfo(&(*catalogue)[static_cast<size_t>(index)]), m_list(new CProductCheckList(this)),
      m_details(NewDetailsBox(this))
{
    setWindowTitle(QStringLiteral("More Details"));
    const QString nameAndVersion = m_pInfo->GetName() + QLatin1Char(' ') + m_pInfo->GetVersion();

    auto *summary = new QGroupBox(nameAndVersion + QStringLiteral(" Notes"), this);
    summary->setObjectName(QStringLiteral("summary"));
    auto *notes = new QPlainTextEdit(m_pInfo->GetNotes(), summary);
    notes->setObjectName(QStringLiteral("notes"));
    notes->setReadOnly(true);
    (new QVBoxLayout(summary))->addWidget(notes);

    auto *dependencies = new QGroupBox(nameAndVersion + QStringLiteral(" Dependencies"), this);
    dependencies->setObjectName(QStringLiteral("dependencies"));
    m_list->setObjectName(QStringLiteral("products"));
    auto *older = new QLabel(QStringLiteral("* This computer has an older version"), dependencies);
    older->hide();
    auto *dependencyLayout = new QVBoxLayout(dependencies);
    dependencyLayout->addWidget(m_list);
    dependencyLayout->addWidget(older);
    dependencyLayout->addWidget(m_details);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(dependencies);
    layout->addWidget(buttons);

    for (int i = 0; i < m_pInfo->GetDependencyCount(); ++i) {
        const CProductInfo *dependency = m_pInfo->GetDependency(i);
        // A dependency without a record gets no line, so row and dependency index can differ: if
        // number 1 of 0 to 2 is missing, row 1 carries index 2.
        if (!dependency)
            continue;
        const bool newer = m_pUpdate->IsProductNew(dependency) == 1;
        m_list->AddLine(ProductLine(*dependency, true, newer), i, dependency->IsUpdate());
    }

    connect(m_list, &QListWidget::itemSelectionChanged, this, &CDlgDetails::ShowDetails);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgDetails::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CDlgDetails::ShowDetails()
{
    m_details->clear();
    // With nothing selected the index is -1 and the box stays empty.
    const int index = m_list->SelectedIndex();
    if (const CProductInfo *dependency = index >= 0 ? m_pInfo->GetDependency(index) : nullptr)
        m_details->setPlainText(ProductDetailsText(*dependency, 5));
}

void CDlgDetails::accept()
{
    for (int row = 0; row < m_list->count(); ++row) {
        // No null test is needed here, since the constructor adds lines just for dependencies that
        // have a record.
        CProductInfo *dependency = m_pInfo->GetDependency(m_list->IndexAt(row));
        if (m_list->IsTicked(row))
            selectWithDependencies(*dependency);
        else
            dependency->SetUpdate(false);
    }
    QDialog::accept();
}
