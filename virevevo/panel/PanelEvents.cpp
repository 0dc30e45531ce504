/*
 * Keeps a compile-time table that describes the host events, and sends events through typed
 * functions. A firer puts its arguments, if it has any, into an SVirevevoEventInfo and hands that
 * with the event's number to the document's FirePanelEvent, whose answer it returns unchanged.
 * Area indexes are first turned into pointers to areas of the document's current panel. Lookup by
 * number indexes the table directly, so the row order matters; lookup by name scans it.
 */
#include "virevevo/panel/PanelEvents.h"

#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelEventInfo.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <array>

namespace PanelEvents {

namespace {

using enum PanelEvent;

// A new event goes at the end here and in PanelEvent, and the size 28 grows with it. If the size
// grows without a row, the filler row holds event 0 and the assertion below stops the build.
constexpr std::array<Definition, 28> kEvents{{
    {LButtonDown, "OnLButtonDown", "ssiii", Kind::Notification},
    {LButtonUp, "OnLButtonUp", "ssiii", Kind::Notification},
    {LButtonDblClick, "OnLButtonDblClick", "ssiiii", Kind::Notification},
    {LButtonDownA, "OnLButtonDownA", "ssiiii", Kind::Notification},
    {LButtonUpA, "OnLButtonUpA", "ssiiii", Kind::Notification},
    {RButtonDown, "OnRButtonDown", "ssiiii", Kind::Notification},
    {F1Key, "OnF1Key", "", Kind::Notification},
    {DocumentModified, "OnDocumentModified", "", Kind::Notification},
    {RButtonUp, "OnRButtonUp", "ssiiii", Kind::None},
    {BezelChanged, "OnBezelChanged", "s", Kind::Notification},
    {ButtonSelected, "OnButtonSelected", "ssiii", Kind::Notification},
    {BezelChangedID, "OnBezelChangedID", "i", Kind::Notification},
    {Combine, "OnCombine", "ssssi", Kind::Consent},
    {UnCombine, "OnUnCombine", "ssi", Kind::Consent},
    {RButtonUpEx, "OnRButtonUpEx", "ssiiii", Kind::None},
    {ConfigurationChanged, "OnConfigurationChanged", "sss", Kind::Consent},
    {RemoveProgrammableCues, "OnRemoveProgrammableCues", "ss", Kind::Consent},
    {TextChanged, "OnTextChanged", "ssi", Kind::Text},
    {KeyDown, "OnKeyDown", "ii", Kind::Notification},
    {KeyUp, "OnKeyUp", "ii", Kind::Notification},
    {PanelLayoutChanged, "OnPanelLayoutChanged", "i", Kind::Notification},
    {LocalModeChanged, "OnLocalModeChanged", "i", Kind::Notification},
    {PanelLayoutViewVisibilityChanged, "OnPanelLayoutViewVisibilityChanged", "i", Kind::Notification},
    {Split, "OnSplit", "ssi", Kind::Consent},
    {UnSplit, "OnUnSplit", "s", Kind::Consent},
    {ConfigurationLayoutChanged, "OnConfigurationLayoutChanged", "s", Kind::Consent},
    {QueryEvent, "OnQueryEvent", "s", Kind::Consent},
    {AreaListChanged, "OnAreaListChanged", "ss", Kind::Consent},
}};

// An event's place in the table is its number.
constexpr bool numberedInOrder()
{
    for (std::size_t i = 0; i < kEvents.size(); ++i) {
        // Rows count from 0 and events from 1: KeyDown is event 19 and must stand at index 18.
        if (static_cast<std::size_t>(kEvents[i].event) != i + 1)
            return false;
    }
    return true;
}
// Of() indexes the table without a check of its own, so a misplaced row has to fail here, at
// compile time.
static_assert(numberedInOrder());

// Null when the document has no current panel. The area stays the panel's property, so the pointer
// is good only for the call that sends the event.
const CAreaVirevevo *eventAreaAt(const CPanelDocument &doc, int index)
{
    const CPanelVirevevo *panel = doc.CurrentPanel();
    return panel ? panel->Area(index) : nullptr;
}

// Keeps the order and any repeats of the indexes but drops those that give no area, so the result
// can be shorter than the input. A value that does not convert to a number counts as index 0.
std::list<const CAreaVirevevo *> eventAreasAt(const CPanelDocument &doc, const QVariantList &indexes)
{
    std::list<const CAreaVirevevo *> areas;
    for (const QVariant &index : indexes) {
        if (const CAreaVirevevo *area = eventAreaAt(doc, index.toInt()))
            areas.push_back(area);
    }
    return areas;
}

} // namespace

std::span<const Definition> Table()
{
    return kEvents;
}

// The event must be one of the enumerators, 1 to 28; Combine, number 13, reads index 12. A number
// from outside has to be checked before it is cast and passed here.
const Definition &Of(PanelEvent event)
{
    return kEvents[static_cast<std::size_t>(event) - 1];
}

QString Name(PanelEvent event)
{
    return QString::fromLatin1(Of(event).name);
}

// The comparison is case-sensitive and takes the whole name, "On" included. The pointer leads into
// the static table, so it stays valid and the caller must not delete it.
const Definition *Find(const QString &name)
{
    for (const Definition &definition : kEvents) {
        if (name == QLatin1String(definition.name))
            return &definition;
    }
    return nullptr;
}

bool FirePointer(CPanelDocument &doc, PanelEvent event, int x, int y, int flags)
{
    // Designated initialisers must follow the order of the fields in SVirevevoEventInfo, here and
    // in the other firers; moving a field there can stop these from compiling.
    return doc.FirePanelEvent(event, {.x = x, .y = y, .flags = flags});
}

bool FireKey(CPanelDocument &doc, PanelEvent event, int key, int modifiers)
{
    return doc.FirePanelEvent(event, {.key = key, .modifiers = modifiers});
}

bool FireF1Key(CPanelDocument &doc)
{
    return doc.FirePanelEvent(F1Key, {});
}

bool FireDocumentModified(CPanelDocument &doc)
{
    return doc.FirePanelEvent(DocumentModified, {});
}

bool FireLocalModeChanged(CPanelDocument &doc, bool local)
{
    // The event's table signature is one integer, so the flag travels as 1 or 0.
    return doc.FirePanelEvent(LocalModeChanged, {.localMode = local ? 1 : 0});
}

bool FirePanelLayoutViewVisibilityChanged(CPanelDocument &doc, bool visible)
{
    return doc.FirePanelEvent(PanelLayoutViewVisibilityChanged, {.layoutViewVisible = visible ? 1 : 0});
}

bool FireQueryEvent(CPanelDocument &doc, PanelEvent event)
{
    // Two events are involved: QueryEvent is the one sent, and the event asked about goes along
    // only as its name. Asking about Split sends "OnSplit" as the text.
    return doc.FirePanelEvent(QueryEvent, {.eventName = Name(event)});
}

bool FireTextChanged(CPanelDocument &doc, const QString &line1, const QString &line2, int areaNumber)
{
    // The area number travels in the count field, which this event shares with the area lists.
    return doc.FirePanelEvent(TextChanged, {.count = areaNumber, .firstText = line1, .secondText = line2});
}

bool FireBezelChanged(CPanelDocument &doc)
{
    // The table gives this event a text argument, but no field is set for it here; the value has
    // to come from the document's side of FirePanelEvent.
    return doc.FirePanelEvent(BezelChanged, {});
}

bool FireBezelChangedID(CPanelDocument &doc)
{
    return doc.FirePanelEvent(BezelChangedID, {});
}

bool FireConfigurationChanged(CPanelDocument &doc)
{
    return doc.FirePanelEvent(ConfigurationChanged, {});
}

bool FireCombine(CPanelDocument &doc, int firstArea, int secondArea)
{
    // An index without an area is passed on as a null pointer here, whereas the list events leave
    // it out, so the receiver must allow for null.
    return doc.FirePanelEvent(Combine, {.firstArea = eventAreaAt(doc, firstArea),
                                        .secondArea = eventAreaAt(doc, secondArea)});
}

bool FireUnCombine(CPanelDocument &doc, int area)
{
    return doc.FirePanelEvent(UnCombine, {.firstArea = eventAreaAt(doc, area)});
}

bool FireConfigurationLayoutChanged(CPanelDocument &doc, const QString &action)
{
    return doc.FirePanelEvent(ConfigurationLayoutChanged, {.action = action});
}

bool FirePanelLayoutChanged(CPanelDocument &doc)
{
    return doc.FirePanelEvent(PanelLayoutChanged, {});
}

bool FireRemoveProgrammableCues(CPanelDocument &doc, const QVariantList &areaIndexes, int count,
                                const QString &caption)
{
    // The count is passed as given, even when indexes were dropped. With indexes 2, 99 and 5, a
    // count of 3 and no area 99, the list holds two areas and the count is still 3, so a reader
    // must stop at the end of the list too.
    return doc.FirePanelEvent(RemoveProgrammableCues,
                              {.areas = eventAreasAt(doc, areaIndexes), .count = count, .caption = caption});
}

bool FireAreaListChanged(CPanelDocument &doc, const QVariantList &areaIndexes, int count, const QString &caption)
{
    return doc.FirePanelEvent(AreaListChanged,
                              {.areas = eventAreasAt(doc, areaIndexes), .count = count, .caption = caption});
}

} // namespace PanelEvents
