#pragma once

#include "restivo/ProductInfo.h"

#include <QDialog>

#include <vector>

class CLiveUpdate;
class CProductCheckList;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

// The catalogue's products with check marks, the selected one's details, the download
// folder and the start-up check box. "&Get Update" sets each record's Update flag from
// its mark; the check box is kept however the dialog ends.
class CDlgSelect : public QDialog
{
    Q_OBJECT

public:
    CDlgSelect(CLiveUpdate *update, std::vector<CProductInfo> *catalogue, QWidget *parent = nullptr);

    void SetDisplayAtStartup(bool display);
    bool IsDisplayAtStartup() const { return m_bStartup; }
    void SetFolder(const QString &folder);
    QString GetFolder() const { return m_strFolder; }

    void done(int result) override;

private:
    void ShowDetails();
    void SelectAll();
    void ShowMore();
    void Browse();
    void GetUpdate();

    CLiveUpdate *m_pUpdate;
    std::vector<CProductInfo> *m_pCatalogue;
    CProductCheckList *m_list;
    QPlainTextEdit *m_details;
    QLineEdit *m_folder;
    QCheckBox *m_startup;
    QString m_strFolder;
    bool m_bStartup = true;
};
