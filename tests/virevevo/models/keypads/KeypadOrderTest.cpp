#include "ModelFamilyFixture.h"

namespace {

using KeypadOrderTest = ModelFamilyFixture;

// BEXOL-3 orders its long caps (1 to 4) and its small caps (5 to 8) as two parts named
// from the two halves of its model id; excluded caps and caps out of the layout are not
// ordered.
TEST_F(KeypadOrderTest, Bexol3OrdersLongAndSmallCapsApart)
{
    load(QStringLiteral("BEXOL-3"));
    EXPECT_EQ(doc->m_PanelInfo.ModelId, "LONG CAP (4)/ SMALL CAP (4)");
    struct Case
    {
        const char *name;
        std::vector<int> excluded;
        int quantity;
        QString parts;
        int total;
    };
    const Case cases[] = {
        {"both", {}, 2, "8 : LONG CAP (4)\r\n8 : SMALL CAP (4)", 16},
        {"only long caps", {5, 6, 7, 8}, 1, "4 : LONG CAP (4)", 4},
        {"only small caps", {1, 2, 3, 4}, 1, "4 : SMALL CAP (4)", 4},
        {"some of each", {1, 8}, 1, "3 : LONG CAP (4)\r\n3 : SMALL CAP (4)", 6},
        {"none", {1, 2, 3, 4, 5, 6, 7, 8}, 1, "", 0},
        {"no quantity", {}, 0, "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 1; i <= 8; ++i)
            area(i).IsHidden = std::find(c.excluded.begin(), c.excluded.end(), i) != c.excluded.end();
        doc->m_nTotalParts = -1;
        EXPECT_EQ(panel().BuildLayoutParts(c.quantity), c.parts);
        EXPECT_EQ(doc->m_nTotalParts, c.total);
    }
    // Out of the layout is not ordered either.
    for (int i = 1; i <= 8; ++i)
        area(i).IsHidden = i != 1 && i != 8;
    area(8).IsVisible = 0;
    EXPECT_EQ(panel().BuildLayoutParts(1), "1 : LONG CAP (4)");
}

TEST_F(KeypadOrderTest, Bexol3PartNamesOfOtherModelIds)
{
    load(QStringLiteral("BEXOL-3"));
    for (int i = 5; i <= 8; ++i)
        area(i).IsHidden = 1;
    area(1).IsHidden = 0;
    const std::pair<const char *, const char *> names[] = {
        {"PLAIN", "PLAIN"},       // no "/": the whole id
        {"/AB", "/AB"},           // a "/" first is not looked for
        {"A (1)/", "A (1)"},      // nothing after the "/"
        {"LONG (2)/ SHORT", "LONG (2)"},
    };
    for (const auto &[id, longName] : names) {
        doc->m_PanelInfo.ModelId = QString::fromLatin1(id);
        EXPECT_EQ(panel().BuildLayoutParts(1), QStringLiteral("4 : ") + QString::fromLatin1(longName)) << id;
    }
    for (int i = 1; i <= 4; ++i)
        area(i).IsHidden = 1;
    area(5).IsHidden = 0;
    doc->m_PanelInfo.ModelId = QStringLiteral("PLAIN");
    EXPECT_EQ(panel().BuildLayoutParts(1), "1 : PLAIN");
}

// BEXOL-5's keys carry their legends from the start; the user cannot type over them,
// and drawing the panel changes nothing.
TEST_F(KeypadOrderTest, Bexol5ShowsItsLegendsAndRefusesTyping)
{
    load(QStringLiteral("BEXOL-5"));
    const QStringList legends{"CLEAR", "ENTER", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(area(i).TextLine1, legends[i - 1]);
        EXPECT_EQ(area(i).LogFont1.lfHeight, 70);
    }
    panel().EditAreaText(1);
    panel().ShowInputDialog(12);
    EXPECT_TRUE(view.dialogAreas.empty());

    area(3).TextLine1 = QStringLiteral("X");
    const QImage image = render(QStringLiteral("BEXOL-5"));
    EXPECT_EQ(area(3).TextLine1, "X");
    // Text on the keys: CLEAR on the first.
    EXPECT_GT(countNear(image, QRect(25, 40, 55, 45), QColor(0, 0, 0)), 20);
}

} // namespace
