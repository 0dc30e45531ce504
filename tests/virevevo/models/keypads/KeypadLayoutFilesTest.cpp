#include "ModelFamilyFixture.h"
#include "ChosenModelDialog.h"
#include "ModelClassName.h"

#include "virevevo/models/keypads/FixedKeypads.h"

namespace {

using KeypadLayoutFilesTest = ModelFamilyFixture;

// The legends are saved with the layout and come back with it, whatever the file held.
TEST_F(KeypadLayoutFilesTest, Bexol5KeepsItsLegendsThroughSaveAndOpen)
{
    load(QStringLiteral("BEXOL-5"));
    prepareSave();
    const QString path = folder.filePath(QStringLiteral("Numeric.egr"));
    ASSERT_TRUE(doc->SaveLayout(path)) << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM RequestedButton WHERE TextLine1 IN ('CLEAR', 'ENTER', '0')"), 3);
    EXPECT_EQ(scalar(path, "SELECT lfHeight FROM Logfont WHERE PanelButtonNumber = 1 AND LineNumber = 1"), 70);

    // A file whose keys were given other texts and sizes.
    execute(path, "UPDATE RequestedButton SET TextLine1 = 'OOPS'; UPDATE Logfont SET lfHeight = 90");
    ASSERT_TRUE(doc->OpenLayoutFile(path));
    EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), classNameOf<CPanelBexol5>());
    EXPECT_EQ(area(1).TextLine1, "CLEAR");
    EXPECT_EQ(area(2).TextLine1, "ENTER");
    EXPECT_EQ(area(12).TextLine1, "0");
    EXPECT_EQ(area(12).LogFont1.lfHeight, 70);
    render(QStringLiteral("BEXOL-5-reopened"));
}

// A new BEXOL-4 layout is the program's template, under the model and finish chosen.
TEST_F(KeypadLayoutFilesTest, ANewBexol4LayoutComesFromTheProgramsTemplate)
{
    open();
    prepareSave();
    ChosenModelDialog dialog;
    doc->SetNewPanelDialog(&dialog);
    SPanelInfo &info = dialog.answer.panelInfo;
    info.PanelName = QStringLiteral("BEXOL-4");
    info.BezelFinishGroupId = 110;
    doc->FillFinishFromGroup(&info);
    ASSERT_TRUE(doc->LoadPanelDefinition(&info));
    info.CapColorId = 3; // another cap colour than the template's

    doc->NewLayout();
    ASSERT_TRUE(doc->m_pPanel);
    EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), classNameOf<CPanelBexol4>());
    ASSERT_FALSE(shell.titles.isEmpty());
    EXPECT_FALSE(shell.titles.back()) << "titled as every new layout, kept out of the recent files";
    EXPECT_EQ(doc->m_PanelInfo.CapColorId, 3);
    EXPECT_EQ(doc->m_PanelInfo.FilePath, "Untitled");
    // The template's legends stand on two lines one above the other, to fit the caps.
    EXPECT_EQ(area(1).TextLine1 + QLatin1Char(' ') + area(1).TextLine2, "ALL ON");
    EXPECT_EQ(area(12).TextLine1 + QLatin1Char(' ') + area(12).TextLine2, "ZONE 10");
    EXPECT_NE(area(12).IsVertical, 0);
    EXPECT_EQ(area(12).Rect, (RECT{950, -3650, 1500, -4100}));
    EXPECT_TRUE(doc->IsModified()) << "a layout made from the template is modified at once";
}

} // namespace
