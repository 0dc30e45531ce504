/*
 * Prints an order form as text: title, dealer, order numbers, part list, comments and version,
 * each line placed by advancing one OrderFormPage from top to bottom. Page 1 starts below the
 * height the panel takes, other pages at the top. BuildLayoutParts supplies the part list and
 * stores its total in the document, where the form reads it. The installed device database version
 * decides the order in which a two-part model id is printed.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "platform/painting/GdiFont.h"
#include "platform/painting/PaintContext.h"
#include "platform/painting/WholeUnits.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/order/OrderFormPage.h"
#include "virevevo/panel/order/OrderText.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/drawing/PrintPages.h"

#include <QPainter>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kFormPointSize = 10;
constexpr int kRightMargin = 475;
constexpr int kIndent = 11;

QString withoutLeadingBlanks(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

// "%d.%d.%d" as sscanf reads it: a part that does not parse, and every part after it, is 0.
std::array<int, 3> versionParts(const QString &text)
{
    static const QRegularExpression parts(QStringLiteral(R"(^\s*([+-]?\d+)(?:\.([+-]?\d+)(?:\.([+-]?\d+))?)?)"));
    std::array<int, 3> numbers{};
    const QRegularExpressionMatch match = parts.match(text);
    for (int i = 0; i < 3 && match.hasMatch(); ++i)
        numbers[static_cast<std::size_t>(i)] = match.captured(i + 1).toInt();
    return numbers;
}

} // namespace

// Arrays compare part by part from the left and the test is strict: against 16, 0, 4 a version
// "16.1" is newer, "16.0.4" itself is not, and a text that does not parse counts as 0, 0, 0.
bool CPanelVirevevo::IsDeviceDbNewerThan(int major, int minor, int build) const
{
    return versionParts(Doc().InstalledDeviceDbVersion()) > std::array<int, 3>{major, minor, build};
}

void CPanelVirevevo::PrintOrderForm(PaintContext &dc, const CPanelDocument &doc, int page)
{
    const SPanelInfo &info = doc.m_PanelInfo;
    const SOrderInfo &order = doc.m_OrderInfo;
    const MappingScope scope(dc, PaintContext::Mapping::Text);
    QPainter &painter = dc.painter();

    const FormFont font(GdiFont(info.DefaultLogFont1), kFormPointSize, dc.dpiY());
    const int right = painter.device()->width() - PrintPages::DevicePixels(kRightMargin, dc.dpiX());

    qreal top = 0;
    // This form serves only to learn the line height, which the real form's top depends on.
    const qreal lineHeight = OrderFormPage(painter, font, 0, right).lineHeight();
    if (page == 1) {
        RECT panel{0, 0, info.PanelWidth, PrintedPanelHeight() + (ModelTests::HasProgrammingFace(info) ? 200 : 0)};
        if (ModelTests::IsPicturePanel(info))
            FitRectWidth(&panel);
        double height = panel.bottom;
        if (IsRealSizeModel())
            height *= 0.55;
        // Thousandths of an inch become whole pixels, with one line height added below: a height
        // of 4500 at 600 dpi gives 2700, or 1485 with the 0.55 factor.
        top = WholeUnits::truncated(std::abs(height * dc.dpiY() / 1000.0)) + lineHeight;
    }
    OrderFormPage form(painter, font, top, right);

    QString modelId = info.ModelId;
    if (ModelTests::ModelIdNamesTwoHalves(info)) {
        // The search starts at index 1, so a slash at the very start does not split the id.
        // Without a later slash the first half is empty and the whole id is the second.
        const qsizetype slash = info.ModelId.indexOf(QLatin1Char('/'), 1);
        const QString first = slash < 0 ? QString() : info.ModelId.left(slash - 1);
        const QString second = slash < 0 ? info.ModelId : info.ModelId.mid(slash + 1);
        // A database newer than 16.0.4 prints the first half first; 16.0.4 and older print them
        // the other way round.
        modelId = IsDeviceDbNewerThan(16, 0, 4) ? QStringLiteral("(%1 / %2)").arg(first, second)
                                                : QStringLiteral("(%1 / %2)").arg(second, first);
    }
    QString name = info.PanelName;
    int panelId = 0;
    doc.GetNewPanelNameAndId(&name, &panelId);

    form.advance();
    form.draw(withoutLeadingBlanks(QStringLiteral("%1 - %2 (%3)").arg(name, info.BezelFinishName, modelId)));
    form.advance();
    for (const QString *line : {&order.DealerName, &order.DealerAddressLine1, &order.DealerAddressLine2,
                                &order.DealerAddressLine3}) {
        if (withoutLeadingBlanks(*line).isEmpty())
            continue;
        // Advancing only for a line that is drawn keeps an empty address line from leaving a gap.
        form.advance();
        form.draw(*line);
    }
    form.advance(2);
    form.draw(QStringLiteral("Talvorin Order #: ") + order.TalvorinOrderNumber);
    form.advance();
    form.draw(QStringLiteral("Dealer Order #: ") + order.DealerOrderNumber);
    form.advance(2);
    form.draw(QStringLiteral("Layout Quantity: %1").arg(order.Quantity));
    form.advance();

    // This has to run before m_nTotalParts is tested, because it resets and refills that total.
    // The total is read back through doc, so doc must be this panel's own document. A quantity of
    // 0 or less gives a total of 0 and takes the else branch.
    const QStringList parts = OrderText::Lines(BuildLayoutParts(order.Quantity));
    if (doc.m_nTotalParts > 0) {
        form.put(QStringLiteral("Total Number of Parts: %1").arg(doc.m_nTotalParts));
        form.advance();
        form.put(QStringLiteral("Part List"));
        form.advance();
        for (const QString &part : parts) {
            form.put(QString(kIndent, QLatin1Char(' ')) + part);
            form.advance();
        }
        form.advance(parts.isEmpty() ? 2 : 1);
    } else {
        form.draw(QStringLiteral("Total Number Of Parts: 0"));
        form.advance(2);
    }

    // Every line of the comment is its own, so a wrapped comment pushes what follows
    // down rather than printing over it.
    form.advance(1 + form.drawWrapped(QStringLiteral("Comments: ") + order.OrderDescription));
    if (!doc.IsEmbedded())
        form.draw(info.FilePath);
    // Made for an embedded document too, so the place of its path stays blank.
    form.advance();
    form.draw(QStringLiteral("Dovizero Version ") + doc.ProgramVersion());
    form.advance();
    if (!order.DateSaved.isEmpty())
        form.draw(order.DateSaved);
}
