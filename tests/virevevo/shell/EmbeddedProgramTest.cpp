/*
 * Runs the application started for embedding inside the test process and checks what a D-Bus host
 * sees of it. Calls and sink events go through lambdas run on the host's thread, while clicks and
 * keys go straight to the view on the test's own thread. Each test first has the host advise its
 * sink and open or create a layout; only then are there a document and a view to work on. The
 * results are then read from the sink's events, the document, saved files, exported pictures and
 * the presentation's change signal.
 */
#include "CaptureProbes.h"
#include "ChangedCounter.h"
#include "HostThread.h"
#include "HostCalls.h"
#include "PrivateBus.h"
#include "ScriptedPrinterDialogs.h"
#include "ShellFixture.h"
#include "TestPictures.h"
#include "dialogs/DialogFixture.h"

#include "platform/dao/DaoDatabase.h"
#include "virevevo/automation/AutomationNames.h"
#include "virevevo/automation/AutomationServer.h"
#include "virevevo/document/layoutfile/LayoutFileWriter.h"
#include "virevevo/document/snapshot/OffscreenPanelCapture.h"
#include "virevevo/document/snapshot/SnapshotImage.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/app/VirevevoApp.h"
#include "virevevo/shell/commands/ServerCommandIds.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QDBusObjectPath>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

QString uniqueName(const char *what)
{
    // One counter serves all prefixes, so no two names in the process are equal. Qt keeps
    // connections by name, and a repeated name would hand back the existing connection. The first
    // fixture gets service name 1, then "program_2" and "host_3".
    static int n = 0;
    return QStringLiteral("%1_%2").arg(QLatin1String(what)).arg(++n);
}

} // namespace

// The program's own application object started for embedding, in this process, so that
// the test can work its view as the user does; the host is another party on the
// private bus, on a thread of its own, which answers while the program waits for it.
class EmbeddedProgramTest : public ShellTest
{
protected:
    EmbeddedProgramTest()
        : programBus(QDBusConnection::connectToBus(PrivateBusAddress(), uniqueName("program")))
        , host(PrivateBusAddress(), uniqueName("host"))
    {
        layout = dir.filePath(QStringLiteral("Sample.egr"));
        QFile::copy(sampleLayout(), layout);
        // QFile::copy carries the source's permissions over, so a read-only sample would give a
        // copy that the program could not write to.
        QFile::setPermissions(layout, QFile::ReadOwner | QFile::WriteOwner);
        // The scripted services go in before InitInstance, so that anything shown during start-up
        // already meets them.
        app.SetMessageService(&messages);
        app.SetFileChooser(&files);
        app.SetOutputWindows({&printers, nullptr, nullptr});
        // A constructor cannot use ASSERT, which returns from the function, so the outcome is kept
        // for adviseAndOpen to check. StartAutomation is skipped when InitInstance fails.
        started = app.InitInstance({QStringLiteral("dovizero"), QStringLiteral("--embedding"),
                                    QStringLiteral("--dbus-name"), serviceName})
                  && app.StartAutomation(programBus);
    }

    ~EmbeddedProgramTest() override
    {
        // The destructor's body runs before any member is destroyed, so the host leaves while the
        // application still exists.
        host.leave();
        QDBusConnection::disconnectFromBus(programBus.name());
    }

    // The host advises its sink and opens the copy of the sample layout, or starts a new
    // one of `model`; the window shows unless `shown` is false.
    void adviseAndOpen(const QString &model = QString(), bool shown = true)
    {
        ASSERT_TRUE(started);
        QDBusMessage advised;
        // The lambda writes to a local by reference, so this relies on run() returning only after
        // the lambda has ended. The same holds for every host.run here that fills a local.
        host.run([&] {
            advised = CallDocument(*host.bus, serviceName, AutomationNames::Connection, QStringLiteral("Advise"),
                                   {host.bus->baseService(), QVariant::fromValue(QDBusObjectPath("/Sink"))}, 20000);
        });
        ASSERT_EQ(advised.type(), QDBusMessage::ReplyMessage) << advised.errorMessage().toStdString();
        if (model.isEmpty())
            ASSERT_TRUE(automation(QStringLiteral("ProjectOpen"), {layout}).toBool());
        else
            ASSERT_TRUE(automation(QStringLiteral("ProjectNew"), {model}).toBool());
        ASSERT_TRUE(doc().m_pPanel);
        // A hidden window also gets no scripted dialog services, so tests passing false must not
        // open the text dialog.
        if (!shown)
            return;
        // The size has to hold the whole canvas, because clickArea uses display units directly as
        // viewport pixels.
        view().window()->resize(1400, 1000);
        view().window()->show();
        view().Input().SetDialogServices(textRunner, sound);
    }

