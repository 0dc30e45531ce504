#pragma once

#include "ostrel/OstrelExport.h"

#include <QHash>
#include <QString>

// A string of the string tables, with %1 and %2 replaced. The library's own table is
// searched first, then the tables hosts added, in the order they were added; an id that
// no table holds gives an empty string.
class OSTREL_EXPORT CPelloString : public QString
{
public:
    explicit CPelloString(unsigned id);
    CPelloString(unsigned id, const QString &a1);
    CPelloString(unsigned id, const QString &a1, const QString &a2);
};

// A host's strings, found by CPelloString after the library's.
OSTREL_EXPORT void ZqAddStringTable(const QHash<unsigned, QString> &table);

// The library's strings.
enum OstrelStringId : unsigned {
    IDS_ENTER_AT_LEAST = 159, // "Please enter at least %1 characters"
    IDS_FILE_NOT_FOUND = 162, // "File not found: %1"
    IDP_PARSE_STRING_SIZE = 61716, // "Please enter no more than %1 characters."
};
