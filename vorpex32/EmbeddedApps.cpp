// Reading the embedded applications: in the old format every panel column of the
// fallback file's "Embedded Apps" at once, in the new format one panel's rows of
// "PanelDef.mdb" at a time, found by the panel's ID.
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/FieldValues.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoRowCursor.h"

#include <QHash>

#include <algorithm>
#include <functional>

namespace {

const QString kAppName = QStringLiteral("App Name");
const QString kHelpId = QStringLiteral("Help ID");

// Whether a column of "Embedded Apps" is a panel's.
bool isPanelColumn(const QString &name)
{
    return !name.contains(QLatin1String("Applications Name")) && !name.contains(QLatin1String("Width"))
           && !name.contains(QLatin1String("Height"));
}

// Calls `row` for each row of `table` that belongs to the panel with the ID `id`.
void readPanelIdRows(CDaoDatabase &database, DaoName table, int id, const std::function<void(const CDaoRowCursor &)> &row)
{
    CDaoRowCursor rows(database, table, "PANEL NAME", id);
    while (rows.Next())
        row(rows);
}

} // namespace

// The whole name must match, letter case included. An unknown name gives -1, the same as an empty
// slot, so in the old format such a row's slot reads as one without an application.
int CVorpex32App::GetEmbeddedAppCode(const QString &name)
{
    static const QHash<QString, int> codes = {
        {QStringLiteral("Microsoft Internet Explorer"), 0},
        {QStringLiteral("Windows Media Player"), 1},
        {QStringLiteral("WordPad"), 2},
        {QStringLiteral("Adobe Reader"), 3},
        {QStringLiteral("Glimra Notebook"), 7},
        {QStringLiteral("Keyboard"), 10},
        {QStringLiteral("Macromedia Flash"), 12},
        {QStringLiteral("Calibration"), 13},
        {QStringLiteral("Microsoft Inbox"), 14},
        {QStringLiteral("PowerPoint Viewer"), 16},
        {QStringLiteral("Microsoft Word Viewer"), 17},
        {QStringLiteral("Microsoft Excel Viewer"), 18},
        {QStringLiteral("NetMeeting"), 19},
        {QStringLiteral("Remote Desktop"), 21},
        {QStringLiteral("Real Player"), 22},
        {QStringLiteral("MJPEG Viewer"), 23},
        {QStringLiteral("Microsoft Picture Manager"), 24},
        {QStringLiteral("Skype"), 26},
    };
    return codes.value(name, -1);
}

// Answers 1 as soon as there is a panel name, even when the load brought nothing, so callers still
// have to check the maps and the entry. 0 means that no name was given and no current panel is
// set.
int CVorpex32App::EnsureEmbeddedApps(const QString &panel)
{
    const QString name = panel.isEmpty() ? m_strCurrentPanel : panel;
    if (name.isEmpty())
        return 0;
    if (m_bNewFormat) {
        // A panel is read again only while nothing of it is held.
        if (!HasMapEntry(m_pEmbeddedAppsDataMap, name) && !HasMapEntry(m_pEmbeddedAppsListMap, name))
            LoadEmbeddedApps(name);
    } else if (!m_pEmbeddedAppsMap) {
        // One load covers all panel columns, so the map's presence is test enough. After a failed
        // load it is still null and the next question tries again.
        LoadEmbeddedApps(name);
    }
    return 1;
}

// `name` matters only in the new format, where the answer is 1 whatever was read. In the old
// format 1 means that the whole table was read, and 0 that the database or table is missing or
// reading threw.
int CVorpex32App::LoadEmbeddedApps(const QString &name)
{
    if (m_bNewFormat) {
        LoadEmbeddedAppsNew(name);
        return 1;
    }
    const std::unique_ptr<CDaoDatabase> database = OpenFallbackDatabase(1);
    if (!database || !TableExists(*database, QStringLiteral("Embedded Apps")))
        return 0;
    try {
        CDaoRowCursor table(*database, "Embedded Apps");
        return ReadEmbeddedApps(table);
    } catch (const CDaoException &) {
        return 0;
    }
}