    QVariant automation(const QString &member, const QVariantList &args = {})
    {
        QVariant answer;
        host.run([&] { answer = CallAutomation(*host.bus, serviceName, member, args, 20000); });
        return answer;
    }

    // What the host's sink received so far, from the host's thread.
    std::vector<ScriptedSink::Received> received()
    {
        std::vector<ScriptedSink::Received> events;
        // The copy is made on the host's thread, where the sink lives, so the test never walks the
        // list while an event is being added to it.
        host.run([&] { events = host.sink->received; });
        return events;
    }

    static QStringList namesOf(const std::vector<ScriptedSink::Received> &events)
    {
        QStringList names;
        for (const ScriptedSink::Received &event : events)
            names << event.event;
        return names;
    }

    // Clicks the centre of area i as the user does.
    void clickArea(int i)
    {
        const CPanelVirevevo &panel = *doc().m_pPanel;
        // This is a copy, so scaling it leaves the panel's own rectangle alone.
        RECT r = panel.Area(i)->Rect;
        panel.ScaleRectForDisplay(&r);
        // The whole canvas is in the window, so display units are the window's pixels.
        ASSERT_FALSE(view().IsScaleToFit());
        // Scaling may put the corners in the opposite order; normalized() restores it. Corners
        // (10, 20) and (110, 60) give a click at (60, 40).
        const QRect client = QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized();
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, client.center());
    }

    // This and view() need an active document, so call them only after adviseAndOpen has
    // succeeded.
    CVirevevoDoc &doc() { return *app.GetActiveDocument(); }
    CVirevevoView &view() { return app.GetMainFrame()->GetActiveView(); }

    // Members are initialised in the order declared here, so the name exists before the
    // connections are made and before InitInstance is given it.
    const QString serviceName = uniqueName("com.talvorin.Dovizero.Embedded");
    QTemporaryDir dir;
    QString layout;
    QDBusConnection programBus;
    HostThread host;
    ScriptedPrinterDialogs printers;
    ScriptedDialogRunner textRunner;
    CountingErrorSound sound;
    // Declared after the directory, the printers, the dialog runner and the sound, so it is
    // destroyed before them and never outlives what it was given to use.
    CVirevevoApp app;
    bool started = false;
};

TEST_F(EmbeddedProgramTest, TextTypedOnTheViewReachesTheHostAndTheSavedLayout)
{
    adviseAndOpen();
    EXPECT_TRUE(received().empty()) << "opening tells the host nothing";
    // Stands in for the user while the dialog is open. If the field is missing, the ASSERT returns
    // before accept().
    textRunner.user = [](QDialog &dialog) {
        QLineEdit *line1 = dialog.findChild<QLineEdit *>(QStringLiteral("line1"));
        ASSERT_NE(line1, nullptr);
        line1->setFocus();
        QTest::keyClicks(line1, QStringLiteral("hall"));
        dialog.accept();
    };

    // Enter acts on the selection, so the click must come first.
    clickArea(2);
    ASSERT_EQ(doc().m_nSelectedArea, 2);
    QTest::keyClick(&view(), Qt::Key_Return);
    ASSERT_EQ(textRunner.runs, 1) << "Enter opens the text of the selected cap";
    // The typed "hall" arrives in capitals, and the host and the saved file must carry that same
    // form.
    EXPECT_EQ(doc().m_pPanel->Area(2)->TextLine1, QStringLiteral("HALL"));
    const QString saved = dir.filePath(QStringLiteral("Edited.egr"));
    EXPECT_TRUE(automation(QStringLiteral("SaveProject"), {saved}).toBool());

    // The click, the text the host agrees to, the document marked by the edit and again by
    // the panel's redraw of the new text, the key; the save tells nothing.
    const std::vector<ScriptedSink::Received> events = received();
    // Order and repeats both count. OnKeyDown follows the text events because Enter's dialog runs
    // to its end before the key is reported.
    const QStringList names = namesOf(events);
    EXPECT_EQ(names, (QStringList{"OnLButtonDown", "OnLButtonDownA", "OnButtonSelected", "OnLButtonUp", "OnLButtonUpA",
                                  "OnTextChanged", "OnDocumentModified", "OnDocumentModified", "OnKeyDown",
                                  "OnKeyUp"}))
        << names.join(' ').toStdString();
    const auto textChanged = std::find_if(events.begin(), events.end(),
                                          [](const auto &event) { return event.event == "OnTextChanged"; });
    ASSERT_NE(textChanged, events.end());
    EXPECT_EQ(textChanged->args, (QVariantList{QStringLiteral("HALL"), doc().m_pPanel->Area(2)->TextLine2, 2}));

    // Opening the saved file again makes the answer come from what was written, not from the
    // document edited above.
    ASSERT_TRUE(automation(QStringLiteral("ProjectOpen"), {saved}).toBool());
    EXPECT_EQ(automation(QStringLiteral("GetAreaText"), {2, 1}).toString(), QStringLiteral("HALL"));
}

