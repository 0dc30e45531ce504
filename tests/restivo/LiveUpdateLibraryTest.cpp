// The library as a scripting host or a program without the class reaches it: linked by
// name, through its public headers only.
#include "restivo/Download.h"
#include "restivo/ILiveUpdate.h"
#include "restivo/LiveUpdateBus.h"
#include "restivo/LiveUpdateUi.h"

#include "platform/MessageService.h"
#include "platform/Registry.h"

#include "CatalogueServer.h"
#include "FtpServerFixture.h"
#include "PrivateBus.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusPendingCallWatcher>
#include <QDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Spelled out here because the tests include public headers only; it has to match the key the
// library reads, or the catalogue address written in SetUp goes unnoticed.
const QString kLiveUpdateKey = QStringLiteral("SOFTWARE\\Talvorin Electronics Inc.\\Talvorin LiveUpdate");
// A well-formed interface identifier that the class does not offer, used to reach the
// E_NOINTERFACE answer.
constexpr char kIDispatch[] = "{00020400-0000-0000-C000-000000000046}";

// Lets unique_ptr give back the one reference DllGetClassObject handed out. The object is counted,
// so it must be released and not deleted: a bus object may still hold it.
struct Released
{
    void operator()(ILiveUpdate *object) const { object->Release(); }
};
using LiveUpdatePtr = std::unique_ptr<ILiveUpdate, Released>;

// A failed creation is reported by EXPECT_EQ and yields an empty pointer, whose deleter is never
// run; the tests use the result without checking it again.
LiveUpdatePtr createLiveUpdate()
{
    void *object = nullptr;
    EXPECT_EQ(DllGetClassObject(kLiveUpdateClsid, kILiveUpdateIid, &object), S_OK);
    return LiveUpdatePtr(static_cast<ILiveUpdate *>(object));
}

// What the modal window that opens next shows: its caption and its owner; then it is
// closed as its close box would.
struct ModalWindow
{
    QString caption;
    QWidget *owner = nullptr;
    bool seen = false;

    // Has to be called before the call that opens the window, since that call blocks in its own
    // event loop, where the timer then fires. The object must stay alive until a window has been
    // found, as the timers hold its address.
    void WatchNext()
    {
        QTimer::singleShot(0, [this] { poll(); });
    }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            // No window is up yet, so look again in 20 ms; a single-shot timer leaves nothing
            // running once the window has been seen.
            QTimer::singleShot(20, [this] { poll(); });
            return;
        }
        seen = true;
        // Caption and owner are read before close(), after which the window may be gone.
        caption = modal->windowTitle();
        owner = modal->parentWidget();
        modal->close();
    }
};

class LiveUpdateLibrary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One product, 89, at version 5.4.21 build 3. The questions in the tests sit just around
        // it: 5420 is older, 5421 equal and 5422 newer.
        server.Put("liveupdate/update.xml", R"(<catalogue>
  <p Id="89" Version="5.4.21" Build="3"><name>Dovizero</name><download>products/dz/setup.bin</download></p>
</catalogue>)");
        RegistryKey::create(RegistryHive::LocalMachine, kLiveUpdateKey)
            .setValue(QStringLiteral("CatalogueUrl"), server.Url(QStringLiteral("/liveupdate/update.xml")));
    }

    TemporaryRegistry registry;
    CatalogueServer server;
};

TEST_F(LiveUpdateLibrary, TheClassObjectIsGivenForItsOwnIdentifiersOnly)
{
    // The lower-case row shows that case does not matter, while the row without braces shows that
    // they are required. A wrong or null class is reported as such, and a wrong or null interface
    // only matters once the class is known.
    const struct
    {
        const char *clsid;
        const char *iid;
        HRESULT result;
    } cases[] = {
        {kLiveUpdateClsid, kILiveUpdateIid, S_OK},
        {"{ed92c6d0-2ea6-11d5-841c-005004b21ca4}", "{ed92c6cf-2ea6-11d5-841c-005004b21ca4}", S_OK},
        {"{ED92C6C0-2EA6-11D5-841C-005004B21CA4}", kILiveUpdateIid, CLASS_E_CLASSNOTAVAILABLE}, // the type library
        {"ED92C6D0-2EA6-11D5-841C-005004B21CA4", kILiveUpdateIid, CLASS_E_CLASSNOTAVAILABLE},
        {nullptr, kILiveUpdateIid, CLASS_E_CLASSNOTAVAILABLE},
        {kLiveUpdateClsid, kIDispatch, E_NOINTERFACE},
        {kLiveUpdateClsid, nullptr, E_NOINTERFACE},
    };
    for (const auto &c : cases) {
        // Starts as a non-null value so that a refusal which leaves the pointer untouched fails
        // the check below: every refusal has to set it to null.
        void *object = reinterpret_cast<void *>(1);
        EXPECT_EQ(DllGetClassObject(c.clsid, c.iid, &object), c.result) << (c.clsid ? c.clsid : "null");
        EXPECT_EQ(object != nullptr, c.result == S_OK);
        if (object)
            static_cast<ILiveUpdate *>(object)->Release();
    }
    // Without a place for the result even the right identifiers give E_POINTER.
    EXPECT_EQ(DllGetClassObject(kLiveUpdateClsid, kILiveUpdateIid, nullptr), E_POINTER);
}

