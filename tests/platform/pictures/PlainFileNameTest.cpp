/*
 * Runs plainFileInFolder over a table of file names, each marked as acceptable or not. An accepted
 * name must come back as the folder, a slash and the name unchanged. A refused one must give no
 * path and an error text that quotes the name.
 */
#include "platform/pictures/PlainFileName.h"

#include <gtest/gtest.h>

namespace {

struct NameCase
{
    QString name;
    bool plain;
};

TEST(PlainFileName, OnlyNamesOfFilesInTheFolderPass)
{
    const QString folder = QStringLiteral("/opt/device/Images/Dovizero");
    // Dots inside a name do no harm, as in a..b.emf, but a name of dots alone is refused, even
    // three of them. Both kinds of slash and the colon are refused wherever they stand. The last
    // name holds a NUL, at which a C string would end and leave faceplate.emf.
    const NameCase cases[] = {
        {.name = QStringLiteral("faceplate.emf"), .plain = true},
        {.name = QStringLiteral("Face Plate (2).EMF"), .plain = true},
        {.name = QStringLiteral(".hidden.png"), .plain = true},
        {.name = QStringLiteral("a..b.emf"), .plain = true},
        {.name = QStringLiteral("Frontplatte-groß.png"), .plain = true},
        {.name = QString(), .plain = false},
        {.name = QStringLiteral("."), .plain = false},
        {.name = QStringLiteral(".."), .plain = false},
        {.name = QStringLiteral("..."), .plain = false},
        {.name = QStringLiteral("../faceplate.emf"), .plain = false},
        {.name = QStringLiteral("..\\faceplate.emf"), .plain = false},
        {.name = QStringLiteral("sub/faceplate.emf"), .plain = false},
        {.name = QStringLiteral("sub\\faceplate.emf"), .plain = false},
        {.name = QStringLiteral("/etc/passwd"), .plain = false},
        {.name = QStringLiteral("\\\\server\\share\\faceplate.emf"), .plain = false},
        {.name = QStringLiteral("C:\\Images\\faceplate.emf"), .plain = false},
        {.name = QStringLiteral("C:faceplate.emf"), .plain = false},
        {.name = QStringLiteral("faceplate.emf:stream"), .plain = false},
        {.name = QStringLiteral("faceplate.emf") + QChar(0) + QStringLiteral(".png"), .plain = false},
    };
    for (const NameCase &c : cases) {
        QString error;
        const std::optional<QString> path = plainFileInFolder(folder, c.name, &error);
        EXPECT_EQ(path.has_value(), c.plain) << c.name.toStdString();
        // EXPECT_EQ lets the loop go on after a mismatch, so the path is tested again before it is
        // dereferenced.
        if (path)
            EXPECT_EQ(*path, folder + QLatin1Char('/') + c.name);
        else
            EXPECT_TRUE(error.contains(c.name)) << error.toStdString();
    }
}

} // namespace
