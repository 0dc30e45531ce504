#pragma once

#include "ModelFamilyFixture.h"

#include "virevevo/models/combinable/CombinableButtonsPanel.h"
#include "virevevo/panel/picking/MouseFlags.h"

#include <vector>

// The sample's strip of combinable keys, made as a new layout is. Its button ids are its
// area indexes plus 590: keys a, b, c (1-3), a+b (4), a+b+c (5); d, e, f (6-8), d+e (9);
// the long key W (10) and its halves (11, 12). COMBO-100's are its indexes plus 500:
// two columns of four keys (1-8) and the wide key over the top two (9).
class CombinableFixture : public ModelFamilyFixture
{
protected:
    static constexpr int IdOffset = 590;
    static constexpr unsigned Ctrl = MouseFlags::MkControl;

    CCombinableButtonsPanel &loadStrip() { return loadModel("COMBO-590"); }
    CCombinableButtonsPanel &loadModel(const char *model)
    {
        load(QString::fromLatin1(model));
        return combinable();
    }
    CCombinableButtonsPanel &combinable() { return dynamic_cast<CCombinableButtonsPanel &>(panel()); }

    // A click in the middle of area i, in display units; Ctrl held when asked.
    void click(int i, unsigned flags = 0)
    {
        RECT r = area(i).Rect;
        panel().ScaleRectForDisplay(&r);
        panel().OnButtonUp(flags, (r.left + r.right) / 2, (r.top + r.bottom) / 2, nullptr);
    }
    // Plain click on the first, Ctrl-click on the others.
    void select(std::initializer_list<int> indexes)
    {
        unsigned flags = 0;
        for (const int i : indexes) {
            click(i, flags);
            flags = Ctrl;
        }
    }

    // The indexes of the visible, and of the selected, areas.
    std::vector<int> shown()
    {
        std::vector<int> indexes;
        for (int i = 1; i <= panel().LastAreaIndex(); ++i) {
            if (area(i).IsVisible)
                indexes.push_back(i);
        }
        return indexes;
    }
    std::vector<int> selected()
    {
        std::vector<int> indexes;
        for (int i = 1; i <= panel().LastAreaIndex(); ++i) {
            if (area(i).IsSelected)
                indexes.push_back(i);
        }
        return indexes;
    }
    // Exactly these areas shown.
    void showOnly(std::initializer_list<int> indexes)
    {
        for (int i = 1; i <= panel().LastAreaIndex(); ++i)
            area(i).IsVisible = 0;
        for (const int i : indexes)
            area(i).IsVisible = 1;
    }
};