TEST_F(LiveUpdateLibrary, TheModuleCanUnloadOnlyWhenNoObjectLives)
{
    // The answer covers the whole module, so an object still alive from an earlier test in the
    // same process would fail here.
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
    LiveUpdatePtr first = createLiveUpdate();
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    // A balanced AddRef and Release leave the first reference in place, so the module stays in
    // use.
    first->AddRef();
    first->Release();
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    {
        // The bus object holds a reference of its own.
        CLiveUpdateBus bus(first.get());
        // Drops the test's reference while the bus object lives. The module is free only after the
        // block ends and the bus object has let go of the last one.
        first.reset();
        EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    }
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
}

TEST_F(LiveUpdateLibrary, MethodsForwardToTheLiveUpdate)
{
    RegistryKey::create(RegistryHive::LocalMachine, kLiveUpdateKey)
        .setValue(QStringLiteral("Download"), QStringLiteral("/home/dealer/Download"));
    LiveUpdatePtr update = createLiveUpdate();
    QString folder;
    EXPECT_EQ(update->GetDownloadPath(&folder), S_OK);
    EXPECT_EQ(folder, "/home/dealer/Download");

    // Yes is 1, not the automation's -1.
    VARIANT_BOOL answer = -7;
    // With equal versions the build decides: 5421 build 2 is below the catalogue's build 3, so the
    // answer is 1, while build 3 gives 0. The order of the rows matters, because the one with
    // empty texts relies on the "5.4.21" and "3" of the row before it. Product 12 is not in the
    // catalogue and gives 0, not an error.
    const struct
    {
        std::function<HRESULT(VARIANT_BOOL *)> ask;
        VARIANT_BOOL newer;
    } questions[] = {
        {[&](VARIANT_BOOL *r) { return update->IsUpdateable(89, 5420, r); }, 1},
        {[&](VARIANT_BOOL *r) { return update->IsUpdateable(89, 5422, r); }, 0},
        {[&](VARIANT_BOOL *r) { return update->IsUpdateableEx(89, 5421, 2, r); }, 1},
        {[&](VARIANT_BOOL *r) { return update->IsUpdateableEx(89, 5421, 3, r); }, 0},
        {[&](VARIANT_BOOL *r) { return update->IsUpdateableStr(89, "5.4.20", r); }, 1},
        {[&](VARIANT_BOOL *r) { return update->IsUpdateableStrEx(89, "5.4.21", "3", r); }, 0},
        // An empty text keeps the one stored by the call before.
        {[&](VARIANT_BOOL *r) { return update->IsUpdateableStrEx(89, "", "", r); }, 0},
        {[&](VARIANT_BOOL *r) { return update->IsUpdateable(12, 1, r); }, 0},
    };
    for (const auto &question : questions) {
        EXPECT_EQ(question.ask(&answer), S_OK);
        EXPECT_EQ(answer, question.newer);
    }
    // Eight questions, one fetch: the object keeps the catalogue it has read.
    EXPECT_EQ(server.Requests(), 1);

    // Any automation-style true is accepted, but it reads back as 1. The last question left 0 in
    // the answer, so the 1 must come from this call.
    EXPECT_EQ(update->SetDisplayAtStartup(-1), S_OK);
    EXPECT_EQ(update->IsDisplayAtStartup(&answer), S_OK);
    EXPECT_EQ(answer, 1);
}

