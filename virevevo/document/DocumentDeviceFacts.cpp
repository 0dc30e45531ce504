/*
 * Reads facts from the device database when they are first needed and keeps them in optional
 * members for later calls. The finish facts are read again when the panel's finish id changes; the
 * database version stays until DropDeviceFacts clears it.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "platform/dao/DaoDatabase.h"
#include "virevevo/document/DeviceDbRecordsets.h"
#include "virevevo/document/DocumentHelpers.h"

const SFinishFacts &CVirevevoDoc::FinishFacts() const
{
    if (m_finishFacts && m_finishFacts->BezelFinishId == m_PanelInfo.BezelFinishId)
        return *m_finishFacts;
    SFinishFacts facts;
    facts.BezelFinishId = m_PanelInfo.BezelFinishId;
    if (CDaoDatabase *db = DeviceDb()) {
        RunQuery([&] {
            BezelFinishRecordSet finish(db);
            finish.OpenWhere("BezelFinishId", facts.BezelFinishId);
            if (!finish.IsEOF()) {
                facts.IsPaperCut = finish.m_IsPaperCut;
                facts.IsEngraveOnBezelOnly = finish.m_IsEngraveOnBezelOnly;
            }
        });
    }
    // The result is kept even without a database or a matching row, so the defaults answer for
    // that id until it changes or the facts are dropped.
    return m_finishFacts.emplace(facts);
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
    // " 7, 19.1" leaves " 19.1", with its space; text without a comma is used whole.
    version.Version = comma < 0 ? text : text.mid(comma + 1);
    return m_deviceDbVersion.emplace(version);
}

int CVirevevoDoc::CompareDeviceDbVersion(const QString &version) const
{
    return CompareVersionStrings(DeviceDbVersion().Version, version);
}

// References returned earlier by FinishFacts or DeviceDbVersion are no longer valid after this.
void CVirevevoDoc::DropDeviceFacts()
{
    m_finishFacts.reset();
    m_deviceDbVersion.reset();
}
