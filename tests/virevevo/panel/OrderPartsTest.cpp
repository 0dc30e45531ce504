/*
 * Checks what a panel orders: the part list with its total, the short summary, the warnings and
 * the device database version test. The fixture builds a panel of identical visible buttons plus
 * one text area, and the tests hide areas, add layout parts or set flags in the fake document.
 * BuildLayoutParts returns its text and leaves the total in the document, so both are checked
 * after a call. GetOrderWarnings reports only through the document's list of warnings.
 */
#include "FakePanelDocument.h"
#include "PlainPanel.h"

#include <gtest/gtest.h>

namespace {

class OrderPartsTest : public ::testing::Test
{
public:
    // `buttons` button areas with ids 1.., all counted, plus one faceplate text area.
    CPanelVirevevo &makePanel(int buttons)
    {
        doc.m_PanelInfo.NumButtons = buttons + 1;
        doc.m_PanelInfo.ModelId = QStringLiteral("MODEL-X");
        doc.m_PanelInfo.PanelName = QStringLiteral("QUAVIN-3");
        // The fake document also serves as the source of device rows.
        panel = std::make_unique<PlainPanel>(PanelContext{.document = &doc, .deviceRows = &doc});
        for (int i = 1; i <= buttons + 1; ++i) {
            CAreaVirevevo &a = area(i);
            a.ButtonId = i;
            // The last area is no button, so it must never add to a part count.
            a.IsButton = i <= buttons;
            a.IsVisible = 1;
            a.TextLine1 = QStringLiteral("T%1").arg(i);
        }
        return *panel;
    }

    CAreaVirevevo &area(int i) { return *panel->Area(i); }

    static SPanelLayoutPartData layoutPart(const char *number, int count, const char *areaIds)
    {
        SPanelLayoutPartData part;
        part.PartNumber = QString::fromLatin1(number);
        part.PartModelName = QStringLiteral("PM-") + part.PartNumber;
        part.PartDescription = QStringLiteral("Black cap");
        part.PartCount = count;
        part.AreaIds = QString::fromLatin1(areaIds);
        return part;
    }

