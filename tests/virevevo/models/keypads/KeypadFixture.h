#pragma once

#include "DocumentFixture.h"
#include "ImageProbes.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/models/PanelFamilies.h"
#include "virevevo/panel/ButtonTextEdit.h"

#include <QDir>
#include <QImage>
#include <QPainter>

// A view that counts the text dialogs the panel asks for and the repaints it requests.
class KeypadView : public IPanelView
{
public:
    void ResetToolTipArea() override {}
    std::optional<SButtonTextEdit> RunButtonTextDialog(int areaIndex) override
    {
        dialogs << areaIndex;
        return std::nullopt;
    }
    void InvalidateDeviceRect(const RECT &rect) override { invalidated.push_back(rect); }
    void UpdateAllViews() override { ++updates; }

    QList<int> dialogs;
    std::vector<RECT> invalidated;
    int updates = 0;
};

// A keypad of the sample device database, chosen and made as a new layout is: the
// model's definition and finish are read, the factory makes the model's class, and the
// panel loads its buttons from the database. Then it is drawn as the view draws it.
class KeypadFixture : public DocumentTest
{
protected:
    KeypadFixture() { RegisterAllPanelFamilies(); }

    // The model in its group's default finish, or in `finishId`, on the sample device
    // database or on the one in `folder`.
    CPanelVirevevo &load(const QString &model, int finishId = 0, const QString &folder = sampleFolder())
    {
        open(folder);
        return loadInto(model, finishId);
    }

    // The same on the document the test opened.
    CPanelVirevevo &loadInto(const QString &model, int finishId = 0)
    {
        doc->SetPanelView(&view);
        SPanelInfo info;
        info.PanelName = model;
        info.BezelFinishGroupId =
            int(query("SELECT BezelFinishGroupId FROM \"Dovizero Definitions\" WHERE Panel_Name = '%1'", model));
        doc->FillFinishFromGroup(&info);
        if (finishId != 0) {
            info.BezelFinishId = finishId;
            info.BezelColorId = int(query("SELECT BezelColorId FROM BezelFinishes WHERE BezelFinishId = %1", finishId));
            doc->LoadBezelFinishDetails(&info);
        }
        EXPECT_TRUE(doc->LoadPanelDefinition(&info)) << model.toStdString();
        doc->m_PanelInfo = info;
        EXPECT_EQ(doc->CreatePanelByType(info.ClassID), PanelFactory::Result::Created) << model.toStdString();
        EXPECT_TRUE(doc->m_pPanel->InitNewLayout());
        return *doc->m_pPanel;
    }

    CPanelVirevevo &panel() { return *doc->m_pPanel; }
    CAreaVirevevo &area(int i) { return *doc->m_pPanel->Area(i); }

    // The panel as the view paints it, a display unit (1/100 inch) a pixel, kept in the
    // temporary folder under `name` for a look.
    QImage render(const QString &name = QString(), bool withText = true)
    {
        const SPanelInfo &info = doc->m_PanelInfo;
        QImage image(info.PanelWidth / 10, info.PanelHeight / 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
            const RECT all{0, 0, image.width(), image.height()};
            panel().DrawPanel(dc, *doc, all);
            if (withText)
                panel().DrawAreasText(dc, all);
        }
        if (!name.isEmpty())
            image.save(QDir::temp().filePath(QStringLiteral("keypad-%1.png").arg(name)));
        return image;
    }

    // The first printed page at 100 dots per inch: the panel, a dot for ten layout units.
    QImage print(const QString &name = QString())
    {
        const SPanelInfo &info = doc->m_PanelInfo;
        QImage image(info.PanelWidth / 10, info.PanelHeight / 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PaintContext dc(painter, PaintContext::Device::Printer, 100, 100);
            panel().DrawPanelPrint(dc, 1, 2);
        }
        if (!name.isEmpty())
            image.save(QDir::temp().filePath(QStringLiteral("keypad-%1-print.png").arg(name)));
        return image;
    }

    static qint64 query(const char *sql, const QVariant &value)
    {
        return scalar(sampleDeviceDatabase(), QString::fromLatin1(sql).arg(value.toString()).toUtf8().constData());
    }

    KeypadView view;
};
