#include "AutomationFixture.h"
#include "DeviceDatabaseCopy.h"
#include "LayoutShellFake.h"
#include "SqliteFile.h"

#include "virevevo/automation/AutomationMethods.h"
#include "virevevo/document/snapshot/OffscreenPanelCapture.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <tuple>

namespace {

// A host's save that answers TRUE keeps every text the host could type and read back:
// the layout opens again, in this run and in a fresh one, with the same texts.
class SavedTextsTest : public AutomationTest
{
protected:
    // A fresh document for the host over the device database in `databaseFolder` (the
    // one named before when empty).
    CAutomationMethods &restart(const QString &databaseFolder = QString())
    {
        server.reset();
        doc.reset();
        events.reset();
        if (!databaseFolder.isEmpty())
            RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::DeviceDatabase)
                .setValue(QStringLiteral("TalvorinDBPath"), databaseFolder);
        serve(true); // a host's save asks for no order information
        // The layout template the save starts from sits beside the program.
        doc->m_strProgramFolder = programDir() + QLatin1Char('/');
        return server->Methods();
    }

    QString path(const QString &name) const { return folder.filePath(name); }

    // A copy of `source` changed by `sql`.
    QString alteredCopy(const QString &source, const QString &name, const QString &sql)
    {
        const QString copy = path(name);
        EXPECT_TRUE(QFile::copy(source, copy));
        execute(copy, sql.toUtf8().constData());
        return copy;
    }

    // The first-line texts a host reads back from areas 1..last.
    static std::map<int, QString> texts(CAutomationMethods &m, int last)
    {
        std::map<int, QString> read;
        for (int i = 1; i <= last; ++i) {
            const QString text = m.GetAreaText(i, 1);
            if (!text.isEmpty())
                read[i] = text;
        }
        return read;
    }

    static void type(CAutomationMethods &m, int area, const QString &text)
    {
        m.SetAreaText(area, text, QString(), 1, false, 0, 0);
    }

    // Saves as `name`, then opens what was saved in this document and in a fresh one:
    // the texts read before the save come back in both.
    QString expectSaveKeeps(CAutomationMethods &m, int last, const QString &name)
    {
        const std::map<int, QString> before = texts(m, last);
        const QString saved = path(name);
        EXPECT_TRUE(m.SaveProject(saved)) << messages.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(m.ProjectOpen(saved));
        EXPECT_EQ(texts(m, last), before);
        CAutomationMethods &fresh = restart();
        EXPECT_TRUE(fresh.ProjectOpen(saved));
        EXPECT_EQ(texts(fresh, last), before);
        return saved;
    }

    // A new coloured-cap layout with texts on a text area, on a number between the
    // keypad's areas (which takes none), on a derived text area and on the last area,
    // saved as `name`; its texts are in `typed`.
    QString savedColouredCapLayout(CAutomationMethods &m, const QString &name)
    {
        EXPECT_TRUE(m.ProjectNew(QStringLiteral("VISTREL-1 Caps")));
        type(m, 4, QStringLiteral("LAMPS"));
        type(m, 60, QStringLiteral("SIXTY"));
        type(m, 170, QStringLiteral("SPARE"));
        type(m, 188, QStringLiteral("LAST"));
        typed = texts(m, ColouredCapArray);
        EXPECT_EQ(typed[4], QStringLiteral("LAMPS"));
        EXPECT_EQ(typed[170], QStringLiteral("SPARE"));
        EXPECT_EQ(typed[188], QStringLiteral("LAST"));
        EXPECT_TRUE(m.SaveProject(path(name)));
        return path(name);
    }

    static qint64 rowCount(const QString &layout)
    {
        return scalar(layout, "SELECT COUNT(*) FROM RequestedButton");
    }

    // The areas the sample's coloured-cap keypad holds (its table's 41 rows and 20 text
    // areas derived from them), and the size of its area array.
    static constexpr int ColouredCapAreas = 61;
    static constexpr int ColouredCapArray = 239;

    QTemporaryDir folder;
    std::map<int, QString> typed;
};

