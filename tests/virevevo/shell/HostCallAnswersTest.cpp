#include "ChosenModelDialog.h"
#include "DeviceDatabaseCopy.h"
#include "HostCalls.h"
#include "HostThread.h"
#include "PlantedPipes.h"
#include "PrivateBus.h"
#include "ShellFixture.h"
#include "SqliteFile.h"
#include "TestPictures.h"

#include "virevevo/automation/AutomationNames.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/app/VirevevoApp.h"

#include <QApplication>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <vector>

namespace {

// A host gives up on a call after this long; every call of these tests must be answered
// within it.
constexpr int kHostTimeoutMs = 2000;

const QString kGetButtonsError = QStringLiteral("Get Buttons Error! \n");
const QString kJpegError = QStringLiteral("Create JPEG file error!");

// The export's refusal of `path`, which takes a ".jpg" where it has none, up to the
// system's reason.
QString jpegCannotWrite(const QString &path)
{
    const QString written = path.endsWith(QStringLiteral(".jpg")) ? path : path + QStringLiteral(".jpg");
    return kJpegError + QStringLiteral("\n\nCannot write '%1': ").arg(written);
}

QString uniqueHostName(const char *what)
{
    static int n = 0;
    return QStringLiteral("%1_%2").arg(QLatin1String(what)).arg(++n);
}

} // namespace

// The program started for embedding in this process, on a private bus, and a host on a
// thread of its own that gives up on a call after two seconds, as a host would. Each
// hostile file or database must get its answer in time, with the run's messages left
// open rather than holding the call, and the run must go on answering.
class HostCallAnswersTest : public ShellTest
{
protected:
    HostCallAnswersTest()
        : programBus(QDBusConnection::connectToBus(PrivateBusAddress(), uniqueHostName("program")))
        , host(PrivateBusAddress(), uniqueHostName("host"))
    {
        layout = dir.filePath(QStringLiteral("Sample.egr"));
        QFile::copy(sampleLayout(), layout);
        QFile::setPermissions(layout, QFile::ReadOwner | QFile::WriteOwner);
    }

    ~HostCallAnswersTest() override
    {
        host.leave();
        QDBusConnection::disconnectFromBus(programBus.name());
    }

    // The embedded run on the device database in `folder`, advised by the host; with
    // `realBoxes` its messages are Qt's own boxes, else the scripted ones.
    void start(const QString &folder = QFileInfo(sampleDeviceDatabase()).path(), bool realBoxes = false)
    {
        useDeviceDatabaseIn(folder);
        if (!realBoxes)
            app.SetMessageService(&messages);
        app.SetFileChooser(&files);
        ASSERT_TRUE(app.InitInstance({QStringLiteral("dovizero"), QStringLiteral("--embedding"),
                                      QStringLiteral("--dbus-name"), serviceName})
                    && app.StartAutomation(programBus));
        QDBusMessage advised;
        host.run([&] {
            advised = CallDocument(*host.bus, serviceName, AutomationNames::Connection, QStringLiteral("Advise"),
                                   {host.bus->baseService(), QVariant::fromValue(QDBusObjectPath("/Sink"))},
                                   kHostTimeoutMs);
        });
        ASSERT_EQ(advised.type(), QDBusMessage::ReplyMessage) << advised.errorMessage().toStdString();
    }

    // The host's call; a call not answered in time fails the test.
    QVariant call(const QString &member, const QVariantList &args = {})
    {
        QDBusMessage reply;
        host.run([&] {
            reply = CallDocument(*host.bus, serviceName, AutomationNames::Automation, member, args, kHostTimeoutMs);
        });
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
            << member.toStdString() << ": " << reply.errorMessage().toStdString();
        return reply.arguments().value(0);
    }

    // The run still answers and still opens a sound layout.
    void expectStillAnswers()
    {
        EXPECT_TRUE(call(QStringLiteral("ProjectOpen"), {layout}).toBool());
    }

    // The texts of the messages shown so far, each marked "(waited)" when it held the
    // program; then forgets them.
    QStringList takeMessages()
    {
        QStringList texts;
        for (const ScriptedMessageService::Shown &box : messages.shown)
            texts << (box.waited ? box.text + QStringLiteral(" (waited)") : box.text);
        messages.shown.clear();
        return texts;
    }

