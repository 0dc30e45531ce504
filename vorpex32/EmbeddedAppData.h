#pragma once

#include <QString>

#include <optional>
#include <vector>

// The applications a touch panel can show inside a window on a page, with the largest
// window each may take and its help topic. Applications are known by a small code.

// One panel column of the fallback file's "Embedded Apps" (databases before the new
// format): slot k belongs to row k of the table and is -1 where the panel does not
// offer the row's application.
class CEmbeddedAppsProp
{
public:
    // A panel has this many slots at least, however short the table.
    static constexpr int kMinSlots = 27;

    explicit CEmbeddedAppsProp(int slotCount = kMinSlots)
        : m_anApp(size_t(slotCount), -1), m_anWidth(size_t(slotCount), 320), m_anHeight(size_t(slotCount), 240),
          m_anHelpId(size_t(slotCount), 0)
    {
    }
    int SlotCount() const { return int(m_anApp.size()); }

    QString m_strPanel;
    std::vector<int> m_anApp;
    std::vector<int> m_anWidth;
    std::vector<int> m_anHeight;
    std::vector<int> m_anHelpId;
};

// A panel's rows of "Embedded App Properties Map": position i pairs an application
// with one of its property values.
class CEmbeddedAppsData
{
public:
    QString m_strPanel;
    std::vector<int> m_pnProps;
    std::vector<int> m_pnApps;
};

// A panel's rows of "Embedded Apps List", one position per application offered.
class CEmbeddedAppsSetting
{
public:
    int Count() const { return int(m_pnApps.size()); }

    QString m_strPanel;
    std::vector<int> m_pnMaxWidth;
    std::vector<int> m_pnMaxHeight;
    std::vector<int> m_pnHelpId;
    std::vector<int> m_pnApps;
};

// What a panel says of one of its applications: its largest window and its help topic.
struct EmbeddedAppWindow
{
    int width;
    int height;
    int helpId;

    // The values at the first position of `apps` that holds `app`; none when none does.
    static std::optional<EmbeddedAppWindow> find(int app, const std::vector<int> &apps, const std::vector<int> &widths,
                                                 const std::vector<int> &heights, const std::vector<int> &helpIds);
};
