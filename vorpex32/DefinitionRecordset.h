#pragma once

#include "platform/dao/DaoRecordset.h"

// The position of the column named exactly `name` in the recordset's result, or -1.
int FieldIndexOf(const CDaoRecordset &recordset, const QString &name);

// A recordset over a table of the panel-definition database. Its columns are found by
// their exact name, letter case included, as the library compares every name.
class CDefinitionRecordset : public CDaoRecordset
{
public:
    using CDaoRecordset::CDaoRecordset;

    // The column's position in the result, or -1.
    int FieldIndex(const QString &name) const { return FieldIndexOf(*this, name); }
    // The current row's value of the column; null when the result has no such column.
    QVariant FieldValue(const QString &name) const;
};
