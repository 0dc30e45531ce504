#include "DocumentFixture.h"
#include "LayoutShellFake.h"

#include "PlainPanel.h"
#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/panel/capabilities/SavedCapColumns.h"
#include "virevevo/panel/capabilities/SavedPhysicalButtons.h"

#include <vector>

namespace {


// The cap of area i as a coloured-cap model would keep it.
SSavedCapRow capOf(int i)
{
    SSavedCapRow cap;
    cap.PanelButtonNumber = i;
    cap.MaxTextLines = std::int16_t(i % 2 + 1);
    cap.CapLeft = std::int16_t(100 * i);
    cap.CapTop = std::int16_t(-200 * i);
    cap.CapRight = std::int16_t(100 * i + 50);
    cap.CapBottom = std::int16_t(-200 * i - 50);
    cap.CapRed = std::int16_t(10 * i);
    cap.CapGreen = 0;
    cap.CapBlue = 255;
    cap.ComboId = std::int16_t(i / 2);
    cap.TopLeftComboId = std::int16_t(i == 3 ? 2 : 0);
    cap.CanVisibilityChange = i == 1;
    cap.CanChooseLED = i == 2;
    cap.HasLED = i != 2;
    cap.DrawLine[i % 4] = true;
    return cap;
}

// A model that keeps physical button positions beside its areas, and records what a
// file gives it back.
class PositionsPanel : public PlainPanel, public ISavedPhysicalButtons
{
public:
    using PlainPanel::PlainPanel;

    std::vector<SSavedPhysicalButton> SavePhysicalButtons() const override { return positions; }
    void LoadPhysicalButtons(const std::vector<SSavedPhysicalButton> &rows) override { loadedPositions = rows; }

    inline static std::vector<SSavedPhysicalButton> positions;
    std::vector<SSavedPhysicalButton> loadedPositions;
};

// One that keeps coloured caps too.
class KeepingPanel : public PositionsPanel, public ISavedCapColumns
{
public:
    using PositionsPanel::PositionsPanel;

    SSavedCapRow SaveCapRow(int areaIndex) const override { return capOf(areaIndex); }
    void LoadCapRow(const SSavedCapRow &row) override { loadedCaps.push_back(row); }

    std::vector<SSavedCapRow> loadedCaps;
};

} // namespace

class SavedModelRowsTest : public DocumentTest
{
protected:
    SavedModelRowsTest()
    {
        open();
        doc->m_strProgramFolder = programDir() + QLatin1Char('/');
        doc->SetLayoutFileShell(&shell);
        openSampleAs<KeepingPanel>();
        path = folder.filePath(QStringLiteral("Keypad.egr"));
    }
    ~SavedModelRowsTest() override
    {
        PanelFactory::UnregisterPanelClass(kKorvanClass);
        PositionsPanel::positions.clear();
    }

    // The sample layout, its model played by `Panel`.
    template <class Panel>
    void openSampleAs()
    {
        standInForKorvan<Panel>();
        EXPECT_TRUE(doc->OpenLayoutFile(sampleLayout())) << shownTexts().join('\n').toStdString();
    }

    KeepingPanel &panel() { return dynamic_cast<KeepingPanel &>(*doc->m_pPanel); }
    PositionsPanel &positionsPanel() { return dynamic_cast<PositionsPanel &>(*doc->m_pPanel); }

    FakeLayoutShell shell;
    QTemporaryDir folder;
    QString path;
};

