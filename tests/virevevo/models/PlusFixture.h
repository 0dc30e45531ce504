#pragma once

#include "ModelFamilyFixture.h"
#include "ScriptedViewOptions.h"

#include "virevevo/models/plus/PanelVirevevoPlus.h"

#include <QFile>

#include <vector>

// The document with two things a test sets: it counts the times it is marked modified,
// and it answers the layout parts the test gives (the sample's touch panel has none).
class PlusDocument : public CVirevevoDoc
{
public:
    using CVirevevoDoc::CVirevevoDoc;

    void SetModifiedFlag(bool modified = true) override
    {
        modifiedMarks += modified ? 1 : 0;
        CVirevevoDoc::SetModifiedFlag(modified);
    }
    bool GetPanelLayoutPartData(std::vector<SPanelLayoutPartData> *out, int, int) override
    {
        *out = parts;
        return true;
    }

    int modifiedMarks = 0;
    std::vector<SPanelLayoutPartData> parts;
};

// The sample's KORVAN-1, the plus family's touch panel, in its black finish, made as a new
// layout is, its texts drawn green and the area frames blue to tell them from the black
// bezel; a pixel a display unit, area i of the sample's grid is at pixels(i).
class PlusFixture : public ModelFamilyFixture
{
protected:
    static constexpr int Width = 5200;
    static constexpr int Height = 4100;

    // The panel goes before the copy of the database its document reads.
    ~PlusFixture() override { doc.reset(); }

    // The document on the sample device database, or on a copy of it whose version rows
    // are `versionRows` (the sample's pictures beside it).
    PlusDocument &openPlus(const char *versionRows = nullptr)
    {
        QString database = sampleFolder();
        if (versionRows) {
            copy = deviceCopy(versionRows);
            database = copy->folder();
            EXPECT_TRUE(QFile::link(sampleFolder() + QStringLiteral("/Images"), database + QStringLiteral("/Images")));
        }
        registerDeviceDatabase(database);
        auto plus = std::make_unique<PlusDocument>(&host, &messages);
        plusDoc = plus.get();
        doc = std::move(plus);
        doc->SetViewOptions(&options);
        return *plusDoc;
    }

    CPanelVirevevoPlus &loadKorvan(const char *versionRows = nullptr)
    {
        openPlus(versionRows);
        loadInto(QStringLiteral("KORVAN-1"));
        setColours();
        return plus();
    }

    // A fresh panel of the document's model as its facts now stand (pictures, layout),
    // loading its areas from the device database.
    CPanelVirevevoPlus &remake()
    {
        doc->m_pPanel.reset();
        EXPECT_EQ(doc->CreatePanelByType(doc->m_PanelInfo.ClassID), PanelFactory::Result::Created);
        EXPECT_TRUE(doc->m_pPanel->InitNewLayout());
        setColours();
        return plus();
    }

    // The finish's colours are read whenever a panel is made.
    void setColours()
    {
        doc->m_rgbText = doc->m_rgbPrintText = {0, 160, 0};
        doc->m_rgbArea = {0, 0, 255};
    }

    CPanelVirevevoPlus &plus() { return dynamic_cast<CPanelVirevevoPlus &>(panel()); }

    // Area i's rectangle in pixels.
    static QRect pixels(int i)
    {
        const int left = 60 + ((i - 1) % 2) * 210;
        const int top = 70 + ((i - 1) / 2) * 100;
        return QRect(left, top, 190, 80);
    }

    // The panel as the view's panel pass paints it, a display unit a pixel; the painter
    // is left as it was given.
    QImage draw()
    {
        QImage image(Width / 10, Height / 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
        panel().DrawPanel(dc, *doc, RECT{0, 0, image.width(), image.height()});
        EXPECT_TRUE(painter.worldTransform().isIdentity());
        EXPECT_EQ(painter.pen(), QPen());
        EXPECT_EQ(painter.brush(), QBrush());
        return image;
    }

    ScriptedViewOptions options;
    PlusDocument *plusDoc = nullptr;
    std::unique_ptr<ScratchCopy> copy;
};
