/*
 * Runs the modal form in which the user enters the order data of a layout. The prompt at the end
 * fills a dialog from the caller's order, runs it, and copies the entries back only after it was
 * accepted. A table that pairs text members of the order with their edits drives both loading and
 * reading, so the two directions stay in step; the quantity is a number and is handled apart.
 * Changing the quantity can rebuild the parts list from the current panel. OK checks the entries
 * and keeps the dialog open until they pass.
 */
#include "virevevo/shell/dialogs/OrderInfoDlg.h"

#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/dialogs/DialogRunner.h"
#include "virevevo/shell/dialogs/MoreOrderInfo.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// These limits count UTF-16 code units, as QString::size() does, so a character outside the basic
// plane uses up two.
constexpr int NameLength = 150;
constexpr int NumberLength = 50;
constexpr int TextLength = 65535;

// Only the plain space counts as blank: a text holding just a tab or a line break is not blank.
// The argument is a copy because remove() changes it in place.
bool isBlank(QString text)
{
    return text.remove(QLatin1Char(' ')).isEmpty();
}

// The number the text starts with, as the platform's atoi reads it; 0 when none.
int leadingNumber(const QString &text)
{
    const QString t = text.trimmed();
    // A sign is stepped over so that the digit scan starts behind it. "12 pcs" ends at 2 and gives
    // 12, "-3x" also ends at 2 and gives -3, and "abc" ends at 0.
    qsizetype end = t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')) ? 1 : 0;
    while (end < t.size() && t.at(end).isDigit())
        ++end;
    // An empty text, a lone sign and a number too large for int all fail to convert, and toInt()
    // then returns 0.
    return t.left(end).toInt();
}

// The parent owns the edit. The maximum length is enforced by QLineEdit itself, for typed and for
// set text, so no handler is needed as in textEdit().
QLineEdit *lineEdit(QWidget *parent, const char *name, int limit)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(limit);
    return edit;
}

QPlainTextEdit *textEdit(QWidget *parent, const char *name, int limit, int lines)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setObjectName(QLatin1String(name));
    // Tab moves on to the next field, as in the line edits, instead of entering a tab character.
    edit->setTabChangesFocus(true);
    // With a line spacing of 16 pixels, three lines give 16 * 3 + 12 = 60 pixels.
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * lines + 12);
    // QPlainTextEdit has no maximum length, so the limit is applied after each change. The edit is
    // also the connection's context object, so the captured pointer is not used once the edit is
    // gone.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, limit] { LimitEditText(edit, limit); });
    return edit;
}

} // namespace

// setPlainText() emits textChanged, so a cut made from the handler in textEdit() enters this
// function again. The text then fits, and the early return ends the recursion.
void LimitEditText(QPlainTextEdit *edit, int maximum)
{
    const QString text = edit->toPlainText();
    if (text.size() <= maximum)
        return;
    edit->setPlainText(text.left(maximum));
    // Replacing the whole text resets the caret to the start; without this move, further typing
    // would land in front of the text.
    edit->moveCursor(QTextCursor::End);
}

