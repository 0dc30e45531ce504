#include "TestEnvironment.h"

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
