#pragma once

#include <QCoreApplication>
#include <QString>

// Where the document answers on the bus and what its interfaces are called.
namespace AutomationNames {

inline const QString ObjectPath = QStringLiteral("/Document");
inline const QString Automation = QStringLiteral("com.talvorin.Dovizero.Automation1");
inline const QString Presentation = QStringLiteral("com.talvorin.Dovizero.Presentation1");
inline const QString Connection = QStringLiteral("com.talvorin.Dovizero.Connection1");
// Implemented by the host's sinks.
inline const QString Events = QStringLiteral("com.talvorin.Dovizero.Events1");

// The bus name of a run not given one: unique to the process.
inline QString DefaultServiceName()
{
    return QStringLiteral("com.talvorin.Dovizero.Document%1").arg(QCoreApplication::applicationPid());
}

} // namespace AutomationNames
