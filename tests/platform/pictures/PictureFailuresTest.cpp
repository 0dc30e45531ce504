/*
 * Feeds the loader files that are empty, cut short, mislabelled or damaged, and expects a null
 * picture whose error names the file and the reason. The EMF cases all start from one good sample,
 * in which small helpers overwrite single header or record fields, so each file is wrong in a
 * known place. A last test covers a missing file and shows that drawing a null picture leaves the
 * canvas alone.
 */
#include "platform/pictures/EmfWriter.h"
#include "platform/pictures/PictureLoader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

QByteArray sampleEmf()
{
    EmfWriter emf({1000, 1000});
    emf.setBrush(Qt::red);
    emf.drawEllipse({100, 100, 800, 800});
    return emf.toByteArray();
}

// Overwrites four bytes in EMF's little-endian order. The array comes by value and data() detaches
// it, so the shared sample stays intact and calls can be nested to change several fields. The
// offset must leave four bytes before the end, as nothing here checks it.
QByteArray withWord(QByteArray data, qsizetype offset, quint32 value)
{
    qToLittleEndian(value, data.data() + offset);
    return data;
}

QByteArray withoutReferenceDevice(QByteArray emf)
{
    // These 16 bytes hold the device's size in pixels and then in millimetres. Replacing them with
    // as many zeros leaves the records where they were.
    emf.replace(72, 16, QByteArray(16, '\0'));
    return emf;
}

struct BadFile
{
    // Serves as the file's name on disk, as text the error must contain and as the source of the
    // test's name, so it has to be unique and valid as a file name.
    const char *name;
    QByteArray content;
    // A part of the reason the picture gives.
    const char *reason;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const BadFile &c, std::ostream *out)
{
    *out << c.name;
}

class PictureFailures : public ::testing::TestWithParam<BadFile>
{
};

TEST_P(PictureFailures, GiveANullPictureSayingWhy)
{
    const BadFile &bad = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8(bad.name));
    QFile file(path);
    // Comparing with the content's size, rather than with zero, lets the empty file pass this
    // step.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bad.content) == bad.content.size());
    file.close();

    const Picture picture = loadPicture(path);
    EXPECT_TRUE(picture.isNull());
    EXPECT_EQ(picture.format(), Picture::Format::None);
    EXPECT_TRUE(picture.errorString().contains(QString::fromUtf8(bad.name))) << picture.errorString().toStdString();
    EXPECT_TRUE(picture.errorString().contains(QString::fromUtf8(bad.reason), Qt::CaseInsensitive))
        << picture.errorString().toStdString();
}

// Built before main runs, so sampleEmf must not depend on an application object.
const QByteArray kEmf = sampleEmf();
// The sample's header takes 108 bytes, so the next record's type is at 108 and its size at 112.
const qsizetype kSecondRecord = 108;

// In the header, the bounds start at byte 8 and the frame at 24, each as left, top, right, bottom;
// the device's pixels start at 72 and its millimetres at 80. The wide frame runs from the lowest
// to the highest 32-bit number, so its width no longer fits in 32 bits. Of the two bad record
// sizes, 0x7ffffff0 is a multiple of four but far past the end, while 10 is short but no multiple
// of four. The cut PNG gives its length because the literal contains zero bytes.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, PictureFailures,
    ::testing::Values(
        BadFile{.name = "empty.png", .content = {}, .reason = "empty"},
        BadFile{.name = "text.png", .content = "Faceplate to follow.", .reason = "unsupported"},
        BadFile{.name = "cut.png", .content = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), .reason = "unable to read image data"},
        BadFile{.name = "broken.svg", .content = "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect", .reason = "cannot be read"},
        BadFile{.name = "text.emf", .content = "EMF", .reason = "unsupported"},
        BadFile{.name = "half.emf", .content = kEmf.left(kEmf.size() / 2), .reason = "cut short"},
        BadFile{.name = "unended.emf", .content = kEmf.chopped(20), .reason = "ends before its end record"},
        BadFile{.name = "overlong.emf", .content = withWord(kEmf, kSecondRecord + 4, 0x7ffffff0), .reason = "damaged"},
        BadFile{.name = "odd.emf", .content = withWord(kEmf, kSecondRecord + 4, 10), .reason = "damaged"},
        BadFile{.name = "twoheaders.emf", .content = withWord(kEmf, kSecondRecord, 1), .reason = "second header"},
        BadFile{.name = "shortheader.emf", .content = withWord(kEmf, 4, 80), .reason = "header is cut short"},
        BadFile{.name = "nodevice.emf", .content = withoutReferenceDevice(kEmf), .reason = "no reference device"},
        BadFile{.name = "wideframe.emf", .content = withWord(withWord(kEmf, 24, 0x80000000), 32, 0x7fffffff), .reason = "out of range"},
        // No frame, so the ink is measured, and its right edge has no pixel beyond it.
        BadFile{.name = "inkedge.emf", .content = withWord(withWord(withWord(kEmf, 32, 0), 36, 0), 16, 0x7fffffff), .reason = "out of range"},
        // A frame turned inside out from the far end of the numbers.
        BadFile{.name = "turnedframe.emf", .content = withWord(withWord(kEmf, 24, 0xffffffff), 32, 0x80000000), .reason = "out of range"},
        // A billion pixels to the millimetre.
        BadFile{.name = "finedevice.emf", .content = withWord(withWord(withWord(kEmf, 72, 1000000000), 80, 1), 100, 1000), .reason = "out of range"},
        BadFile{.name = "noframe.emf", .content = withWord(withWord(withWord(kEmf, 8, 10), 16, 9), 32, 0), .reason = "no size"}),
    [](const ::testing::TestParamInfo<BadFile> &param) {
        // Test names may hold only letters, digits and underscores, so text.png becomes text_png.
        // Keeping the extension tells it from text_emf.
        std::string name = param.param.name;
        return name.substr(0, name.find('.')) + "_" + name.substr(name.find('.') + 1);
    });

TEST(PictureFailures, AMissingFileGivesANullPictureSayingWhy)
{
    QTemporaryDir dir;
    const Picture picture = loadPicture(dir.filePath(QStringLiteral("missing.emf")));
    EXPECT_TRUE(picture.isNull());
    EXPECT_TRUE(picture.errorString().contains(QStringLiteral("missing.emf"))) << picture.errorString().toStdString();
    EXPECT_TRUE(picture.errorString().contains(QStringLiteral("cannot be opened")));

    // Drawing it is harmless.
    QImage canvas(4, 4, QImage::Format_RGB32);
    // A new image's pixels are undefined, so the check for white below needs this fill.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    picture.draw(painter, canvas.rect());
    // Ends painting before the canvas is read.
    painter.end();
    EXPECT_EQ(canvas.pixel(2, 2), qRgb(255, 255, 255));
}

} // namespace
