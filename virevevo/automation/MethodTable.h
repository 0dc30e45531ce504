#pragma once

#include <QString>
#include <QVariantList>

#include <functional>
#include <vector>

class CAutomationMethods;

// One method of the automation interface: its name, the D-Bus signatures of what the
// caller sends and of the reply, and the handler that reads the one and builds the other.
struct AutomationMethod
{
    QString name;
    QString inSignature;
    QString outSignature;
    std::function<QVariantList(CAutomationMethods &, const QVariantList &)> call;
};

// The methods in interface order: a method's dispatch id is its place in the table,
// from 1, so the order is part of the interface.
const std::vector<AutomationMethod> &AutomationMethodTable();

// The dispatch id of a method name, compared without regard to case; 0 when none.
int AutomationMethodId(const QString &name);
