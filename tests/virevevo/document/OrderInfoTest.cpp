/*
 * Checks the order information a layout carries: when it counts as complete, how EnsureOrderInfo
 * gets it from the dialog or fills it in, and which part goes to the registry for the next layout.
 * The fixture gives the document a scripted dialog in place of a real one. A test queues answers
 * for the dialog and for message boxes before the call that uses them. It then reads the run
 * count, the document's order, its modified flag and the registry to see what the call did.
 */
#include "CompleteOrder.h"
#include "DocumentFixture.h"
#include "ScriptedOrderDialog.h"

#include "platform/MessageService.h"

#include <QDate>
#include <QLocale>

namespace {

QString today()
{
    // The C locale gives English day and month names whatever the machine's settings, and "dd"
    // pads the day to two digits, so the fifth is written 05.
    return QLocale::c().toString(QDate::currentDate(), QStringLiteral("dddd, MMMM dd, yyyy"));
}

class OrderInfoTest : public DocumentTest
{
protected:
    OrderInfoTest()
    {
        open();
        doc->SetOrderInfoDialog(&dialog);
    }

    // The document is handed this object's address, so what it does with the dialog can be read
    // here, as runs and shownModel.
    ScriptedOrderDialog dialog;
};

TEST_F(OrderInfoTest, CompletenessNeedsDealerAddressOrderNumberAndAQuantity)
{
    struct Case
    {
        const char *name;
        std::function<void(SOrderInfo &)> change;
        bool complete;
    };
    // Each case makes one change to a complete order, so that change alone decides the result. A
    // field of spaces counts as empty while a tab does not. Of the quantities tried only 0 counts
    // as missing, so -1 passes.
    const Case cases[] = {
        {"all required fields", [](SOrderInfo &) {}, true},
        {"dealer name of spaces", [](SOrderInfo &o) { o.DealerName = QStringLiteral("   "); }, false},
        {"dealer name of a tab", [](SOrderInfo &o) { o.DealerName = QStringLiteral("\t"); }, true},
        {"empty first address line", [](SOrderInfo &o) { o.DealerAddressLine1.clear(); }, false},
        {"order number of spaces", [](SOrderInfo &o) { o.DealerOrderNumber = QStringLiteral(" "); }, false},
        {"quantity 0", [](SOrderInfo &o) { o.Quantity = 0; }, false},
        {"quantity -1", [](SOrderInfo &o) { o.Quantity = -1; }, true},
        {"optional fields empty",
         [](SOrderInfo &o) {
             o.DealerAddressLine2.clear();
             o.DealerAddressLine3.clear();
             o.TalvorinOrderNumber.clear();
             o.ProjectName.clear();
         },
         true},
    };
    for (const Case &c : cases) {
        // Every round starts from a fresh order, or a field emptied by one case would also fail
        // the cases after it.
        doc->m_OrderInfo = completeOrder();
        c.change(doc->m_OrderInfo);
        EXPECT_EQ(doc->IsOrderInfoComplete(), c.complete) << c.name;
    }
}

TEST_F(OrderInfoTest, EnteringTheOrderStampsTheDateAndKeepsTheDealerForNextTime)
{
    SOrderInfo entered = completeOrder();
    // An empty middle line follows the whole path: entered here, stored with the dealer, and
    // loaded again below as an empty second address line.
    entered.DealerAddressLine2.clear();
    entered.ProjectName = QStringLiteral("Harbour Hotel");
    dialog.answers.push_back(entered);
    doc->m_PanelInfo.ModelId = QStringLiteral("KV1-B2");

    EXPECT_TRUE(doc->EnsureOrderInfo());
    EXPECT_EQ(dialog.shownModel, "KV1-B2");
    EXPECT_EQ(doc->m_OrderInfo.ProjectName, "Harbour Hotel");
    EXPECT_EQ(doc->m_OrderInfo.DateSaved, today());
    EXPECT_TRUE(doc->IsModified());

    // The next layout starts with the dealer and without the order's own numbers.
    doc->m_OrderInfo = SOrderInfo{};
    // These two values show what the calls below touch. ClearOrderNumbers takes the quantity from
    // 5 back to 0 and leaves the project name alone. The dealer lines, wiped by the reset above,
    // come back from the registry, where EnsureOrderInfo stored them.
    doc->m_OrderInfo.ProjectName = QStringLiteral("kept");
    doc->m_OrderInfo.Quantity = 5;
    doc->ClearOrderNumbers();
    doc->LoadDealerInfoFromRegistry();
    EXPECT_EQ(doc->m_OrderInfo.DealerName, "Northwind Controls");
    EXPECT_EQ(doc->m_OrderInfo.DealerAddressLine1, "12 Harbour Road");
    EXPECT_EQ(doc->m_OrderInfo.DealerAddressLine2, "");
    EXPECT_EQ(doc->m_OrderInfo.Quantity, 0);
    EXPECT_EQ(doc->m_OrderInfo.DealerOrderNumber, "");
    EXPECT_EQ(doc->m_OrderInfo.ProjectName, "kept");

    // The dealer lines are the user's own settings.
    const RegistryKey key = RegistryKey::open(RegistryHive::CurrentUser, RegistryPaths::OrderInfo);
    // A null QString equals an empty one, so this holds for a value that is stored empty and for
    // one that is absent.
    EXPECT_EQ(key.stringValue(QStringLiteral("DealerAddr2")), QString());
    EXPECT_FALSE(RegistryKey::exists(RegistryHive::LocalMachine, RegistryPaths::OrderInfo));
}

TEST_F(OrderInfoTest, CancellingLeavesTheOrderAsItWasAndStopsTheSave)
{
    // A dealer name alone leaves the order incomplete, so the dialog has to run. The name also
    // shows that cancelling neither clears nor replaces what was there.
    doc->m_OrderInfo.DealerName = QStringLiteral("Half");
    // An empty optional stands for the dialog being cancelled.
    dialog.answers.push_back(std::nullopt);
    EXPECT_FALSE(doc->EnsureOrderInfo());
    EXPECT_EQ(doc->m_OrderInfo.DealerName, "Half");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(RegistryKey::exists(RegistryHive::CurrentUser, RegistryPaths::OrderInfo));

    // A complete order asks nothing.
    doc->m_OrderInfo = completeOrder();
    EXPECT_TRUE(doc->EnsureOrderInfo());
    // The one run is the cancelled one above; the second call returned true without opening the
    // dialog.
    EXPECT_EQ(dialog.runs, 1);
}

// A host's call waits on no dialog: the save it asked for fails with the reason on the
// screen, and the order stays as the host left it.
TEST_F(OrderInfoTest, AHostsSaveWithoutAnOrderFailsWithoutWaitingOnTheDialog)
{
    doc->m_OrderInfo.DealerName = QStringLiteral("Half");
    // A complete answer is ready, so a dialog that ran after all would change both the run count
    // and the dealer name checked below.
    dialog.answers.push_back(completeOrder());
    {
        const CallerWaitingScope waiting;
        EXPECT_FALSE(doc->EnsureOrderInfo());
    }
    EXPECT_EQ(dialog.runs, 0);
    EXPECT_EQ(doc->m_OrderInfo.DealerName, "Half");
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts().front().contains(QStringLiteral("order information is incomplete")));
}

