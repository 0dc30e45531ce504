/*
 * Drives the update windows without a user. Each window that opens goes to the next handler in a
 * queue, which sets fields, clicks buttons and returns the dialog's result; folder choices and
 * message box answers are scripted likewise. A local catalogue server and a temporary registry
 * decide which products count as newer. A fake downloader writes the block it receives to a file,
 * so a test can follow a choice from a check box to the records handed over. Handlers must be
 * queued in the order the windows open, starting with the one for the catalogue download.
 */
#include "restivo/Archive.h"
#include "restivo/LiveUpdate.h"
#include "restivo/core/CatalogueReader.h"
#include "restivo/core/DownloaderHandOff.h"
#include "restivo/dialogs/DlgDetails.h"

#include "LiveUpdateFixtures.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Names the hive, as the catalogue has to, and ends in a backslash so that a product name can
// follow directly.
const QString kSoftware = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Talvorin Electronics Inc.\\");

// Dovizero and Drivers are newer than what is installed, Runtime and Fonts are not.
QByteArray catalogueXml()
{
    // One arg call fills every %1. Drivers is newer because SetUp stores no version for it,
    // Dovizero because 5.4.20 is installed. Dependencies lead from 89 to 12 and on to 13.
    return QStringLiteral(R"(<catalogue>
  <p Id="89" Version="5.4.21"><name>Dovizero</name><date>2026-11-02</date><size>12.5</size>
    <notes>Faster printing.</notes>
    <versionmodule registry="yes">%1Dovizero\Version</versionmodule>
    <dependency><d Id="12" Version="2.0"/></dependency></p>
  <p Id="12" Version="2.0"><name>Runtime</name><date>2026-01-05</date><size>3</size>
    <versionmodule registry="yes">%1Runtime\Version</versionmodule>
    <dependency><d Id="13" Version="1.0"/></dependency></p>
  <p Id="13" Version="1.0"><name>Drivers</name><versionmodule registry="yes">%1Drivers\Version</versionmodule></p>
  <p Id="14" Version="1.0"><name>Fonts</name><versionmodule registry="yes">%1Fonts\Version</versionmodule></p>
</catalogue>)")
        .arg(kSoftware)
        .toUtf8();
}

// The hive is passed separately, so this path starts below it. It must name the same key as
// kSoftware, or the catalogue's lookups would miss the value.
void installed(const QString &product, const QString &version)
{
    RegistryKey::create(RegistryHive::LocalMachine, "SOFTWARE\\Talvorin Electronics Inc.\\" + product)
        .setValue("Version", version);
}

// The text has to match exactly, including the ampersand of a shortcut, as in "&Get Update".
QPushButton *button(QDialog &dialog, const QString &text)
{
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

// The selection window and the details window both call their list "products", so this and lines()
// serve either.
QListWidget *products(QDialog &dialog)
{
    return dialog.findChild<QListWidget *>("products");
}

// Each line of the product list with its check mark.
using Lines = std::vector<std::pair<QString, bool>>;

Lines lines(QDialog &dialog)
{
    Lines shown;
    QListWidget *list = products(dialog);
    for (int row = 0; row < list->count(); ++row)
        shown.emplace_back(list->item(row)->text(), list->item(row)->checkState() == Qt::Checked);
    return shown;
}

// The records of a hand-off block, by Id.
std::vector<int> handedOver(const QByteArray &block, QString *folder)
{
    // Length, folder and count must be read in this order, and each extraction then moves on to
    // the next record.
    CArchive ar(block);
    std::int32_t length = 0, count = 0;
    ar >> length >> *folder >> count;
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        CProductInfo info;
        ar >> info;
        ids.push_back(info.GetId());
    }
    return ids;
}

// Runs the real event loop, for a window that ends by itself. Handlers that only click buttons
// return dialog.result() without it.
int runAsIs(QDialog &dialog)
{
    return dialog.exec();
}

class LiveUpdateDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.Put("liveupdate/update.xml", catalogueXml());
        SetCatalogueAddress(server.Url("/liveupdate/update.xml"));
        // Read anew for each hand-off: a test changes it between two DoUpdate calls and the second
        // one follows.
        RegistryKey::create(RegistryHive::LocalMachine, kLiveUpdateKey)
            .setValue("Downloader", QStringLiteral(RESTIVO_FAKE_DOWNLOADER));
        installed("Dovizero", "5.4.20");
        installed("Runtime", "2.0");
        installed("Fonts", "1.0");
        qputenv("FAKE_PELVARD_OUT", out.toUtf8());
        update.SetUserInterface(&ui);
        // The catalogue's "Connecting" window runs first.
        ui.handlers.push_back(runAsIs);
    }
    void TearDown() override { qunsetenv("FAKE_PELVARD_OUT"); }

    QByteArray block() const
    {
        QFile file(out);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Empty when no folder was stored, which a plain string could not tell from an empty value.
    // SetUp creates the key itself for the downloader's path.
    std::optional<QString> storedFolder() const
    {
        return RegistryKey::open(RegistryHive::LocalMachine, kLiveUpdateKey).stringValue("Download");
    }

    HandOffLock lock;
    TemporaryRegistry registry;
    CatalogueServer server;
    QTemporaryDir scratch;
    const QString out = scratch.filePath("block.bin");
    ScriptedLiveUpdateUi ui;
    // Declared after `ui`, whose address it is given, so it is destroyed first. 89 is Dovizero's
    // Id in the catalogue.
    CLiveUpdate update{89, 5420L, 0L};
};

} // namespace

TEST_F(LiveUpdateDialogs, AskUpdateKeepsTheStartupBoxHoweverItEnds)
{
    // Asking opens no "Connecting" window, so the handler queued by SetUp would be given the wrong
    // dialog.
    ui.handlers.clear();
    QString caption;
    ui.handlers.push_back([&caption](QDialog &dialog) {
        caption = dialog.windowTitle();
        dialog.findChild<QCheckBox *>("startup")->setChecked(false);
        // The click sets the dialog's result directly, so it can be read without exec.
        button(dialog, "Get it later")->click();
        return dialog.result();
    });
    EXPECT_EQ(update.AskUpdate(nullptr, QString()), 0);
    EXPECT_EQ(caption, "Talvorin Live Update");
    EXPECT_FALSE(update.IsDisplayAtStartup());

    // The close box counts as "Get it later"; a title becomes the caption.
    ui.handlers.push_back([&caption](QDialog &dialog) {
        caption = dialog.windowTitle();
        dialog.findChild<QCheckBox *>("startup")->setChecked(true);
        // Fires once exec runs its event loop, so the close reaches an open window and ends it as
        // a rejection, result 0.
        QTimer::singleShot(0, &dialog, &QDialog::close);
        return dialog.exec();
    });
    EXPECT_EQ(update.AskUpdate(nullptr, "Dovizero Update"), 0);
    EXPECT_EQ(caption, "Dovizero Update");
    EXPECT_TRUE(update.IsDisplayAtStartup());

    ui.handlers.push_back([](QDialog &dialog) {
        button(dialog, "Get it now...")->click();
        return dialog.result();
    });
    EXPECT_EQ(update.AskUpdate(nullptr, QString()), 1);
    EXPECT_EQ(server.Requests(), 0); // asking needs no catalogue
}

TEST_F(LiveUpdateDialogs, SelectionLinesMarksAndDetails)
{
    ui.handlers.push_back([this](QDialog &dialog) {
        EXPECT_EQ(lines(dialog), (Lines{{" Dovizero [Update Available]", true},
                                        {" Runtime", false},
                                        {" Drivers [Update Available]", true},
                                        {" Fonts", false}}));
        // "More..." without a selection opens nothing.
        const int runs = ui.modalRuns;
        button(dialog, "More...")->click();
        EXPECT_EQ(ui.modalRuns, runs);

        products(dialog)->setCurrentRow(0);
        EXPECT_EQ(dialog.findChild<QPlainTextEdit *>("details")->toPlainText(),
                  "Date:     2026-11-02\nVersion: 5.4.21\nSize:     12.50MB");

        button(dialog, "Select &All")->click();
        for (const auto &[text, ticked] : lines(dialog))
            EXPECT_TRUE(ticked) << text.toStdString();
        button(dialog, "Close")->click();
        return dialog.result();
    });
    // Closing gives 0 even with everything ticked, and no downloader runs, so its output file is
    // missing.
    EXPECT_EQ(update.DoUpdate(nullptr, QString(), true), 0);
    EXPECT_TRUE(block().isEmpty());
}

