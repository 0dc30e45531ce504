#include "AutomationFixture.h"

#include "virevevo/automation/MethodTable.h"

#include <QDBusArgument>
#include <QFile>

namespace {

// Compares with the golden file; DOVIZERO_UPDATE_GOLDEN=1 writes it instead, for a
// change of the interface that is meant.
void expectGolden(const QString &xml, const char *fileName)
{
    const QString path = QStringLiteral(DOVIZERO_AUTOMATION_GOLDEN_DIR "/") + QLatin1String(fileName);
    QFile file(path);
    if (qEnvironmentVariableIntValue("DOVIZERO_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(xml.toStdString(), file.readAll().toStdString()) << "the interface changed: " << fileName;
}

TEST(MethodTableTest, DispatchIdsArePlacesInTheTableAndNamesMatchWithoutCase)
{
    const auto &table = AutomationMethodTable();
    ASSERT_EQ(table.size(), 91u);
    const std::pair<const char *, int> ids[] = {
        {"ProjectNew", 1}, {"projectnew", 1}, {"GetEgrHwnd", 18}, {"SETAREATEXTLONG", 53},
        {"SwitchParts", 91}, {"NoSuchMethod", 0}, {"", 0},
    };
    for (const auto &[name, id] : ids)
        EXPECT_EQ(AutomationMethodId(QString::fromLatin1(name)), id) << name;
}

TEST(MethodTableTest, TheInterfacesAreKeptAsGoldenFiles)
{
    expectGolden(CAutomationServer::InterfacesXml(), "document.xml");
    expectGolden(CAutomationServer::EventsInterfaceXml(), "events.xml");
}

TEST_F(AutomationTest, MethodsAnswerByNameAndByDispatchId)
{
    serve(false);
    EXPECT_EQ(automation(QStringLiteral("GetIDsOfNames"), {QStringLiteral("getmode")}).toInt(), 32);

    QDBusMessage reply = call(AutomationNames::Automation, QStringLiteral("Invoke"),
                              {32, QVariant::fromValue(QVariantList())});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    QVariantList values = qdbus_cast<QVariantList>(reply.arguments().at(0));
    ASSERT_EQ(values.size(), 1);
    EXPECT_EQ(values.at(0).toInt(), 11);

    // The strings handed in come back after the result.
    reply = call(AutomationNames::Automation, QStringLiteral("Invoke"),
                 {64, QVariant::fromValue(QVariantList{1, QStringLiteral("kept"), QStringLiteral("kept")})});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    values = qdbus_cast<QVariantList>(reply.arguments().at(0));
    EXPECT_EQ(values, QVariantList({QString(), QString()})) << "no panel has configuration types";

    // Wrong arguments and unknown ids are errors, never a call with made-up values.
    const QVariantList wrongCalls[] = {
        {32, QVariant::fromValue(QVariantList{1})},
        {64, QVariant::fromValue(QVariantList{QStringLiteral("1"), QString(), QString()})},
        {0, QVariant::fromValue(QVariantList())},
        {92, QVariant::fromValue(QVariantList())},
    };
    for (const QVariantList &args : wrongCalls)
        EXPECT_EQ(call(AutomationNames::Automation, QStringLiteral("Invoke"), args).type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(call(AutomationNames::Automation, QStringLiteral("GetAreaText"), {QStringLiteral("1"), 1}).type(),
              QDBusMessage::ErrorMessage);
}

TEST_F(AutomationTest, IntrospectionShowsTheThreeInterfaces)
{
    serve(false);
    const QDBusMessage reply =
        call(QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    const QString xml = reply.arguments().at(0).toString();
    for (const QString &name : {AutomationNames::Automation, AutomationNames::Connection, AutomationNames::Presentation})
        EXPECT_TRUE(xml.contains(name)) << name.toStdString();
}

} // namespace
