#pragma once

#include "ModelFamilyFixture.h"
#include "ScriptedViewOptions.h"

// A touch-panel bezel of the sample device database, made as a new layout is, and drawn
// as the view draws it.
class TouchFixture : public ModelFamilyFixture
{
protected:
    // The model in its group's default finish, or in `finishId`, as the new-panel dialog
    // chooses it.
    CPanelVirevevo &loadTouch(const QString &model, int finishId = 0)
    {
        load(model, finishId);
        doc->SetViewOptions(&options);
        return *doc->m_pPanel;
    }

    // An image of the panel's size in display units, filled with `background`, that `draw`
    // paints on as the screen does.
    template <class Draw>
    QImage paint(const QColor &background, Draw draw)
    {
        const SPanelInfo &info = doc->m_PanelInfo;
        QImage image(info.PanelWidth / 10, info.PanelHeight / 10, QImage::Format_RGB32);
        image.fill(background);
        {
            QPainter painter(&image);
            PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
            draw(dc);
        }
        return image;
    }

    ScriptedViewOptions options;
};
