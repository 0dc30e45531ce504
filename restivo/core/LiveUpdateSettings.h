#pragma once

#include <QString>

// Where the live update keeps its settings: the download folder ("Download") and the
// catalogue's address ("CatalogueUrl"), under the machine's hive.
inline const QString kLiveUpdateKey = QStringLiteral("SOFTWARE\\Talvorin Electronics Inc.\\Talvorin LiveUpdate");
inline const QString kLiveUpdateCaption = QStringLiteral("Talvorin Live Update");
