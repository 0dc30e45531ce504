/*
 * Checks what the help command does with the help path of the active document. The single test
 * walks through the outcomes in turn on one document and one opener: file missing, file opened, no
 * program to show it, and no path. Messages and opened links are not cleared between the steps, so
 * the expected counts build up and the order of the steps matters.
 */
#include "AppFixture.h"
#include "RecordingUrlOpener.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/frame/HelpCommand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

TEST_F(AppTest, HelpOpensTheDeviceDatabasesHelpFileOrSaysItIsMissing)
{
    dialog.model = QStringLiteral("KORVAN-1 Touch");
    ASSERT_TRUE(start());
    QTemporaryDir folder;
    CVirevevoDoc *doc = app.GetActiveDocument();
    doc->m_strHelpPath = folder.filePath("Dovizero.chm");
    RecordingUrlOpener opener;

    ShowHelpContents(app, opener);
    // The missing file is noticed before the opener is asked.
    EXPECT_TRUE(opener.opened.empty());
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_EQ(shownTexts()[0], "The help file Dovizero.chm cannot be found.\nIt was looked for in the folder "
                                   + QDir::toNativeSeparators(folder.path()) + ".");

    // An empty file is enough, since only its presence matters here.
    QFile file(doc->m_strHelpPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ShowHelpContents(app, opener);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(doc->m_strHelpPath));
    // Still the message of the first step; a successful opening adds none.
    EXPECT_EQ(shownTexts().size(), 1);

    // A file no program can show is reported too.
    opener.answer = false;
    ShowHelpContents(app, opener);
    ASSERT_EQ(shownTexts().size(), 2);
    EXPECT_TRUE(shownTexts()[1].contains("No program could be opened")) << shownTexts()[1].toStdString();

    // A device database that names no help folder gives no path: the message says where
    // the folder is to be named.
    doc->m_strHelpPath.clear();
    ShowHelpContents(app, opener);
    ASSERT_EQ(shownTexts().size(), 3);
    // The file name is still given although the path is now empty.
    EXPECT_EQ(shownTexts()[2], "The help file Dovizero.chm cannot be found.\nThe device database names no folder for "
                               "it: the value \"Help\" of SOFTWARE\\Talvorin Electronics Inc.\\Device Database is "
                               "not set.");
}
