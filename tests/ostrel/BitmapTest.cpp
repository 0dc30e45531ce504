/*
 * Writes small bitmap files into a scratch folder, loads them through ZqBitmap and CZqBitmapObj,
 * draws them on a 64 x 64 canvas and compares single pixels or whole images. Pictures for valid
 * files come from QImage, while files with exact or broken headers are put together byte by byte.
 * Loading through CZqBitmapObj also sets the static m_BmpPalette, which all its objects share, so
 * a test must read or draw with that table before another load replaces it. The last test swaps
 * the process-wide Qt message handler and has to put it back.
 */
#include "OstrelFixtures.h"
#include "TestPictures.h"

#include "ostrel/Bitmaps.h"

#include <QFileInfo>
#include <QPainter>
#include <QtEndian>

#include <sys/stat.h>

namespace {

// qRgb sets alpha to 255, and pixel() on a Format_RGB32 image reports the same, so these constants
// compare equal to drawn pixels without masking.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kMagenta = qRgb(255, 0, 255);
const QRgb kGreen = qRgb(0, 160, 0);

// A true-colour picture: magenta, with a blue square inside and a red corner pixel.
QImage marked(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kMagenta);
    // Leaves a magenta frame two pixels wide. At 10 x 10 the blue square covers 2 to 7 in both
    // directions. The picture is symmetrical but for the red corner, which therefore shows how it
    // was turned.
    for (int y = 2; y < height - 2; ++y)
        for (int x = 2; x < width - 2; ++x)
            image.setPixel(x, y, kBlue);
    image.setPixel(0, 0, kRed);
    return image;
}

QString saved(const ScratchFolder &folder, const QString &name, const QImage &image)
{
    const QString path = folder.path(name);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
}

QImage canvas(QRgb colour = kWhite)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(ZqBitmap, SizesDrawingAndSharedCopies)
{
    ScratchFolder folder;
    const QString wide = saved(folder, QStringLiteral("wide.bmp"), marked(20, 10));
    const QString tall = saved(folder, QStringLiteral("tall.bmp"), marked(8, 30));
    const QString png = folder.path(QStringLiteral("picture.bmp"));
    // PNG data under a .bmp name: the content decides, so this must load as a bitmap of size 0 x 0
    // and draw nothing.
    ASSERT_TRUE(marked(8, 8).save(png, "PNG"));
    ZqBitmap first(wide), second(tall), notBmp(png);
    EXPECT_EQ(QSize(first.Width(), first.Height()), QSize(20, 10));
    EXPECT_EQ(QSize(second.Width(), second.Height()), QSize(8, 30));
    EXPECT_EQ(QSize(notBmp.Width(), notBmp.Height()), QSize(0, 0));

    QImage image = canvas();
    {
        QPainter painter(&image);
        notBmp.Draw(&painter, 0, 0);
        EXPECT_EQ(image, canvas());
        // An assigned bitmap and its source both draw, and both go cleanly.
        ZqBitmap copy(tall);
        // The target already holds the tall picture, so the assignment has to replace a loaded
        // bitmap, not just fill an empty one. Drawing from the source afterwards shows it was not
        // emptied.
        copy = first;
        copy.Draw(&painter, 0, 0);
        first.Draw(&painter, 30, 30);
        second.Draw(&painter, QRect(50, 0, 4, 15));
    }
    EXPECT_EQ(image.pixel(0, 0), kRed);
    EXPECT_EQ(image.pixel(30, 30), kRed);
    EXPECT_EQ(image.pixel(35, 35), kBlue);
    // The 8 x 30 picture is halved to 4 x 15 at (50, 0). Pixel (53, 14) is its last one and comes
    // from the magenta frame, (51, 2) falls on source column 2 or 3 and is blue, and (50, 20) lies
    // below the target.
    EXPECT_EQ(image.pixel(53, 14), kMagenta);
    EXPECT_EQ(image.pixel(51, 2), kBlue);
    EXPECT_EQ(image.pixel(50, 20), kWhite);
}

