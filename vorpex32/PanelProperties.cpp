// A panel's property records (new format): which properties each object of the panel
// has, with their type, input/output kind, owner and description, from the saved query
// "PropertiesForPanel", read per panel on first use.
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/DefinitionRecordset.h"
#include "vorpex32/FieldValues.h"
#include "vorpex32/TextBuffer.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoFieldExchange.h"

#include <algorithm>

namespace {

// The saved query of one panel's records. The panel's name reaches it only as the
// value of its parameter, never as part of a statement.
class CPanelPropertiesQuery : public CDefinitionRecordset
{
public:
    // The panel's name is stored before Open runs, because the field exchange hands it over as the
    // query's parameter.
    CPanelPropertiesQuery(CDaoDatabase *database, const QString &panel)
        : CDefinitionRecordset(database), m_strPanelParam(panel)
    {
    }

    // Only the parameter is exchanged. No result column is bound to a member, so LoadKelvoProps
    // reads the columns itself by index.
    void DoFieldExchange(CDaoFieldExchange *pFX) override
    {
        // The field type has to be set first: it tells the exchange that the DFX_Field call after
        // it names a parameter and not a result column.
        pFX->SetFieldType(CDaoFieldExchange::param);
        // The text must match the parameter name declared in the saved query.
        DFX_Field(pFX, "Enter Panel Name", m_strPanelParam);
    }

private:
    QString m_strPanelParam;
};

} // namespace

// Returns 1 only after the panel's complete entry is in the map. A panel without records gets no
// entry, so the next question about it runs the query again.
int CVorpex32App::LoadKelvoProps(const QString &panel)
{
    if (!m_bNewFormat)
        return 0;
    const std::unique_ptr<CDaoDatabase> database = OpenRegistryDatabase();
    if (!database)
        return 0;
    if (!m_pKelvoPropsMap)
        m_pKelvoPropsMap = std::make_unique<KelvoPropsMap>();
    try {
        CPanelPropertiesQuery query(database.get(), panel);
        query.Open(CDaoRecordset::dbOpenDynaset, DaoName("PropertiesForPanel"));
        // The count serves only to detect an empty result; the loop below runs until IsEOF instead
        // of trusting it as a total.
        if (query.GetRecordCount() == 0)
            return 0;
        // The entry is built apart from the map and moved in after the last record, so an
        // exception halfway leaves no partial lists behind.
        auto records = std::make_unique<CKelvoPropsData>();
        records->m_strPanel = panel;
        // Read once, from the first record, and kept for the whole panel.
        records->m_nFamilyId = ShortValue(query.FieldValue(QStringLiteral("Family ID")));
        // Column positions are looked up once here, so the loop does not search by name for every
        // record.
        const int object = query.FieldIndex(QStringLiteral("Object ID"));
        const int type = query.FieldIndex(QStringLiteral("Property Type ID"));
        const int belongsTo = query.FieldIndex(QStringLiteral("Belongs To ID"));
        const int io = query.FieldIndex(QStringLiteral("IO ID"));
        const int property = query.FieldIndex(QStringLiteral("Property ID"));
        const int description = query.FieldIndex(QStringLiteral("Description"));
        // Each pass appends one value to every list, which keeps position i of all lists on the
        // same record.
        for (; !query.IsEOF(); query.MoveNext()) {
            records->m_pnObjectId.push_back(ShortValue(query.GetFieldValue(object)));
            records->m_pnPropertyTypeId.push_back(ShortValue(query.GetFieldValue(type)));
            records->m_pnBelongsToId.push_back(ShortValue(query.GetFieldValue(belongsTo)));
            records->m_pnIoId.push_back(ShortValue(query.GetFieldValue(io)));
            records->m_pnPropertyId.push_back(ShortValue(query.GetFieldValue(property)));
            records->m_astrDescription << query.GetFieldValue(description).toString();
        }
        (*m_pKelvoPropsMap)[panel] = std::move(records);
    } catch (const CDaoException &) {
        return 0;
    }
    return 1;
}

// A nonzero answer is the precondition for the at() calls below, which would throw for a panel
// without an entry.
int CVorpex32App::EnsureKelvoProps(const QString &panel)
{
    return HasMapEntry(m_pKelvoPropsMap, panel) ? 1 : LoadKelvoProps(panel);
}

// Returns the panel's records and the position of the property in them, or a null pointer and -1.
// An empty panel name means the current panel. The pointer belongs to the map and is invalid once
// FreeAll has run or the panel's entry is replaced.
std::pair<const CKelvoPropsData *, int> CVorpex32App::FindKelvoProp(int propId, const QString &panel)
{
    const QString name = panel.isEmpty() ? m_strCurrentPanel : panel;
    if (!EnsureKelvoProps(name))
        return {nullptr, -1};
    const CKelvoPropsData *records = m_pKelvoPropsMap->at(name).get();
    // A linear search that stops at the first match, so if several objects carry the same property
    // id, the earliest record answers.
    const auto found = std::find(records->m_pnPropertyId.cbegin(), records->m_pnPropertyId.cend(), propId);
    if (found == records->m_pnPropertyId.cend())
        return {nullptr, -1};
    return {records, int(found - records->m_pnPropertyId.cbegin())};
}

// Answers 0 when the property is not found; a stored type of 0 looks the same to the caller.
int CVorpex32App::GetPropSignal(int propId, const QString &panel)
{
    const auto [records, at] = FindKelvoProp(propId, panel);
    return records ? records->m_pnPropertyTypeId[size_t(at)] : 0;
}

int CVorpex32App::GetPropIO(int propId, const QString &panel)
{
    const auto [records, at] = FindKelvoProp(propId, panel);
    return records ? records->m_pnIoId[size_t(at)] : 0;
}

int CVorpex32App::GetPropDescription(int propId, char *buf, int len, const QString &panel)
{
    const auto [records, at] = FindKelvoProp(propId, panel);
    // The length counts the terminating zero: a description of 10 bytes needs a len of at least
    // 11. An empty description is written and answers 1.
    return records && WriteTextShorterThan(records->m_astrDescription.at(at), buf, len) ? 1 : 0;
}

// Writes the matching property ids joined by semicolons, such as "12;15", which needs a len of at
// least 6. If nothing matches, the empty text is written and the answer is still 1, provided the
// buffer has room for the zero.
int CVorpex32App::GetObjProps(int objectId, int flag, char *buf, int len, int belongsTo, const QString &panel)
{
    const QString name = panel.isEmpty() ? m_strCurrentPanel : panel;
    if (!EnsureKelvoProps(name))
        return 0;
    const CKelvoPropsData &records = *m_pKelvoPropsMap->at(name);
    // Without an owner kind asked for, kind 3 is taken, and kind 5 or 4 as `flag` says.
    const int state = flag ? 5 : 4;
    QStringList properties;
    for (int i = 0; i < records.Count(); ++i) {
        const int owner = records.m_pnBelongsToId[size_t(i)];
        // With belongsTo 0 the first comparison also takes owner 0. For flag 1 the owners 0, 3 and
        // 5 match and 4 does not; with belongsTo 4 only owner 4 matches, whatever the flag.
        if (records.m_pnObjectId[size_t(i)] == objectId
            && (owner == belongsTo || (belongsTo == 0 && (owner == state || owner == 3))))
            properties << QString::number(records.m_pnPropertyId[size_t(i)]);
    }
    return WriteTextShorterThan(properties.join(QLatin1Char(';')), buf, len) ? 1 : 0;
}