    // A copy of the sample layout with `sql` run on it.
    QString changedLayout(const QString &name, const QString &sql)
    {
        const QString path = dir.filePath(name);
        QFile::copy(sampleLayout(), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        execute(path, sql.toUtf8().constData());
        return path;
    }

    const QString serviceName = uniqueHostName("com.talvorin.Dovizero.HostCalls");
    QTemporaryDir dir;
    QString layout;
    QDBusConnection programBus;
    HostThread host;
    CVirevevoApp app;
};

TEST_F(HostCallAnswersTest, ALayoutWhoseButtonGroupHasNoButtonsIsRefused)
{
    start();
    for (const char *value : {"NULL", "-1", "0", "2147483647", "'text'"}) {
        SCOPED_TRACE(value);
        const QString path = changedLayout(QStringLiteral("group.egr"),
                                           QStringLiteral("UPDATE PanelInfo SET ButtonGroupId = %1").arg(value));
        EXPECT_FALSE(call(QStringLiteral("ProjectOpen"), {path}).toBool());
        EXPECT_EQ(takeMessages(), QStringList{kGetButtonsError});
        QFile::remove(path);
        expectStillAnswers();
    }
}

// A model no layout could hold is refused when it is made: a finish whose button group
// has no buttons, and a button beyond what a layout's 16-bit columns keep, which would
// otherwise be saved as a layout the program refuses to open.
TEST_F(HostCallAnswersTest, AModelNoLayoutCouldHoldIsRefusedWhenMade)
{
    DeviceDatabaseCopy database;
    database.change("UPDATE BezelFinishes SET ButtonGroupId = 9999 WHERE BezelFinishGroupId = 107;"
                    "UPDATE Buttons SET XTopLeft = 40000 WHERE ButtonGroupId = 132 AND PanelButtonNumber = 3");
    start(database.folder());
    EXPECT_FALSE(call(QStringLiteral("ProjectNew"), {QStringLiteral("BEXOL-1 Keypad")}).toBool());
    EXPECT_EQ(takeMessages(), QStringList{kGetButtonsError});
    EXPECT_FALSE(call(QStringLiteral("SaveProject"), {dir.filePath(QStringLiteral("none.egr"))}).toBool())
        << "nothing was made to save";
    EXPECT_FALSE(call(QStringLiteral("ProjectNew"), {QStringLiteral("HULVAN-1 Keypad")}).toBool());
    EXPECT_EQ(takeMessages(), QStringList()) << "the answer tells the host";
    expectStillAnswers();

    // On its own the program names the column first, and File New makes no layout either.
    CVirevevoDoc standalone(nullptr, &messages);
    EXPECT_FALSE(standalone.NewProjectForModel(QStringLiteral("HULVAN-1")));
    QStringList shown = takeMessages();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.front(), QStringLiteral("Numeric field overflow in column 'XTopLeft'. (waited)"));
    ChosenModelDialog chosen;
    SPanelInfo &info = chosen.answer.panelInfo;
    info.PanelName = QStringLiteral("HULVAN-1");
    info.BezelFinishGroupId = 132;
    standalone.FillFinishFromGroup(&info);
    ASSERT_TRUE(standalone.LoadPanelDefinition(&info));
    standalone.SetNewPanelDialog(&chosen);
    standalone.NewLayout();
    EXPECT_EQ(standalone.m_pPanel, nullptr);
    shown = takeMessages();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.front(), QStringLiteral("Numeric field overflow in column 'XTopLeft'. (waited)"));
}

// An export the run cannot write is reported, with the reason, and answered false: to a
// folder that is not there, to a name longer than a file name may be, and of a model the
// device database gives no size.
TEST_F(HostCallAnswersTest, AnExportThatCannotBeWrittenAnswersFalse)
{
    DeviceDatabaseCopy database;
    database.change("UPDATE [Dovizero Definitions] SET PanelWidth = 0, PanelHeight = 0 WHERE Panel_Name = 'HULVAN-1'");
    start(database.folder());
    ASSERT_TRUE(call(QStringLiteral("ProjectOpen"), {layout}).toBool());
    for (const QString &path : {dir.filePath(QStringLiteral("missing/panel.jpg")), dir.filePath(QString(300, 'x'))}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(call(QStringLiteral("ExportBitmap"), {path}).toBool());
        const QStringList shown = takeMessages();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown.front().startsWith(jpegCannotWrite(path))) << shown.front().toStdString();
    }

    ASSERT_TRUE(call(QStringLiteral("ProjectNew"), {QStringLiteral("HULVAN-1 Keypad")}).toBool());
    const QString sizeless = dir.filePath(QStringLiteral("sizeless.jpg"));
    EXPECT_FALSE(call(QStringLiteral("ExportBitmap"), {sizeless}).toBool());
    EXPECT_EQ(takeMessages(), QStringList{kJpegError + QStringLiteral("\n\nThe panel has no size to draw.")});
    const QString saved = dir.filePath(QStringLiteral("Sizeless.egr"));
    EXPECT_TRUE(call(QStringLiteral("SaveProject"), {saved}).toBool());
    EXPECT_TRUE(call(QStringLiteral("ProjectOpen"), {saved}).toBool());
    expectStillAnswers();
}

