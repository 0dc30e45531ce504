#pragma once

#include "ModelFamilyFixture.h"

// A model of the sample made as a new layout is, in one of its group's finishes.
class KippelFixture : public ModelFamilyFixture
{
protected:
    CPanelVirevevo &loadFinish(const QString &model, int finishId)
    {
        load(model);
        SPanelInfo info = doc->m_PanelInfo;
        EXPECT_TRUE(doc->SelectFinishById(&info, finishId)) << finishId;
        doc->m_PanelInfo = info;
        EXPECT_TRUE(panel().InitNewLayout());
        return panel();
    }
};