// The widgets are parented to the dialog or to one of its groups, so Qt deletes them and the raw
// pointers need no cleanup. The fields stay empty until SetOrder() is called.
COrderInfoDlg::COrderInfoDlg(CVirevevoDoc &doc, IDialogRunner &runner, QWidget *parent)
    : QDialog(parent)
    , m_doc(doc)
    , m_runner(runner)
{
    setWindowTitle(QStringLiteral("Order Information"));

    auto *dealer = new QGroupBox(QStringLiteral("Dealer Information"), this);
    auto *dealerForm = new QFormLayout(dealer);
    QLineEdit *name = lineEdit(dealer, "dealerName", NameLength);
    QLineEdit *address1 = lineEdit(dealer, "address1", NameLength);
    QLineEdit *address2 = lineEdit(dealer, "address2", NameLength);
    QLineEdit *address3 = lineEdit(dealer, "address3", NameLength);
    dealerForm->addRow(QStringLiteral("* Billable Dealer Name:"), name);
    dealerForm->addRow(QStringLiteral("* Dealer Address:"), address1);
    dealerForm->addRow(QString(), address2);
    dealerForm->addRow(QString(), address3);

    auto *order = new QGroupBox(QStringLiteral("Order Information"), this);
    auto *orderForm = new QFormLayout(order);
    m_labelModelId = new QLabel(order);
    m_labelModelId->setObjectName(QStringLiteral("modelId"));
    QLineEdit *makerOrder = lineEdit(order, "makerOrder", NumberLength);
    // This edit has no validator, so it can hold any text: OnChangeQuantity() reads it leniently,
    // and accept() turns down what is not an integer.
    m_editQuantity = new QLineEdit(order);
    m_editQuantity->setObjectName(QStringLiteral("quantity"));
    m_listParts = new QListWidget(order);
    m_listParts->setObjectName(QStringLiteral("parts"));
    m_listParts->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listParts->setFixedHeight(m_listParts->fontMetrics().lineSpacing() * 4 + 8);
    QLineEdit *dealerOrder = lineEdit(order, "dealerOrder", NumberLength);
    auto *note = new QLabel(QStringLiteral("***NOTE*** that if the order has not been previously sent to Talvorin, then "
                                           "this layout will be used as your purchase order. Please refer to the "
                                           "Talvorin price list for correct charges."),
                            order);
    note->setWordWrap(true);
    // Far more than MaxComments can be typed here; the lower limit is applied only on OK, in
    // accept().
    QPlainTextEdit *comments = textEdit(order, "comments", TextLength, 3);
    m_editComments = comments;
    orderForm->addRow(QStringLiteral("Model ID:"), m_labelModelId);
    orderForm->addRow(QStringLiteral("Talvorin Order (QXR) #:"), makerOrder);
    orderForm->addRow(QStringLiteral("* Layout Quantity:"), m_editQuantity);
    orderForm->addRow(QStringLiteral("Parts Ordered:"), m_listParts);
    orderForm->addRow(QStringLiteral("* Dealer Order  (PO) #:"), dealerOrder);
    orderForm->addRow(note);
    orderForm->addRow(QStringLiteral("Comments:"), comments);

    auto *project = new QGroupBox(QStringLiteral("Shipping Label Info (Optional)"), this);
    auto *projectForm = new QFormLayout(project);
    QLineEdit *projectName = lineEdit(project, "projectName", NameLength);
    QLineEdit *projectLocation = lineEdit(project, "projectLocation", NameLength);
    QPlainTextEdit *projectDescription = textEdit(project, "projectDescription", TextLength, 2);
    projectForm->addRow(QStringLiteral("Project Name:"), projectName);
    projectForm->addRow(QStringLiteral("Project Location:"), projectLocation);
    projectForm->addRow(QStringLiteral("Project Description:"), projectDescription);

    // SetOrder(), GetOrder() and EditOf() all walk this table, so a further text member needs only
    // an edit and a row here. Each edit must be a QLineEdit or a QPlainTextEdit, because Text()
    // and SetText() treat whatever is not the first as the second.
    m_fields = {
        {&SOrderInfo::DealerName, name},
        {&SOrderInfo::DealerAddressLine1, address1},
        {&SOrderInfo::DealerAddressLine2, address2},
        {&SOrderInfo::DealerAddressLine3, address3},
        {&SOrderInfo::TalvorinOrderNumber, makerOrder},
        {&SOrderInfo::DealerOrderNumber, dealerOrder},
        {&SOrderInfo::OrderDescription, comments},
        {&SOrderInfo::ProjectName, projectName},
        {&SOrderInfo::ProjectLocation, projectLocation},
        {&SOrderInfo::ProjectDescription, projectDescription},
    };

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The action role neither accepts nor rejects the dialog, so it stays open behind the report.
    m_buttonMore = buttons->addButton(QStringLiteral("More..."), QDialogButtonBox::ActionRole);
    m_buttonMore->setObjectName(QStringLiteral("more"));
    connect(buttons, &QDialogButtonBox::accepted, this, &COrderInfoDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COrderInfoDlg::reject);
    connect(m_buttonMore, &QPushButton::clicked, this, &COrderInfoDlg::OnMore);
    connect(m_editQuantity, &QLineEdit::textChanged, this, &COrderInfoDlg::OnChangeQuantity);

    auto *main = new QVBoxLayout(this);
    main->addWidget(dealer);
    main->addWidget(order);
    main->addWidget(project);
    main->addWidget(new QLabel(QStringLiteral("(* Indicates a required field)"), this));
    main->addWidget(buttons);
    setMinimumWidth(460);

    // The cap colour report is the coloured-cap keypad's.
    const SPanelInfo &info = m_doc.m_PanelInfo;
    // Decided once, from the panel record as it stands when the dialog is built.
    m_buttonMore->setEnabled(ModelTests::IsColouredCapKeypad(info));
}

QString COrderInfoDlg::Text(const Field &field) const
{
    if (const auto *line = qobject_cast<const QLineEdit *>(field.edit))
        return line->text();
    return static_cast<const QPlainTextEdit *>(field.edit)->toPlainText();
}

// Loading obeys the same limits as typing: a line edit cuts the text itself, and setPlainText()
// sets off the handler that calls LimitEditText(). A longer stored value is therefore shortened in
// the order once the dialog is accepted.
void COrderInfoDlg::SetText(const Field &field, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(field.edit))
        line->setText(text);
    else
        static_cast<QPlainTextEdit *>(field.edit)->setPlainText(text);
}

// Null when no row holds the member. SetOrder() uses the result unchecked because both members it
// asks for are in the table.
QWidget *COrderInfoDlg::EditOf(QString SOrderInfo::*value) const
{
    for (const Field &field : m_fields) {
        if (field.value == value)
            return field.edit;
    }
    return nullptr;
}

