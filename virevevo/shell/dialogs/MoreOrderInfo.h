#pragma once

#include "virevevo/panel/capabilities/CapColorReport.h"

#include <QDialog>

#include <array>

class CPanelVirevevo;
class QLabel;

// "More Order Information...": the read-only count of short and long button caps per
// cap colour of the coloured-cap keypad.
class CMoreOrderInfo : public QDialog
{
    Q_OBJECT

public:
    explicit CMoreOrderInfo(const CPanelVirevevo &panel, QWidget *parent = nullptr);

    // Counts the caps afresh and shows the counts.
    void FillReport();
    const SCapColorReport &Report() const { return m_report; }

private:
    const CPanelVirevevo &m_panel;
    SCapColorReport m_report;
    std::array<QLabel *, SCapColorReport::RowCount> m_shortCounts{};
    std::array<QLabel *, SCapColorReport::RowCount> m_longCounts{};
};
