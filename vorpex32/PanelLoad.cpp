#include "vorpex32/Vorpex32App.h"

#include "vorpex32/DefinitionRecordset.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

const CPanelData *CVorpex32App::GetPanelData(const QString &name)
{
    if (m_nLoadState != LoadOk)
        return nullptr;
    const QString &key = name.isEmpty() ? m_strCurrentPanel : name;
    if (key.isEmpty())
        return nullptr;
    EnsurePanelLoaded(key);
    return HeldPanelData(key);
}

const CPanelData *CVorpex32App::HeldPanelData(const QString &name) const
{
    if (!m_pPanelMap)
        return nullptr;
    const auto found = m_pPanelMap->find(name);
    return found == m_pPanelMap->end() ? nullptr : found->second.get();
}

void CVorpex32App::EnsurePanelLoaded(const QString &name)
{
    // A panel that is not listed is never read, so asking about it costs no opening.
    if (name.isEmpty() || HeldPanelData(name) || !IsValidPanelType(name))
        return;
    if (const std::unique_ptr<CDaoDatabase> database = OpenRegistryDatabase())
        LoadPanelData(name, *database);
}

int CVorpex32App::LoadPanelData(const QString &name, CDaoDatabase &database)
{
    if (!m_pPanelMap)
        m_pPanelMap = std::make_unique<PanelMap>();

    auto record = std::make_unique<CPanelData>();
    try {
        CDefinitionRecordset row(&database);
        row.OpenPanelRows("Panel Definitions", name);
        if (row.IsEOF())
            return 0;
        record->ReadRow(row);
    } catch (const CDaoException &) {
        return 0;
    }
    // The sounds and the page sizes are extras: a table that cannot be read costs the
    // panel only those.
    if (HasSoundColumn(name) && TableExists(database, QStringLiteral("Sound Definitions")))
        ReadPanelSounds(database, *record);
    if (TableExists(database, QStringLiteral("Multi Resolutions")))
        ReadPanelResolutions(database, *record);

    const QString key = record->m_strPanelName;
    (*m_pPanelMap)[key] = std::move(record);
    return 1;
}

void CVorpex32App::ReadPanelResolutions(CDaoDatabase &database, CPanelData &record)
{
    try {
        CDefinitionRecordset sizes(&database);
        sizes.OpenPanelRows("Multi Resolutions", record.m_strPanelName);
        if (sizes.IsEOF())
            return;
        record.ReadResolutions(sizes.FieldValue(QStringLiteral("HorizontalPixels")).toString(),
                               sizes.FieldValue(QStringLiteral("VerticalPixels")).toString());
    } catch (const CDaoException &) {
        // The panel keeps the size of its own row.
    }
}
