#include "CombinableFixture.h"
#include "ImageProbes.h"
#include "PdfTools.h"

#include "virevevo/panel/rows/FinishChoice.h"

#include <optional>

namespace {

// Answers the faceplate/trim choice with a finish of the panel's group.
class FinishAnswer : public IFacePlateTrimDialog
{
public:
    bool RunFacePlateTrim(const QString &, SPanelInfo *info) override
    {
        if (!answer)
            return false;
        *info = *answer;
        return true;
    }

    std::optional<SPanelInfo> answer;
};

class CombinableLayoutTest : public CombinableFixture
{
protected:
    // COMBO-100 with the finish choice answered by `finishes`.
    CCombinableButtonsPanel &loadCombo(int finishId = 0)
    {
        open();
        doc->SetFacePlateTrimDialog(&finishes);
        loadInto(QStringLiteral("COMBO-100"), finishId);
        return combinable();
    }
    // Chooses `finishId` of the panel's group as Options' faceplate/trim choice does.
    void chooseFinish(int finishId)
    {
        SPanelInfo chosen = doc->m_PanelInfo;
        ASSERT_TRUE(doc->SelectFinishById(&chosen, finishId));
        finishes.answer = chosen;
        ASSERT_TRUE(panel().ChooseFacePlateTrim());
    }

    FinishAnswer finishes;
};

// A new layout reads the records of the panel's own keys and its finish's pictures, and
// every key that shows at first covers nothing, so every key stays in the layout.
TEST_F(CombinableLayoutTest, ANewLayoutReadsItsListsForItsFinish)
{
    loadCombo(5001);
    EXPECT_EQ(doc->m_lstCombinableButtons.size(), 9u);
    EXPECT_EQ(doc->m_lstPartAreaImages.size(), 9u);
    EXPECT_EQ(doc->m_lstBezelDrawingImages.size(), 1u);
    EXPECT_EQ(doc->m_LayoutControl.Placement, QStringLiteral("Bottom"));
    EXPECT_EQ(shown(), std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8}));
}

// Applying the same finish keeps the lists read; a new layout reads them again.
TEST_F(CombinableLayoutTest, ANewLayoutRereadsTheListsTheSameFinishKeepsThem)
{
    CCombinableButtonsPanel &panel = loadStrip();
    doc->m_lstCombinableButtons.front().NonVisibleButtonAreaId = QStringLiteral("kept");
    panel.SetPanelBitmapId();
    ASSERT_EQ(doc->m_lstCombinableButtons.front().NonVisibleButtonAreaId, "kept");

    ASSERT_TRUE(panel.InitNewLayout());
    EXPECT_EQ(doc->m_lstCombinableButtons.front().NonVisibleButtonAreaId, "594,595");
    EXPECT_EQ(shown(), std::vector<int>({1, 2, 3, 8, 9, 10}));
}

// The initially shown keys take what they cover out of the layout; an id that names no
// area, or an empty one, is passed over.
TEST_F(CombinableLayoutTest, InitiallyShownKeysTakeTheAreasTheyCoverOutOfTheLayout)
{
    CCombinableButtonsPanel &panel = loadStrip();
    SCombinableButtonInfo shownKey;
    shownKey.InitiallyVisible = true;
    shownKey.NonVisibleButtonAreaId = QStringLiteral("591,,593,999");
    SCombinableButtonInfo notShown;
    notShown.NonVisibleButtonAreaId = QStringLiteral("598");
    doc->m_lstCombinableButtons = {shownKey, notShown};
    showOnly({1, 2, 3, 8});

    panel.ApplyLayoutParts();
    EXPECT_EQ(shown(), std::vector<int>({2, 8}));
}

// Another finish reads its own lists; the same finish keeps those read.
TEST_F(CombinableLayoutTest, AnotherFinishRereadsTheListsTheSameFinishKeepsThem)
{
    loadCombo(5001);
    doc->m_lstPartAreaImages.front().PartNumber = QStringLiteral("kept");
    chooseFinish(5001);
    EXPECT_EQ(doc->m_lstPartAreaImages.front().PartNumber, "kept");

    chooseFinish(5002);
    EXPECT_EQ(doc->m_lstPartAreaImages.size(), 9u);
    EXPECT_NE(doc->m_lstPartAreaImages.front().PartNumber, "kept");
    EXPECT_EQ(doc->m_lstCombinableButtons.size(), 9u);
}

