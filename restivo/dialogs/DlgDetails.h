#pragma once

#include "restivo/ProductInfo.h"

#include <QDialog>

#include <vector>

class CLiveUpdate;
class CProductCheckList;
class QPlainTextEdit;

// One product's notes and its dependencies with check marks. OK selects each ticked
// dependency with everything below it and deselects each unticked one alone; Cancel
// changes nothing.
class CDlgDetails : public QDialog
{
    Q_OBJECT

public:
    CDlgDetails(CLiveUpdate *update, std::vector<CProductInfo> *catalogue, int index, QWidget *parent = nullptr);

    void accept() override;

private:
    void ShowDetails();

    CLiveUpdate *m_pUpdate;
    CProductInfo *m_pInfo;
    CProductCheckList *m_list;
    QPlainTextEdit *m_details;
};
