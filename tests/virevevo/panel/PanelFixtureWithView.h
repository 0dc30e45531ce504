/*
 * Gives drawing tests a panel wired to a document and view they control, and an image to check
 * pixel by pixel. A test sets the document, calls makePanel, paints through paintScreen and reads
 * back with at or count. The accessors panel and area dereference without a check, so makePanel
 * must come first.
 */
#pragma once

#include "FakePanelDocument.h"
#include "PlainPanel.h"
#include "ScriptedPanelView.h"

#include "platform/painting/PaintContext.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>

// A plain panel on a document and a view the test sets, and a 96-DPI image to draw it
// into, so that a display unit is a pixel.
template <class Panel = PlainPanel>
class ViewedPanelFixtureOf : public ::testing::Test
{
protected:
    void makePanel(int buttonCount, int width = 3000, int height = 2000)
    {
        // Set before the panel is built, because the area array is sized from NumButtons during
        // construction.
        doc.m_PanelInfo.NumButtons = buttonCount;
        doc.m_PanelInfo.PanelWidth = width;
        doc.m_PanelInfo.PanelHeight = height;
        doc.m_PanelInfo.BezelColorId = 1;
        m_panel = std::make_unique<Panel>(PanelContext{&doc, &view});
    }

    Panel &panel() { return *m_panel; }
    CAreaVirevevo &area(int i) { return *m_panel->Area(i); }

    template <class Draw>
    void paintScreen(Draw draw)
    {
        QPainter painter(&image);
        PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
        draw(dc);
    }

    QColor at(int x, int y) const { return image.pixelColor(x, y); }

    int count(const QRect &region, const QColor &colour) const
    {
        int n = 0;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                n += at(x, y) == colour ? 1 : 0;
        return n;
    }

    // Declared ahead of m_panel, so the panel, which is given pointers to both, is destroyed
    // first.
    FakePanelDocument doc;
    ScriptedPanelView view;
    QImage image = [] {
        QImage blank(640, 400, QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }();

private:
    std::unique_ptr<Panel> m_panel;
};

using ViewedPanelFixture = ViewedPanelFixtureOf<>;