// The keypad's finish sizes it when the file's count cannot (none, a text, fewer areas
// than the keypad has), and a count beyond its areas saves no rows for areas it lacks.
TEST_F(SavedTextsTest, AColouredCapLayoutIsSizedByItsFinishNotByTheFilesCount)
{
    const QString original = savedColouredCapLayout(restart(), QStringLiteral("caps.egr"));
    const std::pair<const char *, const char *> counts[] = {
        {"zero", "0"}, {"null", "NULL"}, {"text", "'many'"}, {"fewer", "42"}, {"more", "239"}};
    for (const auto &[name, count] : counts) {
        SCOPED_TRACE(name);
        const QString altered = alteredCopy(original, QStringLiteral("%1.egr").arg(QLatin1String(name)),
                                            QStringLiteral("UPDATE PanelInfo SET NumButtons = %1").arg(QLatin1String(count)));
        CAutomationMethods &m = restart();
        ASSERT_TRUE(m.ProjectOpen(altered));
        EXPECT_EQ(texts(m, ColouredCapArray), typed);
        const QString saved = expectSaveKeeps(m, ColouredCapArray, QStringLiteral("resaved-%1.egr").arg(QLatin1String(name)));
        EXPECT_EQ(rowCount(saved), ColouredCapAreas);
    }
}

// The file's panel id names the model: a coloured-cap layout that names another model is
// refused whatever the document held before, since no run could open it again.
TEST_F(SavedTextsTest, ALayoutNamingAnotherModelIsRefusedWhateverWasOpenBefore)
{
    const QString original = savedColouredCapLayout(restart(), QStringLiteral("caps.egr"));
    const std::pair<const char *, int> models[] = {{"BEXOL-6", 4}, {"QUAVIN-3", 3}};
    for (const auto &[model, panelId] : models) {
        SCOPED_TRACE(model);
        const QString altered = alteredCopy(original, QStringLiteral("%1.egr").arg(QLatin1String(model)),
                                            QStringLiteral("UPDATE PanelInfo SET PanelTypeId = %1").arg(panelId));
        EXPECT_FALSE(restart().ProjectOpen(altered));
        CAutomationMethods &m = restart();
        ASSERT_TRUE(m.ProjectOpen(original));
        EXPECT_FALSE(m.ProjectOpen(altered));
    }
    // A touch-panel layout whose id names the keypad would show the keypad's plate under
    // the touch panel's areas, and save that mixture: it is refused too.
    const QString touch = alteredCopy(sampleLayout(), QStringLiteral("touch.egr"),
                                      QStringLiteral("UPDATE PanelInfo SET PanelTypeId = 4"));
    EXPECT_FALSE(restart().ProjectOpen(touch));
}

// A ButtonId beyond the 16 bits of its column makes the keypad's table unreadable: the
// model is refused, new or opened, rather than made without its areas, and the host is
// answered without a message box.
TEST_F(SavedTextsTest, AColouredCapTableBeyondShortColumnsRefusesTheModel)
{
    DeviceDatabaseCopy database;
    database.change("UPDATE \"VISTREL2-Buttons\" SET ButtonId = 40000 WHERE PanelButtonNumber = 1");
    CAutomationMethods &m = restart(database.folder());
    EXPECT_FALSE(m.ProjectNew(QStringLiteral("VISTREL-1 Caps")));
    EXPECT_FALSE(m.SaveProject(path(QStringLiteral("new.egr"))));
    EXPECT_FALSE(m.ProjectOpen(sampleDir() + QStringLiteral("/Projects/Vistrel1.egr")));
    // The host's calls show no message box: the false answers are all it is told.
    EXPECT_EQ(messages.texts(), QStringList());
}

// KIPPEL-1's finish says four buttons, its group has rows for two: the areas without a
// row take no text, so that none is lost to the save.
TEST_F(SavedTextsTest, AreasWithoutADeviceRowTakeNoText)
{
    DeviceDatabaseCopy database;
    database.change("UPDATE BezelFinishes SET NumButtons = 4 WHERE BezelFinishId = 12201");
    CAutomationMethods &m = restart(database.folder());
    ASSERT_TRUE(m.ProjectNew(QStringLiteral("KIPPEL-1 Keypad")));
    for (int i = 1; i <= 4; ++i)
        type(m, i, QStringLiteral("AREA %1").arg(i));
    EXPECT_EQ(m.SetAreaTextLong(4, QStringLiteral("FOUR"), QString(), 1, false, 0, 0), 0);
    QString line1 = QStringLiteral("FOUR");
    QString line2;
    EXPECT_EQ(m.SetAreaTextLines(4, &line1, 0, &line2, 0, false), 0);
    EXPECT_EQ(texts(m, 4), (std::map<int, QString>{{1, QStringLiteral("AREA 1")}, {2, QStringLiteral("AREA 2")}}));
    expectSaveKeeps(m, 4, QStringLiteral("kippel.egr"));
}

