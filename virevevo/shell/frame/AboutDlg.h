#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

// "About Dovizero": the program's and the device database's versions and the maker's
// notice, its years running to the current one.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    // `year` is the current UTC year unless a caller fixes it.
    explicit CAboutDlg(QWidget *parent = nullptr, int year = 0);

    // Every "#YEAR#" of `text` replaced by `year`.
    static QString WithYear(QString text, int year);

    QString m_strDeviceDbVersion;
    QString m_strProgramVersion;
    QString m_strCopyright;
    QString m_strNotice;
};
