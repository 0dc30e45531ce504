/*
 * Checks how events raised on the document's side reach the host's sinks, and how the sinks'
 * replies are folded into one bool for the program. A test calls serve(), advises sinks, fires
 * through `events`, by name or through the document, and then reads what the sinks received. An
 * awaited event has been recorded when the firing call returns; one that is not awaited needs
 * processEventsUntil() before it can be checked.
 */
#include "AutomationFixture.h"

#include <QDBusConnectionInterface>
#include <QElapsedTimer>

namespace {

// One table row: the sinks to advise and the result expected of three events that fold the same
// replies by different rules. The events are fired in the order of the last three fields.
struct AggregationCase
{
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char *name;
    // Each sink's reply: "0" or "1" answers that number, "fail" an error, "silent" nothing.
    std::vector<const char *> sinks;
    // Goes to serve(); when false, no event reaches the sinks and the results equal those without
    // a sink.
    bool embeddedItem;
    // True once there is a sink to tell, whatever it replies, even if it fails or times out.
    bool notification;
    // Needs at least one sink and no refusal or failure: "0","1" and "1","0" both give false.
    bool consent;
    // Follows the last sink's answer and is true when no sink is left: "1","0" gives true, "0","1"
    // gives false.
    bool text;
};

class AggregationTest : public AutomationTest, public ::testing::WithParamInterface<AggregationCase>
{
};

TEST_P(AggregationTest, AnswersAggregateByTheEventsKind)
{
    const AggregationCase &row = GetParam();
    serve(row.embeddedItem);
    for (std::size_t i = 0; i < row.sinks.size(); ++i) {
        ScriptedSink &sink = advise(QStringLiteral("/Sink%1").arg(i));
        const QString reply = QString::fromLatin1(row.sinks[i]);
        sink.reply = reply == QLatin1String("fail")     ? ScriptedSink::Reply::Fail
                     : reply == QLatin1String("silent") ? ScriptedSink::Reply::Silent
                                                        : ScriptedSink::Reply::Answer;
        // The words "fail" and "silent" convert to 0; for them the reply kind set above decides.
        sink.answer = reply.toInt();
    }

    // The order matters: a silent sink is dropped on this first event, so the two events after it
    // are folded without that sink.
    EXPECT_EQ(events->FireOnF1Key(), row.notification);
    EXPECT_EQ(events->FireOnConfigurationLayoutChanged(QStringLiteral("ExcludeButton")), row.consent);
    EXPECT_EQ(events->FireOnTextChanged(QStringLiteral("A"), QStringLiteral("B"), 1), row.text);

    // Every sink is called once per event, also after another refused, failed or stayed
    // silent; a sink that stayed silent is not called again.
    for (std::size_t i = 0; i < sinks.size(); ++i) {
        const bool silent = qstrcmp(row.sinks[i], "silent") == 0;
        // For "silent","0" the counts are 1 and 3; without an embedded item they are 0.
        EXPECT_EQ(sinks[i]->received.size(), row.embeddedItem ? (silent ? 1u : 3u) : 0u) << i;
    }
}

// In TimesOutThenAgrees the first event waits in vain for one sink and still counts as told. The
// second sink alone then answers 0, which makes both consent and text true. In TimesOut nobody is
// left, so consent falls to false while text stays true.
INSTANTIATE_TEST_SUITE_P(
    Table, AggregationTest,
    ::testing::Values(AggregationCase{"NoSink", {}, true, false, false, true},
                      AggregationCase{"OneAgrees", {"0"}, true, true, true, true},
                      AggregationCase{"OneRefuses", {"1"}, true, true, false, false},
                      AggregationCase{"TwoAgree", {"0", "0"}, true, true, true, true},
                      AggregationCase{"AgreesThenRefuses", {"0", "1"}, true, true, false, false},
                      AggregationCase{"RefusesThenAgrees", {"1", "0"}, true, true, false, true},
                      AggregationCase{"Fails", {"fail"}, true, true, false, false},
                      // Silent on the first event, then no longer advised.
                      AggregationCase{"TimesOut", {"silent"}, true, true, false, true},
                      AggregationCase{"TimesOutThenAgrees", {"silent", "0"}, true, true, true, true},
                      AggregationCase{"NoEmbeddedItem", {"0"}, false, false, false, true}),
    [](const auto &param) { return std::string(param.param.name); });

TEST_F(AutomationTest, SinksAreCalledInAdviseOrderUntilUnadvisedOrGoneFromTheBus)
{
    serve();
    advise(QStringLiteral("/First"));
    advise(QStringLiteral("/Second"));
    events->FireOnF1Key();
    // The sinks share one log, which shows the order between them; their own `received` lists
    // could not.
    EXPECT_EQ(log, QStringList({"/First:OnF1Key", "/Second:OnF1Key"}));

    // The first Advise was given id 1. The literal is unsigned so that it travels as an unsigned
    // D-Bus integer.
    EXPECT_EQ(call(AutomationNames::Connection, QStringLiteral("Unadvise"), {1u}).type(),
              QDBusMessage::ReplyMessage);
    // The id is used up by now, and a second Unadvise is answered with an error.
    EXPECT_EQ(call(AutomationNames::Connection, QStringLiteral("Unadvise"), {1u}).type(), QDBusMessage::ErrorMessage);
    log.clear();
    events->FireOnF1Key();
    EXPECT_EQ(log, QStringList({"/Second:OnF1Key"}));

    // The host leaves the bus: its sinks go with it.
    const QString hostName = hostBus.name();
    sinks.clear();
    // disconnectFromBus() closes a connection only after the last QDBusConnection object for it is
    // gone. Replacing this member drops the fixture's reference, which is why the name was copied
    // first.
    hostBus = QDBusConnection(QStringLiteral("gone"));
    QDBusConnection::disconnectFromBus(hostName);
    // The server learns of the departure from the bus, so its events have to be processed before
    // the count can fall.
    processEventsUntil([&] { return events->SinkCount() == 0; });
    EXPECT_EQ(events->SinkCount(), 0);
}

TEST_F(AutomationTest, ASinkThatTimesOutRefusesThatEventAndIsNotAwaitedAgainUntilAdvisedAnew)
{
    serve();
    ScriptedSink &silent = advise(QStringLiteral("/Silent"));
    silent.reply = ScriptedSink::Reply::Silent;
    ScriptedSink &agreeing = advise(QStringLiteral("/Agreeing"));
    // The missing answer counts as a refusal although the second sink agrees, and the silent one
    // is taken off the list.
    EXPECT_FALSE(events->FireOnConfigurationLayoutChanged(QStringLiteral("ExcludeButton")));
    EXPECT_EQ(events->SinkCount(), 1);

    QElapsedTimer took;
    took.start();
    EXPECT_TRUE(events->FireOnConfigurationLayoutChanged(QStringLiteral("ExcludeButton")));
    // Another wait for the silent sink would last the full reply timeout of 300 set in serve().
    EXPECT_LT(took.elapsed(), 300) << "the silent sink was awaited again";
    EXPECT_EQ(silent.received.size(), 1u);
    EXPECT_EQ(agreeing.received.size(), 2u);

    // Advised anew, it is called again.
    silent.reply = ScriptedSink::Reply::Answer;
    // Calls Advise directly, because advise() would create a second ScriptedSink on the same path.
    EXPECT_EQ(call(AutomationNames::Connection, QStringLiteral("Advise"),
                   {hostBus.baseService(), QVariant::fromValue(QDBusObjectPath("/Silent"))})
                  .type(),
              QDBusMessage::ReplyMessage);
    EXPECT_TRUE(events->FireOnConfigurationLayoutChanged(QStringLiteral("ExcludeButton")));
    EXPECT_EQ(silent.received.size(), 2u);
}

TEST_F(AutomationTest, AdviseRefusesASinkNobodyServes)
{
    serve();
    // The name has the form of a unique connection name, but no connection on the private bus owns
    // it.
    const QDBusMessage reply = call(AutomationNames::Connection, QStringLiteral("Advise"),
                                    {QStringLiteral(":1.9999"), QVariant::fromValue(QDBusObjectPath("/Sink"))});
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(events->SinkCount(), 0);
}

TEST_F(AutomationTest, ASinkMayCallTheDocumentBackWhileItDecides)
{
    serve();
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    QVariant modeSeen;
    // Runs while the event below still waits for this sink, so the nested call has to be served
    // from inside that wait.
    sink.whileDeciding = [&] { modeSeen = automation(QStringLiteral("GetMode")); };
    EXPECT_TRUE(events->FireOnConfigurationLayoutChanged(QStringLiteral("SwitchParts")));
    // Without a reply the variant would be invalid and convert to 0.
    EXPECT_EQ(modeSeen.toInt(), 11);
}

TEST_F(AutomationTest, EventsRaisedByACallBackAreNotAwaited)
{
    serve();
    givePanel(1);
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    bool calledBack = false;
    sink.whileDeciding = [&] {
        // The exchange limits this to one call back, so the event that SetComments raises cannot
        // start another.
        if (!std::exchange(calledBack, true))
            automation(QStringLiteral("SetComments"), {QStringLiteral("from the host")});
    };
    EXPECT_TRUE(events->FireOnConfigurationLayoutChanged(QStringLiteral("ExcludeButton")));
    // The second event is sent without waiting, so it may still be on its way when the first one
    // returns.
    processEventsUntil([&] { return sink.received.size() >= 2; });
    ASSERT_EQ(sink.events(), QStringList({"OnConfigurationLayoutChanged", "OnDocumentModified"}));
    EXPECT_FALSE(sink.received[1].replyRequired) << "the host is blocked in its own call";
}

TEST_F(AutomationTest, TheDocumentIsNotReplacedWhileAnEventAwaitsTheHost)
{
    serve();
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    QVariant opened;
    sink.whileDeciding = [&] { opened = automation(QStringLiteral("ProjectOpen"), {sampleLayout()}); };
    // The event's own result does not matter here; it only provides the wait during which the host
    // tries to open a layout.
    events->FireOnConfigurationLayoutChanged(QStringLiteral("ExcludeButton"));
    EXPECT_FALSE(opened.toBool());
    // The same request succeeds once the wait is over, so the refusal came from the pending event
    // and not from the file.
    EXPECT_TRUE(automation(QStringLiteral("ProjectOpen"), {sampleLayout()}).toBool());
}

TEST_F(AutomationTest, MouseEventsCarryTheCuesOfTheAreaUnderThePoint)
{
    serve();
    givePanel(2);
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    // Area 2 spans 200..280 by 10..90 in display units.
    EXPECT_TRUE(events->FireOnLButtonDown(250, 50));
    EXPECT_TRUE(events->FireOnLButtonDblClick(5, 5, 8));
    ASSERT_EQ(sink.received.size(), 2u);
    EXPECT_EQ(sink.received[0].args, QVariantList({"in2", "out2", 250, 50, 1}));
    // The point lies left of area 1, which starts at 100, so the cues are empty and the closing
    // button flag is 0. The 8 is the flags argument, which the plain button-down event above does
    // not have.
    EXPECT_EQ(sink.received[1].args, QVariantList({"", "", 5, 5, 8, 0}));

    // A layout without a finish colour has no areas to hit.
    doc->m_PanelInfo.BezelColorId = 0;
    QString in, out;
    // Starts at a value the hit test does not give, so the 0 below shows that it was written on a
    // miss too.
    int isButton = -1;
    EXPECT_FALSE(events->HitTestArea(250, 50, in, out, isButton));
    EXPECT_EQ(isButton, 0);
}

TEST_F(AutomationTest, RightButtonUpGoesOutWithoutWaitingForTheHost)
{
    serve();
    givePanel(1);
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    // A silent sink makes any waiting visible: one awaited event would take 300, above the limit
    // of 250 checked below.
    sink.reply = ScriptedSink::Reply::Silent;
    QElapsedTimer took;
    took.start();
    EXPECT_TRUE(events->fireEvent(PanelEvent::RButtonUp, {.x = 150, .y = 50, .flags = 2}));
    EXPECT_TRUE(events->fireEvent(PanelEvent::RButtonUpEx, {.x = 150, .y = 50, .flags = 2}));
    EXPECT_LT(took.elapsed(), 250) << "no sink answer is awaited";
    processEventsUntil([&] { return sink.received.size() >= 2; });
    ASSERT_EQ(sink.events(), QStringList({"OnRButtonUp", "OnRButtonUpEx"}));
    EXPECT_FALSE(sink.received[0].replyRequired);
    // The point is inside area 1, which spans 100..180 by 10..90. The arguments are its two cues,
    // the point, the flags and the button flag.
    EXPECT_EQ(sink.received[0].args, QVariantList({"in1", "out1", 150, 50, 2, 1}));
}

TEST_F(AutomationTest, DispatchByNameAsksFirstAndSendsTheNamedEvent)
{
    serve();
    givePanel(3);
    SVirevevoEventInfo info;
    info.eventName = QStringLiteral("OnLButtonDownA");
    info.x = 150;
    info.y = 50;
    // With true as the first argument the sinks are asked through OnQueryEvent before the event is
    // sent; without a sink the answer is false.
    EXPECT_FALSE(events->DispatchEventByName(true, info)) << "nobody to ask";

    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    EXPECT_TRUE(events->DispatchEventByName(true, info));
    // The A variant by name is the plain event, without flags.
    EXPECT_EQ(sink.events(), QStringList({"OnQueryEvent", "OnLButtonDown"}));
    EXPECT_EQ(sink.received[0].args, QVariantList({"OnLButtonDownA"}));

    info.eventName = QStringLiteral("OnUnSplit");
    for (int i = 1; i <= 3; ++i)
        info.areas.push_back(doc->m_pPanel->Area(i));
    // Limits the list to the first two of the three areas, so "in3:out3" is missing from the text
    // below.
    info.count = 2;
    EXPECT_TRUE(events->DispatchEventByName(false, info));
    EXPECT_EQ(sink.received.back().args, QVariantList({"in1:out1,in2:out2"}));

    // Names the dispatcher does not send: none of an event, and the program's own two.
    const std::size_t before = sink.received.size();
    for (const char *name : {"NoSuchEvent", "onunsplit", "OnQueryEvent", "OnAreaListChanged"}) {
        info.eventName = QString::fromLatin1(name);
        // Names are matched with their case, and a name that is not sent still answers true.
        EXPECT_TRUE(events->DispatchEventByName(false, info)) << name;
    }
    EXPECT_EQ(sink.received.size(), before);
    // A count of 0 gives empty text even though the vector holds three areas.
    EXPECT_EQ(CAutomationEvents::AreaListText(info.areas, 0), QString());
}

// By name or by constant, an event goes out with the same arguments, those of its row.
TEST_F(AutomationTest, AnEventDispatchedByNameGoesOutAsTheProgramSendsIt)
{
    serve();
    givePanel(3);
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    const CPanelVirevevo &panel = *doc->m_pPanel;
    // One info serves the whole loop, so it fills fields for many kinds of event, and each event
    // takes the arguments it needs.
    SVirevevoEventInfo info{.x = 150, .y = 50, .flags = 2, .firstArea = panel.Area(1), .secondArea = panel.Area(2),
                            .areas = {panel.Area(1), panel.Area(3)}, .count = 2, .caption = QStringLiteral("Caption"),
                            .firstText = QStringLiteral("TOP"), .secondText = QStringLiteral("BOTTOM"), .key = 65,
                            .modifiers = 1, .localMode = 1, .layoutViewVisible = 1,
                            .action = QStringLiteral("ExcludeButton")};
    for (const PanelEvents::Definition &row : PanelEvents::Table()) {
        using enum PanelEvent;
        // These rows cannot be compared in pairs: by name the A variants go out as the plain
        // events, and the other two are not sent at all.
        if (row.event == LButtonDownA || row.event == LButtonUpA || row.event == QueryEvent
            || row.event == AreaListChanged)
            continue;
        info.eventName = PanelEvents::Name(row.event);
        const std::size_t before = sink.received.size();
        events->fireEvent(row.event, info);
        events->DispatchEventByName(false, info);
        // Some rows are sent without waiting for the host, so both copies are awaited here before
        // they are compared.
        processEventsUntil([&] { return sink.received.size() >= before + 2; });
        // Has to stop the test on failure, since the lines below index both entries.
        ASSERT_EQ(sink.received.size(), before + 2) << row.name;
        EXPECT_EQ(sink.received[before].args, sink.received[before + 1].args) << row.name;
        // The signature has one character for each argument, so its length is the argument count.
        EXPECT_EQ(sink.received[before].args.size(), qsizetype(qstrlen(row.signature))) << row.name;
    }
}

TEST_F(AutomationTest, TheDocumentsOwnEventsReachTheHostInOrder)
{
    serve();
    givePanel(2);
    ScriptedSink &sink = advise(QStringLiteral("/Sink"));
    doc->SetModifiedFlag(true);
    EXPECT_TRUE(PanelEvents::FireTextChanged(*doc, "TOP", "", 2));
    // These calls take the document and reach the sinks through the events object that serve()
    // gave it. Areas 1 and 2 supply the cues checked below.
    PanelEvents::FireCombine(*doc, 1, 2);
    EXPECT_EQ(sink.events(), QStringList({"OnDocumentModified", "OnTextChanged", "OnCombine"}));
    EXPECT_EQ(sink.received[1].args, QVariantList({"TOP", "", 2}));
    EXPECT_EQ(sink.received[2].args, QVariantList({"in1", "out1", "in2", "out2", 1}));
}

TEST_F(AutomationTest, CallsFromAnotherUserAreRefused)
{
    serve();
    // Both connections belong to the user running the test, so moving the served user one id on
    // turns the host into a stranger.
    server->SetServedUser(::getuid() + 1);
    const QDBusMessage reply = call(AutomationNames::Automation, QStringLiteral("GetMode"));
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
}

} // namespace
