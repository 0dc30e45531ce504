/*
 * Exercises how a CBaseDbObj opens, refuses and reopens a database file, using the sample device
 * database, two bad paths and a writable copy of the layout template.
 */
#include "taskel/BaseDbObj.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

#include "TestEnvironment.h"

#include <QFile>

TEST(BaseDbObj, OpensOnFirstUseAndAnswersTheSameDatabaseAfterwards)
{
    CBaseDbObj device(sampleDeviceDatabase());
    EXPECT_FALSE(device.IsDbOpen());
    CDaoDatabase *db = device.Init(0);
    ASSERT_NE(db, nullptr);
    EXPECT_TRUE(device.IsDbOpen());
    EXPECT_EQ(device.Init(0), db);
    EXPECT_EQ(device.GetDbObj()->GetDb(), db);
    // The device database is only ever read.
    EXPECT_FALSE(db->CanUpdate());
    device.DeInit();
    EXPECT_FALSE(device.IsDbOpen());
    EXPECT_EQ(device.GetDbObj()->GetDb(), nullptr);
}

TEST(BaseDbObj, RefusesMissingAndForeignFilesWithAReason)
{
    QTemporaryDir dir;
    const QString jet = dir.filePath("PanelDef.mdb");
    QFile file(jet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The explicit length keeps the embedded NULs, where a C-string constructor would stop at the
    // first byte: 4 + 15 + 1 = 20.
    file.write(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(4096, '\0'));
    // Closing flushes QFile's buffer, so the object under test finds the bytes on disk.
    file.close();

    for (const QString &path : {jet, dir.filePath("missing.mdb")}) {
        CBaseDbObj obj(path);
        EXPECT_EQ(obj.InitDb(0, 0, 1, ""), nullptr);
        EXPECT_FALSE(obj.IsDbOpen());
        EXPECT_NE(obj.GetLastError(), 0);
        EXPECT_TRUE(obj.GetLastErrorMessage().contains(path)) << obj.GetLastErrorMessage().toStdString();
    }
}

TEST(BaseDbObj, ReopensWithTheAccessAskedFor)
{
    ScratchCopy layout(layoutTemplate(), "Panel.egr");
    CBaseDbObj obj(layout.path());
    ASSERT_NE(obj.InitDb(0, 0, 1, ""), nullptr);
    EXPECT_FALSE(obj.GetDbObj()->GetDb()->CanUpdate());
    // Same object, no DeInit between: the third argument 1 gave a read-only database, 0 gives an
    // updatable one.
    ASSERT_NE(obj.InitDb(0, 0, 0, ""), nullptr);
    EXPECT_TRUE(obj.GetDbObj()->GetDb()->CanUpdate());
}