TEST_F(LiveUpdateDialogs, ADependencyUntickedInTheDetailsStaysOutOfTheHandOff)
{
    const QString target = scratch.filePath("Downloads");
    // The folder has to exist, or the question whether to create it would come up.
    ASSERT_TRUE(QDir().mkdir(target));
    ui.handlers.push_back([&](QDialog &dialog) {
        // Queued from inside the running handler, before "More..." is clicked, because that click
        // opens the details window at once and takes the next handler.
        ui.handlers.push_back([](QDialog &details) {
            EXPECT_EQ(details.windowTitle(), "More Details");
            EXPECT_EQ(details.findChild<QGroupBox *>("summary")->title(), "Dovizero 5.4.21 Notes");
            EXPECT_EQ(details.findChild<QGroupBox *>("dependencies")->title(), "Dovizero 5.4.21 Dependencies");
            EXPECT_EQ(details.findChild<QPlainTextEdit *>("notes")->toPlainText(), "Faster printing.");
            // Ticked here although Runtime is unticked in the main list: the dependency has a flag
            // of its own, apart from the product's entry.
            EXPECT_EQ(lines(details), (Lines{{" Runtime 2.0", true}}));
            products(details)->setCurrentRow(0);
            EXPECT_EQ(details.findChild<QPlainTextEdit *>("details")->toPlainText(),
                      "Date:     2026-01-05\nVersion: 2.0\nSize:       3.00MB");
            products(details)->item(0)->setCheckState(Qt::Unchecked);
            details.accept();
            return details.result();
        });
        products(dialog)->setCurrentRow(0);
        button(dialog, "More...")->click();
        dialog.findChild<QLineEdit *>("folder")->setText("  " + target);
        button(dialog, "&Get Update")->click();
        return dialog.result();
    });
    EXPECT_EQ(update.DoUpdate(nullptr, QString(), true), 1);
    QString folder;
    // Without 12 the way from 89 to 13 is closed as well, yet 13 is ticked in the main list and
    // comes in through its own entry. Left ticked, the dependency would have given 89, 12, 13.
    EXPECT_EQ(handedOver(block(), &folder), (std::vector<int>{89, 13}));
    EXPECT_EQ(folder, target);
    EXPECT_EQ(storedFolder().value_or(QString()), target);
}

TEST_F(LiveUpdateDialogs, TickingADependencySelectsEverythingBelowIt)
{
    pugi::xml_document document;
    const QByteArray xml = catalogueXml();
    ASSERT_TRUE(document.load_string(xml.constData()));
    std::vector<CProductInfo> catalogue = CatalogueReader(document.document_element()).GetProductInfo();
    // Runtime as Dovizero's dependency, not its own entry. The pointer leads into `catalogue`,
    // which must not be resized while it is used.
    CProductInfo *runtime = catalogue[0].GetDependency(0);
    runtime->SetUpdate(false);
    runtime->GetDependency(0)->SetUpdate(false);

    CDlgDetails details(&update, &catalogue, 0);
    // Only the direct dependency gets a line, so Drivers below Runtime has no box here and accept
    // must carry the tick down to it.
    EXPECT_EQ(lines(details), (Lines{{" Runtime 2.0", false}}));
    products(details)->item(0)->setCheckState(Qt::Checked);
    details.accept();
    EXPECT_TRUE(runtime->IsUpdate());
    EXPECT_TRUE(runtime->GetDependency(0)->IsUpdate());

    // Cancel changes nothing.
    CDlgDetails cancelled(&update, &catalogue, 0);
    products(cancelled)->item(0)->setCheckState(Qt::Unchecked);
    cancelled.reject();
    EXPECT_TRUE(runtime->IsUpdate());
}