TEST(ZqDrawBmp, CopiesExactlyTheBitmapsSizeAndReportsIt)
{
    const QImage bitmap = marked(12, 7);
    QImage image = canvas();
    QPoint size;
    {
        QPainter painter(&image);
        const QPoint at(10, 10);
        ZqDrawBmp(&painter, &bitmap, &CZqBitmapObj::m_BmpPalette, &at, nullptr, &size);
    }
    EXPECT_EQ(size, QPoint(12, 7));
    EXPECT_EQ(image.pixel(10, 10), kRed);
    // The last pixel of a 12 x 7 picture at (10, 10): 10 + 12 - 1 = 21 and 10 + 7 - 1 = 16. The
    // four points below each lie one step outside an edge.
    EXPECT_EQ(image.pixel(21, 16), kMagenta);
    for (const QPoint outside : {QPoint(9, 10), QPoint(10, 9), QPoint(22, 16), QPoint(21, 17)})
        EXPECT_EQ(image.pixel(outside), kWhite) << outside.x() << "," << outside.y();
}

TEST(ZqDrawTransparentBitmap, FlagsTransparencyAndTheCallersBitmap)
{
    const QImage bitmap = marked(10, 10);
    // Kept for comparison after each draw: mirroring and trimming must not show in the bitmap the
    // caller passed.
    const QImage before = bitmap;
    const COLORREF magenta = RGB(255, 0, 255);
    // The picture covers 20 to 29 in both directions. Mirroring left to right moves the red corner
    // from x 20 to 20 + 9 = 29, and adding the vertical mirror moves y to 29 as well. A trim of 1
    // takes away the outermost ring, the red corner with it, so the background shows at (20, 20).
    const struct
    {
        const char *what;
        int flags;
        int trim;
        QPoint red;    // where the corner pixel lands; (-1, -1) when trimmed away
        QPoint ground; // a pixel where the background shows through
    } cases[] = {
        {"plain", 0, 0, {20, 20}, {21, 20}},
        {"half a turn", ZQ_MIRROR_VERTICAL | ZQ_MIRROR_HORIZONTAL, 0, {29, 29}, {20, 20}},
        {"mirrored left to right", ZQ_MIRROR_HORIZONTAL, 0, {29, 20}, {20, 20}},
        {"border trimmed", 0, 1, {-1, -1}, {21, 21}},
    };
    for (const auto &c : cases) {
        QImage image = canvas(kGreen);
        {
            QPainter painter(&image);
            ZqDrawTransparentBitmap(&painter, &bitmap, 20, 20, 10, 10, c.flags, magenta, c.trim);
        }
        // When the corner is trimmed away, the place it would have had is tested instead and must
        // show the green ground.
        const QPoint corner = c.red.x() >= 0 ? c.red : QPoint(20, 20);
        EXPECT_EQ(image.pixel(corner), c.red.x() >= 0 ? kRed : kGreen) << c.what;
        EXPECT_EQ(image.pixel(c.ground), kGreen) << c.what;
        // The blue square covers 22 to 27 in both directions however the picture is mirrored, so
        // this point is blue in each case.
        EXPECT_EQ(image.pixel(25, 25), kBlue) << c.what;
        EXPECT_EQ(image.pixel(19, 19), kGreen) << c.what;
        EXPECT_EQ(bitmap, before) << c.what;
    }
    // Stretched to twice the size, or cut to half of it.
    QImage image = canvas(kGreen);
    {
        QPainter painter(&image);
        // At twice the size the blue square covers 4 to 15, and (19, 19) falls in the magenta
        // frame, which stays transparent when stretched.
        ZqDrawTransparentBitmap(&painter, &bitmap, 0, 0, 20, 20, ZQ_STRETCH_TO_SIZE, magenta, 0);
        ZqDrawTransparentBitmap(&painter, &bitmap, 40, 40, 5, 5, ZQ_CROP_TO_SIZE, magenta, 0);
    }
    EXPECT_EQ(image.pixel(10, 10), kBlue);
    EXPECT_EQ(image.pixel(19, 19), kGreen);
    EXPECT_EQ(image.pixel(44, 44), kBlue);
    // Cropping to 5 x 5 at (40, 40) ends at 44. Without the crop this point would be source pixel
    // (5, 5), which is blue, so green proves the cut.
    EXPECT_EQ(image.pixel(45, 45), kGreen);
}

