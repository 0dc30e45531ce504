/*
 * Exports the panel's picture as a JPEG file, and stores pictures in a layout's IMAGE table and
 * takes them out again. The fixture gives the document a fake shell whose picture stands for the
 * view; the export tests set that picture and the file name, then look at the folder and the
 * messages shown. The table tests put bytes in under a picture name and read them back by that
 * name, and one takes the shell away so that a save draws the panel itself. The last test looks
 * only at the encoder's output.
 */
#include "DocumentFixture.h"
#include "OtherUser.h"
#include "LayoutShellFake.h"

#include "platform/dao/DaoDatabase.h"
#include "virevevo/document/snapshot/SnapshotImage.h"

#include <QDir>
#include <QImage>

class SnapshotTest : public DocumentTest
{
protected:
    SnapshotTest()
    {
        open();
        doc->SetLayoutFileShell(&shell);
        makePanel({101});
        shell.picture = QImage(30, 20, QImage::Format_RGB32);
        shell.picture.fill(Qt::blue);
    }

    FakeLayoutShell shell;
    QTemporaryDir folder;
};

TEST_F(SnapshotTest, ExportWritesTheChosenNameWithOneJpgExtension)
{
    // The second round writes over the first one's file, and the folder must still hold a single
    // name, so neither Front nor Front.jpg.jpg may appear.
    for (const char *answer : {"Front", "Front.jpg"}) {
        shell.jpegAnswer = folder.filePath(QString::fromLatin1(answer));
        doc->OnFileExportToJpeg();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Front.jpg"}) << answer;
        const QImage written(folder.filePath(QStringLiteral("Front.jpg")));
        EXPECT_EQ(written.size(), QSize(30, 20));
        // JPEG loses a little colour, so the blue is held against a floor and not compared with
        // 255.
        EXPECT_GT(qBlue(written.pixel(15, 10)), 200);
    }
    EXPECT_TRUE(messages.shown.empty());
}

// The headline, then why, as the save shows its own.
TEST_F(SnapshotTest, WithoutAViewOrAWritableFileTheExportFailsWithTheReason)
{
    const QString base = folder.filePath(QStringLiteral("Front"));
    shell.picture = QImage();
    EXPECT_FALSE(doc->ExportBitmap(&base));
    // The parent folder doesn't exist, so the file can't be created whatever rights the user has.
    const QString unwritable = folder.filePath(QStringLiteral("no/such/folder"));
    shell.picture = QImage(4, 4, QImage::Format_RGB32);
    EXPECT_FALSE(doc->ExportBitmap(&unwritable));
    host.embedded = true; // shown even when embedded
    EXPECT_FALSE(doc->ExportBitmap(&unwritable));

    const QStringList shown = shownTexts();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], QStringLiteral("Create JPEG file error!\n\nThe panel has no size to draw."));
    const QString cannotWrite = QStringLiteral("Create JPEG file error!\n\nCannot write '%1.jpg': ").arg(unwritable);
    // The wording of the reason is left open and only its presence checked: at least one character
    // besides the closing full stop.
    for (const QString &text : shown.mid(1)) {
        EXPECT_TRUE(text.startsWith(cannotWrite) && text.size() > cannotWrite.size() + 1 && text.endsWith('.'))
            << text.toStdString();
    }
    EXPECT_FALSE(QFile::exists(base + ".jpg"));
}

// The export replaces its file as a save does: a link another user put under its name in
// a shared folder is refused, and the file it leads to stays as it was.
TEST_F(SnapshotTest, TheExportRefusesALinkAnotherUserMade)
{
    if (!OtherUser::CanActAsOther())
        GTEST_SKIP() << "needs the administrator, to act as another user";
    // QTemporaryDir makes a folder for its owner alone; the other user needs write access to put a
    // link in it.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    QTemporaryDir outside;
    const QString notes = outside.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(writeBytes(notes, "the dealer's notes"));
    const QByteArray notesName = QFile::encodeName(notes);
    const QByteArray link = QFile::encodeName(folder.filePath(QStringLiteral("Front.jpg")));
    ASSERT_EQ(OtherUser::Run(OtherUser::kNobody, [&] { return ::symlink(notesName.constData(), link.constData()) == 0; }),
              0);
    const QString base = folder.filePath(QStringLiteral("Front"));

    EXPECT_FALSE(doc->ExportBitmap(&base));

    // An export that followed the link would have put its JPEG bytes here.
    EXPECT_EQ(fileBytes(notes), "the dealer's notes");
    const QStringList shown = shownTexts();
    ASSERT_EQ(shown.size(), 1);
    const QString cannotWrite = QStringLiteral("Create JPEG file error!\n\nCannot write '%1.jpg': ").arg(base);
    EXPECT_TRUE(shown.front().startsWith(cannotWrite)) << shown.front().toStdString();
    EXPECT_TRUE(shown.front().contains(QStringLiteral("is a link made by another user"))) << shown.front().toStdString();
}

