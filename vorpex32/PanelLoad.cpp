#include "vorpex32/Vorpex32App.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoRowCursor.h"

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
        CDaoRowCursor row(database, "Panel Definitions", "Panel_Name", name);
        if (!row.Next())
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
        CDaoRowCursor sizes(database, "Multi Resolutions", "Panel_Name", record.m_strPanelName);
        if (!sizes.Next())
            return;
        record.ReadResolutions(sizes.Text(sizes.ColumnIndex(QStringLiteral("HorizontalPixels"))),
                               sizes.Text(sizes.ColumnIndex(QStringLiteral("VerticalPixels"))));
    } catch (const CDaoException &) {
        // The panel keeps the size of its own row.
    }
}