TEST(CZqBitmapObj, LoadsFilesAndSharesTheLastColourTable)
{
    ScratchFolder folder;
    QImage indexed(4, 4, QImage::Format_Indexed8);
    indexed.setColorTable({kRed, kBlue});
    // Fills the picture with index 1, not with a colour; the table makes it blue.
    indexed.fill(1);
    const QString path = saved(folder, QStringLiteral("indexed.bmp"), indexed);
    CZqBitmapObj bitmap(&path, 7);
    EXPECT_EQ(bitmap.GetId(), 7);
    ASSERT_EQ(bitmap.LoadBmpFile(&path, 0), 1);
    EXPECT_EQ(bitmap.GetBitmap().pixel(0, 0), kBlue);
    // The file uses two colours, yet the shared table has 256 entries, with the file's own colours
    // first.
    ASSERT_EQ(CZqBitmapObj::m_BmpPalette.size(), 256);
    EXPECT_EQ(CZqBitmapObj::m_BmpPalette.mid(0, 2), (ZqColourTable{kRed, kBlue}));
    const QString trueColour = saved(folder, QStringLiteral("true.bmp"), marked(4, 4));
    CZqBitmapObj other;
    ASSERT_EQ(other.LoadBmpFile(&trueColour, 0), 1);
    EXPECT_EQ(CZqBitmapObj::m_BmpPalette.size(), 256);
    // Loading through another object has replaced the table that belonged to the first one, even
    // though the new file is true colour.
    EXPECT_NE(CZqBitmapObj::m_BmpPalette.mid(0, 2), (ZqColourTable{kRed, kBlue}));
    const QString missing = folder.path(QStringLiteral("missing.bmp"));
    // This object still held the picture loaded above. A failed load must drop it and not leave
    // the old one in place.
    EXPECT_EQ(bitmap.LoadBmpFile(&missing, 0), 0);
    EXPECT_FALSE(bitmap.HasBitmap());
}

// A valid 2 x 2 bitmap of 24 bits a pixel, for spoiling one field at a time.
QByteArray smallBmp()
{
    // 14 bytes of file header, 40 of information header and 16 of pixels: a row takes 2 x 3 = 6
    // bytes, padded to 8, and there are two rows. The pixel data therefore starts at 54 and the
    // file is 70 bytes long.
    QByteArray bytes(14 + 40 + 16, '\0');
    auto put32 = [&bytes](int at, qint32 value) { qToLittleEndian(value, bytes.data() + at); };
    auto put16 = [&bytes](int at, qint16 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, bytes.size());
    put32(10, 54);
    put32(14, 40);
    put32(18, 2);
    put32(22, 2);
    put16(26, 1);
    put16(28, 24);
    return bytes;
}