void COrderInfoDlg::SetOrder(const SOrderInfo &order, const QString &modelId)
{
    for (const Field &field : m_fields)
        SetText(field, order.*field.value);
    m_labelModelId->setText(modelId);
    m_editQuantity->setText(QString::number(order.Quantity));
    // setText() signals only a text that differs from the present one, so this call also refreshes
    // the parts when the same quantity is set again.
    OnChangeQuantity();

    // The first empty entry wins, the name before the address; with both filled, the entry starts
    // at the quantity.
    QWidget *start = m_editQuantity;
    if (order.DealerName.isEmpty())
        start = EditOf(&SOrderInfo::DealerName);
    else if (order.DealerAddressLine1.isEmpty())
        start = EditOf(&SOrderInfo::DealerAddressLine1);
    start->setFocus();
}

// Members outside the table, other than the quantity, keep the value the caller passed in. A
// quantity that does not convert becomes 0, which accept() rules out before the dialog can close
// with OK.
void COrderInfoDlg::GetOrder(SOrderInfo &order) const
{
    for (const Field &field : m_fields)
        order.*field.value = Text(field);
    order.Quantity = m_editQuantity->text().trimmed().toInt();
}

void COrderInfoDlg::OnChangeQuantity()
{
    // Half-typed text arrives here on the way to a number; an emptied edit reads as 0 and still
    // refreshes the list.
    const int quantity = leadingNumber(m_editQuantity->text());
    CPanelVirevevo *panel = m_doc.CurrentPanel();
    // In the cases refused here the list keeps its former lines. The panel pointer is tested
    // before it is used, and FillPartsOrdered() relies on that test.
    if (quantity >= 0 && panel && m_doc.m_strPanelKind != QLatin1String("PRINTABLE") && !panel->IsPrintableModel())
        FillPartsOrdered(quantity);
}

void COrderInfoDlg::FillPartsOrdered(int quantity)
{
    m_listParts->clear();
    // The parts arrive as one text. Splitting at the line feed and dropping carriage returns copes
    // with both line endings, so "A\r\nB\r\n" gives the items A and B, and the empty piece after
    // the last break is left out.
    const QStringList lines = m_doc.CurrentPanel()->BuildLayoutParts(quantity).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString shown = QString(line).remove(QLatin1Char('\r'));
        if (!shown.isEmpty())
            m_listParts->addItem(shown);
    }
}

void COrderInfoDlg::OnMore()
{
    if (!m_doc.CurrentPanel())
        return;
    // The report lives on the stack, so the runner has to be finished with it when run() returns.
    CMoreOrderInfo report(*m_doc.CurrentPanel(), this);
    m_runner.run(report);
}

bool COrderInfoDlg::CheckRequired(const SOrderInfo &order, int quantity)
{
    const MessageSink messages = m_doc.Messages();
    const std::pair<const QString *, const char *> required[] = {
        {&order.DealerName, "Please enter a 'Dealer Name'."},
        {&order.DealerAddressLine1, "Please enter a 'Dealer Address'."},
        {&order.DealerOrderNumber, "Please enter a 'Dealer Order Number'."},
    };
    // The first blank entry ends the check, so the user gets one message at a time, in the order
    // of the array.
    for (const auto &[text, message] : required) {
        if (isBlank(*text)) {
            WarningMessageBox(messages, QLatin1String(message), false);
            return false;
        }
    }
    // accept() has already refused text that is not an integer, so what fails here is zero or a
    // negative number.
    if (quantity <= 0) {
        WarningMessageBox(messages, QStringLiteral("Please enter a valid entry for 'Quantity'."), true);
        return false;
    }
    return true;
}

void COrderInfoDlg::accept()
{
    // The whole text has to convert: " 5 " passes after trimming, while "5 pcs" is refused even
    // though the parts list reads it as 5.
    bool whole = false;
    const int quantity = m_editQuantity->text().trimmed().toInt(&whole);
    if (!whole) {
        ShowPlainMessageBox(m_doc.Messages(), QStringLiteral("Please enter an integer."), MessageIcon::Warning,
                            MessageButtons::Ok);
        m_editQuantity->setFocus();
        return;
    }
    // The checks work on a local order; the caller's own is written only after the dialog has
    // closed.
    SOrderInfo order;
    GetOrder(order);
    if (!CheckRequired(order, quantity))
        return;
    // 250 characters pass without a word; 251 bring the warning and are cut, and the dialog still
    // closes.
    if (order.OrderDescription.size() > MaxComments) {
        WarningMessageBox(m_doc.Messages(),
                          QStringLiteral("The order information's comments must be less than %1 characters. The "
                                         "first  %1  characters will be saved.")
                              .arg(MaxComments),
                          true);
        // The cut text has to go back into the edit, because COrderInfoPrompt::exec() reads the
        // edits again after the dialog closes.
        m_editComments->setPlainText(order.OrderDescription.left(MaxComments));
    }
    QDialog::accept();
}

// The dialog object outlives its run, so its edits can still be read after closing. On any result
// but Accepted the caller's order is left untouched.
bool COrderInfoPrompt::exec(SOrderInfo &order, const QString &modelId)
{
    COrderInfoDlg dialog(m_doc, m_runner, m_parent);
    dialog.SetOrder(order, modelId);
    if (m_runner.run(dialog) != QDialog::Accepted)
        return false;
    dialog.GetOrder(order);
    return true;
}
