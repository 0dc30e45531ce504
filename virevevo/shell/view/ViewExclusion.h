#pragma once

#include "platform/Event.h"
#include "platform/painting/RectTypes.h"

#include <functional>
#include <vector>

class CPanelDocument;
class CPanelVirevevo;
struct SPanelInfo;

// Excluding buttons from the order and including them again: each toggle flips an
// area's state word (0 ordered, 1 excluded). Which areas one command toggles depends on
// the model; an embedding host is asked before the toggles and may refuse them.
class CExcludeButtons
{
public:
    enum class Rule {
        // Two sets of five keys, odd and even: the set of the selected key.
        AlternateButtons,
        // Two columns: the column of the selected button.
        Column,
        // One button at a time; a selection above 90 names button selection - 90.
        SingleButton,
        // Every selected and multi-selected area.
        SelectedAreas,
    };
    static Rule RuleFor(const SPanelInfo &info);

    // Whether the command may run: the panel allows area states for the selected
    // button, the layout is not read-only and, on the keypads in rows of three, the
    // selection is the first of its row.
    static bool IsEnabled(const CPanelDocument &doc, const CPanelVirevevo *panel);
    // The selected area is excluded.
    static bool IsChecked(const CPanelDocument &doc, const CPanelVirevevo *panel);

    // `invalidate` repaints a rectangle in display units; `excluded` is raised with the
    // button id and the new state of every area the general rule toggled.
    CExcludeButtons(CPanelDocument &doc, CPanelVirevevo &panel, std::function<void(const RECT &)> invalidate,
                    const Event<int, int> &excluded);

    void Run();

    // The areas toggled by the last run, in order.
    const std::vector<int> &Toggled() const { return m_toggled; }

private:
    void ExcludeAlternateButtons();
    void ExcludeColumn();
    void ExcludeSingleButton();
    void ExcludeSelectedAreas();
    // Toggles areas first..last after one question to the host, named for the first.
    void ToggleRangeAsOne(int first, int last, int step);
    // The host's consent to toggle the area; always given to a program not embedded.
    bool HostConsents(int index) const;
    // True when the area's state changed.
    bool Toggle(int index);
    void ReportChange();

    CPanelDocument &m_doc;
    CPanelVirevevo &m_panel;
    std::function<void(const RECT &)> m_invalidate;
    const Event<int, int> &m_excluded;
    std::vector<int> m_toggled;
};
