/*
 * Draws the shipping label of a filled-in order, writes it as a metafile and reads the result back
 * in two ways: as raw records, for the font heights, and converted to SVG, for the texts and the
 * painted colours. The document tests share a fixture that sets the panel's size, its colours and
 * the order; a label has to be drawn before it can be written. Font sizes and picture fitting are
 * tested on their own functions, without a document.
 */
#include "DocumentFixture.h"
#include "TestPictures.h"

#include "platform/pictures/EmfFile.h"
#include "virevevo/document/order/ShippingLabelDrawing.h"

#include <emf2svg.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>

#include <set>

namespace {

// The character heights of the fonts the metafile creates.
std::set<int> fontHeights(const QByteArray &emf)
{
    std::set<int> heights;
    // A LOGFONT starts with its height, here 12 bytes into the record, after three 4-byte fields.
    // The height is negative when it means the character height, so the sign is turned.
    Emf::forEachRecord(emf, [&](quint32 type, qsizetype offset, quint32) {
        // The record's type and size, the font's object slot, then its LOGFONT.
        if (type == quint32(Emf::RecordType::ExtCreateFontIndirectW))
            heights.insert(-qFromLittleEndian<qint32>(emf.constData() + offset + 12));
    });
    return heights;
}

// Gives an empty string when the conversion fails, so a caller has to check for that or look for
// text that must be there.
QString toSvg(const QByteArray &emf)
{
    generatorOptions options{};
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    options.imgWidth = 800;
    options.imgHeight = 400;
    char *svg = nullptr;
    size_t length = 0;
    const bool ok = emf2svg(const_cast<char *>(emf.constData()), size_t(emf.size()), &svg, &length, &options) != 0;
    const QString text = ok && svg ? QString::fromUtf8(svg, qsizetype(length)) : QString();
    // The converter hands over a buffer from malloc. Its text has been copied out by now, and
    // freeing null after a failure does nothing.
    free(svg);
    return text;
}

class ShippingLabelTest : public DocumentTest
{
protected:
    // The bezel and the inlay get clearly different colours, so that single pixels can tell them
    // apart.
    ShippingLabelTest()
    {
        open();
        makePanel({1, 2});
        doc->m_PanelInfo.PanelWidth = 3000;
        doc->m_PanelInfo.PanelHeight = 2000;
        doc->m_rgbBezel = RgbColor{0x3a, 0x6e, 0xa5};
        doc->m_rgbInlay = RgbColor{0xf1, 0xea, 0xd2};
        SOrderInfo &order = doc->m_OrderInfo;
        order.ProjectName = QStringLiteral("Harbour Hotel");
        order.ProjectLocation = QStringLiteral("Lobby, east wall");
        order.ProjectDescription = QStringLiteral("Scene keypad beside the reception desk");
        order.TalvorinOrderNumber = QStringLiteral("T-5521");
        order.DealerOrderNumber = QStringLiteral("NW-1042");
    }

