#include "Vistrel1Fixture.h"

namespace {

using Vistrel1LayoutFiles = Vistrel1Fixture;

qint64 column(const QString &path, const char *name, int areaNumber)
{
    const QByteArray sql = QStringLiteral("SELECT \"%1\" FROM RequestedButton WHERE PanelButtonNumber = %2")
                               .arg(QLatin1String(name))
                               .arg(areaNumber)
                               .toUtf8();
    return scalar(path, sql.constData());
}

// Colours, a hidden cap with its derived text area shown, combined caps, division
// lines and the texts of areas out of the layout come back; the derived areas take the
// heights of the first row whose three heights are all positive.
TEST_F(Vistrel1LayoutFiles, ALayoutSavesAndOpensAsItWas)
{
    CPanelVistrel1 &before = loadVistrel();
    cap(91).CapColor = {20, 99, 177};
    cap(92).IsHidden = 1;
    cap(92).IsVisible = 0;
    cap(170).IsVisible = 1;
    cap(170).TextLine1 = QStringLiteral("SPARE");
    cap(171).TextLine1 = QStringLiteral("LATER");
    cap(4).FamilyValues = {1, 0, 1, 0};
    cap(4).TextLine1 = QStringLiteral("LIGHTS");
    before.CombineButtons(94, 95);
    ASSERT_TRUE(cap(107).IsVisible);

    const QString path = saveAndReopen(QStringLiteral("caps.egr"));
    EXPECT_EQ(column(path, "CapRed", 91), 20);
    EXPECT_EQ(column(path, "CapGreen", 91), 99);
    EXPECT_EQ(column(path, "CapBlue", 91), 177);
    EXPECT_NE(column(path, "IsHidden", 92), 0);
    EXPECT_EQ(column(path, "IsVisible", 92), 0);
    EXPECT_NE(column(path, "IsVisible", 170), 0);
    EXPECT_NE(column(path, "IsVisible", 107), 0);
    EXPECT_EQ(column(path, "IsVisible", 94), 0);
    EXPECT_EQ(column(path, "IsVisible", 95), 0);

    CPanelVistrel1 &after = vistrel();
    ASSERT_NE(&after, &before);
    EXPECT_EQ(cap(91).CapColor, (RgbColor{20, 99, 177}));
    EXPECT_TRUE(cap(92).IsHidden);
    EXPECT_FALSE(cap(92).IsVisible);
    EXPECT_TRUE(cap(170).IsVisible);
    EXPECT_EQ(cap(170).TextLine1, "SPARE");
    EXPECT_EQ(cap(171).TextLine1, "LATER");
    EXPECT_TRUE(cap(107).IsVisible);
    EXPECT_FALSE(cap(94).IsVisible || cap(95).IsVisible);
    EXPECT_EQ(cap(107).ComboId, 222);
    EXPECT_EQ(cap(107).TopLeftComboId, 110);
    EXPECT_TRUE(cap(4).DrawsLine(0) && cap(4).DrawsLine(2) && !cap(4).DrawsLine(1));
    EXPECT_EQ(cap(4).TextLine1, "LIGHTS");
    // The geometry is the device database's again.
    EXPECT_EQ(cap(91).HitRect.left, 380);
    EXPECT_EQ(cap(169).Rect.left, 303);
    EXPECT_EQ(cap(169).UpperRect.bottom, -2000);
    // Derived areas: the second row's heights (the first has no Arial height); the
    // rows keep their own.
    for (const int derived : {169, 188}) {
        EXPECT_DOUBLE_EQ(cap(derived).ArialFontHeightMM, 3.0) << derived;
        EXPECT_DOUBLE_EQ(cap(derived).TalvorinFontHeightMM, 3.5) << derived;
        EXPECT_DOUBLE_EQ(cap(derived).LineHeightIN, 0.15) << derived;
    }
    EXPECT_DOUBLE_EQ(cap(91).ArialFontHeightMM, 2.0);
    EXPECT_DOUBLE_EQ(cap(1).LineHeightIN, 0.125);
    doc->SetViewOptions(&options);
    options.lines = true;
    renderWith(QStringLiteral("vistrel1-reopened"));
}

// An opened layout takes its geometry from the device database of the day: a cap the
// database moved opens moved. Saved rows numbered beyond the layout are ignored.
TEST_F(Vistrel1LayoutFiles, AnOpenedLayoutTakesTheDatabasesGeometry)
{
    const auto copy = deviceCopy();
    loadVistrelFrom(QFileInfo(copy->path()).path());
    cap(91).CapColor = {155, 9, 9};
    prepareSave();
    const QString path = folder.filePath(QStringLiteral("moved.egr"));
    ASSERT_TRUE(doc->SaveLayout(path));
    execute(copy->path(), "UPDATE \"VISTREL2-Buttons\" SET CapLeft = CapLeft + 50, CapRight = CapRight + 50,"
                          " CutPathLeft = CutPathLeft + 50, CutPathRight = CutPathRight + 50"
                          " WHERE PanelButtonNumber = 91");
    execute(path, "INSERT INTO RequestedButton (PanelButtonNumber, CapRed, IsVisible) VALUES (230, 1, -1)");

    ASSERT_TRUE(doc->OpenLayoutFile(path)) << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(cap(91).HitRect.left, 430);
    EXPECT_EQ(cap(91).CutPath.left, 280);
    EXPECT_EQ(cap(169).Rect.left, 353);
    EXPECT_EQ(cap(91).CapColor, (RgbColor{155, 9, 9}));
    EXPECT_EQ(vistrel().Area(230)->CapColor, CAreaVistrel1().CapColor);
    EXPECT_FALSE(vistrel().Area(230)->IsVisible);
}

} // namespace
