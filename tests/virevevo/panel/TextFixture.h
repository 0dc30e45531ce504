#pragma once

#include "FakePanelDocument.h"
#include "PlainPanel.h"

#include "platform/painting/PaintContext.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>

// A panel of plain areas on a document the test sets, with an image to draw it into:
// 96 DPI, so that a display unit is a pixel.
template <class Panel = PlainPanel>
class TextFixtureOf : public ::testing::Test
{
protected:
    void makePanel(int buttonCount)
    {
        doc.m_PanelInfo.NumButtons = buttonCount;
        m_panel = std::make_unique<Panel>(PanelContext{&doc});
    }

    Panel &panel() { return *m_panel; }
    CAreaVirevevo &area(int i) { return *m_panel->Area(i); }

    // A visible area with one line of text in the face.
    CAreaVirevevo &textArea(int i, const RECT &rect, const QString &text, const QString &face)
    {
        CAreaVirevevo &a = area(i);
        a.Rect = rect;
        a.IsVisible = 1;
        a.NumTextLines = 1;
        a.TextLine1 = text;
        a.LogFont1.lfFaceName = face;
        return a;
    }

    template <class Draw>
    void paintScreen(Draw draw)
    {
        QPainter painter(&image);
        PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
        draw(dc);
    }

    // A page printed at `dpi` under the printer's mapping, white where nothing is drawn.
    template <class Draw>
    static QImage paintPaper(int dpi, const QSize &size, Draw draw)
    {
        QImage paper(size, QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter painter(&paper);
        PaintContext dc(painter, PaintContext::Device::Printer, dpi, dpi);
        dc.setMapping(PaintContext::Mapping::HiEnglish);
        draw(dc);
        return paper;
    }

    FakePanelDocument doc;
    QImage image = blankImage();

    static QImage blankImage()
    {
        QImage blank(500, 300, QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }

private:
    std::unique_ptr<Panel> m_panel;
};

using TextFixture = TextFixtureOf<>;

// Where a drawing put dark pixels.
inline bool inked(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

inline QRect inkBounds(const QImage &image, const QRect &region)
{
    QRect bounds;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (inked(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

inline QRect inkBounds(const QImage &image)
{
    return inkBounds(image, image.rect());
}