    QTemporaryDir dir;
};

TEST_F(ShippingLabelTest, TheWrittenMetafileReadsBackWithEveryCaptionAndValue)
{
    ASSERT_TRUE(doc->DrawShippingLabel());
    const QString path = dir.filePath(QStringLiteral("label.emf"));
    QString error;
    ASSERT_TRUE(doc->CreateShippingLabelMetafile(path, &error)) << error.toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = toSvg(file.readAll());
    ASSERT_FALSE(svg.isEmpty());
    for (const char *text : {"Talvorin Dovizero Order", "Project Name:", "Location:", "Description:",
                             "Talvorin Order #:", "Dealer Order #:", "Harbour Hotel", "Lobby, east wall", "T-5521",
                             "NW-1042", "Scene keypad"})
        EXPECT_TRUE(svg.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(svg.contains(QStringLiteral("Version"))) << "the label carries no version line";
    EXPECT_TRUE(svg.contains(QStringLiteral("<image"))) << "the panel's picture";

    QSvgRenderer renderer(svg.toUtf8());
    QImage image(800, 400, QImage::Format_RGB32);
    // Grey, so that white found later was painted by the label and not left over from an empty
    // image.
    image.fill(Qt::gray);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    keepTestPicture(image, QStringLiteral("shipping-label"));
    // The panel's picture fills the picture rectangle's width, 2630 to 3870, centred
    // on -1000: its inlay in the middle, its bezel at the edge.
    EXPECT_EQ(image.pixelColor(650, 200), QColor(0xf1, 0xea, 0xd2));
    // One pixel stands for five label units, so the left edge at 2630 falls on x 526: 529 is just
    // inside the picture and 522 just outside it.
    EXPECT_EQ(image.pixelColor(529, 200), QColor(0x3a, 0x6e, 0xa5));
    EXPECT_EQ(image.pixelColor(522, 200), QColor(Qt::white));
}

TEST_F(ShippingLabelTest, TheWrittenFileIsDescribedAsAShippingLabelAndTheKeptLabelStaysAsDrawn)
{
    ASSERT_TRUE(doc->DrawShippingLabel());
    const QByteArray kept = doc->m_ShippingLabel.Label;
    const QString path = dir.filePath(QStringLiteral("label.emf"));
    QString error;
    ASSERT_TRUE(doc->CreateShippingLabelMetafile(path, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();

    const std::optional<Emf::Header> header = Emf::readHeader(written, &error);
    ASSERT_TRUE(header) << error.toStdString();
    EXPECT_EQ(header->description, QStringLiteral("Shipping Label"));
    // A description added to the header changes the length, so the size the header states has to
    // follow.
    EXPECT_EQ(header->bytes, quint32(written.size()));
    EXPECT_EQ(doc->m_ShippingLabel.Label, kept);
    EXPECT_EQ(Emf::readHeader(kept, &error)->description, QString());
    // The records are the kept label's, and a player still draws them.
    EXPECT_EQ(fontHeights(written), fontHeights(kept));
    EXPECT_TRUE(toSvg(written).contains(QStringLiteral("Harbour Hotel")));
}

// The value and caption fonts are 7.5 and 8 points at the screen's resolution; the
// title keeps its own height.
TEST(ShippingLabelFonts, ArePointSizesConvertedAtTheScreensResolution)
{
    // Heights are points times dpi over 72, times ten: at 96 dpi 7.5 points give 100 and 8 points
    // 107. At 120 dpi the value font's 125 equals the title's, and the set keeps it once, which
    // leaves two heights.
    const std::pair<qreal, std::set<int>> cases[] = {
        {96, {100, 107, 125}},
        {120, {125, 133}},
        {144, {150, 160, 125}},
    };
    for (const auto &[dpi, heights] : cases) {
        SCOPED_TRACE(dpi);
        ShippingLabelContent content;
        content.ScreenDpi = dpi;
        EXPECT_EQ(fontHeights(DrawShippingLabelMetafile(SShippingLabelLayout{}, content)), heights);
    }
}

TEST_F(ShippingLabelTest, AFileThatCannotBeWrittenIsReportedAndNoLabelIsNothingToWrite)
{
    QString error;
    EXPECT_FALSE(doc->CreateShippingLabelMetafile(dir.filePath(QStringLiteral("label.emf")), &error));
    EXPECT_FALSE(error.isEmpty());

    ASSERT_TRUE(doc->DrawShippingLabel());
    // Emptied, so that the message of the first failure can't satisfy the second check.
    error.clear();
    EXPECT_FALSE(doc->CreateShippingLabelMetafile(dir.filePath(QStringLiteral("missing/label.emf")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ShippingLabelPicture, IsFittedByTheLongerSideAndCentred)
{
    // Left, top, right, bottom, with y falling downwards: 1240 wide, 1500 high, centred on 3250,
    // -1000.
    const std::array<int, 4> rect{2630, -250, 3870, -1750};
    struct Case
    {
        int width, height;
        std::array<int, 4> expected;
    };
    // For 6000 by 3000 the scale is 1240/6000 and the height 620; half of it on each side of -1000
    // gives -690 and -1310.
    const Case cases[] = {
        // Narrower than the rectangle: drawn at 1000/1240 of its width, about 806.
        {1000, 500, {2847, -798, 3653, -1201}},
        // Wider: fills the width.
        {6000, 3000, {2630, -690, 3870, -1310}},
        // Square counts by the width.
        {1500, 1500, {2630, -380, 3870, -1620}},
        // Taller than wide: by the height.
        {1000, 3000, {3000, -250, 3500, -1750}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(FitLabelPicture(rect, c.width, c.height), c.expected);
    }
}

} // namespace
