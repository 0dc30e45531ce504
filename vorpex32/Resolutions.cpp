// The output resolutions a panel offers, with their refresh rates and real page sizes.
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/FieldValues.h"
#include "vorpex32/TextBuffer.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoRowCursor.h"

// Returns 1 once the map has been replaced. If the database, the table or a read fails, the map
// stays as it was; while it is still null, the next lookup that may load tries again.
int CVorpex32App::LoadResolutions()
{
    const std::unique_ptr<CDaoDatabase> database = OpenRegistryDatabase();
    if (!database || !TableExists(*database, QStringLiteral("Output Resolutions")))
        return 0;
    try {
        CDaoRowCursor table(*database, "Output Resolutions");
        ReadResolutions(table);
    } catch (const CDaoException &) {
        return 0;
    }
    return 1;
}

void CVorpex32App::ReadResolutions(CDaoRowCursor &table)
{
    // Every column but the resolution's and the rates' is a panel's; each row is read
    // once and goes to the panels whose column offers it.
    const int resolution = table.ColumnIndex(QStringLiteral("Resolution"));
    const int rates = table.ColumnIndex(QStringLiteral("Rates"));
    const int size = table.ColumnIndex(QStringLiteral("Size"));
    // Keeps the column number beside each entry, so a row can be tested against the columns
    // directly and names are needed only when the map is filled.
    std::vector<std::pair<int, std::unique_ptr<CRefreshRate>>> panels;
    for (int column = 0; column < table.ColumnCount(); ++column) {
        const QString panel = table.ColumnName(column);
        if (!panel.contains(QLatin1String("Resolution")) && !panel.contains(QLatin1String("Rates")))
            panels.emplace_back(column, std::make_unique<CRefreshRate>());
    }
    while (table.Next()) {
        const QString rowResolution = table.Text(resolution);
        const QString rowRates = table.Text(rates);
        const QString rowSize = table.Text(size);
        for (auto &[column, entry] : panels) {
            // A row belongs to a panel only if that panel's column holds a true value; one row can
            // go to several panels.
            if (!IsTrueValue(table.Integer(column)))
                continue;
            // The three lists grow together, so one position gives a resolution with its rates and
            // its size. GetResolutionText depends on this.
            entry->m_astrResolutions << rowResolution;
            entry->m_astrRates << rowRates;
            entry->m_astrSizes << rowSize;
        }
    }
    // The map is created only after every row has been read, so an exception during reading cannot
    // leave a half-filled one.
    m_pResolutionMap = std::make_unique<ResolutionMap>();
    for (auto &[column, entry] : panels)
        (*m_pResolutionMap)[table.ColumnName(column)] = std::move(entry);
}

// Finds the entry of the named panel, or of the current one for an empty name. The table is read
// only when `load` is set and no map exists yet. The pointer is owned by the map.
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
    // The position restarts whenever there is resolution data, even if this panel has no entry or
    // the write is refused.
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
    // There is one position for all panels, so this check must use the list of the panel asked
    // about now. At the end the position returns to 1 and the caller gets 0.
    if (m_nResolutionCursor >= entry->m_astrResolutions.size()) {
        m_nResolutionCursor = 1;
        return 0;
    }
    // A refused write leaves the position where it is, so the caller can repeat the call with a
    // larger buffer and get the same resolution.
    if (!WriteText(entry->m_astrResolutions.at(m_nResolutionCursor), buf, len))
        return 0;
    ++m_nResolutionCursor;
    return 1;
}

// Looks only at the current panel. A nonzero `rates` selects the refresh rates, 0 the page size.
int CVorpex32App::GetResolutionText(const QString &resolution, int rates, char *buf, int len)
{
    const CRefreshRate *entry = ResolutionEntry(QString(), 1);
    // Takes the first exact match; -1 stands both for a missing entry and for an unknown
    // resolution.
    const qsizetype position = entry ? entry->m_astrResolutions.indexOf(resolution) : -1;
    if (position < 0)
        return 0;
    return WriteText((rates ? entry->m_astrRates : entry->m_astrSizes).at(position), buf, len) ? 1 : 0;
}
