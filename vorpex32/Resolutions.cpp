// The output resolutions a panel offers, with their refresh rates and real page sizes.
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/DefinitionRecordset.h"
#include "vorpex32/FieldValues.h"
#include "vorpex32/TextBuffer.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

int CVorpex32App::LoadResolutions()
{
    const std::unique_ptr<CDaoDatabase> database = OpenRegistryDatabase();
    if (!database || !TableExists(*database, QStringLiteral("Output Resolutions")))
        return 0;
    try {
        CDefinitionRecordset table(database.get());
        table.Open(CDaoRecordset::dbOpenTable, DaoName("Output Resolutions"));
        ReadResolutions(table);
    } catch (const CDaoException &) {
        return 0;
    }
    return 1;
}

void CVorpex32App::ReadResolutions(CDefinitionRecordset &table)
{
    m_pResolutionMap = std::make_unique<ResolutionMap>();
    const int resolution = table.FieldIndex(QStringLiteral("Resolution"));
    const int rates = table.FieldIndex(QStringLiteral("Rates"));
    const int size = table.FieldIndex(QStringLiteral("Size"));
    for (int column = 0; column < table.GetFieldCount(); ++column) {
        const QString panel = table.GetFieldName(column);
        if (panel.contains(QLatin1String("Resolution")) || panel.contains(QLatin1String("Rates")))
            continue;
        auto entry = std::make_unique<CRefreshRate>();
        for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) {
            if (!IsTrueValue(table.GetFieldValue(column)))
                continue;
            entry->m_astrResolutions << table.GetFieldValue(resolution).toString();
            entry->m_astrRates << table.GetFieldValue(rates).toString();
            entry->m_astrSizes << table.GetFieldValue(size).toString();
        }
        (*m_pResolutionMap)[panel] = std::move(entry);
    }
}

const CRefreshRate *CVorpex32App::ResolutionEntry(const QString &panel, int load)
{
    if (load && !m_pResolutionMap)
        LoadResolutions();
    if (!m_pResolutionMap || m_pResolutionMap->empty())
        return nullptr;
    const auto found = m_pResolutionMap->find(panel.isEmpty() ? m_strCurrentPanel : panel);
    return found == m_pResolutionMap->end() ? nullptr : found->second.get();
}

int CVorpex32App::GetFirstResolution(char *buf, int len, const QString &panel)
{
    const CRefreshRate *entry = ResolutionEntry(panel, 1);
    if (m_pResolutionMap && !m_pResolutionMap->empty())
        m_nResolutionCursor = 1;
    return entry && !entry->m_astrResolutions.isEmpty() && WriteText(entry->m_astrResolutions.front(), buf, len) ? 1 : 0;
}

int CVorpex32App::GetNextResolution(char *buf, int len, const QString &panel)
{
    // Next never reads: a Next before any First after a load finds nothing.
    const CRefreshRate *entry = ResolutionEntry(panel, 0);
    if (!entry)
        return 0;
    if (m_nResolutionCursor >= entry->m_astrResolutions.size()) {
        m_nResolutionCursor = 1;
        return 0;
    }
    if (!WriteText(entry->m_astrResolutions.at(m_nResolutionCursor), buf, len))
        return 0;
    ++m_nResolutionCursor;
    return 1;
}

int CVorpex32App::GetResolutionText(const QString &resolution, int rates, char *buf, int len)
{
    const CRefreshRate *entry = ResolutionEntry(QString(), 1);
    const qsizetype position = entry ? entry->m_astrResolutions.indexOf(resolution) : -1;
    if (position < 0)
        return 0;
    return WriteText((rates ? entry->m_astrRates : entry->m_astrSizes).at(position), buf, len) ? 1 : 0;
}
