#include "ModelFamilyFixture.h"

namespace {

using KeypadDrawingTest = ModelFamilyFixture;

// The outline of a highlighted area lies where its model's rule puts it: the base grows
// an area by a tenth of its width and half its height and moves it up 20 and right 5;
// the others by their own fractions and shifts. Display pixels, from the sample's grids.
TEST_F(KeypadDrawingTest, EachModelOutlinesItsAreasWhereItsRulePutsThem)
{
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    struct Ring
    {
        const char *model;
        int areaIndex;
        QRect ring;
        QColor ink; // white on a black bezel
    };
    const Ring rings[] = {
        {"BEXOL-1", 1, QRect(QPoint(20, 15), QPoint(86, 105)), white},
        {"BEXOL-1", 11, QRect(QPoint(20, 340), QPoint(86, 430)), white}, // a label window is outlined too
        {"BEXOL-2", 1, QRect(QPoint(18, 32), QPoint(86, 88)), black},
        {"BEXOL-3", 1, QRect(QPoint(9, 35), QPoint(165, 58)), white},
        {"BEXOL-3", 5, QRect(QPoint(18, 158), QPoint(86, 233)), white},
        {"HULVAN-1", 1, QRect(QPoint(29, 34), QPoint(162, 90)), white},
        {"OPPAL-1", 1, QRect(QPoint(10, 29), QPoint(100, 89)), black},
        {"BEXOL-6", 1, QRect(QPoint(25, 40), QPoint(75, 70)), white}, // the base: the cap itself
    };
    for (const Ring &r : rings) {
        SCOPED_TRACE(std::string(r.model) + " " + std::to_string(r.areaIndex));
        load(QString::fromLatin1(r.model));
        area(r.areaIndex).DigitalFeedback = 1;
        const QString name = QStringLiteral("%1-outline-%2").arg(QLatin1String(r.model)).arg(r.areaIndex);
        const QImage image = render(name, false);
        expectRing(image, r.ring, r.ink);
    }
}

// An indicator bar shows for levels 1 to 100, none for 0 and 101, each model's bar in
// its own place: above the cap (the base), higher and thicker (OPPAL-1), upright at the
// cap's left (HULVAN-1).
TEST_F(KeypadDrawingTest, IndicatorBarsForLevels1To100InEachModelsPlace)
{
    const QColor red(255, 0, 0);
    struct Bar
    {
        const char *model;
        QRect bar;
    };
    for (const Bar &b : {Bar{"BEXOL-1", QRect(QPoint(41, 33), QPoint(62, 36))},
                         Bar{"OPPAL-1", QRect(QPoint(43, 29), QPoint(66, 31))},
                         Bar{"HULVAN-1", QRect(QPoint(41, 51), QPoint(44, 72))}}) {
        load(QString::fromLatin1(b.model));
        for (const int level : {0, 1, 100, 101}) {
            SCOPED_TRACE(std::string(b.model) + " " + std::to_string(level));
            area(1).AnalogFeedback = level;
            const QImage image = render(QStringLiteral("%1-bar-%2").arg(QLatin1String(b.model)).arg(level), false);
            const int lit = countNear(image, b.bar, red, 0);
            if (level == 1 || level == 100)
                EXPECT_EQ(lit, b.bar.width() * b.bar.height());
            else
                EXPECT_EQ(lit, 0);
            // Nothing red anywhere else.
            EXPECT_EQ(countNear(image, image.rect(), red, 0), lit);
        }
    }
}

// Each keypad's picture has an opening, or a cap of its own, where the sample device
// database puts each cap: the picture and the rows describe the same keypad.
TEST_F(KeypadDrawingTest, EveryCapOfTheDatabaseLiesOnACapOfThePicture)
{
    struct Picture
    {
        const char *model;
        QColor cap; // invalid: the document's cap colour shows through
    };
    const Picture pictures[] = {{"BEXOL-1", {}},  {"BEXOL-2", {}}, {"BEXOL-3", {}},
                                {"BEXOL-4", {}},  {"BEXOL-5", {}}, {"HULVAN-1", {}},
                                {"OPPAL-1", {}},  {"BEXOL-6", QColor(200, 200, 196)},
                                {"ZOLVAR-1", QColor(210, 210, 210)}};
    for (const Picture &p : pictures) {
        load(QString::fromLatin1(p.model));
        const QImage image = render(QString::fromLatin1(p.model) + QStringLiteral("-bare"), false);
        const QColor cap = p.cap.isValid() ? p.cap : doc->m_rgbCap.toQColor();
        for (int i = 1; i <= panel().LastAreaIndex(); ++i) {
            if (!area(i).IsButton)
                continue;
            RECT r = area(i).Rect;
            panel().ScaleRectForDisplay(&r);
            // The cap's middle and a point near each corner.
            const QPoint middle((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            for (const QPoint probe : {middle, QPoint(r.left + 2, r.top + 2), QPoint(r.right - 3, r.bottom - 3)})
                EXPECT_EQ(image.pixelColor(probe), cap) << p.model << " area " << i;
        }
    }
}

// The keypads on the base leave their picture's caps open, so the document's cap colour
// shows there; BEXOL-6 draws its picture over everything, its own caps included, and
// prints another picture.
TEST_F(KeypadDrawingTest, CapsShowTheCapColourThroughThePicture)
{
    load(QStringLiteral("BEXOL-1"));
    area(1).TextLine1 = QStringLiteral("LOBBY");
    const QImage bexol1 = render(QStringLiteral("BEXOL-1"));
    const QColor cap = doc->m_rgbCap.toQColor();
    EXPECT_EQ(cap, QColor(128, 128, 128));
    EXPECT_EQ(bexol1.pixelColor(120, 80), cap);             // cap 2, no text
    EXPECT_EQ(bexol1.pixelColor(10, 300), QColor(44, 44, 48)); // the housing
    EXPECT_GT(countNear(bexol1, QRect(25, 40, 55, 45), QColor(0, 0, 0)), 20); // the text on cap 1

    load(QStringLiteral("BEXOL-6"));
    EXPECT_EQ(render(QStringLiteral("BEXOL-6")).pixelColor(50, 55), QColor(200, 200, 196));
    const QImage printed = print(QStringLiteral("BEXOL-6"));
    // Read back from the PDF: near the colours, not exact.
    EXPECT_EQ(countNear(printed, QRect(10, 300, 1, 1), Qt::white, 8), 1);
    EXPECT_EQ(countNear(printed, QRect(25, 55, 1, 1), Qt::black, 24), 1); // a cap's outline
}

} // namespace
