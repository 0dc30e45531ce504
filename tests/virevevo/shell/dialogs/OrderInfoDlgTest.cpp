/*
 * Tests the order dialog: which entries OK insists on and how it reports them, length limits, the
 * parts list, the starting focus, the cap colour report and the prompt that hands the order to the
 * document. Most tests fill the dialog with SetOrder, change fields found by object name, call
 * accept directly and then look at the result and the recorded messages. The dialog's model is
 * partly chosen by the document's PanelName and ModelId, so these are set before the dialog is
 * opened.
 */
#include "DialogFixture.h"

#include "virevevo/document/DocumentHost.h"
#include "virevevo/shell/dialogs/MoreOrderInfo.h"
#include "virevevo/shell/dialogs/OrderInfoDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Makes a document count as embedded; events are accepted without being looked at.
class EmbeddingHost : public IDocumentHost
{
public:
    bool isEmbedded() const override { return true; }
    bool fireEvent(PanelEvent, const SVirevevoEventInfo &) override { return true; }
};

class OrderInfoDlgTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        makePanel(3);
        doc.m_PanelInfo.ModelId = QStringLiteral("KP-3");
        for (int i = 1; i <= 3; ++i) {
            area(i).IsButton = 1;
            area(i).IsVisible = 1;
        }
    }

    // Replaces the dialog of an earlier call, so references and child pointers taken from that one
    // are no longer valid. The window is made active because focus and typed keys depend on it.
    COrderInfoDlg &open(const SOrderInfo &order)
    {
        dialog = std::make_unique<COrderInfoDlg>(doc, runner, nullptr);
        dialog->SetOrder(order, doc.m_PanelInfo.ModelId);
        showActive(*dialog);
        return *dialog;
    }

    // Looks in the dialog opened last, so open must come first.
    QLineEdit *edit(const char *name) { return child<QLineEdit>(*dialog, name); }
    QStringList parts()
    {
        QStringList lines;
        auto *list = child<QListWidget>(*dialog, "parts");
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }

    ScriptedDialogRunner runner;
    std::unique_ptr<COrderInfoDlg> dialog;
};

struct RequiredCase
{
    const char *name;
    std::function<void(SOrderInfo &)> change;
    // Typed into the field as text after the dialog is filled, so that a case can enter something
    // that is no integer, such as 2.5.
    const char *quantity;
    // Empty when OK is expected to accept the order without a message.
    QString message;
};

class RequiredFieldsTest : public OrderInfoDlgTest, public ::testing::WithParamInterface<RequiredCase>
{
};

TEST_P(RequiredFieldsTest, OkInsistsOnTheRequiredEntries)
{
    const RequiredCase &c = GetParam();
    SOrderInfo order = completeOrder();
    c.change(order);
    COrderInfoDlg &dlg = open(order);
    edit("quantity")->setText(QLatin1String(c.quantity));
    dlg.accept();
    if (c.message.isEmpty()) {
        EXPECT_EQ(dlg.result(), QDialog::Accepted) << c.name;
        EXPECT_TRUE(messages.shown.empty()) << c.name;
        return;
    }
    EXPECT_NE(dlg.result(), QDialog::Accepted) << c.name;
    // Exactly one message: checking stops at the first entry found wanting. The assertion also
    // guards the index below.
    ASSERT_EQ(messages.shown.size(), 1u) << c.name;
    EXPECT_EQ(messages.shown[0].text, c.message) << c.name;
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Dovizero")) << c.name;
}

