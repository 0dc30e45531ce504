// ostrel-drawgrips RAISED.bmp SUNKEN.bmp
// Draws the library's corner grip, a lower-right triangle with a 3-D edge, raised and
// sunken, as 20 x 20 pixel bitmaps of 16 colours (4 bits per pixel, the standard
// 16-colour table), the form in which the library's bitmap resources ship.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <cstdio>

namespace {

constexpr int kSize = 20;
constexpr int kColours = 16;
constexpr int kHeadersSize = 14 + 40 + kColours * 4;
constexpr int kStride = (kSize * 4 + 31) / 32 * 4;

// The standard 16-colour table: the grip uses its black, greys and white.
constexpr QRgb kTable[kColours] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                   0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                   0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kShadow = 0x808080;
constexpr QRgb kFace = 0xC0C0C0;
constexpr QRgb kHighlight = 0xFFFFFF;

// The two lines of each side of the edge: the outer one on the side itself, the inner
// one a pixel further in.
struct Edge
{
    QRgb diagonalOuter, diagonalInner, sideOuter, sideInner;
};
constexpr Edge kRaised{kHighlight, kFace, kBlack, kShadow};
constexpr Edge kSunken{kShadow, kBlack, kHighlight, kFace};

QImage drawGrip(const Edge &edge)
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(kFace);
    QPainter painter(&image);
    const int last = kSize - 1;
    const auto line = [&](QRgb colour, QPoint from, QPoint to) {
        painter.setPen(QColor::fromRgb(colour));
        painter.drawLine(from, to);
    };
    // The slope faces the upper left, the right side and the bottom the lower right.
    line(edge.diagonalOuter, QPoint(last, 0), QPoint(0, last));
    line(edge.diagonalInner, QPoint(last - 1, 2), QPoint(2, last - 1));
    line(edge.sideInner, QPoint(last - 1, 2), QPoint(last - 1, last - 1));
    line(edge.sideInner, QPoint(2, last - 1), QPoint(last - 1, last - 1));
    line(edge.sideOuter, QPoint(last, 0), QPoint(last, last));
    line(edge.sideOuter, QPoint(0, last), QPoint(last, last));
    return image;
}

int tableIndex(QRgb colour)
{
    for (int i = 0; i < kColours; ++i)
        if (kTable[i] == (colour & 0xFFFFFF))
            return i;
    return -1;
}

void put16(QByteArray &bytes, int at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

void put32(QByteArray &bytes, int at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// The BMP file of a picture drawn in the table's colours only; empty when a pixel is
// of another colour.
QByteArray bmpFile(const QImage &image)
{
    QByteArray bytes(kHeadersSize + kStride * kSize, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, bytes.size());
    put32(bytes, 10, kHeadersSize);
    put32(bytes, 14, 40);
    put32(bytes, 18, kSize);
    put32(bytes, 22, kSize);
    put16(bytes, 26, 1);
    put16(bytes, 28, 4);
    put32(bytes, 34, kStride * kSize);
    put32(bytes, 46, kColours);
    for (int i = 0; i < kColours; ++i)
        put32(bytes, 54 + i * 4, kTable[i]);
    // Rows bottom up, two pixels a byte, the left one in the high half.
    for (int y = 0; y < kSize; ++y) {
        char *row = bytes.data() + kHeadersSize + (kSize - 1 - y) * kStride;
        for (int x = 0; x < kSize; ++x) {
            const int index = tableIndex(image.pixel(x, y));
            if (index < 0)
                return {};
            row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 ? index : index << 4));
        }
    }
    return bytes;
}

bool write(const char *path, const QImage &image)
{
    const QByteArray bytes = bmpFile(image);
    QFile file(QString::fromLocal8Bit(path));
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return false;
    }
    return file.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RAISED.bmp SUNKEN.bmp\n", argv[0]);
        return 2;
    }
    const bool raised = write(argv[1], drawGrip(kRaised));
    const bool sunken = write(argv[2], drawGrip(kSunken));
    return raised && sunken ? 0 : 1;
}
