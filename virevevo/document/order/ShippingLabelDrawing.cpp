/*
 * Draws the shipping label as a metafile: the form first, then captions, values and finally the
 * panel's picture. The layout's rectangles have y growing upwards and pass through down() before
 * drawing, while the form's own lines are written directly in the metafile's downward coordinates.
 * LabelText pairs the writer's current font with metrics of the same size, so text is measured as
 * it is drawn.
 */
#include "virevevo/document/order/ShippingLabelDrawing.h"

#include "platform/pictures/EmfWriter.h"
#include "virevevo/records/ShippingLabelLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const QString kFace = QStringLiteral("Arial");
// The fonts' sizes in tenths of a point. They are turned into character heights at the
// screen's resolution and then drawn in thousandths of an inch, as the label always
// has been: at 96 dots per inch 8 points become 107 units.
constexpr int kCaptionPoints = 800;
constexpr int kValuePoints = 750;
constexpr int kTitleHeight = 125;
constexpr int kThinPen = 8;

// An inch holds 720 tenths of a point, so 750 gives 750 * 96 / 720 = 100 at 96 dots per inch and
// 125 at 120.
int pointFontHeight(int tenthsOfPoint, qreal dpi)
{
    return qRound(tenthsOfPoint * dpi / 720);
}

// The label's rectangles keep y upwards; the metafile's run downwards.
QRect down(const RECT &r)
{
    // A QRect built from two points includes both, so its width is right - left + 1: the 4000 unit
    // frame becomes 4001 wide.
    return QRect(QPoint(r.left, -r.top), QPoint(r.right, -r.bottom));
}

// Constructing one sets the writer's font, so use one at a time: a second object would change the
// font under the first, whose metrics would no longer match. It holds the writer by reference and
// must not outlive it.
class LabelText
{
public:
    LabelText(EmfWriter &emf, int height, bool bold = false)
        : m_emf(emf)
        , m_metrics(font(height, bold))
    {
        emf.setFont(kFace, height, bold);
    }

    qreal width(const QString &text) const { return m_metrics.horizontalAdvance(text); }
    qreal lineHeight() const { return m_metrics.height(); }

    void put(qreal x, qreal baseline, const QString &text)
    {
        if (text.isEmpty())
            return;
        // The bounds are rounded outwards. Text from 10.9 with a width of 20.9 ends at 31.8; 10 +
        // 21 would stop at 31, and the extra unit covers the rest.
        const QRect ink(qFloor(x), qFloor(baseline - m_metrics.ascent()), qCeil(width(text)) + 1,
                        qCeil(m_metrics.height()) + 1);
        m_emf.drawText(QPoint(qRound(x), qRound(baseline)), text, ink);
    }

    // The baseline that centres one line on the box's middle.
    qreal centredBaseline(const QRect &box) const
    {
        // The line reaches from ascent above the baseline to descent below it. With ascent 90,
        // descent 20 and a middle of 500 the baseline is 535, and the line spans 445 to 555.
        return box.center().y() + (m_metrics.ascent() - m_metrics.descent()) / 2;
    }

    qreal ascent() const { return m_metrics.ascent(); }

    // As many whole words as fit before "...", or the text itself when it fits.
    QString wordEllipsis(const QString &text, qreal available) const
    {
        if (width(text) <= available)
            return text;
        // The last pass has no words left, so a single word that is too wide becomes "..." alone.
        // elidedText is reached only when even that does not fit or the text has no words.
        QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        while (!words.isEmpty()) {
            words.removeLast();
            const QString shorter = words.join(QLatin1Char(' ')) + QStringLiteral("...");
            if (width(shorter) <= available)
                return shorter;
        }
        return m_metrics.elidedText(text, Qt::ElideRight, available);
    }

    // Lines broken at words within the width; those that do not fit in `lines` are
    // dropped and the last kept line ends in "...".
    QStringList wrapped(const QString &text, qreal available, int lines) const
    {
        QStringList rows;
        // simplified() turns line breaks and runs of spaces into single spaces, so the breaks
        // typed in the text are not kept. Empty text gives no rows.
        QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        while (!words.isEmpty()) {
            // A row takes its first word even when that is too wide, so each pass uses up a word
            // and the loop ends; wordEllipsis then shortens the row.
            QString row = words.takeFirst();
            while (!words.isEmpty() && width(row + QLatin1Char(' ') + words.front()) <= available)
                row += QLatin1Char(' ') + words.takeFirst();
            // On the last allowed row all remaining words are joined on, which makes it too wide
            // and so lets wordEllipsis add the "...". `lines` must be at least 1, or this never
            // matches and the rows are unlimited.
            if (rows.size() + 1 == lines && !words.isEmpty()) {
                rows << wordEllipsis(row + QLatin1Char(' ') + words.join(QLatin1Char(' ')), available);
                break;
            }
            rows << wordEllipsis(row, available);
        }
        return rows;
    }

private:
    static QFont font(int height, bool bold)
    {
        QFont f(kFace);
        // A pixel size makes the metrics come out in the label's own units, the same as the height
        // given to the writer.
        f.setPixelSize(height);
        f.setBold(bold);
        return f;
    }

    EmfWriter &m_emf;
    QFontMetricsF m_metrics;
};

