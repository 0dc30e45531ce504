#include "platform/DBusIntrospection.h"

#include <algorithm>

namespace {

// The length of the one complete type that starts at `at`: a basic type or variant, an
// array with its element, or a structure or dictionary entry with its members.
qsizetype completeTypeLength(QStringView signature, qsizetype at)
{
    const QChar code = signature[at];
    if (code == QLatin1Char('a') && at + 1 < signature.size())
        return 1 + completeTypeLength(signature, at + 1);
    if (code != QLatin1Char('(') && code != QLatin1Char('{'))
        return 1;
    const QChar close = code == QLatin1Char('(') ? QLatin1Char(')') : QLatin1Char('}');
    qsizetype end = at + 1;
    while (end < signature.size() && signature[end] != close)
        end += completeTypeLength(signature, end);
    return std::min(end + 1, signature.size()) - at;
}

// One argument per complete type: a client takes each argument's type from here, and a
// lone "a" is no type.
QString argumentsXml(const QString &signature, const char *direction)
{
    QString xml;
    for (qsizetype at = 0; at < signature.size();) {
        const qsizetype length = completeTypeLength(signature, at);
        xml += QStringLiteral("      <arg type=\"%1\" direction=\"%2\"/>\n")
                   .arg(signature.mid(at, length), QLatin1String(direction));
        at += length;
    }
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