// Here width is the size of the header field in bytes, 2 or 4, not that of the picture. Writing
// four bytes into a two-byte field would spoil its neighbour as well.
QByteArray spoiled(int at, qint32 value, int width = 4)
{
    QByteArray bytes = smallBmp();
    if (width == 2)
        qToLittleEndian(static_cast<qint16>(value), bytes.data() + at);
    else
        qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

// A 6 x 4 picture of four colours, top row first.
const QList<QRgb> kRleColours{kWhite, kRed, kBlue, kGreen};
// The numbers index kRleColours, so the top row is three red pixels and three blue ones.
const int kRlePicture[4][6] = {{1, 1, 1, 2, 2, 2}, {3, 3, 0, 0, 3, 3}, {2, 1, 2, 1, 2, 1}, {0, 0, 0, 0, 0, 0}};

// A bitmap file of `bits` a pixel and the colour table `colours`, its pixel bytes as they are.
QByteArray bmpFile(int bits, int width, int height, quint32 compression, const QList<QRgb> &colours,
                   const QByteArray &pixels)
{
    // The pixels follow the colour table at 4 bytes a colour; with the four of kRleColours they
    // start at 14 + 40 + 16 = 70.
    const int offset = 14 + 40 + 4 * int(colours.size());
    QByteArray bytes(offset, '\0');
    auto put32 = [&bytes](int at, qint32 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, offset + int(pixels.size()));
    put32(10, offset);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    qToLittleEndian(qint16(1), bytes.data() + 26);
    qToLittleEndian(qint16(bits), bytes.data() + 28);
    put32(30, qint32(compression));
    put32(34, compression == 0 ? 0 : qint32(pixels.size()));
    put32(46, qint32(colours.size()));
    // The mask clears the alpha byte. Written little-endian, kRed becomes 00 00 FF 00, which is
    // the blue, green, red, zero order of the file's table.
    for (int i = 0; i < colours.size(); ++i)
        put32(54 + 4 * i, qint32(colours[i] & 0xFFFFFF));
    return bytes + pixels;
}

// A 6-pixel-wide bitmap file of 4 or 8 bits a pixel over kRleColours.
QByteArray indexedBmp(int bits, quint32 compression, const QByteArray &pixels, int height = 4)
{
    return bmpFile(bits, 6, height, compression, kRleColours, pixels);
}

// kRlePicture uncompressed: rows bottom up, each padded to four bytes.
QByteArray plainRows(int bits)
{
    QByteArray rows;
    for (int y = 3; y >= 0; --y) {
        QByteArray row;
        // Steps one pixel a byte at 8 bits and two at 4 bits, where the left pixel takes the high
        // half: the top row 1 1 1 2 2 2 becomes 11 12 22.
        for (int x = 0; x < 6; x += 8 / bits) {
            const int high = kRlePicture[y][x];
            row += char(bits == 8 ? high : high << 4 | kRlePicture[y][x + 1]);
        }
        // Rounds up to a multiple of four: 6 bytes become 8 at 8 bits a pixel, and 3 become 4 at 4
        // bits.
        rows += row.leftJustified((row.size() + 3) / 4 * 4, '\0');
    }
    return rows;
}

// kRlePicture run-length coded, bottom row first: runs, odd and even absolute runs with
// their padding, ends of lines and the end of the picture.
const QByteArray kRle8 = QByteArray::fromHex("0600 0000"
                                             "0003 020102 00 0003 010201 00 0000"
                                             "0203 0200 0203 0000"
                                             "0301 0302 0001");
const QByteArray kRle4 = QByteArray::fromHex("0600 0000"
                                             "0621 0000"
                                             "0006 330033 00 0000"
                                             "0311 0322 0001");

TEST(ZqBitmap, RunLengthCodedFilesDrawLikeTheirUncompressedCopies)
{
    ScratchFolder folder;
    const struct
    {
        int bits;
        quint32 compression;
        QByteArray coded;
    } cases[] = {{8, 1, kRle8}, {4, 2, kRle4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bits);
        const QString plain = folder.write(QStringLiteral("plain.bmp"), indexedBmp(c.bits, 0, plainRows(c.bits)));
        const QString coded = folder.write(QStringLiteral("coded.bmp"), indexedBmp(c.bits, c.compression, c.coded));
        QImage drawn[2] = {canvas(), canvas()};
        const QString paths[2] = {plain, coded};
        for (int i = 0; i < 2; ++i) {
            const ZqBitmap bitmap(paths[i]);
            ASSERT_EQ(QSize(bitmap.Width(), bitmap.Height()), QSize(6, 4));
            QPainter painter(&drawn[i]);
            // Drawn one pixel in from the corner, so the picture kept below shows a white margin
            // on all sides: 8 x 6 pixels, enlarged 16 times.
            bitmap.Draw(&painter, 1, 1);
        }
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                ASSERT_EQ(drawn[0].pixel(x + 1, y + 1), kRleColours[kRlePicture[y][x]]) << x << "," << y;
        // Compares the whole canvas, so a pixel drawn outside the 6 x 4 picture fails too.
        EXPECT_EQ(drawn[1], drawn[0]);
        keepTestPicture(drawn[1].copy(0, 0, 8, 6).scaled(128, 96),
                        QStringLiteral("ostrel-rle%1-drawn").arg(c.bits));

        CZqBitmapObj object;
        ASSERT_EQ(object.LoadBmpFile(&coded, 0), 1);
        // Index 1 of the top row. The bottom row starts with index 0, which is white, so a picture
        // loaded upside down would fail here.
        EXPECT_EQ(object.GetBitmap().pixel(0, 0), kRed);
        EXPECT_EQ(CZqBitmapObj::m_BmpPalette.mid(0, 4), kRleColours);
    }
}

// A 1 x 1 bitmap of `bits` a pixel with one white colour, its one pixel byte 0xFF: an
// index beyond the table the file states.
QByteArray indexBeyondTable(int bits)
{
    // The byte 0xFF reads as index 255 at 8 bits a pixel, 15 at 4 bits and 1 at 1 bit, while the
    // table has only index 0. Three zero bytes pad the row to four.
    return bmpFile(bits, 1, 1, 0, {kWhite}, QByteArray("\xFF\0\0\0", 4));
}

TEST(ZqBitmap, IndicesBeyondTheColourTableDrawBlack)
{
    ScratchFolder folder;
    const QRgb black = qRgb(0, 0, 0);
    for (const int bits : {8, 4, 1}) {
        SCOPED_TRACE(bits);
        const QString path = folder.write(QStringLiteral("beyond.bmp"), indexBeyondTable(bits));
        const ZqBitmap bitmap(path);
        ASSERT_EQ(bitmap.Width(), 1);
        // Every index a pixel can hold has its colour.
        EXPECT_EQ(bitmap.ColourTable().size(), bits == 1 ? 2 : 256);
        EXPECT_EQ(bitmap.ColourTable().first(), kWhite);
        CZqBitmapObj object;
        // Has to come before ZqDrawBmp below, which draws with the shared table this load sets.
        ASSERT_EQ(object.LoadBmpFile(&path, 0), 1);
        // A green ground tells a pixel drawn black from one not drawn at all.
        QImage image = canvas(kGreen);
        {
            QPainter painter(&image);
            bitmap.Draw(&painter, 1, 1);
            bitmap.Draw(&painter, QRect(3, 3, 4, 4));
            const QPoint at(10, 10);
            ZqDrawBmp(&painter, &object.GetBitmap(), &CZqBitmapObj::m_BmpPalette, &at, nullptr, nullptr);
            ZqDrawTransparentBitmap(&painter, &object.GetBitmap(), 20, 20, 1, 1, 0, RGB(255, 0, 255), 0);
        }
        for (const QPoint drawn : {QPoint(1, 1), QPoint(6, 6), QPoint(10, 10), QPoint(20, 20)})
            EXPECT_EQ(image.pixel(drawn), black) << drawn.x() << "," << drawn.y();
        // Lies between the single pixel at (1, 1) and the stretched copy, which covers 3 to 6, so
        // neither may touch it.
        EXPECT_EQ(image.pixel(2, 2), kGreen);
    }
}

TEST(ZqBitmap, HostileFilesAreNoBitmaps)
{
    ScratchFolder folder;
    // The unspoiled file must load, or the refusals below would prove nothing about the fields
    // changed.
    ASSERT_EQ(ZqBitmap(folder.write(QStringLiteral("valid.bmp"), smallBmp())).Width(), 2);
    // The valid file has 70 bytes, 54 of them headers, so a stated size of 71 is one too many and
    // 53 one too few. A height of 3 needs 3 x 8 = 24 pixel bytes where 16 are present.
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"no BM", "XM" + smallBmp().mid(2)},
        {"stated size beyond the file", spoiled(2, 71)},
        {"stated size below the headers", spoiled(2, 53)},
        {"width 0", spoiled(18, 0)},
        {"height 0", spoiled(22, 0)},
        {"negative width", spoiled(18, -2)},
        {"100,000 by 100,000 with few bytes", [] {
             QByteArray bytes = spoiled(18, 100000);
             qToLittleEndian(qint32(100000), bytes.data() + 22);
             return bytes;
         }()},
        {"more than 256 colours", spoiled(46, 300)},
        {"a colour table past the file", [] {
             // A table of 200 colours would take 800 bytes in a file of 70. The pixel size is set
             // to 8 bits so that a table of that length is allowed at all.
             QByteArray bytes = spoiled(46, 200);
             qToLittleEndian(qint16(8), bytes.data() + 28);
             return bytes;
         }()},
        {"7 bits a pixel", spoiled(28, 7, 2)},
        {"64 bits a pixel", spoiled(28, 64, 2)},
        {"pixel data cut short", spoiled(22, 3)},
        {"pixel data starting past the file", spoiled(10, 1000)},
        {"RLE8 on 24 bits a pixel", spoiled(30, 1)},
        {"RLE8 on 4 bits a pixel", indexedBmp(4, 1, kRle8)},
        {"RLE4 on 8 bits a pixel", indexedBmp(8, 2, kRle4)},
        {"run-length coded top down", indexedBmp(8, 1, kRle8, -4)},
        {"no coded bytes", indexedBmp(8, 1, QByteArray())},
        {"coded size past the file", [] {
             QByteArray bytes = indexedBmp(8, 1, kRle8);
             // One byte more than the coded data that follows, so reading by the stated size would
             // run past the end of the file.
             qToLittleEndian(qint32(kRle8.size() + 1), bytes.data() + 34);
             return bytes;
         }()},
        {"100,000 by 100,000 run-length coded", [] {
             // indexedBmp fixes the width at 6, so it is overwritten afterwards; two coded bytes
             // then stand for ten thousand million pixels.
             QByteArray bytes = indexedBmp(8, 1, QByteArray::fromHex("0001"), 100000);
             qToLittleEndian(qint32(100000), bytes.data() + 18);
             return bytes;
         }()},
        {"a header cut short", smallBmp().left(10)},
    };
    for (const auto &c : cases) {
        const QString path = folder.write(QStringLiteral("hostile.bmp"), c.bytes);
        EXPECT_EQ(ZqBitmap(path).Width(), 0) << c.what;
        CZqBitmapObj object;
        EXPECT_EQ(object.LoadBmpFile(&path, 0), 0) << c.what;
        EXPECT_FALSE(object.HasBitmap()) << c.what;
    }
    // Neither a FIFO nor a folder is opened for reading, so nothing waits.
    const QString fifo = folder.path(QStringLiteral("fifo.bmp"));
    // Opening a FIFO for reading normally blocks until a writer opens it, and here none does, so a
    // loader that tried would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString subfolder = folder.path(QStringLiteral("folder.bmp"));
    QDir(folder.root()).mkdir(QStringLiteral("folder.bmp"));
    for (const QString &path : {fifo, subfolder}) {
        ZqBitmap bitmap(path);
        EXPECT_EQ(bitmap.Width(), 0);
        QImage image = canvas();
        QPainter painter(&image);
        bitmap.Draw(&painter, 0, 0);
        // Ends painting before the canvas is compared; the painter would otherwise stay active
        // until the end of the loop body.
        painter.end();
        EXPECT_EQ(image, canvas());
        CZqBitmapObj object;
        EXPECT_EQ(object.LoadBmpFile(&path, 0), 0);
    }
}

