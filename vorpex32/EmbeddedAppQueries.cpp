// Questions about a panel's embedded applications: the enumeration of its slots (old
// format) or of its list (new format), and the window and help topic of one application.
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/TextBuffer.h"

#include <algorithm>

namespace {

// The answer when an enumeration has nothing more to give or the panel has nothing to enumerate.
// It differs from -1, which marks an old-format slot without an application.
constexpr int kNoApp = -19;

} // namespace

// The map keeps ownership, so the pointer holds only until the map is replaced. Null means that
// the table is not loaded, or that neither the panel nor its equivalent has a column.
const CEmbeddedAppsProp *CVorpex32App::OldFormatEmbeddedApps(const QString &panel) const
{
    if (!m_pEmbeddedAppsMap)
        return nullptr;
    // DOVREK-1 and DOVREK-2 differ from their family and have columns of their own.
    const bool ownColumn = panel == QLatin1String("DOVREK-1") || panel == QLatin1String("DOVREK-2");
    auto found = m_pEmbeddedAppsMap->find(ownColumn ? panel : GetFamilyColumnName(panel));
    // Used only when the panel's own lookup fails; the equivalent's name goes through its family
    // column as well.
    const QString equivalent = GetProjEquivName(panel);
    if (found == m_pEmbeddedAppsMap->end() && !equivalent.isEmpty())
        found = m_pEmbeddedAppsMap->find(GetFamilyColumnName(equivalent));
    return found == m_pEmbeddedAppsMap->end() ? nullptr : found->second.get();
}

// Looks for the exact panel name, without the family and equivalent lookups of the old format. A
// list that is found holds at least one application, since LoadEmbeddedAppsNew stores no empty
// one.
const CEmbeddedAppsSetting *CVorpex32App::EmbeddedAppsList(const QString &panel) const
{
    if (!m_pEmbeddedAppsListMap)
        return nullptr;
    const auto found = m_pEmbeddedAppsListMap->find(panel);
    return found == m_pEmbeddedAppsListMap->end() ? nullptr : found->second.get();
}

// Answers position 0 and leaves the cursor at 1 for GetNextEmbedApp. Each format has a single
// cursor for all panels, so enumerations of two panels cannot be interleaved. A list of 2, 7, 10
// gives 2 here, then 7, 10 and -19 from GetNextEmbedApp.
int CVorpex32App::GetFirstEmbedApp(const QString &panel)
{
    if (!EnsureEmbeddedApps(panel))
        return kNoApp;
    // A First starts its enumeration afresh, so an abandoned one leaves no trace.
    if (m_bNewFormat) {
        s_nEmbeddedAppListCursor = 1;
        const CEmbeddedAppsSetting *list = EmbeddedAppsList(panel);
        if (!list)
            return kNoApp;
        m_nEmbeddedAppCount = list->Count();
        return list->m_pnApps.front();
    }
    s_nEmbeddedAppCursor = 1;
    const CEmbeddedAppsProp *entry = OldFormatEmbeddedApps(panel);
    // An entry has kMinSlots slots or more, so front() is valid; it is -1 when the panel does not
    // offer the first row's application.
    return entry ? entry->m_anApp.front() : kNoApp;
}

int CVorpex32App::GetNextEmbedApp(const QString &panel)
{
    if (!EnsureEmbeddedApps(panel))
        return kNoApp;
    if (m_bNewFormat) {
        int &position = s_nEmbeddedAppListCursor;
        // The count is the one GetFirstEmbedApp stored for its panel, so a First with a list must
        // come before the Nexts.
        if (position >= m_nEmbeddedAppCount) {
            position = 1;
            return kNoApp;
        }
        const CEmbeddedAppsSetting *list = EmbeddedAppsList(panel);
        // The list's own size is checked too, because the caller may name another panel than it
        // gave to First: with a count of 5 and a list of 2, position 2 gives kNoApp instead of an
        // index past the end.
        return list && position < list->Count() ? list->m_pnApps[size_t(position++)] : kNoApp;
    }
    // Every slot is handed out, -1 for one without an application.
    const CEmbeddedAppsProp *entry = OldFormatEmbeddedApps(panel);
    int &position = s_nEmbeddedAppCursor;
    // Without an entry the cursor stays where it is, since only a slot handed out moves it on.
    if (position >= (entry ? entry->SlotCount() : CEmbeddedAppsProp::kMinSlots)) {
        position = 1;
        return kNoApp;
    }
    return entry ? entry->m_anApp[size_t(position++)] : kNoApp;
}