int CVorpex32App::ReadEmbeddedApps(CDaoRowCursor &table)
{
    // The rows' applications are read once, and for each panel column the rows it
    // offers; a table longer than the usual 27 rows gives every row a slot of its own.
    const int name = table.ColumnIndex(QStringLiteral("Applications Name"));
    const int width = table.ColumnIndex(QStringLiteral("Width"));
    const int height = table.ColumnIndex(QStringLiteral("Height"));
    const int helpId = table.ColumnIndex(kHelpId);
    std::vector<std::pair<int, std::vector<size_t>>> panels;
    for (int column = 0; column < table.ColumnCount(); ++column) {
        if (isPanelColumn(table.ColumnName(column)))
            panels.emplace_back(column, std::vector<size_t>());
    }
    // Begins with no slots, so that the push_backs below keep index and row number equal: the
    // fifth row lands at index 4 of all four vectors.
    CEmbeddedAppsProp rows(0);
    for (size_t row = 0; table.Next(); ++row) {
        rows.m_anApp.push_back(GetEmbeddedAppCode(table.Text(name)));
        rows.m_anWidth.push_back(ShortValue(table.Integer(width)));
        rows.m_anHeight.push_back(ShortValue(table.Integer(height)));
        rows.m_anHelpId.push_back(ShortValue(table.Integer(helpId)));
        for (auto &[column, offered] : panels) {
            if (IsTrueValue(table.Integer(column)))
                offered.push_back(row);
        }
    }
    // A table of 12 rows still gives 27 slots, of which 12 to 26 stay at -1; a table of 30 rows
    // gives 30.
    const int slotCount = std::max(CEmbeddedAppsProp::kMinSlots, rows.SlotCount());
    auto apps = std::make_unique<EmbeddedAppsMap>();
    for (const auto &[column, offered] : panels) {
        auto entry = std::make_unique<CEmbeddedAppsProp>(slotCount);
        entry->m_strPanel = table.ColumnName(column);
        // Slots that are not offered keep the constructor's -1, 320, 240 and 0. The row numbers
        // are below rows.SlotCount(), hence within slotCount.
        for (const size_t slot : offered) {
            entry->m_anApp[slot] = rows.m_anApp[slot];
            entry->m_anWidth[slot] = rows.m_anWidth[slot];
            entry->m_anHeight[slot] = rows.m_anHeight[slot];
            entry->m_anHelpId[slot] = rows.m_anHelpId[slot];
        }
        (*apps)[entry->m_strPanel] = std::move(entry);
    }
    // The member is set only after the whole table has been read. An exception on the way leaves
    // it as it was, and EnsureEmbeddedApps never takes a half-read table for a loaded one.
    m_pEmbeddedAppsMap = std::move(apps);
    return 1;
}

// Adds one panel's rows to the maps and leaves the entries of other panels alone. Without the
// database or either of the two tables it returns before the maps are touched.
void CVorpex32App::LoadEmbeddedAppsNew(const QString &name)
{
    const std::unique_ptr<CDaoDatabase> database = OpenRegistryDatabase();
    if (!database || !TableExists(*database, QStringLiteral("Embedded App Properties Map"))
        || !TableExists(*database, QStringLiteral("Embedded Apps List")))
        return;
    const QString panel = name.isEmpty() ? m_strCurrentPanel : name;
    // Both tables are searched by this ID, not by the name. The UTF-8 copy of the name lives only
    // until the end of this statement.
    const int id = GetPanelValue(panel.toUtf8().constData(), PanelValue::PanelID);
    // Created once and then kept, since the maps gather the panels one by one. A map can therefore
    // exist without an entry for a given panel.
    if (!m_pEmbeddedAppsDataMap)
        m_pEmbeddedAppsDataMap = std::make_unique<EmbeddedAppsDataMap>();
    if (!m_pEmbeddedAppsListMap)
        m_pEmbeddedAppsListMap = std::make_unique<EmbeddedAppsListMap>();
    try {
        auto properties = std::make_unique<CEmbeddedAppsData>();
        properties->m_strPanel = panel;
        // Each row appends once to both vectors, which keeps position i the same row in each. If a
        // read throws halfway, the unfinished object is dropped, because it enters the map only
        // afterwards.
        readPanelIdRows(*database, "Embedded App Properties Map", id, [&properties](const CDaoRowCursor &row) {
            properties->m_pnApps.push_back(ShortValue(row.Integer(row.ColumnIndex(kAppName))));
            properties->m_pnProps.push_back(ShortValue(row.Integer(row.ColumnIndex(QStringLiteral("Properties")))));
        });
        // An entry's presence tells EnsureEmbeddedApps that the panel is held, so an empty result
        // is not stored. A panel without rows in either table is read again at each question.
        if (!properties->m_pnApps.empty())
            (*m_pEmbeddedAppsDataMap)[panel] = std::move(properties);

        auto list = std::make_unique<CEmbeddedAppsSetting>();
        list->m_strPanel = panel;
        // Four appends per row keep the vectors equally long, as EmbeddedAppWindow::find needs
        // when it uses one index for all of them.
        readPanelIdRows(*database, "Embedded Apps List", id, [&list](const CDaoRowCursor &row) {
            list->m_pnApps.push_back(ShortValue(row.Integer(row.ColumnIndex(kAppName))));
            list->m_pnMaxWidth.push_back(ShortValue(row.Integer(row.ColumnIndex(QStringLiteral("Max Width")))));
            list->m_pnMaxHeight.push_back(ShortValue(row.Integer(row.ColumnIndex(QStringLiteral("Max Height")))));
            list->m_pnHelpId.push_back(ShortValue(row.Integer(row.ColumnIndex(kHelpId))));
        });
        // GetFirstEmbedApp takes front() of a stored list unchecked, so an empty list must not
        // enter the map.
        if (!list->m_pnApps.empty())
            (*m_pEmbeddedAppsListMap)[panel] = std::move(list);
    } catch (const CDaoException &) {
        // What was read stands; the rest is read at the next question.
    }
}