TEST_F(OrderInfoTest, APaperCutLayoutWithoutAnOrderGetsPlaceholders)
{
    doc->m_PanelInfo.BezelFinishId = 4001;
    // The document's device facts follow the finish, so they are reloaded after the id changes and
    // before EnsureOrderInfo relies on them.
    doc->ReloadDeviceFacts();
    messages.answers.push_back(IDNO);

    EXPECT_TRUE(doc->EnsureOrderInfo());
    EXPECT_EQ(dialog.runs, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Do you want to enter order information?");
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Question);
    const SOrderInfo &order = doc->m_OrderInfo;
    // After No the order is filled in without the dialog: "-" in these eight texts, "1" in both
    // order numbers and a quantity of 1. That meets the completeness rule, which wants a dealer,
    // an address, an order number and a quantity other than 0.
    for (const QString &text : {order.DealerName, order.DealerAddressLine1, order.DealerAddressLine2,
                                order.DealerAddressLine3, order.OrderDescription, order.ProjectName,
                                order.ProjectLocation, order.ProjectDescription})
        EXPECT_EQ(text, "-");
    EXPECT_EQ(order.DealerOrderNumber, "1");
    EXPECT_EQ(order.TalvorinOrderNumber, "1");
    EXPECT_EQ(order.Quantity, 1);
    EXPECT_EQ(order.DateSaved, today());
    EXPECT_TRUE(doc->IsModified());
    // Placeholders are not stored, or the next layout would start with "-" as its dealer.
    EXPECT_FALSE(RegistryKey::exists(RegistryHive::CurrentUser, RegistryPaths::OrderInfo));

    // Yes goes on to the dialog.
    doc->m_OrderInfo = SOrderInfo{};
    messages.answers.push_back(IDYES);
    dialog.answers.push_back(completeOrder());
    EXPECT_TRUE(doc->PromptOrderInfo());
    EXPECT_EQ(dialog.runs, 1);
    EXPECT_EQ(doc->m_OrderInfo.DealerName, "Northwind Controls");
}

TEST_F(OrderInfoTest, AnEmptyDealerNameIsStoredAsAnEmptyValue)
{
    doc->m_OrderInfo = completeOrder();
    // An order without a dealer name is incomplete, so the test sets this state by hand and calls
    // the registry save directly.
    doc->m_OrderInfo.DealerName.clear();
    doc->SaveDealerInfoToRegistry();
    const RegistryKey key = RegistryKey::open(RegistryHive::CurrentUser, RegistryPaths::OrderInfo);
    EXPECT_EQ(key.stringValue(QStringLiteral("DealerName")), QString(""));
    EXPECT_EQ(key.stringValue(QStringLiteral("DealerAddr1")), QString("12 Harbour Road"));
}

TEST_F(OrderInfoTest, TheShippingLabelIsOfferedOnlyWithItsKey)
{
    EXPECT_FALSE(doc->m_ShippingLabel.Enabled);
    // The rectangles list left, top, right and bottom, with y falling below 0 down the label: this
    // one is 4000 wide and 2000 high. In the third row the caption ends at 1000 and the value
    // starts at 1040, and both end at -1240.
    EXPECT_EQ(doc->m_ShippingLabel.Frame, (RECT{0, 0, 4000, -2000}));
    EXPECT_EQ(doc->m_ShippingLabel.Captions[3], "Talvorin Order #:");
    EXPECT_EQ(doc->m_ShippingLabel.CaptionRects[2], (RECT{150, -650, 1000, -1240}));
    EXPECT_EQ(doc->m_ShippingLabel.ValueRects[2], (RECT{1040, -880, 2500, -1240}));

    RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::ShippingLabel);
    // The key alone, with no value in it, enables the label for a document constructed once the
    // key exists.
    CVirevevoDoc withLabel(&host);
    EXPECT_TRUE(withLabel.m_ShippingLabel.Enabled);
}

} // namespace