// A part is listed at each counted record, once per part number of the shown keys; a
// grouped part counts when a key it stands for shows.
TEST_F(CombinableLayoutTest, PartsCountOncePerCountedRecord)
{
    CCombinableButtonsPanel &panel = loadStrip();
    showOnly({1, 2, 3, 5});
    area(3).IsHidden = 1;
    const auto record = [](const char *number, int singleArea, bool included, bool grouped, const char *ids = "") {
        SBezelPartAreaImage part;
        part.PartNumber = QString::fromLatin1(number);
        part.PartModelName = QStringLiteral("PM-") + part.PartNumber;
        part.PartDescription = QStringLiteral("Bezel");
        part.SingleAreaId = singleArea;
        part.IncludePartInOrder = included;
        part.IsAreaGrouped = grouped;
        part.GroupedAreaid = QString::fromLatin1(ids);
        return part;
    };
    doc->m_lstPartAreaImages = {
        record("P1", 591, true, false),
        record("P1", 592, true, false), // counts again, listed once
        record("P2", 591, false, false), // not in the order
        record("P3", -1, true, false),  // listed at each record
        record("P3", -1, true, false),
        record("P4", -1, true, true, "593,594"), // its keys excluded or not shown
        record("P5", -1, true, true, "594,595"),
        record("P6", 999, true, false), // names no area
    };
    EXPECT_EQ(panel.BuildLayoutParts(2), "4 : PM-P1 (P1) Bezel\r\n"
                                         "4 : PM-P3 (P3) Bezel\r\n"
                                         "4 : PM-P3 (P3) Bezel\r\n"
                                         "2 : PM-P5 (P5) Bezel\r\n");
    EXPECT_EQ(doc->m_nTotalParts, 14);
    EXPECT_EQ(panel.BuildLayoutParts(0), "");
    EXPECT_EQ(doc->m_nTotalParts, 0);
}

// Options' faceplate/trim choice on COMBO-100 after the top pair was combined and named:
// the wide key keeps its place and its text in the new finish, which has no button
// layouts, and the screen and the page show the finish chosen, not the layout picture of
// the finish before. A fresh layout changes its finish the same way.
TEST_F(CombinableLayoutTest, AFinishChangeKeepsTheCombinedKeyAndShowsTheNewFinish)
{
    // The black bezel between the two columns of keys.
    const QRect between(143, 40, 14, 370);
    const QColor black(0, 0, 0);
    for (const bool combined : {true, false}) {
        SCOPED_TRACE(combined ? "combined and named" : "fresh");
        CCombinableButtonsPanel &panel = loadCombo(5002);
        // The layout of eight keys, as the new-panel dialog chooses it.
        ASSERT_TRUE(doc->GetPanelButtonLayout(&doc->m_LayoutInfo, 5002, 1, false));
        panel.SetPanelBitmapId();
        if (combined) {
            select({1, 2});
            panel.CombineSelectedButtons();
            area(9).TextLine1 = QStringLiteral("ALL LIGHTS");
        }
        const std::vector<int> arrangement = shown();
        ASSERT_EQ(arrangement.size(), combined ? 7u : 8u);
        // Only the picked wide key's frame crosses it on the white bezel.
        EXPECT_LT(countNear(render(), between, black, 40), 100) << "white before";

        chooseFinish(5003);
        EXPECT_EQ(doc->m_PanelInfo.BezelFinishName, "Black Engraved");
        EXPECT_EQ(shown(), arrangement);
        const QString name = combined ? QStringLiteral("combo100-black-combined") : QStringLiteral("combo100-black");
        EXPECT_GT(countNear(render(name), between, black, 40), 3000);
        if (combined) {
            // The page draws the wide key alone, without the outlines of the layout's two
            // small keys under it, and its text.
            EXPECT_EQ(countNear(print(name), QRect(136, 86, 28, 18), black, 100), 0);
            EXPECT_EQ(area(9).TextLine1, "ALL LIGHTS");
            EXPECT_TRUE(pdfText(printPdf()).contains(QStringLiteral("ALL LIGHTS")));
        }
    }
}

} // namespace
