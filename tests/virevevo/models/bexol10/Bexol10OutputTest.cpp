#include "Bexol10Fixture.h"

namespace {

class Bexol10OutputTest : public Bexol10Fixture
{
protected:
    // One page of a job printed to PDF as the print routine prints it, with its text;
    // the page at 100 DPI, a pixel for ten layout units, or at `pageDpi`.
    QImage printPage(int page, int pageCount, QString *text, int pageDpi = 100)
    {
        const QString pdf = folder.filePath(QStringLiteral("bexol10-%1-of-%2.pdf").arg(page).arg(pageCount));
        printPdfPage(pdf, [&](PaintContext &dc) { panel().DrawPanelPrint(dc, page, pageCount); });
        *text = pdfText(pdf);
        return rasterisePdf(pdf, pageDpi);
    }
};

const QColor capRed(200, 30, 30);
const QColor edgeGrey(128, 128, 128);
const QColor barRed(255, 0, 0);

// The caps of the positions in the cap colour with a grey edge, over the picture of
// the bezel; a double cap covers the gap between two single rows.
TEST_F(Bexol10OutputTest, TheCapsOfThePartsShownAreDrawnOverThePicture)
{
    loadBexol10();
    doc->m_rgbCap = RgbColor{capRed.red(), capRed.green(), capRed.blue()};
    QImage image = render(QStringLiteral("bexol10-six-six"));
    // Cap 1 is 32..118 across and 45..95 down; the gap to cap 2 is 95..104.
    EXPECT_EQ(countNear(image, QRect(40, 55, 70, 30), capRed, 10), 70 * 30);
    EXPECT_GE(countNear(image, QRect(31, 60, 3, 20), edgeGrey, 10), 20);
    EXPECT_EQ(countNear(image, QRect(40, 97, 70, 5), capRed, 10), 0);
    // The black housing's column recess between the caps.
    EXPECT_GT(countNear(image, QRect(40, 97, 70, 5), QColor(36, 36, 40), 20), 0);

    bexol().OnSwitchParts(3);
    image = render(QStringLiteral("bexol10-three-six"));
    EXPECT_EQ(countNear(image, QRect(40, 97, 70, 5), capRed, 10), 70 * 5);
    // The right column's singles stay apart.
    EXPECT_EQ(countNear(image, QRect(160, 97, 70, 5), capRed, 10), 0);
}

// The shared bar operation shades a bar just above the cap only for levels 1..100;
// the keypad's own panel drawing draws none.
TEST_F(Bexol10OutputTest, BarsOnlyForLevelsOneToAHundredAndNotInThePanelDrawing)
{
    loadBexol10();
    doc->m_PanelInfo.IndicatorIntensity = 100;
    const int levels[] = {0, 1, 100, 101};
    for (int i = 0; i < 4; ++i)
        area(i + 1).AnalogFeedback = levels[i];
    QImage image(275, 450, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
        panel().DrawAnalogFeedback(dc, *doc);
    }
    keepTestPicture(image, QStringLiteral("bexol10-bars"));
    // Cap i's top is at 45 + 59 (i - 1); its bar ends 3 above it, 4 high, 22 wide.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(levels[i]);
        const int top = 45 + 59 * i;
        const bool shaded = levels[i] >= 1 && levels[i] <= 100;
        EXPECT_EQ(countNear(image, QRect(70, top - 7, 10, 4), barRed, 10) == 40, shaded);
        EXPECT_EQ(countNear(image, QRect(0, top - 12, 275, 12), barRed, 10), shaded ? 22 * 4 : 0);
    }
    const QImage panelOnly = render(QStringLiteral("bexol10-bars"), false);
    EXPECT_EQ(countNear(panelOnly, QRect(0, 0, 275, 450), barRed, 10), 0);
}

