#pragma once

#include "virevevo/panel/text/FontSizeChooser.h"

#include <QComboBox>

// The size list of the button-text dialog's font choice: the panel sets its range of
// point sizes and adds the sizes it offers, each entry holding its size as item data.
class FontSizeList : public QComboBox, public IFontSizeChooser
{
    Q_OBJECT

public:
    explicit FontSizeList(QWidget *parent = nullptr);

    void SetSizeRange(int minimum, int maximum) override;
    int MinimumSize() const override { return m_nMinimum; }
    int MaximumSize() const override { return m_nMaximum; }
    bool HasSizeEntry(const QString &text) const override;
    void AddSizeEntry(const QString &text, int itemData) override;

    // The size selected, in points; 0 when none is.
    int ChosenSize() const;
    // Selects the entry of `points`; none when the list does not offer it.
    void SelectSize(int points);

private:
    int m_nMinimum = 0;
    int m_nMaximum = 0;
};