// Entries made of spaces count as missing. With both name and order number cleared, the name alone
// is reported, which fixes the order of the checks. A quantity of 0 is a number but not a valid
// one, while 2.5 fails earlier as no integer, with a message of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequiredFieldsTest,
    ::testing::Values(
        RequiredCase{"complete", [](SOrderInfo &) {}, "2", {}},
        RequiredCase{"dealer name of spaces", [](SOrderInfo &o) { o.DealerName = QStringLiteral("   "); }, "2",
                     QStringLiteral("Please enter a 'Dealer Name'.")},
        RequiredCase{"no address", [](SOrderInfo &o) { o.DealerAddressLine1.clear(); }, "2",
                     QStringLiteral("Please enter a 'Dealer Address'.")},
        RequiredCase{"no order number", [](SOrderInfo &o) { o.DealerOrderNumber = QStringLiteral(" "); }, "2",
                     QStringLiteral("Please enter a 'Dealer Order Number'.")},
        RequiredCase{"name before order number", [](SOrderInfo &o) { o.DealerName.clear(); o.DealerOrderNumber.clear(); },
                     "2", QStringLiteral("Please enter a 'Dealer Name'.")},
        RequiredCase{"quantity 0", [](SOrderInfo &) {}, "0", QStringLiteral("Please enter a valid entry for 'Quantity'.")},
        RequiredCase{"quantity not a number", [](SOrderInfo &) {}, "2.5", QStringLiteral("Please enter an integer.")}));

TEST_F(OrderInfoDlgTest, EmbeddedOnlyTheQuantityIsReported)
{
    EmbeddingHost host;
    CVirevevoDoc embedded(&host, &messages);
    embedded.m_PanelInfo.NumButtons = 1;
    embedded.m_pPanel = std::make_unique<PlainPanel>(embedded.MakePanelContext());
    // The embedded document shares the fixture's message recorder, so whatever was said while it
    // was set up is dropped before counting.
    messages.shown.clear();
    SOrderInfo order = completeOrder();
    order.DealerName.clear();
    COrderInfoDlg dlg(embedded, runner, nullptr);
    dlg.SetOrder(order, QString());
    dlg.accept();
    // The missing dealer name still keeps the dialog from being accepted; it is just not
    // announced.
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.shown.empty());

    dlg.SetOrder(completeOrder(), QString());
    dlg.findChild<QLineEdit *>(QStringLiteral("quantity"))->setText(QStringLiteral("0"));
    dlg.accept();
    ASSERT_EQ(messages.shown.size(), 1u);
    // A message from an embedded document carries no caption, where the stand-alone one says
    // Dovizero.
    EXPECT_EQ(messages.shown[0].caption, QString());
}

TEST_F(OrderInfoDlgTest, LongCommentsAreCutNotRefused)
{
    SOrderInfo order = completeOrder();
    // 300 characters go in, one message is shown, and OK still succeeds with the first 250 kept.
    order.OrderDescription = QString(300, QLatin1Char('c'));
    COrderInfoDlg &dlg = open(order);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("The order information's comments must be less than 250 "
                                                     "characters. The first  250  characters will be saved."));
    SOrderInfo entered;
    dlg.GetOrder(entered);
    EXPECT_EQ(entered.OrderDescription, QString(250, QLatin1Char('c')));
}

TEST_F(OrderInfoDlgTest, FieldsKeepTheirLengthLimitsWhileTyped)
{
    open(SOrderInfo{});
    // The 151st key is dropped and the cursor stays at the end, after character 150.
    QTest::keyClicks(edit("dealerName"), QString(151, QLatin1Char('n')));
    EXPECT_EQ(edit("dealerName")->text(), QString(150, QLatin1Char('n')));
    EXPECT_EQ(edit("dealerName")->cursorPosition(), 150);
    // Inserting 60 characters in one go must be cut to 50 as well, not refused whole.
    edit("dealerOrder")->insert(QString(60, QLatin1Char('7')));
    EXPECT_EQ(edit("dealerOrder")->text().size(), 50);
    auto *comments = child<QPlainTextEdit>(*dialog, "comments");
    // While typing, the comments may grow to 65535 characters; the limit of 250 is applied at OK.
    comments->insertPlainText(QString(70000, QLatin1Char('x')));
    EXPECT_EQ(comments->toPlainText().size(), 65535);
    EXPECT_EQ(comments->textCursor().position(), 65535);
}

