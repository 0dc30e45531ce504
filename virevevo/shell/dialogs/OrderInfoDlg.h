#pragma once

#include "virevevo/document/order/OrderInfoDialog.h"
#include "virevevo/records/PanelInfo.h"

#include <QDialog>

#include <vector>

class CVirevevoDoc;
class IDialogRunner;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// "Order Information": who orders the layout and for which project, with the model id
// and the parts the quantity orders. The text fields keep their length limits while
// they are typed; OK insists on the required fields.
class COrderInfoDlg : public QDialog
{
    Q_OBJECT

public:
    COrderInfoDlg(CVirevevoDoc &doc, IDialogRunner &runner, QWidget *parent = nullptr);

    // Shows the order and the model id; the focus goes where the entry is to start.
    void SetOrder(const SOrderInfo &order, const QString &modelId);
    // The entered dealer, order and project values (not the date).
    void GetOrder(SOrderInfo &order) const;

    void accept() override;

    // The most characters the order's comments keep.
    static constexpr int MaxComments = 250;

private:
    void OnChangeQuantity();
    void FillPartsOrdered(int quantity);
    void OnMore();
    // False, after telling the user, when a required entry is missing.
    bool CheckRequired(const SOrderInfo &order, int quantity);

    // One text field of the order and its edit.
    struct Field
    {
        QString SOrderInfo::*value;
        QWidget *edit;
    };
    QString Text(const Field &field) const;
    void SetText(const Field &field, const QString &text);
    QWidget *EditOf(QString SOrderInfo::*value) const;

    CVirevevoDoc &m_doc;
    IDialogRunner &m_runner;
    std::vector<Field> m_fields;
    QLineEdit *m_editQuantity = nullptr;
    QPlainTextEdit *m_editComments = nullptr;
    QLabel *m_labelModelId = nullptr;
    QListWidget *m_listParts = nullptr;
    QPushButton *m_buttonMore = nullptr;
};

// The order prompt of the document: runs the dialog on a copy of the order.
class COrderInfoPrompt : public IOrderInfoDialog
{
public:
    COrderInfoPrompt(CVirevevoDoc &doc, IDialogRunner &runner, QWidget *parent = nullptr)
        : m_doc(doc), m_runner(runner), m_parent(parent)
    {
    }
    bool exec(SOrderInfo &order, const QString &modelId) override;

private:
    CVirevevoDoc &m_doc;
    IDialogRunner &m_runner;
    QWidget *m_parent;
};

// Cuts an edit's text to `maximum` characters, leaving the caret at its end.
void LimitEditText(QPlainTextEdit *edit, int maximum);
