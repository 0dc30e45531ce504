#include "DocumentFixture.h"
#include "LayoutShellFake.h"

#include "PlainPanel.h"
#include "virevevo/panel/PanelFactory.h"

#include <QFile>
#include <QTemporaryDir>

namespace {


// Measures every character as wide as its font is high, so the file does not change
// with the fonts installed.
class FixedWidthPanel : public PlainPanel
{
public:
    using PlainPanel::PlainPanel;

    SIZE MeasureAreaText(const QString &text, const LOGFONT &font) const override
    {
        return {static_cast<std::int32_t>(text.size()) * font.lfHeight, font.lfHeight};
    }
    int MeasureCharWidth(char, const LOGFONT &font) const override { return font.lfHeight; }
    int GetFontScale(const LOGFONT &) const override { return 5; }
};

class MacroFileSampleTest : public DocumentTest
{
protected:
    MacroFileSampleTest()
    {
        standInForKorvan<FixedWidthPanel>();
        open();
        doc->m_strProgramFolder = programDir() + QLatin1Char('/');
        doc->SetLayoutFileShell(&shell);
    }
    ~MacroFileSampleTest() override { PanelFactory::UnregisterPanelClass(kKorvanClass); }

    FakeLayoutShell shell;
    QTemporaryDir folder;
};

TEST_F(MacroFileSampleTest, TheSampleLayoutsButtonTextsAsTheEngraverReadsThem)
{
    ASSERT_TRUE(doc->OpenLayoutFile(sampleLayout()));
    doc->m_PanelInfo.FilePath = folder.filePath(QStringLiteral("Hall.egr"));
    QString error;
    ASSERT_TRUE(doc->m_pPanel->WriteMacroFile(true, doc->m_PanelInfo.FilePath + ".xem", &error)) << error.toStdString();
    QFile file(folder.filePath(QStringLiteral("Hall.egr.xem")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The header (model, finish, dealer, no order number, the font, the spacing, a
    // blank), then font, position and character of each character: Lobby over On and
    // Bar over Lights, centred, then Stage at the left and Night at the right.
    QByteArray expected = "KORVAN-1\n" "Black Smooth\n" "Northwind Controls\n" "\n"
        ";;RomanD8\n" ".1, .1\n" " \n"
        ";;RomanD8\n" "1.350, 1.020\n" "L\n"
        ";;RomanD8\n" "1.435, 1.020\n" "o\n"
        ";;RomanD8\n" "1.520, 1.020\n" "b\n"
        ";;RomanD8\n" "1.605, 1.020\n" "b\n"
        ";;RomanD8\n" "1.690, 1.020\n" "y\n"
        ";;RomanD8\n" "1.470, 1.100\n" "O\n"
        ";;RomanD8\n" "1.555, 1.100\n" "n\n"
        ";;RomanD8\n" "3.530, 1.020\n" "B\n"
        ";;RomanD8\n" "3.615, 1.020\n" "a\n"
        ";;RomanD8\n" "3.700, 1.020\n" "r\n"
        ";;RomanD8\n" "3.410, 1.100\n" "L\n"
        ";;RomanD8\n" "3.495, 1.100\n" "i\n"
        ";;RomanD8\n" "3.580, 1.100\n" "g\n"
        ";;RomanD8\n" "3.665, 1.100\n" "h\n"
        ";;RomanD8\n" "3.750, 1.100\n" "t\n"
        ";;RomanD8\n" "3.835, 1.100\n" "s\n"
        ";;RomanD8\n" ".625, 2.060\n" "S\n"
        ";;RomanD8\n" ".710, 2.060\n" "t\n"
        ";;RomanD8\n" ".795, 2.060\n" "a\n"
        ";;RomanD8\n" ".880, 2.060\n" "g\n"
        ";;RomanD8\n" ".965, 2.060\n" "e\n"
        ";;RomanD8\n" "4.175, 2.060\n" "N\n"
        ";;RomanD8\n" "4.260, 2.060\n" "i\n"
        ";;RomanD8\n" "4.345, 2.060\n" "g\n"
        ";;RomanD8\n" "4.430, 2.060\n" "h\n"
        ";;RomanD8\n" "4.515, 2.060\n" "t\n";
    EXPECT_EQ(file.readAll(), expected.replace("\n", "\r\n"));

    // The sample has no faceplate texts: the header alone.
    ASSERT_TRUE(doc->m_pPanel->WriteMacroFile(false, file.fileName(), &error)) << error.toStdString();
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("KORVAN-1\r\nBlack Smooth\r\nNorthwind Controls\r\n\r\n;;RomanD8\r\n.1, .1\r\n \r\n"));
}

} // namespace
