#pragma once

#include <QString>

// The introspection text of an object served through QDBusVirtualObject, which writes
// its own: a method with one argument per complete type of its signatures, and an
// interface around them.
// `noReply`: the method is sent without waiting for an answer.
QString DBusMethodXml(const QString &name, const QString &in, const QString &out, bool noReply = false);
QString DBusInterfaceXml(const QString &name, const QString &members);