// A host that never shows the program's window exports and saves a keypad whose caps
// carry the texts it wrote, as the window would show them.
TEST_F(EmbeddedProgramTest, AHostsExportAndSnapshotShowTheTextsWithoutAWindow)
{
    adviseAndOpen(QStringLiteral("BEXOL-4 Keypad"), false);
    const int areas = doc().m_pPanel->LastAreaIndex();
    // Without this check, a model with no areas would pass the loops below without testing
    // anything.
    ASSERT_GT(areas, 0);
    for (int i = 1; i <= areas; ++i)
        ASSERT_EQ(automation(QStringLiteral("SetAreaTextLong"), {i, QStringLiteral("ON"), QString(), 1, false, 0, 0})
                      .toInt(),
                  0);
    const QString jpeg = dir.filePath(QStringLiteral("keypad.jpg"));
    ASSERT_TRUE(automation(QStringLiteral("ExportBitmap"), {jpeg}).toBool());
    const QString saved = dir.filePath(QStringLiteral("Keypad.egr"));
    ASSERT_TRUE(automation(QStringLiteral("SaveProject"), {saved}).toBool());
    QByteArray snapshot;
    {
        CDaoDatabase db;
        db.Open(saved, false, true);
        snapshot = ReadSnapshot(db, LayoutFileWriter::SnapshotReportId(saved));
    }

    const CPanelVirevevo &panel = *doc().m_pPanel;
    // The reference is captured now from the same panel, so it follows the fonts of the machine
    // running the test. Entry i belongs to area i + 1.
    const std::vector<int> expected = textPixels(CapturePanelOffscreen(*doc().m_pPanel, doc()), panel, doc());
    ASSERT_EQ(expected.size(), std::size_t(areas));
    const std::pair<QString, QImage> pictures[] = {{QStringLiteral("export"), QImage(jpeg)},
                                                   {QStringLiteral("snapshot"), QImage::fromData(snapshot, "JPG")}};
    for (const auto &[what, picture] : pictures) {
        SCOPED_TRACE(what.toStdString());
        keepTestPicture(picture, QStringLiteral("host-keypad-") + what);
        // The JPEG blurs the strokes: most text pixels stay near the text colour.
        const std::vector<int> found = textPixels(picture, panel, doc(), 80);
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            // The lower bound keeps the next check meaningful: with 0 expected, any picture would
            // pass. With 41 expected, integer division asks for at least 20.
            EXPECT_GT(expected[i], 5);
            EXPECT_GE(found[i], expected[i] / 2) << "cap " << i + 1;
        }
    }
}

