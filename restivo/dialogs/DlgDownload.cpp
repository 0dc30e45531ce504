/*
 * Runs a download on a worker thread and shows its course in a window. Start launches the worker,
 * which calls back through the private report methods; these post to the window's thread, where
 * ShowProgress and ShowFinished touch the widgets. The reports other than CloseAfterCancel hold
 * the worker until the window has handled them, so the window's thread must not simply join a
 * running worker. Cancelling takes two steps: reject asks the worker to stop, and a later call
 * closes the window.
 */
#include "restivo/dialogs/DlgDownload.h"

#include "platform/MessageService.h"
#include "restivo/core/LiveUpdateSettings.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <limits>

namespace {

constexpr qint64 kBarLimit = std::numeric_limits<int>::max();

// A progress bar counts in int: larger byte counts are scaled to it.
int barValue(qint64 bytes, qint64 end)
{
    if (end <= kBarLimit)
        return static_cast<int>(qBound<qint64>(0, bytes, end));
    // With end at 4294967294, twice the limit, 2147483647 bytes give 1073741823, half the bar.
    // Working in double avoids the overflow that an integer product could meet.
    return static_cast<int>(double(qBound<qint64>(0, bytes, end)) / double(end) * double(kBarLimit));
}

void setBar(QProgressBar *bar, qint64 bytes, qint64 end)
{
    bar->setValue(barValue(bytes, end));
}

void setBarEnd(QProgressBar *bar, qint64 end)
{
    // The end is scaled by the same function as the values, so setBar must be given the same end
    // as setBarEnd for the two to match.
    bar->setRange(0, barValue(end, end));
}

QProgressBar *addBar(QGroupBox *frame)
{
    auto *bar = new QProgressBar(frame);
    bar->setTextVisible(false);
    // An empty range shows a busy bar until the first report brings a size.
    bar->setRange(0, 0);
    (new QVBoxLayout(frame))->addWidget(bar);
    return bar;
}

} // namespace

