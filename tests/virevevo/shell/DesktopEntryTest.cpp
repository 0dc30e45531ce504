#include "ShellFixture.h"
#include "TestEnvironment.h"

#include "virevevo/document/VirevevoDoc.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return process.exitCode() == 0 ? QString() : QString::fromLocal8Bit(process.readAllStandardError());
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// What the run script installs for the user: the desktop then knows ".egr" files as
// layouts and opens them with the program.
TEST(DesktopEntryTest, InstallingTheDesktopPartRegistersTheLayoutType)
{
    QTemporaryDir prefix;
    const QString buildFolder = QDir(programDir()).absoluteFilePath(QStringLiteral(".."));
    ASSERT_EQ(run(QStringLiteral("cmake"), {QStringLiteral("--install"), buildFolder, QStringLiteral("--component"),
                                            QStringLiteral("desktop"), QStringLiteral("--prefix"), prefix.path()}),
              QString());
    const QString share = prefix.filePath(QStringLiteral("share"));
    ASSERT_EQ(run(QStringLiteral("update-mime-database"), {share + QStringLiteral("/mime")}), QString());

    EXPECT_TRUE(contents(share + QStringLiteral("/mime/globs2")).contains("application/x-dovizero-layout:*.egr"));
    EXPECT_TRUE(contents(share + QStringLiteral("/mime/subclasses"))
                    .contains("application/x-dovizero-layout application/vnd.sqlite3"));

    const QList<QByteArray> entry = contents(share + QStringLiteral("/applications/dovizero.desktop")).split('\n');
    EXPECT_TRUE(entry.contains("MimeType=application/x-dovizero-layout;"));
    EXPECT_TRUE(entry.contains("Exec=\"" + programDir().toUtf8() + "/dovizero\" %f"));
    EXPECT_TRUE(QFile::exists(share + QStringLiteral("/icons/hicolor/scalable/apps/dovizero.svg")));
}

// What the run script sets for a first run is what the program reads: its first Save As
// opens beside the bundled sample layout.
TEST_F(ShellTest, TheRunScriptsFirstRunFolderIsTheOneTheProgramReads)
{
    const QString buildFolder = QDir(programDir()).absoluteFilePath(QStringLiteral(".."));
    QProcess script;
    script.start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral(". \"$0\" && point_registry_at_sample \"$1\""),
                                          QStringLiteral(DOVIZERO_SCRIPTS_DIR "/first-run-settings.sh"), buildFolder});
    ASSERT_TRUE(script.waitForFinished(60000));
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();

    // This process reads its settings again once it writes them (as opening a key for
    // writing does): it then sees what the script wrote.
    RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::Program);
    CVirevevoDoc doc(nullptr, &messages);
    QString folder;
    doc.GetLastUsedPath(&folder);
    EXPECT_EQ(QDir(folder).canonicalPath(), QDir(sampleDir() + QStringLiteral("/Projects")).canonicalPath());
    EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));
}
