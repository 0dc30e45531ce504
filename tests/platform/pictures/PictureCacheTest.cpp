#include "Probe.h"

#include "platform/pictures/PictureCache.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void writePlain(const QString &path, QRgb colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

// The colour the picture draws in the middle of a small canvas.
QRgb colourOf(const Picture &picture)
{
    return rendered(picture, {8, 8}, {0, 0, 8, 8}).pixel(4, 4);
}

class PictureCacheTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("faceplate.png"));
    PictureCache cache;
};

TEST_F(PictureCacheTest, KeepsWhatItReadUntilToldToReload)
{
    writePlain(path, kRed);
    const Picture first = cache.picture(path);
    ASSERT_FALSE(first.isNull()) << first.errorString().toStdString();

    // A repaint does not look at the file: neither a change nor its removal shows.
    writePlain(path, kBlue);
    EXPECT_EQ(colourOf(cache.picture(path)), kRed);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(colourOf(cache.picture(path)), kRed);
    EXPECT_EQ(colourOf(cache.picture(dir.path() + QStringLiteral("/./faceplate.png"))), kRed)
        << "another spelling of the same path";

    // Reloading a file that is gone says so and keeps nothing, so the file is read
    // again once it is back.
    const Picture gone = cache.reload(path);
    EXPECT_TRUE(gone.isNull());
    EXPECT_TRUE(gone.errorString().contains(QStringLiteral("faceplate.png"))) << gone.errorString().toStdString();
    writePlain(path, kBlue);
    EXPECT_EQ(colourOf(cache.picture(path)), kBlue);

    writePlain(path, kGreen);
    EXPECT_EQ(colourOf(cache.picture(path)), kBlue);
    EXPECT_EQ(colourOf(cache.reload(path)), kGreen);
    EXPECT_EQ(colourOf(cache.picture(path)), kGreen);

    writePlain(path, kRed);
    cache.clear();
    EXPECT_EQ(colourOf(cache.picture(path)), kRed);
    // What was handed out before stays as it was.
    EXPECT_EQ(colourOf(first), kRed);
}

TEST_F(PictureCacheTest, AFileThatCannotBeReadIsTriedAgain)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("not yet") > 0);
    file.close();
    EXPECT_TRUE(cache.picture(path).isNull());

    writePlain(path, kGreen);
    EXPECT_EQ(colourOf(cache.picture(path)), kGreen);
}

} // namespace
