#pragma once

#include "ModelFamilyFixture.h"

#include "virevevo/models/orbel/PanelOrbel.h"

#include <array>
#include <vector>

// The configurable keypads of the sample device database, made as a new layout is.
class OrbelFixture : public ModelFamilyFixture
{
protected:
    // The keypad of a single row.
    CPanelOrbel &loadOrbel()
    {
        load(QStringLiteral("BEXOL-7"));
        return dynamic_cast<CPanelOrbel &>(panel());
    }
    CPanelOrbelBase &loadOrbel(const QString &model)
    {
        load(model);
        return orbel();
    }
    CPanelOrbelBase &orbel() { return dynamic_cast<CPanelOrbelBase &>(panel()); }

    // Gives the positions these heights, everything else as a new position has it, and
    // rebuilds the layout.
    void setHeights(const std::array<int, 6> &heights)
    {
        for (int p = 1; p <= 6; ++p) {
            orbel().Position(p) = SOrbelPosition{};
            orbel().Position(p).Height = heights[static_cast<std::size_t>(p - 1)];
        }
        orbel().RebuildLayout();
    }

    std::array<int, 6> heights()
    {
        std::array<int, 6> h{};
        for (int p = 1; p <= 6; ++p)
            h[static_cast<std::size_t>(p - 1)] = orbel().Position(p).Height;
        return h;
    }

    // The ids of the areas in the layout.
    std::vector<int> visibleIds()
    {
        std::vector<int> ids;
        for (int id = 1; id <= CPanelOrbelBase::AreaCount; ++id) {
            if (area(id).IsVisible)
                ids.push_back(id);
        }
        return ids;
    }

    // The ids of the areas in the multi-selection.
    std::vector<int> flagged()
    {
        std::vector<int> ids;
        for (int id = 1; id <= CPanelOrbelBase::AreaCount; ++id) {
            if (area(id).IsSelected)
                ids.push_back(id);
        }
        return ids;
    }

    // The middle of an area in display units, where the view's clicks arrive.
    POINT centreOf(int id)
    {
        RECT r = area(id).Rect;
        panel().ScaleRectForDisplay(&r);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};