std::optional<EmbeddedAppWindow> EmbeddedAppWindow::find(int app, const std::vector<int> &apps,
                                                        const std::vector<int> &widths,
                                                        const std::vector<int> &heights,
                                                        const std::vector<int> &helpIds)
{
    const auto found = std::find(apps.cbegin(), apps.cend(), app);
    if (found == apps.cend())
        return std::nullopt;
    // The index is used unchecked in the other three vectors, so they must be as long as `apps`;
    // the loaders fill all four together.
    const size_t at = size_t(found - apps.cbegin());
    return EmbeddedAppWindow{widths[at], heights[at], helpIds[at]};
}

// The one lookup behind validity, width, height and help topic, so the four always agree on which
// position answers.
std::optional<EmbeddedAppWindow> CVorpex32App::FindEmbeddedApp(const QString &panel, int app)
{
    if (!EnsureEmbeddedApps(panel))
        return std::nullopt;
    if (m_bNewFormat) {
        const CEmbeddedAppsSetting *list = EmbeddedAppsList(panel);
        return list ? EmbeddedAppWindow::find(app, list->m_pnApps, list->m_pnMaxWidth, list->m_pnMaxHeight,
                                              list->m_pnHelpId)
                    : std::nullopt;
    }
    // The equivalent's entry stands in only for a missing entry, not for a missing application.
    const CEmbeddedAppsProp *entry = OldFormatEmbeddedApps(panel);
    return entry ? EmbeddedAppWindow::find(app, entry->m_anApp, entry->m_anWidth, entry->m_anHeight, entry->m_anHelpId)
                 : std::nullopt;
}

int CVorpex32App::IsValidEmbedApp(const QString &panel, int app)
{
    return FindEmbeddedApp(panel, app) ? 1 : 0;
}

// An application that is not found gets 320, the width an unoffered slot holds as well. A caller
// that must tell this from a real 320 has to ask IsValidEmbedApp.
int CVorpex32App::GetEmbeddedAppWidth(const QString &panel, int app)
{
    const std::optional<EmbeddedAppWindow> window = FindEmbeddedApp(panel, app);
    return window ? window->width : 320;
}

int CVorpex32App::GetEmbeddedAppHeight(const QString &panel, int app)
{
    const std::optional<EmbeddedAppWindow> window = FindEmbeddedApp(panel, app);
    return window ? window->height : 240;
}

int CVorpex32App::GetEmbeddedAppHelpID(const QString &panel, int app)
{
    const std::optional<EmbeddedAppWindow> window = FindEmbeddedApp(panel, app);
    return window ? window->helpId : 0;
}

// Loads nothing itself: the panel's rows must already have been read through EnsureEmbeddedApps,
// otherwise the answer is 0. The old format has no such properties.
int CVorpex32App::GetEmbeddedAppProps(int app, char *buf, int len, const QString &panel) const
{
    if (!m_bNewFormat || !m_pEmbeddedAppsDataMap)
        return 0;
    const auto found = m_pEmbeddedAppsDataMap->find(panel.isEmpty() ? m_strCurrentPanel : panel);
    if (found == m_pEmbeddedAppsDataMap->end())
        return 0;
    const CEmbeddedAppsData &properties = *found->second;
    QStringList values;
    // Values keep the order of the rows: the pairs (7, 3), (2, 5), (7, 9) give "3;9" for
    // application 7.
    for (size_t i = 0; i < properties.m_pnApps.size(); ++i) {
        if (properties.m_pnApps[i] == app)
            values << QString::number(properties.m_pnProps[i]);
    }
    return WriteTextShorterThan(values.join(QLatin1Char(';')), buf, len) ? 1 : 0;
}
