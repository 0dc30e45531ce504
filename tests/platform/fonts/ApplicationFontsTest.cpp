/*
 * Checks font registration from both sides: the program's own folder must yield every family in
 * the face table, while a folder that is missing, empty or holds an unreadable file must yield
 * false and exactly one warning. The failure cases catch Qt's warnings by swapping the message
 * handler around a single call and collecting into one shared list.
 */
#include "Faces.h"
#include "GuiEnvironment.h"
#include "TestEnvironment.h"

#include "platform/fonts/ApplicationFonts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>

namespace {

// A Qt message handler is a plain function pointer and cannot capture, so the messages travel
// through this variable.
QStringList warnings;

void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

// Registers the folder and answers what was reported while doing so.
QStringList warningsRegistering(const QString &folder, bool &result)
{
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    result = RegisterApplicationFonts(folder);
    // Putting the old handler back here keeps later warnings from landing in the list unseen.
    qInstallMessageHandler(previous);
    return warnings;
}

TEST(ApplicationFonts, TheBuildPutsThemWhereTheProgramLooks)
{
    EXPECT_EQ(QDir(DefaultFontFolder()).canonicalPath(),
              QDir(programDir() + QStringLiteral("/fonts")).canonicalPath());
    EXPECT_TRUE(ProgramFontsRegistered());
    const QStringList families = QFontDatabase::families();
    for (const Face &face : faces)
        EXPECT_TRUE(families.contains(face.resolved)) << face.resolved.toStdString();
}

TEST(ApplicationFonts, EachFaceResolvesToItself)
{
    for (const Face &face : faces) {
        // QFont only holds the name asked for; QFontInfo tells what matching made of it, such as
        // Liberation Sans for Arial.
        const QFont font(face.requested);
        EXPECT_EQ(QFontInfo(font).family(), face.resolved) << face.requested.toStdString();
    }
}

TEST(ApplicationFonts, ReportsWhatDoesNotLoad)
{
    QTemporaryDir empty;
    QTemporaryDir broken;
    QFile junk(QDir(broken.path()).filePath(QStringLiteral("Junk.ttf")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a font");
    junk.close();
    // A font that loads sits beside the junk, so one bad file must be enough to turn the result
    // false.
    ASSERT_TRUE(QFile::copy(DefaultFontFolder() + QStringLiteral("/RomanD.ttf"),
                            QDir(broken.path()).filePath(QStringLiteral("RomanD.ttf"))));

    const struct
    {
        QString folder;
        QString named;
    } cases[] = {
        {empty.path() + QStringLiteral("/none"), QStringLiteral("none")},
        {empty.path(), empty.path()},
        {broken.path(), QStringLiteral("Junk.ttf")},
    };
    for (const auto &c : cases) {
        bool result = true;
        const QStringList reported = warningsRegistering(c.folder, result);
        EXPECT_FALSE(result) << c.folder.toStdString();
        // Stops the test here on an empty list, as front() below needs an element.
        ASSERT_EQ(reported.size(), 1) << c.folder.toStdString();
        EXPECT_TRUE(reported.front().contains(c.named)) << reported.front().toStdString();
    }
}

} // namespace
