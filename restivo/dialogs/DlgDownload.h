#pragma once

#include "restivo/ProductInfo.h"
#include "restivo/core/DownloadProgress.h"
#include "restivo/core/FtpDownload.h"

#include <QDialog>

#include <atomic>
#include <thread>
#include <vector>

class IMessageService;
class QLabel;
class QProgressBar;
class QPushButton;

// The in-process download: starts the worker when its loop runs and shows its progress
// in two bars, the current file's and the total. The worker's questions and messages
// are shown on this window's thread while the worker waits. Cancel asks the worker to
// stop and closes once it has; after an error, or once every file was handled (the
// button then reads "Done"), one press closes the window.
class CDlgDownload : public QDialog, private IDownloadReports
{
    Q_OBJECT

public:
    CDlgDownload(std::vector<CProductInfo> *products, const QString &folder, IMessageService &messages,
                 QWidget *parent = nullptr);
    // Stops a worker still running and waits for it.
    ~CDlgDownload() override;

    FtpDownload &Download() { return m_download; }
    void reject() override;

private:
    void Start();
    void ShowProgress();
    void ShowFinished(const QStringList &missed);

    // On the worker's thread.
    void Progress() override;
    void Finished(const QStringList &missed) override;
    bool AskOverwrite(const QString &path) override;
    void ShowMessage(const QString &text) override;
    void CloseAfterCancel() override;

    IMessageService &m_messages;
    QString m_strFolder;
    QLabel *m_path;
    QProgressBar *m_fileBar;
    QProgressBar *m_totalBar;
    QLabel *m_status;
    QLabel *m_folderLine;
    QPushButton *m_button;

    SharedData m_progress;
    FtpDownload m_download;
    std::thread m_worker;
    std::atomic<bool> m_workerRunning{false};
    bool m_bFinished = false;
    bool m_bCancelRequested = false;
    // In bytes: the file bar's and the total bar's ends, where the current file began
    // on the total bar, and how far the total bar has come.
    qint64 m_nFileSize = 0;
    qint64 m_nTotal = 0;
    qint64 m_nBase = 0;
    qint64 m_nTotalDone = 0;
};
