#pragma once

#include "platform/painting/ColorRef.h"

#include <QDialog>
#include <QStringList>

#include <vector>

class QComboBox;
class QGroupBox;
class Colour256Grid;

// "More Colors...": 256 colours in a 16 x 16 grid, dark to light, with lists for the red,
// green and blue levels. Palette 12 offers the web levels and a list of blue, purple and
// grey presets; any other palette (7) the 8 x 8 x 4 levels and no presets.
class CCustom256 : public QDialog
{
    Q_OBJECT

public:
    CCustom256(COLORREF colour, int paletteType, QWidget *parent = nullptr);
    ~CCustom256() override;

    COLORREF colour() const { return m_colour; }
    const std::vector<COLORREF> &table() const { return m_table; }

    QComboBox *redList() const { return m_red; }
    QComboBox *greenList() const { return m_green; }
    QComboBox *blueList() const { return m_blue; }
    QComboBox *presetList() const { return m_presets; }
    QGroupBox *presetGroup() const { return m_presetGroup; }

    // The grid cell that marks the colour: its last cell, or the first cell when the
    // colour is not in the table.
    int markedCell() const;

    // What a left click on a grid cell does.
    void ChooseCell(int index);

private:
    void OnComponentChosen();
    void OnPresetChosen(int index);
    void Synchronise();
    void EnableComponents(bool enabled);
    void ShowComponents();

    COLORREF m_colour;
    int m_paletteType;
    QStringList m_redTexts;
    QStringList m_blueTexts;
    std::vector<COLORREF> m_table;

    Colour256Grid *m_grid;
    QComboBox *m_red;
    QComboBox *m_green;
    QComboBox *m_blue;
    QGroupBox *m_presetGroup;
    QComboBox *m_presets;
};
