/*
 * Draws panels with the real fonts and examines the outcome, either the inked pixels of a screen
 * image or the fonts embedded in a PDF. Four areas stand in rows, one for each sample face, and
 * the same row number gives an area's place in panel units and in pixels, so ink can be looked for
 * where its area should be. Tests fill the areas first and then draw; the program's fonts must be
 * registered before that, or substitutes would be measured.
 */
#include "TextFixture.h"
#include "PdfFonts.h"

#include "GuiEnvironment.h"

#include "platform/painting/DrawTextFlags.h"

#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct FaceSample
{
    QString face;
    QString text;
    // The family a PDF names the face by.
    QString postscript;
};

// Row i shows entry i - 1. The count has to match the four areas made in SetUp, and the transport
// faces have to stay third and fourth, where the symbol test looks for them.
const FaceSample samples[] = {
    {"Arial", "Volume 12", "LiberationSans"},
    {"RomanD", "Volume 12", "RomanD"},
    {"Talvorin Transport", "ABC P", "TalvorinTransport"},
    {"Talvorin Transport Outline", "ABC P", "TalvorinTransportOutline"},
};
// Not an installed face, so asking for it makes Qt fall back to another font.
const QString missingFace = QStringLiteral("Dovizero No Such Face");

// Area i (1-based) spans display x 50..450 and y 20 + 70 (i - 1) .. + 60.
RECT rowRect(int i)
{
    // Ten units make a pixel, so this has to stay in step with displayRect: row 2 has its top at
    // -900 and bottom at -1500, which is y 90 to 150.
    const int top = -200 - 700 * (i - 1);
    return {500, top, 4500, top - 600};
}

QRect displayRect(int i)
{
    return QRect(50, 20 + 70 * (i - 1), 400, 60);
}

class TextRenderingTest : public TextFixture
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running.
        ASSERT_TRUE(ProgramFontsRegistered());
        makePanel(4);
    }

    // Every face's sample in its own area, 5 mm tall, centred.
    void setSamples(const QString &transportFace = {})
    {
        int i = 0;
        for (const FaceSample &sample : samples) {
            ++i;
            // Both transport faces begin with this word, so a replacement face reaches rows 3 and
            // 4 and leaves the other two alone.
            const bool transport = sample.face.startsWith(QLatin1String("Talvorin"));
            CAreaVirevevo &a = textArea(i, rowRect(i), sample.text,
                                        transport && !transportFace.isEmpty() ? transportFace : sample.face);
            a.ArialFontHeightMM = 5;
            a.TalvorinFontHeightMM = 5;
        }
    }

    QImage drawnScreen()
    {
        // Starting from a new image keeps the one returned earlier unchanged, so two drawings can
        // be compared.
        image = blankImage();
        paintScreen([&](PaintContext &dc) { panel().DrawAreasText(dc, {0, 0, 500, 300}); });
        return image;
    }
};

TEST_F(TextRenderingTest, EachFaceInksItsAreaAroundTheCentre)
{
    setSamples();
    const QImage drawn = drawnScreen();
    QRect allAreas;
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(samples[i - 1].face.toStdString());
        // The copy has its own origin, so the centre of a 400 by 60 row is 200, 30.
        QImage row = drawn.copy(displayRect(i));
        const QRect ink = inkBounds(row);
        ASSERT_FALSE(ink.isEmpty());
        // Centred both ways in its area, and as tall as text 5 mm high is on a screen of
        // a hundred pixels an inch: about 20 pixels.
        EXPECT_NEAR(ink.center().x(), 200, 4);
        EXPECT_NEAR(ink.center().y(), 30, 6);
        EXPECT_GT(ink.height(), 12);
        EXPECT_LT(ink.height(), 30);
        allAreas |= displayRect(i);
    }
    // Uniting rectangles gives the one that encloses them, so this checks for ink outside the
    // block of four rows, the gaps between them counting as inside.
    EXPECT_TRUE(allAreas.contains(inkBounds(drawn)));
}

// One text in several areas is laid out once and set in each area at its own place and
// size, the same on every repaint.
TEST_F(TextRenderingTest, OneTextInSeveralAreasIsSetInEachOfThem)
{
    struct Setting
    {
        int justification;
        double heightMM;
    };
    const Setting settings[] = {
        {DrawTextFlags::Left, 5}, {DrawTextFlags::Center, 5}, {DrawTextFlags::Right, 5}, {DrawTextFlags::Center, 3}};
    for (int i = 1; i <= 4; ++i) {
        CAreaVirevevo &a = textArea(i, rowRect(i), QStringLiteral("Set in four places"), QStringLiteral("Arial"));
        a.JustificationHorz = settings[i - 1].justification;
        a.ArialFontHeightMM = settings[i - 1].heightMM;
    }
    const QImage drawn = drawnScreen();
    QRect ink[4];
    for (int i = 1; i <= 4; ++i) {
        // Moved to the area's own origin, so the four rows can be compared with each other.
        ink[i - 1] = inkBounds(drawn, displayRect(i)).translated(-displayRect(i).topLeft());
        ASSERT_FALSE(ink[i - 1].isEmpty()) << i;
    }
    EXPECT_LT(ink[0].left(), 10);
    EXPECT_NEAR(ink[1].center().x(), 200, 4);
    EXPECT_GT(ink[2].right(), 390);
    EXPECT_NEAR(ink[3].center().x(), 200, 4);
    // Left and right alignment may move the text but not change its size.
    EXPECT_EQ(ink[0].size(), ink[2].size());
    // 3 mm against 5 mm should give about 0.6 of the width, comfortably under the limit of 0.75.
    EXPECT_LT(ink[3].width(), ink[1].width() * 3 / 4);
    EXPECT_EQ(drawnScreen(), drawn);
}

TEST_F(TextRenderingTest, TransportFacesDrawTheirOwnSymbols)
{
    setSamples();
    const QImage own = drawnScreen();
    setSamples(missingFace);
    const QImage fallback = drawnScreen();
    for (int i = 3; i <= 4; ++i) {
        SCOPED_TRACE(samples[i - 1].face.toStdString());
        const QRect r = displayRect(i);
        int differing = 0;
        // QRect's bottom() and right() are the last pixels inside it, hence <= in both loops.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                differing += inked(own, x, y) != inked(fallback, x, y);
        EXPECT_GT(differing, 300);
    }
}

TEST_F(TextRenderingTest, APrintedPanelEmbedsTheFourFaces)
{
    setSamples();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("panel.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        QPainter painter(&writer);
        PaintContext dc(painter, PaintContext::Device::Printer, 600, 600);
        dc.setMapping(PaintContext::Mapping::HiEnglish);
        panel().DrawAreasText(dc, {});
    }
    const QMap<QString, QString> fonts = embeddedFonts(pdf);
    for (const FaceSample &sample : samples)
        EXPECT_EQ(fonts.value(sample.postscript), QStringLiteral("yes")) << sample.postscript.toStdString();
}

} // namespace