// On paper: the black keypad's picture whatever the bezel, the caps' outlines and the
// order form on the last page; the picture id is back afterwards.
TEST_F(Bexol10OutputTest, PrintsPicture508OutlinesAndTheOrderForm)
{
    loadBexol10(14002);
    area(1).TextLine1 = QStringLiteral("LOBBY");
    ASSERT_EQ(doc->m_PanelInfo.PanelImageResId, 512);
    QString text;
    const QImage one = printPage(1, 1, &text);
    ASSERT_FALSE(one.isNull());
    keepTestPicture(one, QStringLiteral("bexol10-print"));
    EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, 512);
    // The black housing between the columns, not the almond one.
    const QColor housing(36, 36, 40);
    const QRect panelRect(0, 0, 275, 450);
    EXPECT_GT(countNear(one, QRect(134, 100, 8, 200), housing, 20), 1500);
    EXPECT_EQ(countNear(one, QRect(10, 10, 255, 430), QColor(222, 206, 178), 12), 0);
    // The double cap 13 (32..118 across, 45..154 down) outlined in black: on the page
    // seen at 100 DPI the hairline darkens its edge against the recess.
    const auto darkerThanRecess = [&](const QRect &r) {
        int count = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                count += qRed(one.pixel(x, y)) <= 28 ? 1 : 0;
        return count;
    };
    EXPECT_GE(darkerThanRecess(QRect(30, 70, 5, 60)), 60);
    EXPECT_EQ(darkerThanRecess(QRect(50, 120, 40, 20)), 0);
    EXPECT_TRUE(text.contains(QStringLiteral("Layout Quantity"))) << text.toStdString();

    const QImage first = printPage(1, 2, &text);
    EXPECT_FALSE(text.contains(QStringLiteral("Layout Quantity")));
    EXPECT_GT(countNear(first, panelRect, housing, 20), 50000);

    const QImage second = printPage(2, 2, &text);
    EXPECT_TRUE(text.contains(QStringLiteral("Layout Quantity")));
    EXPECT_FALSE(text.contains(QStringLiteral("LOBBY")));
    // Only the order form's letters, no panel.
    EXPECT_LT(countNear(second, panelRect, housing, 20), 5000);
    EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, 512);
}

// Every finish of these keypads prints the black housing with its dark caps: the legends
// the dealer checks on the proof are printed in a colour that shows on them.
TEST_F(Bexol10OutputTest, TheProofsLegendsStandOutFromTheirCaps)
{
    const std::pair<const char *, int> finishes[] = {
        {"BEXOL-10", 14001}, {"BEXOL-10", 14002}, {"BEXOL-10", 14003}, {"BEXOL-10", 14004}, {"WEMBOR-2", 14101},
    };
    for (const auto &[model, finish] : finishes) {
        SCOPED_TRACE(finish);
        loadBexol10(finish, QString::fromLatin1(model));
        area(1).TextLine1 = QStringLiteral("LOBBY");
        QString text;
        const QImage page = printPage(1, 1, &text, 300);
        keepTestPicture(page.copy(QRect(0, 0, 825, 1350)), QStringLiteral("bexol10-legend-%1").arg(finish));
        // Cap 1 at 300 DPI but a margin along its edges, where its legend stands.
        const RECT r = area(1).Rect;
        const QRect cap =
            QRect(QPoint(r.left, -r.top) * 3 / 10, QPoint(r.right, -r.bottom) * 3 / 10).adjusted(20, 20, -20, -20);
        const int plain = page.pixelColor(cap.topLeft()).lightness();
        int standingOut = 0;
        for (int y = cap.top(); y <= cap.bottom(); ++y)
            for (int x = cap.left(); x <= cap.right(); ++x)
                standingOut += std::abs(page.pixelColor(x, y).lightness() - plain) > 100 ? 1 : 0;
        EXPECT_GT(standingOut, 150) << "cap of lightness " << plain;
    }
}

// A save writes all 22 areas; a file whose visible rows are 13..15 and 21..22 opens as
// three doubles and two triples with their texts and fonts.
TEST_F(Bexol10OutputTest, SavedLayoutsKeepEveryAreaAndReopenWithTheirParts)
{
    CPanelBexol10 &p = loadBexol10();
    p.OnSwitchParts(3);
    p.OnSwitchParts(std::uint32_t(2) << 16);
    const char *texts[] = {"HALL", "PORCH", "DECK", "UP", "DOWN"};
    for (int i = 1; i <= 5; ++i) {
        area(i).TextLine1 = QString::fromLatin1(texts[i - 1]);
        area(i).LogFont1.lfWeight = 700;
    }
    area(4).IsHidden = 1;
    const QString path = saveAndReopen(QStringLiteral("Two columns.egr"));
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM RequestedButton"), 22);
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM Logfont"), 44);
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM RequestedButton WHERE IsVisible"), 5);
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM RequestedButton WHERE IsVisible "
                           "AND PanelButtonNumber IN (13, 14, 15, 21, 22)"),
              5);

    CPanelBexol10 &reopened = bexol();
    EXPECT_EQ(reopened.GetConfigurationCode(), 32);
    EXPECT_EQ(doc->m_PanelInfo.NumButtons, 5);
    EXPECT_EQ(positions(), (std::vector<int>{13, 14, 15, 21, 22}));
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(area(i).TextLine1, texts[i - 1]);
        EXPECT_EQ(area(i).LogFont1.lfWeight, 700);
        EXPECT_EQ(area(i).IsHidden, i == 4 ? 1 : 0);
    }
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(reopened.Master(m)->IsVisible, 0) << m;
}

} // namespace
