#include "Vistrel1Fixture.h"

namespace {

using Vistrel1Drawing = Vistrel1Fixture;

const QColor Blue(20, 99, 177);
const QColor LightGray(177, 170, 152);

// The middle of a cap, clear of its outline and corners.
QRect inside(const QRect &r) { return r.adjusted(4, 4, -4, -4); }

// Caps are filled with their own colour, pressed ones grey 225, and outlined in black
// on the white faceplate, in white on any other; the keypad's body is black around the
// faceplate.
TEST_F(Vistrel1Drawing, CapsShowTheirColourPressedStateAndTheFinishOutline)
{
    struct Case
    {
        int finish;
        QColor outline;
        QColor faceplate;
    };
    for (const Case &c : {Case{WhiteFaceplate, Black, White}, Case{BlackFaceplate, White, Black}}) {
        SCOPED_TRACE(c.finish);
        loadVistrel(c.finish);
        cap(91).CapColor = {20, 99, 177};
        cap(92).DigitalFeedback = 1;
        const QImage image = renderWith(QStringLiteral("vistrel1-caps-%1").arg(c.finish));
        const QRect blue = onScreen(cap(91).HitRect);
        EXPECT_EQ(countNear(image, inside(blue), Blue, 8), inside(blue).width() * inside(blue).height());
        // The pressed cap's fill, under the highlight the feedback pass lays over it.
        QImage caps(displaySize(), QImage::Format_RGB32);
        caps.fill(Qt::white);
        {
            QPainter painter(&caps);
            PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
            panel().DrawButtonCaps(dc, *doc, {0, 0, caps.width(), caps.height()});
        }
        const QRect pressed = inside(onScreen(cap(92).HitRect));
        EXPECT_EQ(countNear(caps, pressed, QColor(225, 225, 225), 4), pressed.width() * pressed.height());
        const QRect plain = inside(onScreen(cap(93).HitRect));
        EXPECT_EQ(countNear(image, plain, LightGray, 8), plain.width() * plain.height());
        // The left edge of a cap, away from its rounded corners.
        const QRect edge(blue.left(), blue.top() + 8, 1, blue.height() - 16);
        EXPECT_GE(countNear(image, edge, c.outline, 60), edge.height() - 2);
        // The faceplate between the caps, and the body below the faceplate.
        EXPECT_EQ(countNear(image, QRect(30, 225, 4, 4), c.faceplate, 8), 16);
        EXPECT_EQ(countNear(image, QRect(10, 530, 4, 4), Black, 8), 16);
    }
}

// A selected cap shows white stripes on its colour while editing plainly; in the laser
// modes it turns white, only the half the hit test named when that is 21 or 22.
TEST_F(Vistrel1Drawing, SelectedCapsAreStripedOrWhitened)
{
    CPanelVistrel1 &p = loadVistrel();
    cap(93).IsSelected = 1;
    QImage image = renderWith(QStringLiteral("vistrel1-striped"));
    const QRect striped = inside(onScreen(cap(93).HitRect));
    const int area = striped.width() * striped.height();
    const int white = countNear(image, striped, White, 30);
    EXPECT_GT(white, area / 8);
    EXPECT_GT(countNear(image, striped, LightGray, 8), area / 3);

    // The long cap one above the other over caps 93 and 96.
    cap(111).IsVisible = 1;
    cap(111).IsSelected = 1;
    doc->m_nMode = EngravingMode::LaserVectors;
    const QRect longCap = onScreen(cap(111).HitRect);
    const QRect upper(longCap.left() + 5, longCap.top() + 8, longCap.width() - 10, longCap.height() / 2 - 12);
    const QRect lower = upper.translated(0, longCap.height() / 2 + 2);
    struct Case
    {
        int part;
        bool upperWhite;
        bool lowerWhite;
    };
    for (const Case &c : {Case{22, false, true}, Case{21, true, false}, Case{23, true, true}}) {
        SCOPED_TRACE(c.part);
        p.SetHitPart(c.part);
        image = renderWith(QStringLiteral("vistrel1-half-%1").arg(c.part));
        const int full = upper.width() * upper.height();
        EXPECT_EQ(countNear(image, upper, c.upperWhite ? White : LightGray, 8), full);
        EXPECT_EQ(countNear(image, lower, c.lowerWhite ? White : LightGray, 8), full);
    }
}

// A selected text area gets the 3-wide frame in the text colour; another a dotted one
// only while the outlines are shown; an excluded one none.
TEST_F(Vistrel1Drawing, TextAreaFrames)
{
    loadVistrel();
    cap(2).IsSelected = 1;
    cap(3).IsSelected = 1;
    cap(3).IsHidden = 1;
    doc->m_nSelectedArea = 2;
    // A band across the area's left edge.
    const auto leftEdge = [&](int index, int width) {
        const QRect r = onScreen(cap(index).Rect);
        return QRect(r.left() - width / 2, r.top() + 5, width, r.height() - 10);
    };
    for (const bool outlines : {false, true}) {
        SCOPED_TRACE(outlines);
        options.areas = outlines;
        const QImage image = renderWith(QStringLiteral("vistrel1-frames-%1").arg(outlines));
        const QRect selectedEdge = leftEdge(2, 5);
        EXPECT_GE(countNear(image, selectedEdge, Black, 60), 3 * selectedEdge.height());
        const QRect plainEdge = leftEdge(1, 1);
        const int dotted = countNear(image, plainEdge, Black, 60);
        if (outlines) {
            EXPECT_GT(dotted, plainEdge.height() / 5);
            EXPECT_LT(dotted, plainEdge.height());
        } else {
            EXPECT_EQ(dotted, 0);
        }
        EXPECT_EQ(countNear(image, leftEdge(3, 5), Black, 60), 0);
    }
}

// Division lines frame a text area and end 100 under its cap, 36 under a cap one above
// the other; an area without a cap at its number plus 90 keeps only its top line.
TEST_F(Vistrel1Drawing, DivisionLinesEndUnderThePairedCap)
{
    loadVistrel();
    cap(1).FamilyValues = {1, 1, 1, 1};
    cap(21).IsVisible = 1;
    cap(21).FamilyValues = {0, 0, 1, 0};
    cap(169).IsVisible = 1;
    cap(169).FamilyValues = {1, 1, 1, 1};
    QImage image = renderWith(QStringLiteral("vistrel1-lines"));
    EXPECT_EQ(countNear(image, QRect(30, 225, 50, 1), Black, 60), 0);

    options.lines = true;
    image = renderWith(QStringLiteral("vistrel1-lines-shown"));
    // Area 1 (290..810 wide, top -1550) over cap 91 (bottom -2150): top line at y 161,
    // bottom line at 225, sides at x 27 and 84.
    EXPECT_EQ(countNear(image, QRect(30, 225, 50, 1), Black, 60), 50);
    EXPECT_EQ(countNear(image, QRect(84, 165, 1, 55), Black, 60), 55);
    EXPECT_EQ(countNear(image, QRect(27, 165, 1, 55), Black, 60), 55);
    EXPECT_GE(countNear(image, QRect(30, 161, 50, 1), Black, 60), 40);
    // Area 21 over the long cap 111 (bottom -2870): at 291, not 297.
    EXPECT_EQ(countNear(image, QRect(185, 291, 45, 1), Black, 60), 45);
    EXPECT_EQ(countNear(image, QRect(185, 297, 45, 1), Black, 60), 0);
    // Area 169 pairs with 259, beyond the 188 areas: its right side stays undrawn.
    EXPECT_EQ(countNear(image, QRect(82, 230, 1, 25), Black, 60), 0);
}

} // namespace
