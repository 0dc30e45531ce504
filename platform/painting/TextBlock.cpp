#include "platform/painting/TextBlock.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <limits>
#include <vector>

namespace {

// Text is laid out at one em and scaled to the size asked for: small sizes of a font
// have advances rounded to whole pixels, so widths would not scale with the size, and
// what is measured at one size would not be what is drawn at another. At this em an
// advance is exact to 1/6400 of the em, and glyphs still load quickly.
constexpr qreal LayoutEm = 100;
constexpr qreal LayoutDpi = 96;
constexpr qreal LayoutPointsPerInch = 72;

const QImage &layoutDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(LayoutDpi / 0.0254));
        image.setDotsPerMeterY(qRound(LayoutDpi / 0.0254));
        return image;
    }();
    return device;
}

// The font at the layout's em, made for the layout's device, of each face in use. Every
// new font object looks its face up again in the font database, which costs about as much
// as laying out a short text; the few faces a panel uses are kept looked up.
const QFont &layoutFont(const QFont &font)
{
    struct Sized
    {
        QFont font;
        QFont sized;
    };
    constexpr std::size_t KeptFaces = 32;
    thread_local std::vector<Sized> kept;
    for (const Sized &entry : kept) {
        if (entry.font == font)
            return entry.sized;
    }
    QFont sized = font;
    sized.setHintingPreference(QFont::PreferNoHinting);
    sized.setPointSizeF(LayoutEm * LayoutPointsPerInch / LayoutDpi);
    if (kept.size() == KeptFaces)
        kept.erase(kept.begin());
    kept.push_back({font, QFont(sized, &layoutDevice())});
    return kept.back().sized;
}

qreal alignedOffset(Qt::Alignment alignment, Qt::Alignment centre, Qt::Alignment far, qreal room)
{
    if (alignment & centre)
        return room / 2;
    if (alignment & far)
        return room;
    return 0;
}

} // namespace

QFont TextBlockFace(const QString &family)
{
    constexpr std::size_t KeptFaces = 32;
    thread_local std::vector<QFont> kept;
    for (const QFont &font : kept) {
        if (font.family() == family)
            return font;
    }
    if (kept.size() == KeptFaces)
        kept.erase(kept.begin());
    kept.emplace_back(family);
    return kept.back();
}

QTextOption TextBlockOption(Qt::Alignment alignment)
{
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setUseDesignMetrics(true);
    return option;
}

TextBlock::TextBlock(const QString &text, const QFont &font, qreal emSize, const QTextOption &option,
                     const QRectF &layout)
    : m_scale(emSize / LayoutEm)
{
    if (text.isEmpty() || !(emSize > 0))
        return;
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    m_layout = std::make_unique<QTextLayout>(lines, layoutFont(font), &layoutDevice());
    // The lines are placed here, so the layout itself sets them flush left.
    QTextOption flush = option;
    flush.setAlignment(Qt::AlignLeft);
    m_layout->setTextOption(flush);
    // Kept shaped after the layout: a block is drawn right after it is set, and a layout
    // that dropped its glyphs would shape every line again to draw it.
    m_layout->setCacheEnabled(true);

    m_layout->beginLayout();
    qreal height = 0;
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(std::numeric_limits<int>::max() / 256);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    m_layout->endLayout();

    // Placed in the caller's units, then set back in the layout's.
    const Qt::Alignment alignment = option.alignment();
    const qreal top =
        layout.y() + alignedOffset(alignment, Qt::AlignVCenter, Qt::AlignBottom, layout.height() - height * m_scale);
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        QTextLine line = m_layout->lineAt(i);
        const QSizeF size(line.naturalTextWidth() * m_scale, line.height() * m_scale);
        const QPointF at(layout.x() + alignedOffset(alignment, Qt::AlignHCenter, Qt::AlignRight,
                                                    layout.width() - size.width()),
                         top + line.y() * m_scale);
        line.setPosition(at / m_scale);
        m_bounds |= QRectF(at, size);
    }
}

TextBlock::~TextBlock() = default;
TextBlock::TextBlock(TextBlock &&) noexcept = default;
TextBlock &TextBlock::operator=(TextBlock &&) noexcept = default;

void TextBlock::draw(QPainter &painter, const QColor &color) const
{
    if (!m_layout)
        return;
    painter.save();
    painter.scale(m_scale, m_scale);
    painter.setPen(color);
    m_layout->draw(&painter, QPointF(0, 0));
    painter.restore();
}