    FakePanelDocument doc;
    // Declared after the document it points to, so it is destroyed first.
    std::unique_ptr<CPanelVirevevo> panel;
};

TEST_F(OrderPartsTest, APanelWithoutLayoutPartsIsOneLineOfItsCountedButtons)
{
    makePanel(7);
    area(6).IsHidden = 1;  // excluded by the user
    area(7).IsVisible = 0; // not in the layout
    // Seven buttons less the hidden one and the invisible one leave 5, and 5 x 3 = 15.
    EXPECT_EQ(panel->BuildLayoutParts(3), "15 : MODEL-X");
    EXPECT_EQ(doc.m_nTotalParts, 15);

    // A quantity of zero must also reset the total, which still holds 15 from the call before.
    EXPECT_EQ(panel->BuildLayoutParts(0), "");
    EXPECT_EQ(doc.m_nTotalParts, 0);

    doc.wholePanel = true;
    // A whole panel counts as one part whatever its buttons, so the total equals the quantity.
    EXPECT_EQ(panel->BuildLayoutParts(3), "3 : MODEL-X");
    EXPECT_EQ(doc.m_nTotalParts, 3);

    doc.wholePanel = false;
    // Areas 6 and 7 are already out, so hiding these five leaves no button to order.
    for (int i = 1; i <= 5; ++i)
        area(i).IsHidden = 1;
    EXPECT_EQ(panel->BuildLayoutParts(3), "");
    EXPECT_EQ(doc.m_nTotalParts, 0);
}

TEST_F(OrderPartsTest, LayoutPartsCountTheirButtonsThatAreNotExcluded)
{
    makePanel(4);
    doc.m_PanelInfo.HasPanelLayout = 1;
    area(1).IsHidden = 1;
    area(3).IsHidden = 1;
    area(4).IsHidden = 1;
    doc.layoutParts = {layoutPart("PA", 2, "1,2"), layoutPart("PB", 1, "3"), layoutPart("PC", 1, "3,4")};
    // PA: one of two excluded; PB: its only button excluded; PC: more excluded than it
    // counts, which orders none rather than taking parts off the total.
    EXPECT_EQ(panel->BuildLayoutParts(2), "2 : PM-PA (PA) Black cap\r\n");
    EXPECT_EQ(doc.m_nTotalParts, 2);
}

TEST_F(OrderPartsTest, TheSummaryNamesEachPartWithItsCountAndLeavesTheOrderAlone)
{
    makePanel(2);
    doc.m_PanelInfo.HasPanelLayout = 1;
    SPanelLayoutPartData a = layoutPart("123", 2, "");
    a.PartModelName = QStringLiteral("PART-A");
    SPanelLayoutPartData b = layoutPart("124", 4, "");
    b.PartModelName = QStringLiteral("PART-B");
    b.PartDescription = QStringLiteral("White cap");
    doc.layoutParts = {a, b};
    // Values that differ from any count in the summary: it lists the parts of a single layout, 2
    // and 4, without multiplying by 7, and must leave both numbers as they were.
    doc.m_OrderInfo.Quantity = 7;
    doc.m_nTotalParts = 42;
    EXPECT_EQ(panel->GetPartsSummary(), "PART-A:2,PART-B:4");
    EXPECT_EQ(doc.m_OrderInfo.Quantity, 7);
    EXPECT_EQ(doc.m_nTotalParts, 42);

    doc.m_PanelInfo.HasPanelLayout = 0;
    EXPECT_EQ(panel->GetPartsSummary(), "MODEL-X:2");
    doc.layoutParts.clear();
    doc.m_PanelInfo.HasPanelLayout = 1;
    // A panel marked as having a layout but without parts gives an empty summary; it does not fall
    // back to the model id as the panel without a layout does.
    EXPECT_EQ(panel->GetPartsSummary(), "");
}

TEST_F(OrderPartsTest, WarningsNameBlankButtonsOrALayoutWithEveryButtonExcluded)
{
    const QString blank2 = QStringLiteral("WARNING: 2 buttons in your order are either blank or spacers.  Unless these "
                                          "buttons are excluded, you will be charged for them.");
    const QString allExcluded = QStringLiteral("WARNING:  All buttons in your order are excluded.");
    struct Case
    {
        const char *name;
        // Runs after the panel is built, so it can overwrite the texts and flags that makePanel
        // has set.
        std::function<void(FakePanelDocument &, OrderPartsTest &)> arrange;
        QStringList expected;
    };
    // In the first case button 1 holds only blanks and button 2 has two empty lines, so both
    // count; button 3 has text on its second line and does not. A printable panel gets no warning
    // even with every button excluded.
    const Case cases[] = {
        {"two blank buttons, one of two lines blank",
         [](FakePanelDocument &, OrderPartsTest &t) {
             t.area(1).TextLine1 = QStringLiteral("  ");
             t.area(2).NumTextLines = 2;
             t.area(2).TextLine1.clear();
             t.area(3).NumTextLines = 2;
             t.area(3).TextLine1.clear();
             t.area(3).TextLine2 = QStringLiteral("ON");
         },
         {blank2}},
        {"warning switched off",
         [](FakePanelDocument &d, OrderPartsTest &t) {
             d.showExcludeWarning = false;
             t.area(1).TextLine1.clear();
         },
         {}},
        {"every button excluded",
         [](FakePanelDocument &, OrderPartsTest &t) {
             for (int i = 1; i <= 3; ++i)
                 t.area(i).IsHidden = 1;
         },
         {allExcluded}},
        {"printable panel, every button excluded",
         [](FakePanelDocument &d, OrderPartsTest &t) {
             d.m_strPanelKind = QStringLiteral("PRINTABLE");
             for (int i = 1; i <= 3; ++i)
                 t.area(i).IsHidden = 1;
         },
         {}},
        {"ordered as a whole panel",
         [](FakePanelDocument &d, OrderPartsTest &t) {
             d.wholePanel = true;
             t.area(1).TextLine1.clear();
         },
         {}},
        {"every button has text", [](FakePanelDocument &, OrderPartsTest &) {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the warnings and flags of the previous case. The document is assigned in place,
        // so its address stays valid for the old panel until makePanel replaces it.
        doc = FakePanelDocument();
        makePanel(3);
        c.arrange(doc, *this);
        panel->GetOrderWarnings();
        EXPECT_EQ(doc.warnings, c.expected);
    }
}

TEST_F(OrderPartsTest, TheDeviceDatabaseVersionIsComparedPartByPart)
{
    makePanel(1);
    // The first part that differs decides, so 16.1 is newer than 16.0.4, and an equal version is
    // not newer. Parts are compared as numbers: 010 counts as 10 and is above 4. Text without a
    // version is never newer.
    const std::pair<const char *, bool> cases[] = {
        {"16.0.5", true}, {"16.0.4", false}, {"16.1", true}, {"17", true}, {"15.9.9", false},
        {"16.00.010", true}, {"No Database Installed (2)", false}, {"", false},
    };
    for (const auto &[version, newer] : cases) {
        SCOPED_TRACE(version);
        doc.installedVersion = QString::fromLatin1(version);
        EXPECT_EQ(panel->IsDeviceDbNewerThan(16, 0, 4), newer);
    }
}

} // namespace
