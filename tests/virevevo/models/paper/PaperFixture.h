#pragma once

#include "ModelFamilyFixture.h"
#include "ScriptedViewOptions.h"

#include "virevevo/models/paper/PanelPrintableBase.h"

#include <QColor>
#include <QRect>

// A paper insert of the sample device database, made as a new layout is, and the ways
// its pictures, texts and outputs are looked at.
// The grey of frames and lines the drawing tests look for.
inline const QColor Grey(128, 128, 128);

class PaperFixture : public ModelFamilyFixture
{
protected:
    CPanelPrintableBase &loadPaper(const QString &model, int finishId = 0, const QString &databaseFolder = sampleFolder())
    {
        open(databaseFolder);
        return loadPaperInto(model, finishId);
    }

    CPanelPrintableBase &loadPaperInto(const QString &model, int finishId = 0)
    {
        loadInto(model, finishId);
        // The finish chosen by id, as the new-panel dialog gives it: with its label flag.
        if (finishId != 0)
            doc->m_PanelInfo.IsEngraveLabel =
                query("SELECT IsEngraveLabel FROM BezelFinishes WHERE BezelFinishId = %1", finishId) != 0;
        auto *paper = dynamic_cast<CPanelPrintableBase *>(doc->m_pPanel.get());
        EXPECT_NE(paper, nullptr) << model.toStdString();
        return *paper;
    }

    // The panel's frames alone, on a background of `background`, a display unit a pixel.
    QImage frames(const QColor &background = Qt::white)
    {
        const SPanelInfo &info = doc->m_PanelInfo;
        QImage image(info.PanelWidth / 10, info.PanelHeight / 10, QImage::Format_RGB32);
        image.fill(background);
        {
            QPainter painter(&image);
            PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
            panel().DrawAreaFrames(dc, RECT{0, 0, image.width(), image.height()});
        }
        return image;
    }

    CPanelPrintableBase &paper() { return dynamic_cast<CPanelPrintableBase &>(*doc->m_pPanel); }

    // A printer's page of `dpi` dots per inch, Letter size, white.
    static QImage page(int dpi)
    {
        QImage image(85 * dpi / 10, 11 * dpi, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

    // The smallest rectangle holding every pixel darker than light grey; null when none.
    static QRect inkBox(const QImage &image, const QRect &within = QRect())
    {
        const QRect r = within.isNull() ? image.rect() : within;
        QRect box;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(image.pixel(x, y)) < 200)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
};