// A panel picture missing from the device database is reported once, left open, and the
// panel is made, drawn and saved without it.
TEST_F(HostCallAnswersTest, AMissingPanelPictureIsToldWithoutHoldingTheCall)
{
    DeviceDatabaseCopy database({QStringLiteral("korvan1-black.png")});
    start(database.folder());
    ASSERT_TRUE(call(QStringLiteral("ProjectNew"), {QStringLiteral("KORVAN-1 Touch")}).toBool());
    EXPECT_TRUE(call(QStringLiteral("RefreshPanel")).toBool());
    QDBusMessage picture;
    host.run([&] {
        picture = CallDocument(*host.bus, serviceName, AutomationNames::Presentation, QStringLiteral("GetPicture"), {},
                               kHostTimeoutMs);
    });
    ASSERT_EQ(picture.type(), QDBusMessage::ReplyMessage) << picture.errorMessage().toStdString();
    const QImage drawn = QImage::fromData(picture.arguments().value(0).toByteArray());
    EXPECT_FALSE(drawn.isNull());
    keepTestPicture(drawn, QStringLiteral("host-call-missing-panel-picture"));
    // The panel's own message and the document's, each once.
    const QStringList shown = takeMessages();
    ASSERT_EQ(shown.size(), 2) << shown.join('|').toStdString();
    EXPECT_TRUE(shown.at(0).startsWith(QStringLiteral("Panel Image Not Found!\r\n"))) << shown.at(0).toStdString();
    EXPECT_TRUE(shown.at(1).startsWith(QStringLiteral("Image "))) << shown.at(1).toStdString();

    const QString saved = dir.filePath(QStringLiteral("Korvan.egr"));
    EXPECT_TRUE(call(QStringLiteral("SaveProject"), {saved}).toBool());
    EXPECT_TRUE(call(QStringLiteral("ProjectOpen"), {saved}).toBool());
    expectStillAnswers();
}

// With the program's real boxes the message stays on screen while the host already has
// its answer.
TEST_F(HostCallAnswersTest, TheRealBoxStaysOpenAfterTheCallIsAnswered)
{
    // Were the box modal, closing it here ends the wait it would hold the test in.
    QTimer rescue;
    QObject::connect(&rescue, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    rescue.start(3 * kHostTimeoutMs);
    start(QFileInfo(sampleDeviceDatabase()).path(), true);
    ASSERT_TRUE(call(QStringLiteral("ProjectOpen"), {layout}).toBool());
    // A host that repeats the failing call gets its answer each time, and one box.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(call(QStringLiteral("ExportBitmap"), {dir.filePath(QStringLiteral("missing/panel.jpg"))}).toBool());

    std::vector<QMessageBox *> boxes;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *candidate = qobject_cast<QMessageBox *>(widget); candidate && candidate->isVisible())
            boxes.push_back(candidate);
    }
    ASSERT_EQ(boxes.size(), 1u) << "the message is on screen, once";
    QMessageBox *box = boxes.front();
    EXPECT_TRUE(box->text().startsWith(jpegCannotWrite(dir.filePath(QStringLiteral("missing/panel.jpg")))))
        << box->text().toStdString();
    EXPECT_FALSE(box->isModal());
    keepTestPicture(box->grab().toImage(), QStringLiteral("host-call-export-message"));
    box->close();
    expectStillAnswers();
}

