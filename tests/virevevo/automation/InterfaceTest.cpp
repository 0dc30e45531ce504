/*
 * Pins down the automation interface that a host sees on the bus: the dispatch ids, the
 * introspection XML and the signatures of real replies. The table and the XML are checked without
 * a served document; the AutomationTest cases call serve() first and then send real messages. The
 * last test joins both ends: Qt builds a proxy from the introspection, methodsAsClientsRead()
 * turns its meta-object into names, signatures and sample arguments, and those calls run on a
 * HostThread while the test's thread answers. What was read there has to equal the method table
 * plus seven calls listed by hand.
 */
#include "AutomationFixture.h"
#include "HostThread.h"

#include "virevevo/automation/MethodTable.h"

#include <QDBusArgument>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>
#include <QMetaMethod>

#include <set>
#include <string>

namespace {

// Compares with the golden file; DOVIZERO_UPDATE_GOLDEN=1 writes it instead, for a
// change of the interface that is meant.
void expectGolden(const QString &xml, const char *fileName)
{
    const QString path = QStringLiteral(DOVIZERO_AUTOMATION_GOLDEN_DIR "/") + QLatin1String(fileName);
    QFile file(path);
    // An unset or non-numeric variable reads as 0, so comparing is the default. Update mode
    // returns before any comparison and passes whatever the XML says.
    if (qEnvironmentVariableIntValue("DOVIZERO_UPDATE_GOLDEN") == 1) {
        // A failed ASSERT leaves this helper alone; the caller still goes on to its next golden
        // file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    // The file is opened without text mode, so a difference in line endings counts as a change
    // too.
    EXPECT_EQ(xml.toStdString(), file.readAll().toStdString()) << "the interface changed: " << fileName;
}

// A method as a client reads it from the introspection through Qt's own parser (the one
// QDBusInterface builds its calls from): the signatures of what it sends and gets back.
struct ClientMethod
{
    QString name;
    // D-Bus signatures run together in parameter order, such as "iav" for an int and a list of
    // variants; args holds one sample for each of these inputs.
    QString in;
    QString out;
    QVariantList args;
};

QString signatureOf(const QByteArray &typeName)
{
    // An output parameter's type name ends in '&', which no meta type is registered under, so it
    // is stripped first. A type Qt doesn't know becomes "?" and so shows up as a mismatch in the
    // compared sets.
    const QMetaType type = QMetaType::fromName(QByteArray(typeName).replace('&', QByteArray()));
    return type.isValid() ? QString::fromLatin1(QDBusMetaType::typeToSignature(type)) : QStringLiteral("?");
}

// A value of the type to send, valid on the bus.
QVariant sample(const QByteArray &typeName)
{
    // A default-constructed object path is empty, which D-Bus refuses to send; "/" is the shortest
    // valid one.
    if (typeName == "QDBusObjectPath")
        return QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")));
    // An empty variant has no signature to send, so it gets an int inside.
    if (typeName == "QDBusVariant")
        return QVariant::fromValue(QDBusVariant(0));
    return QVariant(QMetaType::fromName(typeName));
}

std::vector<ClientMethod> methodsAsClientsRead(const QMetaObject &meta)
{
    std::vector<ClientMethod> methods;
    // Starting at methodOffset() leaves out what the proxy inherits from QObject and Qt's own
    // interface classes.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        if (m.methodType() == QMetaMethod::Signal)
            continue;
        ClientMethod method{QString::fromLatin1(m.name()), QString(), QString(), {}};
        // Qt makes the first output the return type and the later ones reference parameters.
        // GetExtent's two ints thus arrive as an int result and an int&, and join here to "ii".
        if (m.returnMetaType().id() != QMetaType::Void)
            method.out = signatureOf(m.returnMetaType().name());
        for (const QByteArray &type : m.parameterTypes()) {
            // Further answers come back through reference parameters.
            if (type.endsWith('&')) {
                method.out += signatureOf(type);
            } else {
                method.in += signatureOf(type);
                method.args << sample(type);
            }
        }
        methods.push_back(method);
    }
    return methods;
}

TEST(MethodTableTest, DispatchIdsArePlacesInTheTableAndNamesMatchWithoutCase)
{
    const auto &table = AutomationMethodTable();
    ASSERT_EQ(table.size(), 91u);
    // Ids count from 1, so SwitchParts at 91 is the last of the 91 entries and 0 is free to mean
    // "no such name".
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

    // The list is wrapped so that it travels as one argument of type "av", even when it is empty.
    QDBusMessage reply = call(AutomationNames::Automation, QStringLiteral("Invoke"),
                              {32, QVariant::fromValue(QVariantList())});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    // A nested "av" arrives undecoded as a QDBusArgument; qdbus_cast unpacks it into a list.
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
    // In turn: one argument too many, a string where an int belongs, and the ids just below and
    // just above the range 1 to 91.
    for (const QVariantList &args : wrongCalls)
        EXPECT_EQ(call(AutomationNames::Automation, QStringLiteral("Invoke"), args).type(), QDBusMessage::ErrorMessage);
    // The same strictness holds for a direct call: "1" is not converted to an int.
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

// A client that takes the types from the introspection sees every method, and each
// answers with the signature it read there.
TEST_F(AutomationTest, ClientsReadEveryMethodFromTheIntrospectionAndGetTheRepliesItPromises)
{
    serve(false);
    // name(in->out)
    std::set<std::string> expected{"GetIDsOfNames(s->i)", "Invoke(iav->av)", "Advise(so->u)", "Unadvise(u->)",
                                   "GetExtent(->ii)",     "GetPicture(->ay)", "Deactivate(->)"};
    // The table supplies the remaining names, so a method added to it is expected here without a
    // change to this test.
    for (const AutomationMethod &method : AutomationMethodTable())
        expected.insert(QStringLiteral("%1(%2->%3)").arg(method.name, method.inSignature, method.outSignature).toStdString());

    // The calls below block their thread. Made from the test's own thread, they would keep the
    // document from answering them.
    HostThread client(PrivateBusAddress(), nextName());
    std::set<std::string> read;
    QStringList wrongReplies;
    // run() returns once the work is done, so the locals can be captured by reference. An ASSERT
    // inside ends just this lambda, and the checks after it still run.
    client.run([&] {
        for (const QString &interface :
             {AutomationNames::Automation, AutomationNames::Connection, AutomationNames::Presentation}) {
            QDBusInterface proxy(serviceName, AutomationNames::ObjectPath, interface, *client.bus);
            ASSERT_TRUE(proxy.isValid()) << interface.toStdString() << ": " << proxy.lastError().message().toStdString();
            for (ClientMethod &method : methodsAsClientsRead(*proxy.metaObject())) {
                read.insert(QStringLiteral("%1(%2->%3)").arg(method.name, method.in, method.out).toStdString());
                // Invoke calls GetMode by its dispatch id.
                if (method.name == QLatin1String("Invoke"))
                    method.args = {32, QVariant::fromValue(QVariantList())};
                // With plain samples Invoke would get id 0, which it refuses; hence its own
                // arguments above.
                const QDBusMessage reply = proxy.callWithArgumentList(QDBus::Block, method.name, method.args);
                // Advising a client that is not on the bus, or a cookie never given, is refused.
                const bool refused = method.name == QLatin1String("Advise") || method.name == QLatin1String("Unadvise");
                if (reply.type() != (refused ? QDBusMessage::ErrorMessage : QDBusMessage::ReplyMessage)
                    || (!refused && reply.signature() != method.out))
                    wrongReplies << method.name + ": " + reply.signature() + " " + reply.errorMessage();
            }
        }
    });
    // Set equality works both ways: a method missing from the introspection fails, and so does one
    // that nobody expected.
    EXPECT_EQ(read, expected);
    EXPECT_TRUE(wrongReplies.isEmpty()) << wrongReplies.join('\n').toStdString();
}

} // namespace