TEST_F(SnapshotTest, ExtractionWritesTheStoredPictureBesideUnderTheBName)
{
    ScratchCopy layout(layoutTemplate(), QStringLiteral("Hall.egr"));
    const QByteArray jpeg = EncodeSnapshotJpeg(shell.picture);
    // One picture stored whole, one as older versions stored them (without its first two bytes).
    const QString insert = QStringLiteral("INSERT INTO IMAGE VALUES ('Hall.jpg', x'%1', %2), ('Old.jpg', x'%3', 55551)")
                               .arg(QString::fromLatin1(jpeg.toHex()))
                               .arg(jpeg.size())
                               .arg(QString::fromLatin1(jpeg.mid(2).toHex()));
    execute(layout.path(), insert.toUtf8().constData());
    // This file already has the asked-for name; its text shows later whether the extraction wrote
    // over it.
    QFile plain(layout.folder() + QStringLiteral("/Hall.jpg"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("untouched");
    plain.close();

    ASSERT_TRUE(doc->ExtractImages(layout.path(), layout.folder() + QStringLiteral("/Hall.jpg")));
    EXPECT_EQ(fileBytes(layout.folder() + QStringLiteral("/Hall_b.jpg")), jpeg);
    EXPECT_EQ(fileBytes(layout.folder() + QStringLiteral("/Hall.jpg")), "untouched");

    ASSERT_TRUE(doc->ExtractImages(layout.path(), layout.folder() + QStringLiteral("/Old.jpg")));
    // The stored bytes lacked FF D8, the marker that starts a JPEG, so equality here means that
    // reading put it back.
    EXPECT_EQ(fileBytes(layout.folder() + QStringLiteral("/Old_b.jpg")), jpeg);
}

// A picture stored again under its name takes the place of the one stored before; a
// picture under another name stays.
TEST_F(SnapshotTest, StoringAPictureReplacesTheOneOfItsNameOnly)
{
    ScratchCopy layout(layoutTemplate(), QStringLiteral("Hall.egr"));
    CDaoDatabase db;
    db.Open(layout.path());
    static const char secondBytes[] = "\xFF\xD8 second\0 with a zero";
    // The length is given because of the zero inside: read as a C string, the 22 bytes would end
    // after 9. One is taken off for the literal's own closing zero.
    const QByteArray second(secondBytes, sizeof secondBytes - 1);
    StoreSnapshot(db, QStringLiteral("Hall.jpg"), QByteArrayLiteral("first"));
    StoreSnapshot(db, QStringLiteral("Other.jpg"), QByteArrayLiteral("other"));
    StoreSnapshot(db, QStringLiteral("Hall.jpg"), second);
    db.Close();
    // The typeof shows that the bytes went in as a blob and not as text, and the two rows show
    // that the second Hall.jpg left no row of the first.
    EXPECT_EQ(queryRows(layout.path(), QStringLiteral("SELECT ReportId, typeof(DocumentContents), DocSize FROM IMAGE"
                                                      " ORDER BY ReportId")),
              (QStringList{QStringLiteral("Hall.jpg|blob|%1").arg(second.size()), "Other.jpg|blob|5"}));
    db.Open(layout.path(), false, true);
    EXPECT_EQ(ReadSnapshot(db, QStringLiteral("Hall.jpg")), second);
    // An unknown name gives empty bytes, not an error.
    EXPECT_EQ(ReadSnapshot(db, QStringLiteral("None.jpg")), QByteArray());
}

TEST_F(SnapshotTest, ASaveWithoutAViewStoresThePanelDrawnOffscreen)
{
    // The fixture's shell would supply its 30 by 20 picture; without it, the size checked below
    // has to come from the panel.
    doc->SetLayoutFileShell(nullptr);
    doc->m_strProgramFolder = programDir() + QLatin1Char('/');
    doc->m_PanelInfo.PanelWidth = 3000;
    doc->m_PanelInfo.PanelHeight = 2000;
    doc->m_PanelInfo.BezelFinishName = QStringLiteral("Black");
    host.embedded = true;
    const QString path = folder.filePath(QStringLiteral("Hall.egr"));
    ASSERT_TRUE(doc->SaveLayout(path));
    CDaoDatabase db;
    db.Open(path, false, true);
    const QImage stored = QImage::fromData(ReadSnapshot(db, QStringLiteral("Hall.jpg")), "JPG");
    // Ten panel units make one pixel, so 3000 by 2000 becomes 300 by 200.
    EXPECT_EQ(stored.size(), QSize(300, 200));
}

// Layouts store their pictures lightly compressed (the old factor 51 of 2..255): the
// encoder's quality 80, whose luminance table starts with a step of 6 where the
// standard table has 16.
TEST(SnapshotJpeg, IsLightlyCompressed)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QByteArray jpeg = EncodeSnapshotJpeg(image);
    const qsizetype table = jpeg.indexOf(QByteArrayLiteral("\xFF\xDB"));
    ASSERT_GE(table, 0);
    ASSERT_GT(jpeg.size(), table + 5);
    // Marker, length, precision and table number, then the first step.
    EXPECT_EQ(jpeg.at(table + 4) & 0x0F, 0) << "the luminance table";
    // Quality 80 scales the standard table to 200 - 2 * 80 = 40 percent: (16 * 40 + 50) / 100 is 6
    // in whole numbers.
    EXPECT_EQ(int(quint8(jpeg.at(table + 5))), 6);
}
