#pragma once

// The kit a model family's tests start from: a model of the sample device database made
// as a new layout is, drawn through RenderPanel, printed to PDF, and saved and opened
// again through the real layout files. Include directories: tests/support and
// tests/virevevo/document.

#include "ChosenModelDialog.h"
#include "CompleteOrder.h"
#include "DocumentFixture.h"
#include "ImageProbes.h"
#include "LayoutShellFake.h"
#include "PdfTools.h"
#include "ScriptedPanelView.h"
#include "TestPictures.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/models/PanelFamilies.h"
#include "virevevo/panel/capabilities/ModeSwitch.h"
#include "virevevo/panel/drawing/PanelRender.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

class ModelFamilyFixture : public DocumentTest
{
protected:
    ModelFamilyFixture() { RegisterAllPanelFamilies(); }
    // The panel goes before the view it hooked.
    ~ModelFamilyFixture() override { doc.reset(); }

    // The model as the new-panel dialog makes it: its definition and its group's default
    // finish (or `finishId`) are read, the factory makes the model's class, and the panel
    // loads its buttons from the device database.
    CPanelVirevevo &load(const QString &model, int finishId = 0)
    {
        open();
        return loadInto(model, finishId);
    }

    // The model and its group's default finish, or `finishId` of that group.
    void nameModelAndFinish(SPanelInfo *info, const QString &model, int finishId)
    {
        info->PanelName = model;
        info->BezelFinishGroupId =
            int(query("SELECT BezelFinishGroupId FROM \"Dovizero Definitions\" WHERE Panel_Name = '%1'", model));
        doc->FillFinishFromGroup(info);
        if (finishId != 0) {
            EXPECT_TRUE(doc->SelectFinishById(info, finishId)) << finishId;
        }
    }

    // The same on the document the test opened (another device database, a document of
    // the test's own).
    CPanelVirevevo &loadInto(const QString &model, int finishId = 0)
    {
        doc->SetPanelView(panelView);
        SPanelInfo info;
        nameModelAndFinish(&info, model, finishId);
        if (finishId != 0)
            doc->LoadBezelFinishDetails(&info);
        EXPECT_TRUE(doc->LoadPanelDefinition(&info)) << model.toStdString();
        doc->m_PanelInfo = info;
        // A model without a class id of its own is made by its name, as the document does.
        const PanelFactory::Result made =
            info.ClassID > 0 ? doc->CreatePanelByType(info.ClassID) : doc->CreatePanelByModelName(model);
        EXPECT_EQ(made, PanelFactory::Result::Created) << model.toStdString();
        EXPECT_TRUE(doc->m_pPanel->InitNewLayout());
        return *doc->m_pPanel;
    }

    // A new layout of the model on the document the test opened, as the new-panel dialog
    // chooses it (its group's default finish, or `finishId`) and the document's New makes
    // it: from the template its model starts from.
    CPanelVirevevo &choose(const QString &model, int finishId = 0)
    {
        doc->SetPanelView(panelView);
        ChosenModelDialog dialog;
        SPanelInfo &info = dialog.answer.panelInfo;
        nameModelAndFinish(&info, model, finishId);
        EXPECT_TRUE(doc->LoadPanelDefinition(&info)) << model.toStdString();
        doc->SetNewPanelDialog(&dialog);
        doc->NewLayout();
        doc->SetNewPanelDialog(nullptr);
        EXPECT_TRUE(doc->m_pPanel) << model.toStdString();
        return *doc->m_pPanel;
    }

    CPanelVirevevo &panel() { return *doc->m_pPanel; }
    // The mode switch of a panel whose class has one, whatever its model.
    IModeSwitch &modes() { return dynamic_cast<IModeSwitch &>(panel()); }
    CAreaVirevevo &area(int i) { return *doc->m_pPanel->Area(i); }
    QSize displaySize() const { return {doc->m_PanelInfo.PanelWidth / 10, doc->m_PanelInfo.PanelHeight / 10}; }

    // The panel as the window draws it without outlines (or with the areas' frames), a
    // display unit (1/100 inch) a pixel; kept as `name` when pictures are asked for.
    QImage render(const QString &name = QString(), bool withText = true, bool withAreas = false)
    {
        QImage image(displaySize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
            RenderTarget target =
                RenderTarget::of(RenderTarget::Kind::Window, dc, {0, 0, image.width(), image.height()}, *doc);
            target.showText = withText;
            target.showAreas = withAreas;
            RenderPanel(panel(), *doc, target);
        }
        if (!name.isEmpty())
            keepTestPicture(image, name);
        return image;
    }

    // Page 1 of a two-page print job on a PDF printer, as the print routine draws it from
    // the page's corner; the file's path.
    QString printPdf()
    {
        const QString pdf = folder.filePath(QStringLiteral("print.pdf"));
        printPdfPage(pdf, [&](PaintContext &dc) { panel().DrawPanelPrint(dc, 1, 2); });
        return pdf;
    }

    // That page read back at a pixel a display unit and cut to the panel.
    QImage print(const QString &name = QString())
    {
        const QImage page = rasterisePdf(printPdf()).convertToFormat(QImage::Format_RGB32);
        const QImage image = page.copy(QRect(QPoint(0, 0), displaySize()));
        if (!name.isEmpty())
            keepTestPicture(image, name + QStringLiteral("-print"));
        return image;
    }

    // What Save needs besides the panel: the program's template, a shell without a
    // window (the snapshot is drawn offscreen, as in a run without one) and an order.
    void prepareSave()
    {
        doc->m_strProgramFolder = programDir() + QLatin1Char('/');
        doc->SetLayoutFileShell(&shell);
        doc->m_OrderInfo = completeOrder();
    }

    // Saves the layout as `fileName` in the test's folder and opens that file again;
    // the file's path.
    QString saveAndReopen(const QString &fileName)
    {
        prepareSave();
        const QString path = folder.filePath(fileName);
        EXPECT_TRUE(doc->SaveLayout(path)) << shownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(doc->OpenLayoutFile(path)) << shownTexts().join(QLatin1Char('|')).toStdString();
        return path;
    }

    static qint64 query(const char *sql, const QVariant &value)
    {
        return scalar(sampleDeviceDatabase(), QString::fromLatin1(sql).arg(value.toString()).toUtf8().constData());
    }

    ScriptedPanelView view;
    // The view the panel is made with: `view` unless the test hands the document its own.
    IPanelView *panelView = &view;
    FakeLayoutShell shell;
    QTemporaryDir folder;
};