TEST_F(SavedModelRowsTest, CapColumnsAndPhysicalButtonsAreWrittenAndGivenBackToTheModel)
{
    PositionsPanel::positions = {{1, 2, false, true, 3, 4}, {2, 1, true, false, 0, 1}, {3, 1, false, true, 5, 6}};
    ASSERT_TRUE(doc->SaveLayout(path)) << shownTexts().join('\n').toStdString();

    // The file holds what the model gave, next to the common columns of the same row.
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM RequestedButton WHERE CapRed IS NOT NULL"), 6);
    EXPECT_EQ(scalar(path, "SELECT CapLeft + CapRed FROM RequestedButton WHERE PanelButtonNumber = 3"), 330);
    EXPECT_EQ(scalar(path, "SELECT DrawLine4 FROM RequestedButton WHERE PanelButtonNumber = 3"), -1);
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM RequestedButton WHERE TextLine1 = 'Lobby' AND HasLED <> 0"), 1);
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM OrbelFields"), 3);
    EXPECT_EQ(scalar(path, "SELECT EngraveConfigType FROM OrbelFields WHERE PhysicalButtonNumber = 3"), 5);

    ASSERT_TRUE(doc->OpenLayoutFile(path)) << shownTexts().join('\n').toStdString();
    ASSERT_EQ(panel().loadedCaps.size(), 6u);
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(panel().loadedCaps[std::size_t(i - 1)] == capOf(i)) << i;
    EXPECT_TRUE(panel().loadedPositions == PositionsPanel::positions);
}

TEST_F(SavedModelRowsTest, AModelWithoutCapsWritesTheCommonColumnsOnlyAndReadsNoCapRows)
{
    openSampleAs<PositionsPanel>();
    ASSERT_TRUE(doc->SaveLayout(path));
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM RequestedButton"), 6);
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM RequestedButton WHERE CapRed IS NOT NULL OR MaxTextLines IS NOT NULL"), 0);
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM OrbelFields"), 0);

    ASSERT_TRUE(doc->OpenLayoutFile(path));
    EXPECT_TRUE(positionsPanel().loadedPositions.empty());
}

TEST_F(SavedModelRowsTest, AFileWithoutTheCapColumnsIsRefusedForAColouredCapModel)
{
    // Readers bind their columns without asking: a file that lost some fails like any
    // unreadable file, and the document keeps the layout it had.
    ASSERT_TRUE(doc->SaveLayout(path));
    execute(path, "ALTER TABLE RequestedButton DROP COLUMN DrawLine4");
    messages.shown.clear();
    const CPanelVirevevo *before = doc->m_pPanel.get();
    EXPECT_FALSE(doc->OpenLayoutFile(path));
    ASSERT_EQ(shownTexts().size(), 1) << shownTexts().join('|').toStdString();
    EXPECT_TRUE(shownTexts().front().startsWith(QStringLiteral("Cannot open %1.  Invalid file or file format.\n\n").arg(path)));
    EXPECT_EQ(doc->m_pPanel.get(), before);
}

TEST_F(SavedModelRowsTest, TheCapColumnsOfTheAreaRowsKeepTheChecksOfTheirOwnRead)
{
    // The caps are read in the same pass as the common columns: a column is still
    // found whatever its letter case, a cap number too big for its column still refuses
    // the file, and a fault in the common columns is still the one reported first.
    struct Case
    {
        const char *change;
        const char *reason; // empty: the file opens with its caps
    };
    const Case cases[] = {
        {"ALTER TABLE RequestedButton RENAME COLUMN CapRed TO capRED", ""},
        {"UPDATE RequestedButton SET CapRed = 70000 WHERE PanelButtonNumber = 4", "'CapRed'"},
        {"UPDATE RequestedButton SET CapRed = 70000 WHERE PanelButtonNumber = 2; "
         "UPDATE RequestedButton SET TabOrder = 70000 WHERE PanelButtonNumber = 5",
         "'TabOrder'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change);
        openSampleAs<KeepingPanel>();
        ASSERT_TRUE(doc->SaveLayout(path)) << shownTexts().join('\n').toStdString();
        execute(path, c.change);
        messages.shown.clear();
        const bool opened = doc->OpenLayoutFile(path);
        if (*c.reason == '\0') {
            ASSERT_TRUE(opened) << shownTexts().join('\n').toStdString();
            ASSERT_EQ(panel().loadedCaps.size(), 6u);
            EXPECT_TRUE(panel().loadedCaps[2] == capOf(3));
        } else {
            EXPECT_FALSE(opened);
            ASSERT_EQ(shownTexts().size(), 1);
            EXPECT_TRUE(shownTexts().front().contains(QLatin1String(c.reason))) << shownTexts().front().toStdString();
        }
    }
}