TEST_F(LiveUpdateLibrary, AskUpdateCaptionsAndOwners)
{
    LiveUpdatePtr update = createLiveUpdate();
    QWidget host;
    host.show();
    // A null title and an empty one both fall back to the default caption, and window number 0
    // means no owner.
    const struct
    {
        QString title;
        long hWnd;
        QString caption;
        QWidget *owner;
    } cases[] = {
        {QString(), 0, "Talvorin Live Update", nullptr},
        {"Scripting host", long(host.winId()), "Scripting host", &host},
        // A number that names no window of this process owns nothing.
        {"", long(host.winId()) + 7919, "Talvorin Live Update", nullptr},
    };
    for (const auto &c : cases) {
        ModalWindow window;
        // Queued first, because AskUpdate returns only after the window has been closed.
        window.WatchNext();
        VARIANT_BOOL answer = -7;
        EXPECT_EQ(update->AskUpdate(c.hWnd, c.title, &answer), S_OK);
        EXPECT_TRUE(window.seen);
        // Closing the window counts as no. The -7 set before is neither answer, so the call must
        // have written it.
        EXPECT_EQ(answer, 0);
        EXPECT_EQ(window.caption, c.caption);
        EXPECT_EQ(window.owner, c.owner);
    }
    // Asking the user does not fetch the catalogue.
    EXPECT_EQ(server.Requests(), 0);
}

// The host's windows: the download window's "Done" is pressed once it shows.
class DoneWhenFinished : public ILiveUpdateUi
{
public:
    // Records each message and answers OK at once, so no box opens that would wait for a user.
    class Silent : public IMessageService
    {
    public:
        int show(const QString &text, const QString &, MessageIcon, MessageButtons) override
        {
            shown << text;
            return IDOK;
        }
        QStringList shown;
    } messages;

    IMessageService &Messages() override { return messages; }
    // Looks at the dialog every 20 ms from inside its own event loop. The button is found by its
    // exact text, so nothing is pressed until it reads "Done". The timer is local and ends with
    // the call.
    int RunModal(QDialog &dialog) override
    {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
            for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
                if (button->text() == "Done")
                    button->click();
            }
            // After a message the "Done" button may never come; ending the dialog with -1 lets the
            // test fail instead of hang.
            if (!messages.shown.isEmpty())
                dialog.done(-1);
        });
        poll.start(20);
        return dialog.exec();
    }
    QString ChooseFolder(QWidget *, const QString &) override { return QString(); }
};

TEST_F(LiveUpdateLibrary, StartDownloadFetchesFromTheServer)
{
    FtpServer ftp;
    ftp.Configure();
    ftp.Put("products/dz/setup.bin", TestBytes(50000));
    CProductInfo product(89, QStringLiteral("5.4.21"), QStringLiteral("3"));
    product.SetDownload(QStringLiteral("products/dz/setup.bin"));
    std::vector<CProductInfo> products{product};
    QTemporaryDir folder;

    DoneWhenFinished ui;
    // The catalogue is not involved here: the product carries its download path itself, and
    // StartDownload is given the list, the target folder and the windows to use.
    EXPECT_EQ(StartDownload(&products, folder.path(), &ui), 1);
    EXPECT_TRUE(ui.messages.shown.isEmpty()) << ui.messages.shown.join('\n').toStdString();
    // Only the last part of the server's path is kept: products/dz/setup.bin arrives as setup.bin
    // directly in the folder.
    QFile file(folder.filePath("setup.bin"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), TestBytes(50000));
}

// The methods of ILiveUpdate in slot order.
const QStringList kMethods = {
    "SetAppId",       "SetAppVersion",   "SetDisplayAtStartup", "IsDisplayAtStartup", "SetHelp",
    "SetDownloadPath", "GetDownloadPath", "IsUpdateable",        "AskUpdate",          "DoUpdate",
    "IsUpdateableEx", "IsUpdateableStr", "IsUpdateableStrEx",   "SetAppVersionStr",   "SetAppBuild",
    "SetAppBuildStr"};

// The reply to a client's call, while this thread serves the object.
QDBusMessage send(QDBusConnection &client, const QDBusMessage &message)
{
    // The object is served by this same thread, so a blocking call would wait for a reply that
    // nobody could produce. Processing events in slices of up to 10 ms runs both the served method
    // and the arrival of its reply.
    QDBusPendingCall call = client.asyncCall(message);
    while (!call.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return call.reply();
}

QDBusMessage callOnBus(QDBusConnection &client, const QString &service, const QString &method,
                       const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, QLatin1String(LiveUpdateBusPath),
                                                          QLatin1String(LiveUpdateBusInterface), method);
    message.setArguments(arguments);
    return send(client, message);
}

