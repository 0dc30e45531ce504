#pragma once

#include <QString>
#include <QVariantList>

#include <functional>
#include <vector>

class ILiveUpdate;

// One method of ILiveUpdate on the bus: its name, the D-Bus signatures of what the
// caller sends and of the reply, and the call that reads the one and builds the other.
// int and long travel as "i", VARIANT_BOOL as "n" (so that 1 stays 1), texts as "s".
struct LiveUpdateMethod
{
    QString name;
    QString inSignature;
    QString outSignature;
    std::function<QVariantList(ILiveUpdate &, const QVariantList &)> call;
};

// The methods in slot order: the method at place k has the dispatch id 0x60020000 + k.
const std::vector<LiveUpdateMethod> &LiveUpdateMethodTable();

// The dispatch id of a method name, compared without regard to case; -1 for none.
int LiveUpdateDispatchId(const QString &name);
