#include "virevevo/models/paper/PanelPrintableBase.h"

#include "platform/painting/GdiFont.h"
#include "platform/painting/PaintContext.h"
#include "virevevo/panel/order/FormFont.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/drawing/PrintPages.h"

#include <QPainter>

namespace {

constexpr int FormPointSize = 10;
// The page origin the view sets before a print, and the form's left edge, in pixels of
// a 300 DPI printer (PrintPages::DevicePixels).
constexpr int OriginX = 475;
constexpr int OriginY = 150;
constexpr int FormLeft = 100;

// The form's rows counted upwards from its lowest, in the printer's pixels.
class FormBlock
{
public:
    FormBlock(QPainter &painter, const FormFont &font, int left, qreal bottom, int right, qreal lineHeight)
        : m_painter(painter)
        , m_font(font)
        , m_left(left)
        , m_bottom(bottom)
        , m_right(right)
        , m_h(lineHeight)
    {
    }

    // `rows` lines tall with its lowest line `row` rows above the block's lowest.
    QRectF rect(int row, int rows = 1) const
    {
        const qreal bottom = m_bottom - row * m_h;
        return QRectF(QPointF(m_left, bottom - rows * m_h), QPointF(m_right, bottom));
    }

    void draw(int row, const QString &text, int rows = 1, int flags = 0)
    {
        m_painter.save();
        m_painter.setPen(Qt::black);
        const QRectF r = rect(row, rows);
        m_painter.setClipRect(r, Qt::IntersectClip);
        m_font.draw(m_painter, r, Qt::AlignLeft | Qt::AlignTop | flags, text);
        m_painter.restore();
    }

private:
    QPainter &m_painter;
    FormFont m_font;
    int m_left;
    qreal m_bottom;
    int m_right;
    qreal m_h;
};

int countedButtons(const CPanelVirevevo &panel)
{
    int count = 0;
    for (const CAreaVirevevo &area : panel.ButtonAreas())
        count += area.IsButton && area.IsVisible && area.IsHidden == 0 ? 1 : 0;
    return count;
}

} // namespace

void CPanelPrintableBase::PrintOrderForm(PaintContext &dc, const CPanelDocument &doc, int /*page*/)
{
    const SPanelInfo &info = doc.m_PanelInfo;
    const SOrderInfo &order = doc.m_OrderInfo;
    const MappingScope scope(dc, PaintContext::Mapping::Text);
    QPainter &painter = dc.painter();
    const QPaintDevice &device = *painter.device();

    const FormFont font(GdiFont(info.DefaultLogFont1), FormPointSize, dc.dpiY());
    // A line is as high as the font, whatever the date's text, fractions of a pixel
    // included: the form keeps its height on paper at every resolution.
    const qreal h = font.height();

    // The block ends where a page of this height puts it; its lowest row is n rows up.
    const int a = device.height() - PrintPages::DevicePixels(OriginY, dc.dpiY());
    const int u = a + 4 * a / 7 - a / 8;
    const int right = 8 * (device.width() - PrintPages::DevicePixels(OriginX, dc.dpiX())) / 9;
    const int n = info.FirstLineOrderInfoBlockTop;
    FormBlock form(painter, font, PrintPages::DevicePixels(FormLeft, dc.dpiX()), u - n * h, right, h);

    int row = 0;
    if (!order.DateSaved.isEmpty())
        form.draw(row, order.DateSaved);
    form.draw(++row, QStringLiteral("Dovizero Version ") + doc.ProgramVersion());
    if (!doc.IsEmbedded())
        form.draw(++row, info.FilePath);
    // An empty row, then the comment two rows tall.
    row += 2;
    form.draw(row, QStringLiteral("Comments: ") + order.OrderDescription, 2, Qt::TextWordWrap);
    row += 2;
    const int parts = doc.IsOrderedAsWholePanel() ? 0 : order.Quantity * countedButtons(*this);
    form.draw(row, QStringLiteral("Total Number of Parts: %1").arg(parts));
    form.draw(++row, QStringLiteral("Layout Quantity: %1").arg(order.Quantity));
    form.draw(++row, QStringLiteral("Dealer Order #: ") + order.DealerOrderNumber);
    form.draw(++row, QStringLiteral("Talvorin Order #: ") + order.TalvorinOrderNumber);
    ++row;
    for (const QString *line : {&order.DealerAddressLine3, &order.DealerAddressLine2, &order.DealerAddressLine1,
                                &order.DealerName}) {
        if (!line->trimmed().isEmpty())
            form.draw(++row, *line);
    }
    ++row;
    QString name = info.PanelName;
    int panelId = 0;
    doc.GetNewPanelNameAndId(&name, &panelId);
    const QString title = name + QStringLiteral(" - ") + info.BezelFinishName + QStringLiteral(" (") + info.ModelId
                          + QLatin1Char(')');
    if (!title.trimmed().isEmpty())
        form.draw(++row, title);
}
