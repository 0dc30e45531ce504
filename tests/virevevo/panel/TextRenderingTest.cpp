#include "TextFixture.h"
#include "PdfFonts.h"

#include "GuiEnvironment.h"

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

const FaceSample samples[] = {
    {"Arial", "Volume 12", "LiberationSans"},
    {"RomanD", "Volume 12", "RomanD"},
    {"Talvorin Transport", "ABC P", "TalvorinTransport"},
    {"Talvorin Transport Outline", "ABC P", "TalvorinTransportOutline"},
};
const QString missingFace = QStringLiteral("Dovizero No Such Face");

// Area i (1-based) spans display x 50..450 and y 20 + 70 (i - 1) .. + 60.
RECT rowRect(int i)
{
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
        ASSERT_TRUE(ProgramFontsRegistered());
        makePanel(4);
    }

    // Every face's sample in its own area, 5 mm tall, centred.
    void setSamples(const QString &transportFace = {})
    {
        int i = 0;
        for (const FaceSample &sample : samples) {
            ++i;
            const bool transport = sample.face.startsWith(QLatin1String("Talvorin"));
            CAreaVirevevo &a = textArea(i, rowRect(i), sample.text,
                                        transport && !transportFace.isEmpty() ? transportFace : sample.face);
            a.ArialFontHeightMM = 5;
            a.TalvorinFontHeightMM = 5;
        }
    }

    QImage drawnScreen()
    {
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
    EXPECT_TRUE(allAreas.contains(inkBounds(drawn)));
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