// The class declares m_progress before m_download, so it is already built when the download
// receives it.
CDlgDownload::CDlgDownload(std::vector<CProductInfo> *products, const QString &folder, IMessageService &messages,
                           QWidget *parent)
    : QDialog(parent), m_messages(messages), m_strFolder(folder), m_path(new QLabel(this)),
      m_status(new QLabel(this)), m_folderLine(new QLabel(this)),
      m_download(ReadFtpAccount(), *products, folder, m_progress, *this)
{
    setWindowTitle(kLiveUpdateCaption);
    setMinimumWidth(480);
    auto *layout = new QVBoxLayout(this);
    m_path->setObjectName(QStringLiteral("path"));
    m_path->setWordWrap(true);
    layout->addWidget(m_path);

    auto *fileFrame = new QGroupBox(this);
    m_fileBar = addBar(fileFrame);
    m_fileBar->setObjectName(QStringLiteral("file"));
    layout->addWidget(fileFrame);
    auto *totalFrame = new QGroupBox(QStringLiteral("Total"), this);
    m_totalBar = addBar(totalFrame);
    m_totalBar->setObjectName(QStringLiteral("total"));
    layout->addWidget(totalFrame);

    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    m_folderLine->setObjectName(QStringLiteral("folder"));
    m_folderLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_folderLine);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_button = buttons->button(QDialogButtonBox::Cancel);
    m_button->setText(QStringLiteral("Cancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgDownload::reject);

    // The worker starts once the window's own loop runs, so that every report finds it.
    QTimer::singleShot(0, this, &CDlgDownload::Start);
}

CDlgDownload::~CDlgDownload()
{
    m_download.Cancel();
    // A report that still waits for this window is dropped, which lets the worker go on
    // to its end.
    while (m_workerRunning.load()) {
        // A worker inside a blocking report would wait for this thread while this thread waits for
        // it. Removing the posted call releases it; the loop repeats because the worker may post
        // another before it sees the cancel.
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (m_worker.joinable())
        m_worker.join();
}

void CDlgDownload::Start()
{
    m_progress.Initialise();
    // Set before the thread exists: set afterwards, it could overwrite the false of a worker that
    // ended at once and leave the destructor looping.
    m_workerRunning = true;
    m_worker = std::thread([this] {
        m_download.Run();
        m_workerRunning = false;
        // A cancel that came while the worker was ending on its own is answered here.
        QMetaObject::invokeMethod(
            this, [this] { if (m_bCancelRequested && isVisible()) QDialog::reject(); }, Qt::QueuedConnection);
    });
}

void CDlgDownload::reject()
{
    // A second call, from CloseAfterCancel or another press, finds m_bFinished set and closes.
    if (m_bFinished || !m_workerRunning.load()) {
        QDialog::reject();
        return;
    }
    // The worker closes the window at its next test.
    m_bFinished = true;
    m_bCancelRequested = true;
    m_download.Cancel();
}

void CDlgDownload::ShowProgress()
{
    const SharedData::State state = m_progress.Get();
    if (m_progress.TakeFirst()) {
        m_nTotal = state.total;
        setBarEnd(m_totalBar, m_nTotal);
        m_nBase = 0;
        m_nTotalDone = 0;
    }
    if (state.newFile) {
        m_nBase = m_nTotalDone;
        m_nFileSize = state.fileSize;
        setBarEnd(m_fileBar, m_nFileSize);
    }
    m_path->setText(state.path);
    m_status->setText(QStringLiteral("Downloading %1 of %2 file(s)...").arg(state.index).arg(state.count));
    setBar(m_fileBar, state.done, m_nFileSize);
    // With files of 100 and 50 bytes, the second starts at base 100, and 20 bytes of it give 120.
    // The maximum keeps the total bar from going back if done falls.
    m_nTotalDone = std::max(m_nBase + state.done, m_nTotalDone);
    setBar(m_totalBar, m_nTotalDone, m_nTotal);
}

void CDlgDownload::ShowFinished(const QStringList &missed)
{
    m_path->setText(QStringLiteral("Close the Talvorin product(s) to upgrade and run the respective downloaded "
                                   "install executable(s)."));
    // A bar without a range shows as busy: the finished bars are full ones.
    for (QProgressBar *bar : {m_fileBar, m_totalBar}) {
        if (bar->maximum() == 0)
            bar->setRange(0, 1);
        bar->setValue(bar->maximum());
    }
    if (missed.isEmpty())
        m_status->setText(QStringLiteral("Successfully downloaded to:"));
    else
        m_status->setText(QStringLiteral("Not downloaded: %1. The others are in:").arg(missed.join(QStringLiteral(", "))));
    m_folderLine->setText(m_strFolder);
    m_button->setText(QStringLiteral("Done"));
    m_bFinished = true;
}

void CDlgDownload::Progress()
{
    QMetaObject::invokeMethod(this, [this] { ShowProgress(); }, Qt::BlockingQueuedConnection);
}

void CDlgDownload::Finished(const QStringList &missed)
{
    QMetaObject::invokeMethod(this, [this, missed] { ShowFinished(missed); }, Qt::BlockingQueuedConnection);
}

bool CDlgDownload::AskOverwrite(const QString &path)
{
    // Stays false when the destructor drops the question, so an unanswered file counts as not to
    // be overwritten.
    bool overwrite = false;
    QMetaObject::invokeMethod(
        this,
        [&] {
            overwrite = m_messages.show(QStringLiteral("Do you want to overwrite the file %1?").arg(path),
                                        kLiveUpdateCaption, MessageIcon::Question, MessageButtons::YesNo)
                        == IDYES;
        },
        Qt::BlockingQueuedConnection);
    return overwrite;
}

void CDlgDownload::ShowMessage(const QString &text)
{
    QMetaObject::invokeMethod(
        this, [&] { m_messages.show(text, kLiveUpdateCaption, MessageIcon::Error, MessageButtons::Ok); },
        Qt::BlockingQueuedConnection);
}

void CDlgDownload::CloseAfterCancel()
{
    // Queued without waiting, so that the worker can end while the window closes.
    QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
}
