// The objects' property values, from "Object Properties" of the fallback file, read at
// every database load.
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/DefinitionRecordset.h"
#include "vorpex32/FieldValues.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

namespace {

// The remaining columns of the table each describe one object.
bool isObjectColumn(const QString &name)
{
    return !name.contains(QLatin1String("Properties")) && !name.contains(QLatin1String("Prop ID"));
}

} // namespace

void CVorpex32App::LoadObjectProps()
{
    const std::unique_ptr<CDaoDatabase> database = OpenFallbackDatabase(1);
    if (!database || !TableExists(*database, QStringLiteral("Object Properties")))
        return;
    // The new map replaces the former one only once the database and its table are found; until
    // then the old values stay.
    m_pObjectPropMap = std::make_unique<ObjectPropMap>();
    try {
        const int rows = GetTableRecordCount(*database, "Object Properties");
        CDefinitionRecordset table(database.get());
        table.Open(CDaoRecordset::dbOpenTable, DaoName("Object Properties"));
        ReadObjectProps(table, rows);
    } catch (const CDaoException &) {
        // The objects read so far stand.
    }
}

// The table has a row per property and a column per object, so it is read once from top to bottom
// for each object column.
void CVorpex32App::ReadObjectProps(CDefinitionRecordset &table, int rows)
{
    const int propId = table.FieldIndex(QStringLiteral("Prop ID"));
    for (int column = 0; column < table.GetFieldCount(); ++column) {
        if (!isObjectColumn(table.GetFieldName(column)))
            continue;
        auto object = std::make_unique<CObjectProp>();
        object->m_pnValues.reserve(size_t(rows));
        object->m_pnPropIds.reserve(size_t(rows));
        // The row of property 0 holds the object's code; a column without one has
        // no code to be asked by and is left out.
        bool coded = false;
        // The pass over the previous column ended behind the last row, so each column must start
        // from the first again.
        for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) {
            const int value = ShortValue(table.GetFieldValue(column));
            const int property = ShortValue(table.GetFieldValue(propId));
            // Both lists grow together: position i of one belongs to position i of the other, as
            // GetPropValue relies on.
            object->m_pnValues.push_back(value);
            object->m_pnPropIds.push_back(property);
            if (property == 0) {
                // A code read as a negative 16-bit number is stored unsigned, -1 as 65535;
                // GetPropValue reduces its argument the same way.
                object->m_nObjectCode = quint16(value);
                coded = true;
            }
        }
        // Filed only after the whole column is read, so an error midway leaves no half-read
        // object. A later column with the same code replaces the earlier one.
        if (coded)
            (*m_pObjectPropMap)[object->m_nObjectCode] = std::move(object);
    }
}

// The first row with the property wins. 0 stands for an unknown object or property as well as for
// a stored 0.
int CVorpex32App::GetPropValue(int objectCode, int propId) const
{
    if (!m_pObjectPropMap)
        return 0;
    const auto found = m_pObjectPropMap->find(quint16(objectCode));
    if (found == m_pObjectPropMap->end())
        return 0;
    const CObjectProp &object = *found->second;
    for (size_t i = 0; i < object.m_pnPropIds.size(); ++i) {
        if (object.m_pnPropIds[i] == propId)
            return object.m_pnValues[i];
    }
    return 0;
}