// The bus distinguishes integer sizes, so a yes or no has to travel as a 16-bit value; a plain 0
// or 1 would become a 32-bit integer and neither match the signature nor compare equal.
QVariantList flag(short value)
{
    return {QVariant::fromValue(value)};
}

// A live-update object a host serves on the run's bus, and a client's connection to it;
// the connections are named after `name`.
struct ServedLiveUpdate
{
    // Each test needs a name of its own, because connectToBus returns the existing connection when
    // the name is already in use. Host and client are separate connections, so calls really cross
    // the bus.
    explicit ServedLiveUpdate(const QString &name)
        : host(QDBusConnection::connectToBus(PrivateBusAddress(), name + QStringLiteral("-host"))),
          client(QDBusConnection::connectToBus(PrivateBusAddress(), name + QStringLiteral("-client"))),
          update(createLiveUpdate()), bus(update.get())
    {
        EXPECT_TRUE(host.isConnected());
        EXPECT_TRUE(bus.Register(host));
    }

    QDBusConnection host;
    QDBusConnection client;
    LiveUpdatePtr update;
    // Declared last, since it is built from the update and has to be destroyed before it and the
    // connections.
    CLiveUpdateBus bus;
};

TEST_F(LiveUpdateLibrary, AClientOnTheBusCallsTheMethods)
{
    ServedLiveUpdate served(QStringLiteral("restivo"));
    QDBusConnection &client = served.client;
    // The connection's unique name is enough to address the object; no service name has to be
    // claimed.
    const QString service = served.host.baseService();

    EXPECT_EQ(callOnBus(client, service, "SetDownloadPath", {QStringLiteral("/srv/updates")}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_EQ(callOnBus(client, service, "GetDownloadPath").arguments(), QVariantList{"/srv/updates"});
    callOnBus(client, service, "SetDisplayAtStartup", flag(0));
    EXPECT_EQ(callOnBus(client, service, "IsDisplayAtStartup").arguments(), flag(0));
    EXPECT_EQ(callOnBus(client, service, "IsUpdateable", {89, 5420}).arguments(), flag(1));
    EXPECT_EQ(callOnBus(client, service, "IsUpdateableStrEx", {89, "5.4.21", "3"}).arguments(), flag(0));

    // Dispatch ids follow the slots; names are compared without regard to case.
    for (int k = 0; k < kMethods.size(); ++k) {
        // For example "isupdateable" is entry 7 of the list and gives 0x60020007, so the order of
        // kMethods is part of what is tested.
        EXPECT_EQ(callOnBus(client, service, "GetIDsOfNames", {kMethods[k].toLower()}).arguments(),
                  QVariantList{0x60020000 + k})
            << kMethods[k].toStdString();
    }
    // Release belongs to the interface but is not offered by name; such a name gives -1 as an
    // ordinary reply, not a bus error.
    EXPECT_EQ(callOnBus(client, service, "GetIDsOfNames", {"Release"}).arguments(), QVariantList{-1});

    // The text "89" is not converted to a number: a wrong argument type is refused before the
    // method runs.
    EXPECT_EQ(callOnBus(client, service, "SetAppId", {QStringLiteral("89")}).errorName(),
              "org.freedesktop.DBus.Error.InvalidArgs");
    EXPECT_EQ(callOnBus(client, service, "Delete").errorName(), "org.freedesktop.DBus.Error.UnknownMethod");

    // A failed call would leave an empty text here, and each method would then be reported as
    // absent below.
    const QString xml = send(client, QDBusMessage::createMethodCall(service, QLatin1String(LiveUpdateBusPath),
                                                                     "org.freedesktop.DBus.Introspectable",
                                                                     "Introspect"))
                            .arguments()
                            .value(0)
                            .toString();
    for (const QString &method : kMethods)
        EXPECT_TRUE(xml.contains("<method name=\"" + method + "\">")) << method.toStdString();
}

// A host's DoUpdate whose download hangs on the server: once the user cancels, the call
// answers at once and the object goes on serving.
TEST_F(LiveUpdateLibrary, ACancelledDownloadAnswersTheHostsCallAtOnce)
{
    FtpServer hanging(0, QStringLiteral("CWD"));
    hanging.Configure();
    hanging.Put("products/dz/setup.bin", TestBytes(9000));
    QTemporaryDir folder;
    ServedLiveUpdate served(QStringLiteral("restivo-cancel"));
    QDBusConnection &client = served.client;
    const QString service = served.host.baseService();
    callOnBus(client, service, "SetAppId", {89});
    // 5420 is below the catalogue's 5.4.21, which makes product 89 an update to offer.
    callOnBus(client, service, "SetAppVersion", {5420});

    // The user picks the folder and Get Update, then cancels the download once the server
    // hangs.
    std::optional<std::chrono::steady_clock::time_point> cancelled;
    QTimer user;
    // Runs inside the event loops of the modal windows that DoUpdate opens, and tells them apart
    // by their children: a line edit named "folder" marks the choice of folder, a progress bar
    // named "total" the download.
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto *folderLine = modal->findChild<QLineEdit *>(QStringLiteral("folder"))) {
            folderLine->setText(folder.path());
            for (QPushButton *button : modal->findChildren<QPushButton *>()) {
                if (button->text() == "&Get Update")
                    button->click();
            }
        } else if (modal->findChild<QProgressBar *>(QStringLiteral("total")) && !cancelled && hanging.Stalled()) {
            // The time is taken before the click, so the measurement includes all the work of
            // cancelling. Once set, it also keeps a later tick from clicking again.
            cancelled = std::chrono::steady_clock::now();
            modal->findChild<QPushButton *>()->click();
        }
    });
    user.start(20);

    const QDBusMessage reply = callOnBus(client, service, "DoUpdate", {0, QString(), QVariant::fromValue(short(0)), 0});
    // Must hold before the next line reads the value; it is empty if the download never stalled
    // and nothing was cancelled.
    ASSERT_TRUE(cancelled.has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - *cancelled, std::chrono::seconds(1));
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    // The object still answers, and it has kept the folder the user chose even though the download
    // was cancelled.
    EXPECT_EQ(callOnBus(client, service, "GetDownloadPath").arguments(), QVariantList{folder.path()});
    // Neither the file nor a partial one stays behind.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(LiveUpdateLibrary, AHostWithoutWindowsOutlivesTheLiveUpdateWindows)
{
    ServedLiveUpdate served(QStringLiteral("restivo-windowless"));
    // The host's loop is the application's own, which by default ends when its last
    // window closes.
    ASSERT_TRUE(QGuiApplication::quitOnLastWindowClosed());

    // The first catalogue cannot be read: its message box is closed as its close box would.
    RegistryKey::create(RegistryHive::LocalMachine, kLiveUpdateKey)
        .setValue(QStringLiteral("CatalogueUrl"), server.Url(QStringLiteral("/liveupdate/missing.xml")));
    QStringList boxes;
    QTimer closer;
    // Closes message boxes only; the cast gives null for other modal windows and when there is
    // none.
    QObject::connect(&closer, &QTimer::timeout, [&boxes] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->close();
        }
    });
    closer.start(20);

    std::vector<short> answers;
    // A std::function, so that the body can call itself for the second question. It and the
    // answers are captured by reference and have to outlive exec() below.
    std::function<void()> ask = [&] {
        QDBusMessage message = QDBusMessage::createMethodCall(
            served.host.baseService(), QLatin1String(LiveUpdateBusPath), QLatin1String(LiveUpdateBusInterface),
            "IsUpdateable");
        message.setArguments({89, 5420});
        // Asynchronous, with a limit of 20 seconds: the application's loop must be free to serve
        // the question as well as receive its answer.
        auto *watcher = new QDBusPendingCallWatcher(served.client.asyncCall(message, 20000), qApp);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [&](QDBusPendingCallWatcher *call) {
            call->deleteLater();
            answers.push_back(call->reply().arguments().value(0).value<short>());
            // The first answer is 0 because its catalogue was missing. The second question, with a
            // readable address, shows both that the loop survived the closed box and that the
            // failure was not kept.
            if (answers.size() == 1) {
                RegistryKey::create(RegistryHive::LocalMachine, kLiveUpdateKey)
                    .setValue(QStringLiteral("CatalogueUrl"), server.Url(QStringLiteral("/liveupdate/update.xml")));
                ask();
            } else {
                // 7 is told apart from the 0 of a loop ended by its last window and from the -1 of
                // the time limit.
                QCoreApplication::exit(7);
            }
        });
    };
    QTimer::singleShot(0, ask);
    QTimer::singleShot(30000, [] { QCoreApplication::exit(-1); });
    // Ended by the last answer, not by a window that closed.
    EXPECT_EQ(QApplication::exec(), 7);
    EXPECT_EQ(answers, std::vector<short>({0, 1}));
    // Only the missing catalogue raised a box; the second question was answered without one.
    EXPECT_EQ(boxes.size(), 1);
}

} // namespace
