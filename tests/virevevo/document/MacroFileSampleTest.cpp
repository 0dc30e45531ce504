#include "DocumentFixture.h"
#include "LayoutShellFake.h"

#include "PlainPanel.h"
#include "virevevo/panel/order/MacroFile.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/panel/text/ButtonTextFit.h"

#include <QFile>
#include <QPoint>
#include <QTemporaryDir>

namespace {


// Places every line as if each character were as wide as its font is high, so the lines
// start where they do whatever the fonts measure.
class FixedWidthMeasure : public ITextMeasure
{
public:
    SIZE MeasureAreaText(const QString &text, const LOGFONT &font) const override
    {
        return {static_cast<std::int32_t>(text.size()) * font.lfHeight, font.lfHeight};
    }
    int GetMaxTextHeight(int) const override { return 0; }
    int GetLineGap() const override { return 0; }
};

class MacroFileSampleTest : public DocumentTest
{
protected:
    MacroFileSampleTest()
    {
        standInForKorvan<PlainPanel>();
        open();
        doc->m_strProgramFolder = programDir() + QLatin1Char('/');
        doc->SetLayoutFileShell(&shell);
    }
    ~MacroFileSampleTest() override { PanelFactory::UnregisterPanelClass(kKorvanClass); }

    // The font, position and character lines of `text`, line `line` of area `index`, that
    // starts at (x, y): each character is engraved in the stroke face, in the size and
    // weight of the line's font, and the next one follows by its width in that font and the
    // font's letter spacing.
    QByteArray engraved(int index, int line, QPoint at, const QString &text) const
    {
        const CAreaVirevevo &area = *doc->m_pPanel->Area(index);
        LOGFONT font = line == 1 ? area.LogFont1 : area.LogFont2;
        font.lfFaceName = QStringLiteral("RomanD");
        QByteArray lines;
        for (const QChar c : text) {
            lines += ";;RomanD8\n" + (MacroFile::Coordinate(at.x()) + ", " + MacroFile::Coordinate(at.y())).toLatin1()
                + '\n' + c.toLatin1() + '\n';
            at.rx() += doc->m_pPanel->MeasureCharWidth(c.toLatin1(), font) + doc->m_pPanel->GetFontScale(font);
        }
        return lines;
    }

    FakeLayoutShell shell;
    QTemporaryDir folder;
    FixedWidthMeasure measure;
};

TEST_F(MacroFileSampleTest, TheSampleLayoutsButtonTextsAsTheEngraverReadsThem)
{
    ASSERT_TRUE(doc->OpenLayoutFile(sampleLayout()));
    doc->m_PanelInfo.FilePath = folder.filePath(QStringLiteral("Hall.egr"));
    QString error;
    ASSERT_TRUE(doc->m_pPanel->WriteMacroFile(measure, true, doc->m_PanelInfo.FilePath + ".xem", &error)) << error.toStdString();
    QFile file(folder.filePath(QStringLiteral("Hall.egr.xem")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The header (model, finish, dealer, no order number, the font, the spacing, a
    // blank), then font, position and character of each character: Lobby over On and
    // Bar over Lights, centred, then Stage at the left and Night at the right.
    QByteArray expected = QByteArray("KORVAN-1\n" "Black Smooth\n" "Northwind Controls\n" "\n"
        ";;RomanD8\n" ".1, .1\n" " \n")
        + engraved(1, 1, {1350, 1020}, "Lobby") + engraved(1, 2, {1470, 1100}, "On")
        + engraved(2, 1, {3530, 1020}, "Bar") + engraved(2, 2, {3410, 1100}, "Lights")
        + engraved(3, 1, {625, 2060}, "Stage") + engraved(4, 1, {4175, 2060}, "Night");
    EXPECT_EQ(file.readAll(), expected.replace("\n", "\r\n"));

    // The sample has no faceplate texts: the header alone.
    ASSERT_TRUE(doc->m_pPanel->WriteMacroFile(measure, false, file.fileName(), &error)) << error.toStdString();
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("KORVAN-1\r\nBlack Smooth\r\nNorthwind Controls\r\n\r\n;;RomanD8\r\n.1, .1\r\n \r\n"));
}

} // namespace
