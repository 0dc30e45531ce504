/*
 * Keeps two facts about the device database at hand: the traits of the current bezel finish and
 * the database's version. ReloadDeviceFacts reads both afresh, so it has to run again after the
 * finish id in m_PanelInfo or the database changes. The version is also read on first demand and
 * then kept until the next reload.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "platform/dao/DaoDatabase.h"
#include "virevevo/document/devicedb/DeviceDbRecordsets.h"
#include "virevevo/document/DocumentHelpers.h"

const SFinishFacts &CVirevevoDoc::FinishFacts() const
{
    return m_finishFacts;
}

const SDeviceDbVersion &CVirevevoDoc::DeviceDbVersion() const
{
    if (m_deviceDbVersion)
        return *m_deviceDbVersion;
    SDeviceDbVersion version;
    QString text;
    version.Id = GetDeviceDbVersion(&text);
    // The version gates compare what follows the comma of " <id>, <version>".
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    // Without a comma the whole text is taken. " 7, 4.004.000" gives " 4.004.000", with the space
    // kept.
    version.Version = comma < 0 ? text : text.mid(comma + 1);
    return m_deviceDbVersion.emplace(version);
}

int CVirevevoDoc::CompareDeviceDbVersion(const QString &version) const
{
    return CompareVersionStrings(DeviceDbVersion().Version, version);
}

void CVirevevoDoc::ReloadDeviceFacts()
{
    // Without a database or a matching row the flags keep their defaults beside the id, so nothing
    // of the earlier finish survives.
    SFinishFacts facts;
    facts.BezelFinishId = m_PanelInfo.BezelFinishId;
    CDaoDatabase *db = facts.BezelFinishId != 0 ? DeviceDb() : nullptr;
    if (db) {
        RunQuery([&] {
            BezelFinishRecordSet finish(db);
            finish.OpenWhere("BezelFinishId", facts.BezelFinishId);
            if (!finish.IsEOF()) {
                facts.IsPaperCut = finish.m_IsPaperCut;
                facts.IsEngraveOnBezelOnly = finish.m_IsEngraveOnBezelOnly;
            }
        });
    }
    m_finishFacts = facts;
    // The reset has to come first, because DeviceDbVersion would otherwise hand back the kept
    // value.
    m_deviceDbVersion.reset();
    DeviceDbVersion();
}
