#include "OrbelFixture.h"

#include "platform/dao/DaoException.h"
#include "virevevo/document/ExcludeWarningDialog.h"

namespace {

class RecordingWarningDialog : public IExcludeWarningDialog
{
public:
    void exec(const QString &warning) override { shown << warning; }

    QStringList shown;
};

class OrbelLayoutFilesTest : public OrbelFixture
{
protected:
    // A double at 1, then a spacer, a reversed shingle, three areas on the engraved face
    // and a rocker on the programming face.
    void editPositions()
    {
        setHeights({2, 0, 1, 1, 1, 1});
        CPanelOrbelBase &k = orbel();
        k.Position(3).IsSpacer = 1;
        k.Position(4).NormalShingle = 0;
        k.Position(5).EngraveConfigType = 2;
        k.Position(6).ProgramConfigType = 1;
        k.RebuildLayout();
        area(7).TextLine1 = QStringLiteral("LOBBY");
        area(55).TextLine1 = QStringLiteral("HALL");
    }

    QString configurationOf()
    {
        const CPanelVirevevo::Configuration configuration = orbel().GetCurrentConfiguration();
        return configuration.cues + QLatin1Char('|') + configuration.settings;
    }

    std::vector<std::array<int, 5>> positions()
    {
        std::vector<std::array<int, 5>> all;
        for (int p = 1; p <= 6; ++p) {
            const SOrbelPosition &s = orbel().Position(p);
            all.push_back({s.Height, s.IsSpacer, s.NormalShingle, s.EngraveConfigType, s.ProgramConfigType});
        }
        return all;
    }

};

// Every position is saved, covered ones too, and an opened layout shows what was saved.
TEST_F(OrbelLayoutFilesTest, SavedPositionsComeBackWithTheLayout)
{
    for (const char *model : {"BEXOL-7", "BEXOL-8"}) {
        SCOPED_TRACE(model);
        loadOrbel(QString::fromLatin1(model));
        editPositions();
        const auto saved = positions();
        const std::vector<int> shown = visibleIds();
        const QString configuration = configurationOf();
        const QString path = saveAndReopen(QStringLiteral("%1.egr").arg(QLatin1String(model)));
        EXPECT_EQ(scalar(path, "SELECT count(*) FROM OrbelFields"), 6);
        EXPECT_EQ(scalar(path, "SELECT Height FROM OrbelFields WHERE PhysicalButtonNumber = 2"), 0);
        EXPECT_EQ(scalar(path, "SELECT EngraveConfigType FROM OrbelFields WHERE PhysicalButtonNumber = 5"), 2);
        EXPECT_EQ(positions(), saved);
        EXPECT_EQ(visibleIds(), shown);
        EXPECT_EQ(area(7).TextLine1, "LOBBY");
        EXPECT_EQ(area(7).TabOrder, 1);
        EXPECT_EQ(orbel().GetConfigurationCode(), 36666);
        EXPECT_EQ(configurationOf(), configuration);
    }
}

// The engraver of a configurable keypad takes one font height: the file holds it for each
// area's two fonts, and only a save that goes through gives it to the areas themselves.
TEST_F(OrbelLayoutFilesTest, ASaveGivesEveryFontTheEngraversOneHeight)
{
    loadOrbel(QStringLiteral("BEXOL-7"));
    prepareSave();
    area(7).LogFont1.lfHeight = 120;
    area(7).LogFont2.lfHeight = 150;
    const QString path = folder.filePath(QStringLiteral("heights.egr"));

    doc->SetSaveHooks({.afterWriterStep = [](LayoutFileWriter::Step step) {
        if (step == LayoutFileWriter::Step::Snapshot)
            throw CDaoException(DaoErrorEngine, QStringLiteral("disk full"));
    }});
    EXPECT_FALSE(doc->SaveLayout(path));
    EXPECT_EQ(area(7).LogFont1.lfHeight, 120);
    EXPECT_EQ(area(7).LogFont2.lfHeight, 150);

    doc->SetSaveHooks({});
    ASSERT_TRUE(doc->SaveLayout(path)) << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM Logfont WHERE PanelButtonNumber = 7"), 2);
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM Logfont WHERE lfHeight <> 80"), 0);
    EXPECT_EQ(area(7).LogFont1.lfHeight, 80);
    EXPECT_EQ(area(7).LogFont2.lfHeight, 80);
}

// Rows of the file are checked: positions outside 1..6 are skipped; a set that does not
// describe six filled positions is refused and the layout opens with the device
// database's buttons.
TEST_F(OrbelLayoutFilesTest, AFilesPositionsAreCheckedBeforeTheyAreUsed)
{
    loadOrbel();
    editPositions();
    prepareSave();
    const QString path = folder.filePath(QStringLiteral("checked.egr"));
    ASSERT_TRUE(doc->SaveLayout(path));

    execute(path, "INSERT INTO OrbelFields VALUES (0, 3, 0, 1, 0, 0), (7, 9, 1, 1, 5, 5)");
    ASSERT_TRUE(doc->OpenLayoutFile(path));
    EXPECT_EQ(heights(), (std::array<int, 6>{2, 0, 1, 1, 1, 1}));
    EXPECT_EQ(orbel().Position(3).IsSpacer, 1);

    const std::array<int, 6> initial{1, 1, 1, 1, 1, 1};
    const char *refused[] = {
        "UPDATE OrbelFields SET Height = 4 WHERE PhysicalButtonNumber = 1",
        "UPDATE OrbelFields SET Height = -1 WHERE PhysicalButtonNumber = 2",
        "UPDATE OrbelFields SET EngraveConfigType = 3 WHERE PhysicalButtonNumber = 4",
        "UPDATE OrbelFields SET ProgramConfigType = -1 WHERE PhysicalButtonNumber = 6",
        // A double at 6 reaches below the keypad.
        "UPDATE OrbelFields SET Height = 2 WHERE PhysicalButtonNumber = 6",
        // A triple at 5.
        "UPDATE OrbelFields SET Height = CASE PhysicalButtonNumber WHEN 5 THEN 3 WHEN 6 THEN 0 ELSE Height END",
        // Position 3 covered by nothing.
        "UPDATE OrbelFields SET Height = 0 WHERE PhysicalButtonNumber = 3",
        // A single where the double covers.
        "UPDATE OrbelFields SET Height = 1 WHERE PhysicalButtonNumber = 2",
        "DELETE FROM OrbelFields WHERE PhysicalButtonNumber = 4",
    };
    for (const char *change : refused) {
        SCOPED_TRACE(change);
        loadOrbel();
        editPositions();
        prepareSave();
        ASSERT_TRUE(doc->SaveLayout(path));
        execute(path, change);
        ASSERT_TRUE(doc->OpenLayoutFile(path));
        EXPECT_EQ(heights(), initial);
        EXPECT_EQ(orbel().Position(3).IsSpacer, 0);
        EXPECT_EQ(visibleIds(), (std::vector<int>{1, 19, 37, 55, 73, 85}));
    }
}

// Before a save the order warns of the blank button and the spacer; the spacer under the
// double does not count, being no button of its own, nor does an excluded position.
TEST_F(OrbelLayoutFilesTest, TheOrderWarnsOfBlankButtonsAndSpacers)
{
    RecordingWarningDialog dialog;
    CPanelOrbel &k = loadOrbel();
    doc->SetExcludeWarningDialog(&dialog);
    setHeights({2, 0, 1, 1, 1, 1});
    k.Position(2).IsSpacer = 1;
    k.Position(6).IsSpacer = 1;
    for (const int id : {7, 55, 73})
        area(id).TextLine1 = QStringLiteral("ROOM");
    k.GetOrderWarnings();
    ASSERT_EQ(dialog.shown.size(), 1);
    EXPECT_TRUE(dialog.shown[0].startsWith(QStringLiteral("WARNING: 2 buttons in your order"))) << dialog.shown[0].toStdString();

    dialog.shown.clear();
    k.SetAreaState(37, 1);
    k.SetAreaState(85, 1);
    k.GetOrderWarnings();
    EXPECT_TRUE(dialog.shown.isEmpty()) << dialog.shown.join(QLatin1Char('|')).toStdString();
}

} // namespace
