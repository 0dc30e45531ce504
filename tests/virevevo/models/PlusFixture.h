/*
 * Builds a panel from a hand-filled document, without a database, and paints it into an image
 * whose pixels a test can check. The constructor fills the document first, makePanel then has the
 * factory create the panel from it and lays out its areas, and render draws the result. The panel
 * pointer is empty until makePanel has run, so area and render must come after it.
 */
#pragma once

#include "FakePanelDocument.h"
#include "ImageProbes.h"
#include "ScriptedPanelView.h"
#include "TestEnvironment.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/models/PanelFamilies.h"
#include "virevevo/models/plus/PanelVirevevoPlus.h"
#include "virevevo/panel/PanelFactory.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <vector>

// A document that records the image messages and answers the layout parts a test sets.
class PlusDocument : public FakePanelDocument
{
public:
    void ShowImageMessage(const QString &text) const override { messages << text; }
    // Replaces the caller's list with a copy of parts whatever the two numbers are, and reports
    // success even when parts is empty.
    bool GetPanelLayoutPartData(std::vector<SPanelLayoutPartData> *out, int, int) override
    {
        *out = parts;
        return true;
    }

    // Mutable because ShowImageMessage is const yet has to record.
    mutable QStringList messages;
    std::vector<SPanelLayoutPartData> parts;
};

// The sample's KORVAN-1 in its black finish, made by the factory as the program makes
// it: class 99, three areas of the sample's grid.
class PlusFixture : public ::testing::Test
{
protected:
    static constexpr int Width = 5200;
    static constexpr int Height = 4100;

    PlusFixture()
    {
        // The families have to be registered before makePanel asks the factory for class 99.
        RegisterAllPanelFamilies();
        SPanelInfo &info = doc.m_PanelInfo;
        info.ClassID = 99;
        info.NumButtons = 3;
        info.PanelWidth = Width;
        info.PanelHeight = Height;
        info.BezelImageFileName = QStringLiteral("korvan1-black.png");
        info.BezelPrintImageFileName = QStringLiteral("korvan1-black-print.png");
        doc.m_strImagesFolder = sampleDir() + QStringLiteral("/Database/Images/Dovizero/");
        doc.version.Version = QStringLiteral("20.00.000");
        doc.m_rgbText = {0, 160, 0};
        doc.m_rgbPrintText = {0, 160, 0};
        doc.m_rgbArea = {0, 0, 255};
        doc.m_rgbCap = {128, 128, 128};
    }

    // A second call creates the new panel while the old one still exists, then destroys the old
    // one, so references taken earlier from area dangle.
    CPanelVirevevoPlus &makePanel(IPanelView *view = nullptr)
    {
        PanelFactory::Creation made = PanelFactory::CreatePanelByType(PanelContext{.document = &doc, .view = view, .deviceRows = &doc}, 99);
        EXPECT_EQ(made.result, PanelFactory::Result::Created);
        panel.reset(dynamic_cast<CPanelVirevevoPlus *>(made.panel.release()));
        for (int i = 1; i <= 3; ++i) {
            CAreaVirevevo &a = *panel->m_ppAreas.at(static_cast<std::size_t>(i));
            // Two columns, filled row by row, with y negative downwards: area 2 starts at 2700,
            // -700 and area 3 wraps to 600, -1700.
            const int left = 600 + ((i - 1) % 2) * 2100;
            const int top = -(700 + ((i - 1) / 2) * 1000);
            a.Rect = {left, top, left + 1900, top - 800};
            a.ButtonId = 100 + i;
            a.IsVisible = 1;
            a.IsButton = 1;
            a.MaxTextLines = 2;
            a.ArialFontHeightMM = 3.0;
            a.LineHeightIN = 0.15;
            a.LogFont1.lfFaceName = QStringLiteral("Arial");
            a.LogFont2.lfFaceName = QStringLiteral("Arial");
        }
        return *panel;
    }

    CAreaVirevevo &area(int i) { return *panel->m_ppAreas.at(static_cast<std::size_t>(i)); }

    // The panel as the view paints it, one display unit (1/100 inch) a pixel.
    QImage render()
    {
        // 5200 by 4100 panel units give 520 by 410 pixels.
        QImage image(Width / 10, Height / 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
        panel->DrawPanel(dc, doc, RECT{0, 0, image.width(), image.height()});
        // Drawing must hand the painter back with its transform, pen and brush as they were.
        EXPECT_TRUE(painter.worldTransform().isIdentity());
        EXPECT_EQ(painter.pen(), QPen());
        EXPECT_EQ(painter.brush(), QBrush());
        return image;
    }

    // Declared before the panel, so it is destroyed after the panel that points to it.
    PlusDocument doc;
    std::unique_ptr<CPanelVirevevoPlus> panel;
};
