/*
 * Checks that a folder which exists is given back as it is, a missing one gives its closest
 * existing ancestor, and an empty path stays empty.
 */
#include "platform/FileChooser.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(FileChooser, ARememberedFolderThatIsGoneStartsTheDialogInTheNearestOneThatExists)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Projects")));
    const QString projects = root.filePath(QStringLiteral("Projects"));
    EXPECT_EQ(NearestExistingFolder(projects), projects);
    EXPECT_EQ(QDir::cleanPath(NearestExistingFolder(projects + QStringLiteral("/"))), projects);
    // Neither Gone nor Deeper exists, so the answer lies two levels up.
    EXPECT_EQ(NearestExistingFolder(root.filePath(QStringLiteral("Gone/Deeper"))), root.path());
    EXPECT_EQ(NearestExistingFolder(QString()), QString());
}
