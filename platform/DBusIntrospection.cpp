#include "platform/DBusIntrospection.h"

namespace {

QString argumentsXml(const QString &signature, const char *direction)
{
    QString xml;
    for (const QChar code : signature)
        xml += QStringLiteral("      <arg type=\"%1\" direction=\"%2\"/>\n").arg(code).arg(QLatin1String(direction));
    return xml;
}

} // namespace

QString DBusMethodXml(const QString &name, const QString &in, const QString &out, bool noReply)
{
    const QString annotation =
        noReply ? QStringLiteral("      <annotation name=\"org.freedesktop.DBus.Method.NoReply\" value=\"true\"/>\n")
                : QString();
    return QStringLiteral("    <method name=\"%1\">\n").arg(name) + argumentsXml(in, "in") + argumentsXml(out, "out")
           + annotation + QStringLiteral("    </method>\n");
}

QString DBusInterfaceXml(const QString &name, const QString &members)
{
    return QStringLiteral("  <interface name=\"%1\">\n").arg(name) + members + QStringLiteral("  </interface>\n");
}
