#include "AppFixture.h"

#include "SqliteFile.h"
#include "TestEnvironment.h"
#include "TestPictures.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelCapability.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/SavedCapColumns.h"
#include "virevevo/panel/TextsOutOfLayout.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// What a dealer made of the areas, one line an area: what must come back however the
// layout is opened. The cap colour only where the model keeps each cap's own, the texts
// of areas out of the layout only where the model keeps those.
QStringList keptAreas(const CPanelVirevevo &p)
{
    const bool caps = As<ISavedCapColumns>(&p) != nullptr;
    const auto *outOfLayout = As<ITextsOutOfLayout>(&p);
    const bool textsOutOfLayout = outOfLayout && outOfLayout->KeepsTextsOutOfLayout();
    QStringList areas;
    for (int i = 1; i <= p.LastAreaIndex(); ++i) {
        const CAreaVirevevo &a = *p.Area(i);
        const bool texts = a.IsVisible || textsOutOfLayout;
        QString line = QStringLiteral("%1: \"%2\"/\"%3\" visible %4 hidden %5")
                           .arg(i)
                           .arg(texts ? a.TextLine1 : QString(), texts ? a.TextLine2 : QString())
                           .arg(a.IsVisible ? 1 : 0)
                           .arg(a.IsHidden ? 1 : 0);
        if (caps)
            line += QStringLiteral(" cap %1,%2,%3").arg(a.CapColor.red).arg(a.CapColor.green).arg(a.CapColor.blue);
        areas << line;
    }
    return areas;
}

// The lines of `got` that differ from `want`'s, for a readable failure.
QStringList differences(const QStringList &got, const QStringList &want)
{
    QStringList lines;
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i) {
        const QString g = got.value(i, QStringLiteral("(none)"));
        const QString w = want.value(i, QStringLiteral("(none)"));
        if (g != w)
            lines << QStringLiteral("got  %1\nwant %2").arg(g, w);
    }
    return lines;
}

class LayoutRoundTripTest : public AppTest
{
protected:
    CVirevevoDoc &doc() { return *app.GetActiveDocument(); }
    CPanelVirevevo &panel() { return *doc().m_pPanel; }

    // The models the new-panel dialog offers.
    QStringList offeredModels()
    {
        CNewFaceDlg chooser(doc(), false, app.FileChooser());
        chooser.m_nMode = CNewFaceDlg::NewLayoutMode;
        EXPECT_TRUE(chooser.OnInitDialog());
        QStringList models;
        for (int i = 0; i < chooser.ModelCombo()->count(); ++i)
            models << chooser.ModelCombo()->itemText(i);
        return models;
    }

    // Types a text on every area in the layout, excludes the first cap from the order and,
    // where the model keeps each cap's colour, colours the last cap blue.
    void typeOn()
    {
        CPanelVirevevo &p = panel();
        int firstCap = 0, lastCap = 0;
        for (int i = 1; i <= p.LastAreaIndex(); ++i) {
            CAreaVirevevo &area = *p.Area(i);
            if (!area.IsVisible)
                continue;
            area.TextLine1 = QStringLiteral("K%1").arg(i);
            area.NumTextLines = 1;
            if (area.IsButton) {
                firstCap = firstCap ? firstCap : i;
                lastCap = i;
            }
        }
        if (firstCap)
            p.SetAreaState(firstCap, 1);
        if (lastCap && As<ISavedCapColumns>(&p))
            p.Area(lastCap)->CapColor = RgbColor{0, 0, 255};
        p.SetTextEvent.raise();
        doc().SetModifiedFlag(true);
    }

    // File > Save with the order filled in, so that no order dialog is asked.
    void save(const QString &path)
    {
        doc().m_OrderInfo = completeOrder();
        files.saveAnswer = path;
        doc().OnFileSave();
    }

    // The rows a layout file keeps of its areas and fonts.
    static QStringList areaRows(const QString &path)
    {
        QStringList rows;
        for (const char *table : {"RequestedButton", "Logfont"})
            rows << tableRows(path, QString::fromLatin1(table));
        return rows;
    }
};