TEST_F(LiveUpdateDialogs, TheDownloadFolderQuestions)
{
    // Captures by value: the inner handler runs later, when the arguments of this call are gone.
    const auto getUpdate = [](const QString &folder, bool startup) {
        return [folder, startup](QDialog &dialog) {
            dialog.findChild<QLineEdit *>("folder")->setText(folder);
            dialog.findChild<QCheckBox *>("startup")->setChecked(startup);
            button(dialog, "&Get Update")->click();
            return dialog.result();
        };
    };

    // An empty folder and the browser cancelled: 0, the start-up box kept.
    ui.handlers.push_back(getUpdate("", false));
    // No folder is queued, which the script treats as a cancelled browser.
    EXPECT_EQ(update.DoUpdate(nullptr, QString(), true), 0);
    EXPECT_FALSE(update.IsDisplayAtStartup());
    EXPECT_EQ(ui.folderTitles, std::vector<QString>{"Select a folder to download the updated Talvorin products..."});

    // A missing folder, not to be created: 0 and nothing stored.
    const QString missing = scratch.filePath("New Downloads");
    ui.handlers.push_back(getUpdate(missing, true));
    ui.messages.answers.push_back(IDNO);
    EXPECT_EQ(update.DoUpdate(nullptr, QString(), true), 0);
    ASSERT_EQ(ui.messages.shown.size(), 1u);
    EXPECT_EQ(ui.messages.shown[0].text, missing + " does not exist.  Would you like to create it?");
    EXPECT_FALSE(storedFolder().has_value());
    EXPECT_FALSE(QFileInfo::exists(missing));

    // Yes: made, stored, handed over.
    ui.handlers.push_back(getUpdate(missing, true));
    // No answer is queued this time, and the question counts as answered with yes.
    EXPECT_EQ(update.DoUpdate(nullptr, QString(), true), 1);
    EXPECT_TRUE(QFileInfo(missing).isDir());
    EXPECT_EQ(storedFolder().value_or(QString()), missing);

    // A folder the browser chose.
    ui.handlers.push_back(getUpdate("", true));
    ui.folders.push_back(scratch.path());
    EXPECT_EQ(update.DoUpdate(nullptr, QString(), true), 1);
    EXPECT_EQ(storedFolder().value_or(QString()), scratch.path());
    // Four DoUpdate calls made one download: the catalogue is kept after the first, so the single
    // "Connecting" handler from SetUp is enough.
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(LiveUpdateDialogs, WhenTheDownloaderCannotStart)
{
    RegistryKey::create(RegistryHive::LocalMachine, kLiveUpdateKey)
        .setValue("Downloader", scratch.filePath("pelvard"));
    QString caption;
    const auto getUpdate = [&](QDialog &dialog) {
        caption = dialog.windowTitle();
        dialog.findChild<QLineEdit *>("folder")->setText(scratch.path());
        button(dialog, "&Get Update")->click();
        return dialog.result();
    };
    ui.handlers.push_back(getUpdate);
    EXPECT_EQ(update.DoUpdate(nullptr, "Talvorin products", true), 0);
    EXPECT_EQ(caption, "Talvorin products");
    // The chosen folder exists, so no question about creating it is counted here; the one message
    // is the error.
    ASSERT_EQ(ui.messages.shown.size(), 1u);
    EXPECT_TRUE(ui.messages.shown[0].text.startsWith("The Talvorin downloader could not be started."));
    EXPECT_EQ(ui.messages.shown[0].icon, MessageIcon::Error);

    // Another user's hand-off holds the shared block's name.
    RegistryKey::create(RegistryHive::LocalMachine, kLiveUpdateKey)
        .setValue("Downloader", QStringLiteral(RESTIVO_FAKE_DOWNLOADER));
    const int held = shm_open(DownloaderHandOff::kMappingName, O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(held, 0);
    ui.handlers.push_back(getUpdate);
    EXPECT_EQ(update.DoUpdate(nullptr, QString(), true), 0);
    // Removed before the assertions below, since a failing ASSERT leaves the test at once and the
    // name would stay behind.
    close(held);
    shm_unlink(DownloaderHandOff::kMappingName);
    ASSERT_EQ(ui.messages.shown.size(), 2u);
    EXPECT_TRUE(ui.messages.shown[1].text.contains(QLatin1String(DownloaderHandOff::kMappingName)))
        << ui.messages.shown[1].text.toStdString();
    EXPECT_EQ(ui.messages.shown[1].icon, MessageIcon::Error);
}

TEST_F(LiveUpdateDialogs, NothingNewerHandsOverAnEmptySelection)
{
    installed("Dovizero", "5.4.21");
    installed("Drivers", "1.0");
    ui.handlers.push_back([this](QDialog &dialog) {
        EXPECT_EQ(lines(dialog), (Lines{{" Dovizero", false}, {" Runtime", false}, {" Drivers", false}, {" Fonts", false}}));
        dialog.findChild<QLineEdit *>("folder")->setText(scratch.path());
        button(dialog, "&Get Update")->click();
        return dialog.result();
    });
    // An empty selection is no error: the downloader still runs and gets the folder with a count
    // of 0.
    EXPECT_EQ(update.DoUpdate(nullptr, QString(), true), 1);
    QString folder;
    EXPECT_TRUE(handedOver(block(), &folder).empty());
    EXPECT_EQ(folder, scratch.path());
}
