/*
 * Finds a recordset's column by scanning the names in order, and reads the current row's value
 * through the position found.
 */
#include "vorpex32/DefinitionRecordset.h"

int FieldIndexOf(const CDaoRecordset &recordset, const QString &name)
{
    for (int i = 0; i < recordset.GetFieldCount(); ++i) {
        if (recordset.GetFieldName(i) == name)
            return i;
    }
    return -1;
}

QVariant CDefinitionRecordset::FieldValue(const QString &name) const
{
    return GetFieldValue(FieldIndex(name));
}
