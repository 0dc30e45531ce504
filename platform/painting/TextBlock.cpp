#include "platform/painting/TextBlock.h"

#include <QCache>
#include <QFont>
#include <QGuiApplication>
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

// A text shaped and broken into lines at the layout's em, flush left from the origin.
std::shared_ptr<QTextLayout> layOut(const QString &text, const QFont &font, const QTextOption &option)
{
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    auto laidOut = std::make_shared<QTextLayout>(lines, layoutFont(font), &layoutDevice());
    // The lines are placed by each block, so the layout itself sets them flush left.
    QTextOption flush = option;
    flush.setAlignment(Qt::AlignLeft);
    laidOut->setTextOption(flush);
    // Kept shaped after the layout: the text is drawn after it is set, and a layout that
    // dropped its glyphs would shape every line again to draw it.
    laidOut->setCacheEnabled(true);

    laidOut->beginLayout();
    qreal height = 0;
    for (QTextLine line = laidOut->createLine(); line.isValid(); line = laidOut->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(std::numeric_limits<int>::max() / 256);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    laidOut->endLayout();
    return laidOut;
}

// What a layout depends on: the size and place of a block only move and scale its lines.
struct ShapedKey
{
    QString text;
    QFont font;
    QTextOption::Flags flags;
    QTextOption::WrapMode wrap;
    bool designMetrics;

    friend bool operator==(const ShapedKey &a, const ShapedKey &b)
    {
        return a.flags == b.flags && a.wrap == b.wrap && a.designMetrics == b.designMetrics && a.text == b.text
            && a.font == b.font;
    }
};

// The font is compared but not hashed: hashing one costs more than the text's, and a text
// stands in one or two faces.
size_t qHash(const ShapedKey &key, size_t seed)
{
    return qHashMulti(seed, key.text, key.flags.toInt(), int(key.wrap), key.designMetrics);
}

// The texts laid out lately. A panel sets the same few hundred texts on every repaint and
// measures the same ones on every keystroke of its text dialogs; laying one out again
// costs as much as drawing it.
class ShapedTexts
{
public:
    ShapedTexts()
    {
        // A face registered later may change what a family name stands for.
        if (qGuiApp)
            QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, &m_context, [this] { m_kept.clear(); });
    }

    std::shared_ptr<QTextLayout> get(const QString &text, const QFont &font, const QTextOption &option)
    {
        ShapedKey key{text, font, option.flags(), option.wrapMode(), option.useDesignMetrics()};
        if (const auto *kept = m_kept.object(key))
            return *kept;
        auto laidOut = layOut(text, font, option);
        m_kept.insert(key, new std::shared_ptr<QTextLayout>(laidOut));
        return laidOut;
    }

private:
    static constexpr qsizetype KeptTexts = 1024;
    QObject m_context;
    QCache<ShapedKey, std::shared_ptr<QTextLayout>> m_kept{KeptTexts};
};

std::shared_ptr<QTextLayout> shapedText(const QString &text, const QFont &font, const QTextOption &option)
{
    thread_local ShapedTexts kept;
    return kept.get(text, font, option);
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
    m_layout = shapedText(text, font, option);

    qreal height = 0;
    for (int i = 0; i < m_layout->lineCount(); ++i)
        height += m_layout->lineAt(i).height();
    // Placed in the caller's units, then set back in the layout's.
    const Qt::Alignment alignment = option.alignment();
    const qreal top =
        layout.y() + alignedOffset(alignment, Qt::AlignVCenter, Qt::AlignBottom, layout.height() - height * m_scale);
    // Line tops are whole 64ths of the layout's unit, so their sums are exact.
    qreal lineTop = 0;
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        const QSizeF size(line.naturalTextWidth() * m_scale, line.height() * m_scale);
        const QPointF at(layout.x() + alignedOffset(alignment, Qt::AlignHCenter, Qt::AlignRight,
                                                    layout.width() - size.width()),
                         top + lineTop * m_scale);
        m_linePositions.append(at / m_scale);
        m_bounds |= QRectF(at, size);
        lineTop += line.height();
    }
}

TextBlock::~TextBlock() = default;
TextBlock::TextBlock(TextBlock &&) noexcept = default;
TextBlock &TextBlock::operator=(TextBlock &&) noexcept = default;

void TextBlock::draw(QPainter &painter, const QColor &color) const
{
    if (!m_layout)
        return;
    // The layout is shared by every block of the same text: its lines go where this block
    // places them.
    for (int i = 0; i < m_linePositions.size(); ++i)
        m_layout->lineAt(i).setPosition(m_linePositions[i]);
    painter.save();
    painter.scale(m_scale, m_scale);
    painter.setPen(color);
    m_layout->draw(&painter, QPointF(0, 0));
    painter.restore();
}