// A layout file whose panel information holds more than the layout's 16-bit columns
// keep would open and then never save: it is refused when it is read.
TEST_F(HostCallAnswersTest, ALayoutThatCouldNotBeSavedAgainIsRefused)
{
    start();
    for (const char *column : {"CapColorId", "TextColorId", "InlayColorGroupId", "InlayColorId", "PanelImageResId",
                               "ButtonCapColorGroupId", "TextCapColorGroupId"}) {
        for (const char *value : {"32768", "-32769"}) {
            SCOPED_TRACE(std::string(column) + " = " + value);
            const QString path = changedLayout(QStringLiteral("wide.egr"),
                                               QStringLiteral("UPDATE PanelInfo SET %1 = %2").arg(column, value));
            EXPECT_FALSE(call(QStringLiteral("ProjectOpen"), {path}).toBool());
            QFile::remove(path);
        }
    }
    EXPECT_EQ(takeMessages(), QStringList());
    expectStillAnswers();
    // The layout kept open saves and opens again.
    const QString saved = dir.filePath(QStringLiteral("Kept.egr"));
    EXPECT_TRUE(call(QStringLiteral("SaveProject"), {saved}).toBool());
    EXPECT_TRUE(call(QStringLiteral("ProjectOpen"), {saved}).toBool());
}

// A layout whose panel information lost its number of buttons is read with the number
// of its model's buttons, so that it saves that number beside its area rows again.
TEST_F(HostCallAnswersTest, ALayoutWithoutItsButtonCountSavesTheCountOfItsAreas)
{
    start();
    for (const char *model : {"WEMBOR-1 Keypad", "ZOLVAR-1 Handheld"}) {
        const QString made = dir.filePath(QStringLiteral("made.egr"));
        ASSERT_TRUE(call(QStringLiteral("ProjectNew"), {QLatin1String(model)}).toBool()) << model;
        ASSERT_TRUE(call(QStringLiteral("SaveProject"), {made}).toBool()) << model;
        const qint64 areas = scalar(made, "SELECT COUNT(*) FROM RequestedButton");
        ASSERT_EQ(scalar(made, "SELECT NumButtons FROM PanelInfo"), areas) << model;
        for (const char *lost : {"NULL", "0"}) {
            SCOPED_TRACE(std::string(model) + ": " + lost);
            const QString path = dir.filePath(QStringLiteral("lost.egr"));
            QFile::remove(path);
            QFile::copy(made, path);
            execute(path, QStringLiteral("UPDATE PanelInfo SET NumButtons = %1").arg(lost).toUtf8().constData());
            ASSERT_TRUE(call(QStringLiteral("ProjectOpen"), {path}).toBool());
            const QString saved = dir.filePath(QStringLiteral("saved.egr"));
            ASSERT_TRUE(call(QStringLiteral("SaveProject"), {saved}).toBool());
            EXPECT_EQ(scalar(saved, "SELECT NumButtons FROM PanelInfo"), areas);
            EXPECT_EQ(scalar(saved, "SELECT COUNT(*) FROM RequestedButton"), areas);
            EXPECT_TRUE(call(QStringLiteral("ProjectOpen"), {saved}).toBool());
        }
    }
    EXPECT_EQ(takeMessages(), QStringList());
}

// A named pipe another user put under a journal's name beside a layout, or beside the
// device database, would hold the run for ever at the engine's first read: the call is
// answered false in time, the pipe is never opened, and the run goes on answering.
TEST_F(HostCallAnswersTest, APipeBesideALayoutOrTheDeviceDatabaseIsRefusedInTime)
{
    DeviceDatabaseCopy database;
    const QString beside = layout + QStringLiteral("-journal");
    const QString besideDatabase = database.path() + QStringLiteral("-journal");
    {
        const PlantedPipes pipes({besideDatabase});
        start(database.folder());
        EXPECT_FALSE(call(QStringLiteral("ProjectNew"), {QStringLiteral("HULVAN-1 Keypad")}).toBool());
        EXPECT_EQ(pipes.opened(), 0);
        EXPECT_EQ(takeMessages(), QStringList());
    }
    ASSERT_TRUE(QFile::remove(besideDatabase));
    EXPECT_TRUE(call(QStringLiteral("ProjectNew"), {QStringLiteral("HULVAN-1 Keypad")}).toBool());
    {
        const PlantedPipes pipes({beside});
        EXPECT_FALSE(call(QStringLiteral("ProjectOpen"), {layout}).toBool());
        EXPECT_EQ(pipes.opened(), 0);
        EXPECT_EQ(takeMessages(), QStringList());
    }
    ASSERT_TRUE(QFile::remove(beside));
    expectStillAnswers();
}
