/*
 * Checks how saved font rows become the fonts of a panel's areas. SetupAreaFonts finds the area
 * and line by the numbers in each row, sets the face to Arial or a Transport one, and replaces
 * some of the saved values while keeping others. Rows that point nowhere must leave the areas as
 * they were, and the style of the Transport faces is also tested by itself.
 */
#include "TextFixture.h"

#include "virevevo/panel/text/TextFaces.h"

namespace {

// The values differ from those the panel sets itself, so a test can tell a kept field from a
// replaced one: precision 1, clipping 2 and quality 4 come out as 7, 0 and 3.
LOGFONT savedFont(const QString &face, int weight)
{
    LOGFONT font;
    font.lfFaceName = face;
    font.lfWeight = weight;
    font.lfHeight = 123;
    font.lfItalic = 1;
    font.lfCharSet = 5;
    font.lfPitchAndFamily = 0x31;
    font.lfOutPrecision = 1;
    font.lfClipPrecision = 2;
    font.lfQuality = 4;
    return font;
}

class AreaFontsTest : public TextFixture
{
protected:
    void SetUp() override { makePanel(3); }
};

TEST_F(AreaFontsTest, SavedRowsSetTheirLinesInArialOrATransportFace)
{
    LOGFONT heightless = savedFont("Arial", 400);
    heightless.lfHeight = 0;
    // The rows run from area 3 down to area 1, so a match by position instead of number would
    // fail. Tahoma is not an offered face and has to come out as Arial.
    panel().SetupAreaFonts({{.PanelButtonNumber = 3, .LineNumber = 1, .Font = savedFont("Tahoma", 700)},
                            {.PanelButtonNumber = 2, .LineNumber = 2, .Font = savedFont("Talvorin Transport", 400)},
                            {.PanelButtonNumber = 1, .LineNumber = 1, .Font = heightless}});

    const LOGFONT &arial = area(3).LogFont1;
    EXPECT_EQ(arial.lfFaceName, TextFaces::Arial);
    EXPECT_EQ(arial.lfWeight, 700);
    EXPECT_EQ(arial.lfHeight, 123) << "the height the layout was saved with";
    EXPECT_EQ(area(1).LogFont1.lfHeight, 80) << "a row without a height takes the panel's";
    EXPECT_EQ(arial.lfItalic, 1);
    EXPECT_EQ(arial.lfCharSet, 5);
    EXPECT_EQ(arial.lfPitchAndFamily, 0x31);
    EXPECT_EQ(arial.lfOutPrecision, 7);
    EXPECT_EQ(arial.lfClipPrecision, 0);
    EXPECT_EQ(arial.lfQuality, 3);
    EXPECT_EQ(area(3).LogFont2, DefaultLogFont());

    EXPECT_EQ(area(2).LogFont2.lfFaceName, TextFaces::Transport);
    // The row was saved with 400; a Transport face takes 800 whatever the row says.
    EXPECT_EQ(area(2).LogFont2.lfWeight, 800);
    EXPECT_EQ(area(2).LogFont1, DefaultLogFont());
}

TEST_F(AreaFontsTest, RowsNamingNoAreaOrNoLineAreSkipped)
{
    std::vector<CAreaVirevevo> before;
    // Area 0 is compared too, since a row numbered 0 must not write to it.
    for (int i = 0; i <= 3; ++i)
        before.push_back(area(i));
    const LOGFONT font = savedFont("Talvorin Transport Outline", 400);
    panel().SetupAreaFonts({{.PanelButtonNumber = 0, .LineNumber = 1, .Font = font},
                            {.PanelButtonNumber = 4, .LineNumber = 1, .Font = font},
                            {.PanelButtonNumber = -1, .LineNumber = 2, .Font = font},
                            {.PanelButtonNumber = 2, .LineNumber = 3, .Font = font},
                            {.PanelButtonNumber = 2, .LineNumber = 0, .Font = font}});
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(area(i).LogFont1, before[static_cast<std::size_t>(i)].LogFont1) << i;
        EXPECT_EQ(area(i).LogFont2, before[static_cast<std::size_t>(i)].LogFont2) << i;
    }
}

TEST_F(AreaFontsTest, TransportStyleByFace)
{
    for (const auto &[face, charSet] : {std::pair{QStringLiteral("Talvorin Transport"), 0},
                                        {QStringLiteral("Talvorin Transport Outline"), 2}}) {
        // Starts from character set 5 and pitch 0x31, so both have to be overwritten; the face
        // name has to survive.
        LOGFONT font = savedFont(face, 400);
        panel().ApplyTransportFontStyle(&font);
        EXPECT_EQ(font.lfWeight, 800);
        EXPECT_EQ(font.lfPitchAndFamily, 2);
        EXPECT_EQ(font.lfCharSet, charSet) << face.toStdString();
        EXPECT_EQ(font.lfFaceName, face);
    }
}

} // namespace