// The order matters: the white card is filled first, since it would cover anything drawn before
// it, and pen and brush stay in force until changed.
void drawForm(EmfWriter &emf, const SShippingLabelLayout &layout)
{
    const QRect card = down(layout.Frame);
    emf.setNoPen();
    emf.setBrush(Qt::white);
    emf.drawRectangle(card);
    emf.setPen(Qt::black, kThinPen);
    emf.setNoBrush();
    emf.drawRoundedRectangle(card.adjusted(60, 60, -60, -60), QSize(300, 300));
    emf.drawPolyline(QPolygon({QPoint(240, 315), QPoint(2260, 315)}));
    emf.setPen(Qt::black, 10);
    emf.drawPolyline(QPolygon({QPoint(2570, 240), QPoint(2570, 1760)}));
    emf.setPen(Qt::black, kThinPen);
    emf.setBrush(Qt::white);
    // These boxes surround the layout's value rectangles, starting 40 units left of the text: the
    // first runs from 385 to 594 around 410 to 590. They are fixed here, so moving a row in the
    // layout means moving its box too.
    for (const auto &[top, bottom] : {std::pair{385, 594}, {625, 833}, {854, 1260}, {1292, 1500}, {1542, 1740}})
        emf.drawRectangle(QRect(QPoint(1000, top), QPoint(2510, bottom)));
    emf.setNoBrush();
    emf.setNoPen();
    emf.setTextColor(Qt::black);
    LabelText(emf, kTitleHeight, true).put(500, 260, QStringLiteral("Talvorin Dovizero Order"));
}

} // namespace

// For the picture rectangle {2630, -250, 3870, -1750} and a panel of 2480 by 1000, the scale is
// 1240 / 2480 = 0.5, the picture is 1240 by 500, dx is 0 and dy is -500, which gives {2630, -750,
// 3870, -1250}. A panel 620 wide also gets 0.5 and is drawn 310 wide.
std::array<int, 4> FitLabelPicture(const std::array<int, 4> &pictureRect, int panelWidth, int panelHeight)
{
    const auto [left, top, right, bottom] = pictureRect;
    const double w = right - left;
    const double h = std::abs(bottom - top);
    const double W = panelWidth;
    const double H = panelHeight;
    double scale = 0;
    if (W >= H)
        scale = std::max(W, w) > 0 ? std::min(W, w) / std::max(W, w) : 0;
    else
        scale = std::max(H, h) > 0 ? std::min(H, h) / std::max(H, h) : 0;
    const int pictureRight = static_cast<int>(left + W * scale);
    const int pictureBottom = static_cast<int>(top - H * scale);
    const int dx = (right - pictureRight) / 2;
    const int dy = (bottom - pictureBottom) / 2;
    return {left + dx, top + dy, pictureRight + dx, pictureBottom + dy};
}

QByteArray DrawShippingLabelMetafile(const SShippingLabelLayout &layout, const ShippingLabelContent &content)
{
    const QRect card = down(layout.Frame);
    EmfWriter emf(card.size());
    drawForm(emf, layout);

    {
        LabelText captions(emf, pointFontHeight(kCaptionPoints, content.ScreenDpi));
        for (int row = 0; row < SShippingLabelLayout::RowCount; ++row) {
            const QRect box = down(layout.CaptionRects[std::size_t(row)]);
            const QString &caption = layout.Captions[std::size_t(row)];
            // Right-aligned against the values: right() is the last unit inside the box, so the
            // edge lies one further.
            captions.put(box.right() + 1 - captions.width(caption), captions.centredBaseline(box), caption);
        }
    }
    {
        LabelText values(emf, pointFontHeight(kValuePoints, content.ScreenDpi));
        // The index of the description's row, the one value that may take several lines; the
        // others are cut to one.
        constexpr int description = 2;
        for (int row = 0; row < SShippingLabelLayout::RowCount; ++row) {
            const QRect box = down(layout.ValueRects[std::size_t(row)]);
            const QString &value = content.Values[std::size_t(row)];
            if (row != description) {
                values.put(box.left(), values.centredBaseline(box), values.wordEllipsis(value.simplified(), box.width()));
                continue;
            }
            // Whole lines only: a box 361 high with lines of 115 holds 3. At least one is asked
            // for, as wrapped() needs.
            const int lines = std::max(1, static_cast<int>(box.height() / values.lineHeight()));
            qreal baseline = box.top() + values.ascent();
            for (const QString &line : values.wrapped(value, box.width(), lines)) {
                values.put(box.left(), baseline, line);
                baseline += values.lineHeight();
            }
        }
    }

    // Without a picture or a size the label is still finished, only with its picture area empty.
    if (!content.Panel.isNull() && content.PanelWidth > 0 && content.PanelHeight > 0) {
        const RECT &r = layout.PictureRect;
        const auto [left, top, right, bottom] =
            FitLabelPicture({r.left, r.top, r.right, r.bottom}, content.PanelWidth, content.PanelHeight);
        // FitLabelPicture answers with y upwards, so top and bottom change sign here.
        emf.drawImage(QRect(QPoint(left, -top), QPoint(right, -bottom)), content.Panel);
    }
    return emf.toByteArray();
}
