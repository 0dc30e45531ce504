/*
 * A picker for one number: choosing a list entry updates m_alpha at once, and the caller reads it
 * back through alpha() once the dialog was accepted.
 */
#include "AlphaValueDlg.h"

#include "DialogButtons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CAlphaValue::CAlphaValue(int alpha, QWidget *parent)
    : QDialog(parent)
    , m_alpha(alpha)
    , m_list(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Alpha Value"));
    for (int value = 0; value <= 255; ++value)
        m_list->addItem(QString::number(value));
    m_list->setCurrentIndex(m_list->findText(QString::number(alpha)));
    // The entries run from 0 without gaps, so a row's index is the alpha value itself.
    connect(m_list, &QComboBox::activated, this, [this](int index) { m_alpha = index; });

    auto *label = new QLabel(QStringLiteral("Alpha Value:"), this);
    label->setBuddy(m_list);
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_list, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(OkCancelButtons(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