TEST_F(EmbeddedProgramTest, TheHostDecidesOnAnExclusionMadeThroughTheView)
{
    // A model whose keys may leave the order: the odd or the even five at once, after
    // one question.
    adviseAndOpen(QStringLiteral("ZOLVAR-1 Handheld"));
    const auto excluded = [this] {
        QList<int> areas;
        for (int i = 1; i <= doc().m_pPanel->LastAreaIndex(); ++i) {
            if (doc().m_pPanel->GetAreaState(i) != 0)
                areas << i;
        }
        return areas;
    };
    struct
    {
        qint32 answer;
        // An answer of 1 refuses and 0 agrees. The refusal comes first because it leaves the order
        // untouched, so the second case also starts with nothing excluded.
        QList<int> excluded;
    } const cases[] = {{1, {}}, {0, {1, 3, 5, 7, 9}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        host.run([&] {
            host.sink->answers[QStringLiteral("OnConfigurationLayoutChanged")] = c.answer;
            // Drops the events of the opening or of the previous case, so that only this exclusion
            // is judged.
            host.sink->received.clear();
        });
        // Starts from an unmodified document, so the flag checked below can only come from this
        // round.
        doc().SetModifiedFlag(false);
        clickArea(3);
        ASSERT_EQ(doc().m_nSelectedArea, 3);
        ASSERT_EQ(excluded(), QList<int>());

        view().Input().Commands().Run(CViewInput::ExcludeButtonFromOrderCommand);

        QStringList asked;
        bool toldChanged = false;
        for (const ScriptedSink::Received &event : received()) {
            if (event.event == QLatin1String("OnConfigurationLayoutChanged"))
                asked << event.args.value(0).toString();
            toldChanged = toldChanged || event.event == QLatin1String("OnConfigurationChanged");
        }
        // Comparing the whole list also proves that the question is asked once, not once for each
        // of the five keys.
        EXPECT_EQ(asked, QStringList{QStringLiteral("ExcludeButton")});
        EXPECT_EQ(excluded(), c.excluded) << "a refused exclusion leaves the keys in the order";
        EXPECT_EQ(doc().IsModified(), c.answer == 0);
        EXPECT_EQ(toldChanged, c.answer == 0);
    }
}

TEST_F(EmbeddedProgramTest, EscapeEndsTheEditingAsTheHostsDeactivateDoes)
{
    adviseAndOpen();
    QWidget &window = *view().window();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ChangedCounter *changes = nullptr;
    host.run([&] {
        // Created on the host's thread so that its slot runs there, which is also why it is read
        // and deleted through host.run.
        changes = new ChangedCounter;
        host.bus->connect(serviceName, AutomationNames::ObjectPath, AutomationNames::Presentation,
                          QStringLiteral("Changed"), changes, SLOT(changed()));
    });
    const auto escape = [&](int expectedChanges) {
        QTest::keyClick(&view(), Qt::Key_Escape);
        int changed = 0;
        // Waits up to 100 times 20 ms for the signal, letting the program handle its events
        // meanwhile. The count is never reset, so the second Escape expects 2.
        for (int i = 0; i < 100 && changed < expectedChanges; ++i) {
            QTest::qWait(20);
            host.run([&] { changed = changes->count; });
        }
        EXPECT_EQ(changed, expectedChanges);
        QByteArray png;
        host.run([&] {
            png = CallDocument(*host.bus, serviceName, AutomationNames::Presentation, QStringLiteral("GetPicture"), {},
                               20000)
                      .arguments()
                      .value(0)
                      .toByteArray();
        });
        // PNG is lossless, so two pictures can be compared pixel for pixel.
        return QImage::fromData(png, "PNG");
    };

    const QImage before = escape(1);
    ASSERT_FALSE(before.isNull());
    automation(QStringLiteral("SetAreaTextLong"), {2, QStringLiteral("ESCAPE"), QString(), 1, false, 0, 0});
    const QImage after = escape(2);
    keepTestPicture(after, QStringLiteral("host-picture-after-escape"));
    EXPECT_NE(after, before) << "the host's picture shows the new text";
    host.run([&] { delete changes; });
}

TEST_F(EmbeddedProgramTest, TheServerWindowUpdatesTheHostAndSavesACopy)
{
    adviseAndOpen();
    CMainFrame &frame = *app.GetMainFrame();
    ChangedCounter *changes = nullptr;
    host.run([&] {
        changes = new ChangedCounter;
        host.bus->connect(serviceName, AutomationNames::ObjectPath, AutomationNames::Presentation,
                          QStringLiteral("Changed"), changes, SLOT(changed()));
    });

    frame.Commands().Run(ServerCommandId::FileUpdate);
    int changed = 0;
    // The signal is on its way once the command returned; the host's thread takes it.
    for (int i = 0; i < 100 && changed == 0; ++i) {
        QTest::qWait(20);
        host.run([&] { changed = changes->count; });
    }
    EXPECT_EQ(changed, 1) << "Update tells the host the picture changed";

    // Leaves an unsaved change, without which the later check that the document is still modified
    // would show nothing.
    automation(QStringLiteral("SetAreaTextLong"), {1, QStringLiteral("copy"), QString(), 1, false, 0, 0});
    ASSERT_TRUE(doc().IsModified());
    const QString title = frame.windowTitle();
    // The scripted chooser hands this path to the command, so it must be set before the command
    // runs.
    files.saveAnswer = dir.filePath(QStringLiteral("Copy.egr"));
    frame.Commands().Run(ServerCommandId::FileSaveCopyAs);
    EXPECT_TRUE(QFileInfo::exists(files.saveAnswer));
    EXPECT_EQ(doc().m_PanelInfo.FilePath, layout) << "the document keeps its own file";
    EXPECT_EQ(frame.windowTitle(), title);
    EXPECT_TRUE(doc().IsModified()) << "the document itself is not saved";

    // The in-place Print Panel prints as the host's PrintPanel does: the print dialog,
    // in the plain mode, which it leaves as it was.
    const int mode = doc().m_nMode;
    printers.printAnswers = {false};
    // Takes the place of showing the menu, which would wait for a user. If no action has this
    // exact text, nothing is triggered and the print count below fails.
    view().Input().SetMenuPresenter([](QMenu &menu, const QPoint &) {
        for (QAction *action : menu.actions()) {
            if (action->text() == QLatin1String("Print Panel"))
                action->trigger();
        }
    });
    // With no position given, QTest clicks the centre of the viewport.
    QTest::mouseClick(view().viewport(), Qt::RightButton);
    EXPECT_EQ(printers.prints, 1);
    EXPECT_EQ(doc().m_nMode, mode);
    host.run([&] { delete changes; });
}
