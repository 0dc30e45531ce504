#include "DocumentFixture.h"
#include "LayoutShellFake.h"

#include "PlainPanel.h"
#include "virevevo/panel/PanelFactory.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kKorvanClass = PanelFactory::ClassNameForId(99);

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
        PanelFactory::RegisterPanelClass(kKorvanClass, [](const PanelContext &context) {
            return std::make_unique<FixedWidthPanel>(context);
        });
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
    ASSERT_TRUE(doc->m_pPanel->WriteMacroFile(true, &error)) << error.toStdString();
    QFile file(folder.filePath(QStringLiteral("Hall.egr.xem")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The header (model, finish, dealer, no order number, the font, the spacing, a
    // blank), then font, position and character of each character, Lobby over On,
    // Bar over Lights, then Stage and Night on one line each.
    QByteArray expected = "KORVAN-1\n" "Black Smooth\n" "Northwind Controls\n" "\n"
        ";;RomanD8\n" ".1, .1\n" " \n"
        ";;RomanD8\n" ".625, 1.020\n" "L\n"
        ";;RomanD8\n" ".710, 1.020\n" "o\n"
        ";;RomanD8\n" ".795, 1.020\n" "b\n"
        ";;RomanD8\n" ".880, 1.020\n" "b\n"
        ";;RomanD8\n" ".965, 1.020\n" "y\n"
        ";;RomanD8\n" ".625, 1.100\n" "O\n"
        ";;RomanD8\n" ".710, 1.100\n" "n\n"
        ";;RomanD8\n" "2.725, 1.020\n" "B\n"
        ";;RomanD8\n" "2.810, 1.020\n" "a\n"
        ";;RomanD8\n" "2.895, 1.020\n" "r\n"
        ";;RomanD8\n" "2.725, 1.100\n" "L\n"
        ";;RomanD8\n" "2.810, 1.100\n" "i\n"
        ";;RomanD8\n" "2.895, 1.100\n" "g\n"
        ";;RomanD8\n" "2.980, 1.100\n" "h\n"
        ";;RomanD8\n" "3.065, 1.100\n" "t\n"
        ";;RomanD8\n" "3.150, 1.100\n" "s\n"
        ";;RomanD8\n" "1.350, 2.060\n" "S\n"
        ";;RomanD8\n" "1.435, 2.060\n" "t\n"
        ";;RomanD8\n" "1.520, 2.060\n" "a\n"
        ";;RomanD8\n" "1.605, 2.060\n" "g\n"
        ";;RomanD8\n" "1.690, 2.060\n" "e\n"
        ";;RomanD8\n" "3.450, 2.060\n" "N\n"
        ";;RomanD8\n" "3.535, 2.060\n" "i\n"
        ";;RomanD8\n" "3.620, 2.060\n" "g\n"
        ";;RomanD8\n" "3.705, 2.060\n" "h\n"
        ";;RomanD8\n" "3.790, 2.060\n" "t\n";
    EXPECT_EQ(file.readAll(), expected.replace("\n", "\r\n"));

    // The sample has no faceplate texts: the header alone.
    ASSERT_TRUE(doc->m_pPanel->WriteMacroFile(false, &error)) << error.toStdString();
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("KORVAN-1\r\nBlack Smooth\r\nNorthwind Controls\r\n\r\n;;RomanD8\r\n.1, .1\r\n \r\n"));
}

} // namespace