// Every model of the dialog, made, typed on, saved, reopened through File > Open and
// through the dialog's "Open an existing Dovizero file", and saved again: the same
// layout each time, and the second save writes the areas and fonts the first wrote.
TEST_F(LayoutRoundTripTest, EveryModelComesBackThroughBothOpenPaths)
{
    dialog.model = QStringLiteral("KORVAN-1 Touch");
    ASSERT_TRUE(start());
    QTemporaryDir folder;
    const QStringList models = offeredModels();
    ASSERT_GT(models.size(), 20);
    for (const QString &model : models) {
        SCOPED_TRACE(model.toStdString());
        dialog.model = model;
        dialog.openPath.clear();
        doc().SetModifiedFlag(false);
        app.OnFileNew();
        if (!doc().m_pPanel || doc().m_PanelInfo.FilePath != QLatin1String("Untitled"))
            continue; // a model this version cannot design
        typeOn();
        const QStringList made = keptAreas(panel());
        const QString path = folder.filePath(QStringLiteral("%1.egr").arg(model));
        save(path);
        ASSERT_EQ(doc().m_PanelInfo.FilePath, path) << shownTexts().join('\n').toStdString();
        const QStringList written = areaRows(path);

        files.openAnswer = path;
        app.OnFileOpen();
        ASSERT_EQ(doc().m_PanelInfo.FilePath, path);
        EXPECT_EQ(differences(keptAreas(panel()), made), QStringList()) << "File > Open";

        doc().SetModifiedFlag(false);
        dialog.openPath = path;
        app.OnFileNew();
        // The dialog opens the file, whatever template its model starts new layouts from.
        EXPECT_EQ(doc().m_PanelInfo.FilePath, path) << "the dialog's open";
        if (doc().m_PanelInfo.FilePath != path)
            continue;
        EXPECT_TRUE(app.GetMainFrame()->windowTitle().contains(path));
        EXPECT_EQ(differences(keptAreas(panel()), made), QStringList()) << "the dialog's open";
        save(path);
        EXPECT_EQ(differences(areaRows(path), written), QStringList()) << "the second save";
    }
}

// The layouts the program ships are its own files: each text passes the text dialog's fit
// check in its area, every alignment is one the program writes, and a template carries no
// dealer's order.
TEST_F(LayoutRoundTripTest, TheShippedLayoutsFitTheirTextsAndTemplatesCarryNoOrder)
{
    dialog.model = QStringLiteral("KORVAN-1 Touch");
    ASSERT_TRUE(start());
    const QString templates = QFileInfo(sampleDeviceDatabase()).path() + QStringLiteral("/Templates/Dovizero/");
    const struct
    {
        QString path;
        bool isTemplate;
    } shipped[] = {
        {programDir() + QStringLiteral("/Template/BEXOL-4.egr"), true},
        {templates + QStringLiteral("Vistrel1.egr"), true},
        {templates + QStringLiteral("KorvanHotel.egr"), true},
        {sampleDir() + QStringLiteral("/Projects/Vistrel1.egr"), false},
        {sampleLayout(), false},
    };
    for (const auto &layout : shipped) {
        SCOPED_TRACE(layout.path.toStdString());
        EXPECT_EQ(scalar(layout.path, "SELECT count(*) FROM RequestedButton WHERE Justification NOT IN "
                                      "(1010, 1020, 1030, 2010, 2020, 2030, 3010, 3020, 3030)"),
                  0);
        ASSERT_TRUE(doc().OpenLayoutFile(layout.path)) << shownTexts().join('\n').toStdString();
        CPanelVirevevo &p = panel();
        int texts = 0;
        for (int i = 1; i <= p.LastAreaIndex(); ++i) {
            const CAreaVirevevo &area = *p.Area(i);
            if (!area.IsVisible || (area.TextLine1.isEmpty() && area.TextLine2.isEmpty()))
                continue;
            ++texts;
            doc().m_nEditedArea = i; // the area the fit check measures
            EXPECT_EQ(area.FitTextToArea(), 0) << "area " << i << " " << area.TextLine1.toStdString();
        }
        doc().m_nEditedArea = 0;
        EXPECT_GE(texts, 4);
        CVirevevoView &view = app.GetMainFrame()->GetActiveView();
        view.resize(700, 700);
        keepTestPicture(view.viewport()->grab().toImage(),
                        QStringLiteral("shipped-") + QFileInfo(layout.path).completeBaseName()
                            + (layout.isTemplate ? QStringLiteral("-template") : QString()));
        const SOrderInfo &order = doc().m_OrderInfo;
        EXPECT_EQ(order.DealerName.isEmpty() && order.DealerOrderNumber.isEmpty() && order.Quantity == 0,
                  layout.isTemplate);
    }
}

} // namespace