// A layout that counts more areas than its finish and its rows, some with texts, is saved
// again with the areas the panel holds only.
TEST_F(SavedTextsTest, AResavedLayoutKeepsOnlyTheAreasThePanelHolds)
{
    CAutomationMethods &m = restart();
    ASSERT_TRUE(m.ProjectNew(QStringLiteral("KIPPEL-1 Keypad")));
    type(m, 1, QStringLiteral("ONE"));
    type(m, 2, QStringLiteral("TWO"));
    ASSERT_TRUE(m.SaveProject(path(QStringLiteral("kippel.egr"))));
    const QString altered = alteredCopy(
        path(QStringLiteral("kippel.egr")), QStringLiteral("phantom.egr"),
        QStringLiteral("UPDATE PanelInfo SET NumButtons = 6;"
                       " INSERT INTO RequestedButton (PanelButtonNumber, TextLine1, IsVisible) VALUES (5, 'GHOST', -1)"));

    ASSERT_TRUE(m.ProjectOpen(altered));
    EXPECT_EQ(m.GetAreaText(5, 1), QString());
    const QString saved = expectSaveKeeps(m, 6, QStringLiteral("resaved.egr"));
    EXPECT_EQ(column(saved, "SELECT PanelButtonNumber FROM RequestedButton ORDER BY PanelButtonNumber"),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(column(saved, "SELECT DISTINCT PanelButtonNumber FROM Logfont ORDER BY PanelButtonNumber"),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

// The panel id names a layout's model, and the name must be one of that model's: a file
// whose name is another model's, with no class, without the class column or with the
// class both models share, is refused rather than opened as a mixture a save would keep.
// A name of the id's model opens and is saved again as that one model.
TEST_F(SavedTextsTest, ALayoutIsOfTheOneModelItsIdAndNameNameOrIsRefused)
{
    CAutomationMethods &first = restart();
    ASSERT_TRUE(first.ProjectNew(QStringLiteral("QUAVIN-3 Classic")));
    const QString quavin = path(QStringLiteral("quavin3.egr"));
    ASSERT_TRUE(first.SaveProject(quavin));
    const QString sample = sampleLayout();
    const QString sampleRow = QStringLiteral("101|99|5200|4100");
    struct Case
    {
        const char *name;
        const QString &source;
        const char *sql;
        bool opens;
    };
    const Case cases[] = {
        {"no-class", sample, "UPDATE PanelInfo SET ClassID = 0, PanelTypeId = 4", false},
        {"no-class-column", sample, "ALTER TABLE PanelInfo DROP COLUMN ClassID; UPDATE PanelInfo SET PanelTypeId = 4",
         false},
        {"model-name", sample, "UPDATE PanelInfo SET PanelName = 'KORVAN-1', ClassID = 0, PanelTypeId = 4", false},
        {"same-class", quavin, "UPDATE PanelInfo SET PanelTypeId = 28", false},
        {"own-id-no-class", sample, "UPDATE PanelInfo SET ClassID = 0", true},
        {"own-model-name", sample, "UPDATE PanelInfo SET PanelName = 'KORVAN-1', ClassID = 0", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString altered =
            alteredCopy(c.source, QStringLiteral("%1.egr").arg(QLatin1String(c.name)), QString::fromLatin1(c.sql));
        CAutomationMethods &m = restart();
        const bool opened = m.ProjectOpen(altered);
        EXPECT_EQ(opened, c.opens);
        if (!opened)
            continue;
        const QString saved = path(QStringLiteral("resaved-%1.egr").arg(QLatin1String(c.name)));
        ASSERT_TRUE(m.SaveProject(saved));
        const QString row = QStringLiteral("SELECT PanelTypeId, ClassID, PanelWidth, PanelHeight FROM PanelInfo");
        EXPECT_EQ(queryRows(saved, row), QStringList{sampleRow});
    }
}

// A configurable keypad's areas out of its current layout (WEMBOR-1's area 1 under a new
// layout's double cap, BEXOL-7's area 7) take no text from a host, as a save keeps none
// of theirs; the areas of the layout take it and keep it.
TEST_F(SavedTextsTest, AreasOutOfAConfigurableKeypadsLayoutTakeNoText)
{
    const std::tuple<const char *, int, int> keypads[] = {{"WEMBOR-1 Keypad", 1, 7}, {"BEXOL-7 Keypad", 7, 1}};
    for (const auto &[model, outside, inside] : keypads) {
        SCOPED_TRACE(model);
        CAutomationMethods &m = restart();
        ASSERT_TRUE(m.ProjectNew(QLatin1String(model)));
        EXPECT_EQ(m.SetAreaTextLong(outside, QStringLiteral("OUT"), QString(), 1, false, 0, 0), 0);
        type(m, outside, QStringLiteral("OUT"));
        QString line1 = QStringLiteral("OUT");
        QString line2;
        EXPECT_EQ(m.SetAreaTextLines(outside, &line1, 0, &line2, 0, false), 0);
        EXPECT_EQ(m.GetAreaText(outside, 1), QString());
        EXPECT_EQ(m.SetAreaTextLong(inside, QStringLiteral("IN"), QString(), 1, false, 0, 0), 0);
        EXPECT_EQ(m.GetAreaText(inside, 1), QStringLiteral("IN"));
        expectSaveKeeps(m, 180, QStringLiteral("%1.egr").arg(QLatin1String(model)));
    }
}

// A count beyond the finish's areas sizes the opened layout only: the re-save names the
// areas the panel holds and writes.
TEST_F(SavedTextsTest, AResaveCountsTheAreasItWrites)
{
    for (const char *count : {"13", "1000"}) {
        SCOPED_TRACE(count);
        const QString name = QLatin1String(count);
        const QString altered = alteredCopy(sampleLayout(), QStringLiteral("count-%1.egr").arg(name),
                                            QStringLiteral("UPDATE PanelInfo SET NumButtons = %1").arg(name));
        CAutomationMethods &m = restart();
        ASSERT_TRUE(m.ProjectOpen(altered));
        const QString saved = expectSaveKeeps(m, 6, QStringLiteral("resaved-%1.egr").arg(name));
        EXPECT_EQ(scalar(saved, "SELECT NumButtons FROM PanelInfo"), 6);
        EXPECT_EQ(rowCount(saved), 6);
    }
}

// A font's byte fields refuse what no byte holds, as the wider fields refuse what their
// 16 bits do not: never wrapped into another value a save would write.
TEST_F(SavedTextsTest, FontByteFieldsOutOfAByteRefuseTheLayout)
{
    const std::pair<const char *, bool> values[] = {
        {"lfItalic = 1000", false}, {"lfCharSet = 1000", false},      {"lfItalic = -12.5", false},
        {"lfQuality = 256", false}, {"lfPitchAndFamily = -1", false}, {"lfCharSet = 255", true},
    };
    int n = 0;
    for (const auto &[assignment, opens] : values) {
        SCOPED_TRACE(assignment);
        const QString sql = QStringLiteral("UPDATE Logfont SET %1 WHERE PanelButtonNumber = 2");
        const QString altered =
            alteredCopy(sampleLayout(), QStringLiteral("font-%1.egr").arg(++n), sql.arg(QLatin1String(assignment)));
        CAutomationMethods &m = restart();
        const bool opened = m.ProjectOpen(altered);
        EXPECT_EQ(opened, opens);
        if (!opened)
            continue;
        const QString saved = path(QStringLiteral("resaved-font-%1.egr").arg(n));
        ASSERT_TRUE(m.SaveProject(saved));
        EXPECT_EQ(column(saved, "SELECT DISTINCT lfCharSet FROM Logfont WHERE PanelButtonNumber = 2"),
                  QStringList{QStringLiteral("255")});
    }
}

// A refused open leaves the layout open before whole, and every host's call answers for
// it: its name, its texts and its picture. With none open before, none is after.
TEST_F(SavedTextsTest, AfterARefusedOpenEveryCallAnswersForTheLayoutThatStays)
{
    CAutomationMethods &m = restart();
    // The picture is the document's panel drawn offscreen, as in a run without a window.
    struct OffscreenShell : FakeLayoutShell
    {
        CVirevevoDoc *doc = nullptr;
        QImage CapturePanel() override { return CapturePanelOffscreen(*doc->m_pPanel, *doc); }
    } shell;
    shell.doc = doc.get();
    doc->SetLayoutFileShell(&shell);
    const QString missing = path(QStringLiteral("missing.egr"));
    EXPECT_FALSE(m.ProjectOpen(missing));
    EXPECT_EQ(m.GetPanelName(), QString());
    ASSERT_TRUE(m.ProjectOpen(sampleLayout()));
    const auto exported = [&](const QString &name) {
        const QString picture = path(name + QStringLiteral(".jpg"));
        EXPECT_TRUE(m.ExportBitmap(picture));
        QFile file(picture);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = exported(QStringLiteral("before"));
    ASSERT_FALSE(before.isEmpty());
    // Refused once its new panel was made, while its areas are read.
    const QString refused = alteredCopy(sampleLayout(), QStringLiteral("refused.egr"),
                                        QStringLiteral("DROP VIEW GetSavedRequestedButtons"));
    for (const QString &file : {refused, missing}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_FALSE(m.ProjectOpen(file));
        EXPECT_EQ(m.GetPanelName(), QStringLiteral("KORVAN-1"));
        EXPECT_EQ(m.GetAreaText(1, 1), QStringLiteral("Lobby"));
        EXPECT_EQ(exported(QStringLiteral("after")), before);
    }
    doc->SetLayoutFileShell(nullptr);
}

} // namespace