TEST_F(OrderInfoDlgTest, TheQuantityListsThePartsOrdered)
{
    COrderInfoDlg &dlg = open(completeOrder());
    EXPECT_EQ(child<QLabel>(dlg, "modelId")->text(), QStringLiteral("KP-3"));
    // The panel's parts list, one line an entry, for the quantity typed.
    const auto panelParts = [&](int quantity) {
        return doc.m_pPanel->BuildLayoutParts(quantity).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    ASSERT_FALSE(panelParts(2).isEmpty());
    EXPECT_EQ(parts(), panelParts(2));
    edit("quantity")->setText(QStringLiteral("5"));
    EXPECT_EQ(parts(), panelParts(5));
    // Guards the check above: if both quantities gave the same list, it would pass even for a list
    // that ignored the typed quantity.
    EXPECT_NE(parts(), panelParts(2));
    edit("quantity")->setText(QStringLiteral("x"));
    EXPECT_TRUE(parts().isEmpty());

    // A printable panel orders no parts from the list.
    doc.m_PanelInfo.PanelName = QStringLiteral("HULVAN-2");
    // The panel object is unchanged and just the name differs, so the name decides here. The
    // earlier dlg reference ends with this call.
    open(completeOrder());
    EXPECT_TRUE(parts().isEmpty());
}

// The focus goes to the first required entry still empty: the dealer name for an empty order, the
// address once a name is there, and the quantity when nothing is missing.
TEST_F(OrderInfoDlgTest, TheFocusStartsWhereTheEntryIsToStart)
{
    open(SOrderInfo{});
    EXPECT_EQ(QApplication::focusWidget(), edit("dealerName"));
    SOrderInfo named;
    named.DealerName = QStringLiteral("Lights & Co");
    open(named);
    EXPECT_EQ(QApplication::focusWidget(), edit("address1"));
    open(completeOrder());
    EXPECT_EQ(QApplication::focusWidget(), edit("quantity"));
}

TEST_F(OrderInfoDlgTest, MoreCountsTheCapColoursOfTheColouredCapKeypad)
{
    open(completeOrder());
    EXPECT_FALSE(child<QPushButton>(*dialog, "more")->isEnabled());

    doc.m_PanelInfo.PanelName = QStringLiteral("VISTREL-1");
    area(1).CapColor = {155, 9, 9};
    area(1).HitRect = {0, 0, 300, -700};
    area(2).CapColor = {10, 10, 10};
    // Starting at -1 makes the test fail if the report is never opened, as neither count can be
    // mistaken for a real one.
    int redLongCaps = -1;
    int shownTwice = -1;
    runner.user = [&](QDialog &report) {
        auto &more = static_cast<CMoreOrderInfo &>(report);
        redLongCaps = more.Report().rows[2].longCaps;
        // Filling the report a second time must start from zero; if counts were added up, the
        // label would show 2 instead of 1.
        more.FillReport();
        shownTwice = more.findChild<QLabel *>(QStringLiteral("long2"))->text().toInt();
        report.accept();
    };
    // Opened again because the first dialog was made under the old panel name, for which the
    // button is disabled.
    open(completeOrder());
    auto *more = child<QPushButton>(*dialog, "more");
    ASSERT_TRUE(more->isEnabled());
    more->click();
    EXPECT_EQ(runner.runs, 1);
    EXPECT_EQ(redLongCaps, 1);
    EXPECT_EQ(shownTwice, 1);
}

TEST_F(OrderInfoDlgTest, ThePromptGivesTheDocumentTheEnteredOrder)
{
    COrderInfoPrompt prompt(doc, runner);
    doc.SetOrderInfoDialog(&prompt);
    runner.user = enterCompleteOrder;
    ASSERT_TRUE(doc.PromptOrderInfo());
    const SOrderInfo entered = completeOrder();
    EXPECT_EQ(doc.m_OrderInfo.DealerOrderNumber, entered.DealerOrderNumber);
    EXPECT_EQ(doc.m_OrderInfo.Quantity, entered.Quantity);
    // The scripted user enters no date, so it has to be filled in on the way to the document.
    EXPECT_FALSE(doc.m_OrderInfo.DateSaved.isEmpty());

    runner.user = [](QDialog &prompted) {
        prompted.findChild<QLineEdit *>(QStringLiteral("quantity"))->setText(QStringLiteral("8"));
        prompted.reject();
    };
    EXPECT_FALSE(doc.PromptOrderInfo());
    // The 8 typed before the rejection must not reach the document, which keeps the order accepted
    // earlier.
    EXPECT_EQ(doc.m_OrderInfo.Quantity, entered.Quantity);
}

} // namespace
