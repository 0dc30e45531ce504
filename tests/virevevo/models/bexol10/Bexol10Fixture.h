#pragma once

#include "ModelFamilyFixture.h"

#include "virevevo/models/bexol10/PanelBexol10.h"

#include <vector>

// The two-column keypad of the sample device database, made as a new layout is.
class Bexol10Fixture : public ModelFamilyFixture
{
protected:
    // Finish 14001 shows six and six, 14002 three doubles and two triples.
    CPanelBexol10 &loadBexol10(int finishId = 0, const QString &model = QStringLiteral("BEXOL-10"))
    {
        load(model, finishId);
        if (finishId != 0) {
            // The finish's own button group and colours; the kit's loader keeps those of
            // the group's default finish.
            SPanelInfo &info = doc->m_PanelInfo;
            info.ButtonGroupId = int(query("SELECT ButtonGroupId FROM BezelFinishes WHERE BezelFinishId = %1", finishId));
            info.CapColorId = int(query("SELECT CapColorId FROM BezelFinishes WHERE BezelFinishId = %1", finishId));
            info.NumButtons = CPanelBexol10::MasterCount;
            EXPECT_TRUE(panel().InitNewLayout());
        }
        return bexol();
    }
    CPanelBexol10 &bexol() { return dynamic_cast<CPanelBexol10 &>(panel()); }

    // The masters at positions 1..N, by their numbers.
    std::vector<int> positions()
    {
        std::vector<int> numbers;
        for (const CAreaVirevevo &area : panel().ButtonAreas())
            numbers.push_back(area.PanelButtonNumber);
        return numbers;
    }

    static std::vector<int> range(int first, int last)
    {
        std::vector<int> numbers;
        for (int i = first; i <= last; ++i)
            numbers.push_back(i);
        return numbers;
    }
    static std::vector<int> joined(std::vector<int> a, const std::vector<int> &b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};