// Kept at namespace level because qInstallMessageHandler takes a plain function, which cannot
// carry a list of its own.
QStringList warnings;

void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

// Run-length coding states a picture's size in a few bytes: a file of 167 bytes stating
// 8,000 x 4,000 pixels once cost 335 MB and a second to load. No side beyond 4096
// pixels is read, whatever the coding, and the log gives the reason.
TEST(ZqBitmap, AStatedSizeBeyondAnyPictureShownIsRefusedWithTheReason)
{
    ScratchFolder folder;
    const QByteArray endOfPicture = QByteArray::fromHex("0001");
    // 4096 is the last side accepted and 4097 the first refused, tried for width, for height and
    // for both codings.
    const struct
    {
        int width;
        int height;
        quint32 compression;
        bool read;
    } cases[] = {
        {8000, 4000, 1, false}, {4097, 1, 1, false}, {1, 4097, 1, false},
        {4096, 2, 1, true},     {4097, 1, 0, false}, {4096, 1, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2, compression %3").arg(c.width).arg(c.height).arg(c.compression).toStdString());
        // Uncompressed files get all the bytes their size calls for, 4100 for a row of 4097, so a
        // refusal can only be due to the stated size. Coded files hold just the end of the
        // picture, which is enough for 4096 x 2 to be read.
        const QByteArray pixels = c.compression == 0 ? QByteArray((c.width + 3) / 4 * 4 * c.height, '\0') : endOfPicture;
        const QString path = folder.write(QStringLiteral("stated.bmp"), bmpFile(8, c.width, c.height, c.compression,
                                                                                 kRleColours, pixels));
        // The list outlives each round, so warnings from the case before would be counted again.
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
        const ZqBitmap bitmap(path);
        CZqBitmapObj object;
        const int loaded = object.LoadBmpFile(&path, 0);
        // Restored before the checks, so the handler is in place only while the two loads run.
        qInstallMessageHandler(previous);
        EXPECT_EQ(QSize(bitmap.Width(), bitmap.Height()), c.read ? QSize(c.width, c.height) : QSize(0, 0));
        EXPECT_EQ(loaded, c.read ? 1 : 0);
        const QString reason = QStringLiteral("The bitmap %1 is not read: it states %2 x %3 pixels, more than the 4096 a "
                                              "side of any picture shown")
                                   .arg(path)
                                   .arg(c.width)
                                   .arg(c.height);
        // Two equal entries, because ZqBitmap and LoadBmpFile each read the file and each give the
        // reason. A file that is read must log no warning.
        EXPECT_EQ(warnings, c.read ? QStringList() : QStringList(2, reason));
    }
}

} // namespace
