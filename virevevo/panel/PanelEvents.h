#pragma once

#include <QString>
#include <QVariantList>

#include <span>

class CPanelDocument;

// The events an embedding host's sinks receive, by the number the sinks know each by.
enum class PanelEvent : int {
    LButtonDown = 1,
    LButtonUp,
    LButtonDblClick,
    LButtonDownA,
    LButtonUpA,
    RButtonDown,
    F1Key,
    DocumentModified,
    RButtonUp,
    BezelChanged,
    ButtonSelected,
    BezelChangedID,
    Combine,
    UnCombine,
    RButtonUpEx,
    ConfigurationChanged,
    RemoveProgrammableCues,
    TextChanged,
    KeyDown,
    KeyUp,
    PanelLayoutChanged,
    LocalModeChanged,
    PanelLayoutViewVisibilityChanged,
    Split,
    UnSplit,
    ConfigurationLayoutChanged,
    QueryEvent,
    AreaListChanged,
};

// The one table of the events: name, arguments and how the sinks' answers are read.
// The program fires them by their constant; the automation serves and dispatches them
// from this table.
namespace PanelEvents {

// How the firer reads the sinks' answers.
enum class Kind {
    // TRUE when a sink was called; answers unread.
    Notification,
    // TRUE when a sink was called and every sink answered 0.
    Consent,
    // TRUE when the last answer was 0, or no sink was called.
    Text,
    // Sent without waiting for an answer.
    None,
};

struct Definition
{
    PanelEvent event;
    const char *name;
    // The arguments' D-Bus signature; every event but the Kind::None ones answers "i".
    const char *signature;
    Kind kind;
};

// Every event, in the order of their numbers.
std::span<const Definition> Table();
const Definition &Of(PanelEvent event);
QString Name(PanelEvent event);
// The event of exactly that name; null for a name no event carries.
const Definition *Find(const QString &name);

// ---- Typed firers for the program's own callers: each asks the document to send its
//      event; the answer is the host's (TRUE without a host) ----
// A mouse event at a point of the panel in display units, with the mouse key state for
// the events that carry it (the double click, the right button and the "A" variants).
bool FirePointer(CPanelDocument &doc, PanelEvent event, int x, int y, int flags = 0);
// OnKeyDown or OnKeyUp: the virtual key and the modifier mask.
bool FireKey(CPanelDocument &doc, PanelEvent event, int key, int modifiers);
bool FireF1Key(CPanelDocument &doc);
bool FireDocumentModified(CPanelDocument &doc);
bool FireLocalModeChanged(CPanelDocument &doc, bool local);
bool FirePanelLayoutViewVisibilityChanged(CPanelDocument &doc, bool visible);
// Whether the host takes `event` at all, asked before sending it.
bool FireQueryEvent(CPanelDocument &doc, PanelEvent event);
bool FireTextChanged(CPanelDocument &doc, const QString &line1, const QString &line2, int areaNumber);
bool FireBezelChanged(CPanelDocument &doc);
bool FireBezelChangedID(CPanelDocument &doc);
bool FireConfigurationChanged(CPanelDocument &doc);
// The areas by their index in the current panel: the two caps about to be combined, the
// one about to be split.
bool FireCombine(CPanelDocument &doc, int firstArea, int secondArea);
bool FireUnCombine(CPanelDocument &doc, int area);
// `action` names the editing action about to be made, for the host's consent.
bool FireConfigurationLayoutChanged(CPanelDocument &doc, const QString &action);
bool FirePanelLayoutChanged(CPanelDocument &doc);
// The areas by their index in the current panel (an index it lacks is left out); the
// host hears of the first `count`.
bool FireRemoveProgrammableCues(CPanelDocument &doc, const QVariantList &areaIndexes, int count,
                                const QString &caption);
bool FireAreaListChanged(CPanelDocument &doc, const QVariantList &areaIndexes, int count, const QString &caption);

} // namespace PanelEvents
