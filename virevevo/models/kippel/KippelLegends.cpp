/*
 * Keeps fixed legends on the keys of the keypads whose table row names a set. ApplyLegends writes
 * texts, line counts, heights and faces into the areas; it runs after a new layout, after saved
 * fonts are read and on each SetTextEvent, so that whatever those steps wrote is replaced. Editing
 * by the user is refused for the same keys. The constructor only hooks the event, because the
 * model's own constructor creates the areas later.
 */
#include "virevevo/models/kippel/KippelModels.h"

#include "virevevo/panel/text/TextFaces.h"

#include <array>

namespace {

// Which line of a legend is set in the transport face.
enum class Symbol { None, Line1, Line2 };

struct Legend
{
    const char *line1;
    const char *line2;
    int height1;
    int height2;
    Symbol symbol;
};

constexpr int Text = 80;
constexpr int Large = 120;

using LegendSet = std::array<Legend, 12>;

// Six sources, on/off and mute, then the volume keys: our transport face draws the
// arrows as "H" to "K".
constexpr LegendSet SourceLegends{{
    {"SOURCE 1", "", Text, 0, Symbol::None},
    {"SOURCE 2", "", Text, 0, Symbol::None},
    {"SOURCE 3", "", Text, 0, Symbol::None},
    {"SOURCE 4", "", Text, 0, Symbol::None},
    {"SOURCE 5", "", Text, 0, Symbol::None},
    {"SOURCE 6", "", Text, 0, Symbol::None},
    {"ON/OFF", "", Text, 0, Symbol::None},
    {"MUTE", "", Text, 0, Symbol::None},
    {"I", "", Large, 0, Symbol::Line1},
    {"K", "VOL", Text, Text, Symbol::Line1},
    {"H", "", Large, 0, Symbol::Line1},
    {"VOL", "J", Text, 0, Symbol::Line2},
}};

// Builds both numeric sets, which differ only in the first two keys. Keys 3 to 11 carry 1 to 9,
// and key 12 carries 0.
constexpr LegendSet keypadLegends(const char *clear, const char *enter)
{
    return {{{clear, "", Large, 0, Symbol::None},
             {enter, "", Large, 0, Symbol::None},
             {"1", "", Large, 0, Symbol::None},
             {"2", "", Large, 0, Symbol::None},
             {"3", "", Large, 0, Symbol::None},
             {"4", "", Large, 0, Symbol::None},
             {"5", "", Large, 0, Symbol::None},
             {"6", "", Large, 0, Symbol::None},
             {"7", "", Large, 0, Symbol::None},
             {"8", "", Large, 0, Symbol::None},
             {"9", "", Large, 0, Symbol::None},
             {"0", "", Large, 0, Symbol::None}}};
}

constexpr LegendSet ShortKeypadLegends = keypadLegends("CLR", "ENT");
constexpr LegendSet LongKeypadLegends = keypadLegends("CLEAR", "ENTER");

const LegendSet *legendsOf(KippelLegends kind)
{
    switch (kind) {
    case KippelLegends::Sources:
        return &SourceLegends;
    case KippelLegends::KeypadShort:
        return &ShortKeypadLegends;
    case KippelLegends::KeypadLong:
        return &LongKeypadLegends;
    case KippelLegends::None:
        break;
    }
    return nullptr;
}

} // namespace

CPanelKippelLegends::CPanelKippelLegends(const PanelContext &context, const KippelTraits &traits)
    : CPanelKippelBase(context, traits)
{
    // Whoever writes a key's text tells the panel (the automation's setters do); the
    // legends are back before anything draws or saves the keys.
    SetTextEvent.hook([this] { ApplyLegends(); });
}

// Needs lastIndex to be at most 12, the size of a legend set. Keys count from 1 and the set from
// 0, so key 10 takes entry 9: "K" over "VOL", both 80 high, with the first line in the transport
// face.
void CPanelKippelLegends::ApplyLegends()
{
    const LegendSet *legends = legendsOf(Row().legends);
    // A row without legends leaves its areas untouched.
    if (!legends)
        return;
    for (const auto &[index, area] : ModelAreas(Row().model.lastIndex)) {
        const Legend &l = (*legends)[static_cast<std::size_t>(index - 1)];
        const bool twoLines = l.line2[0] != '\0';
        area.TextLine1 = QString::fromLatin1(l.line1);
        area.TextLine2 = QString::fromLatin1(l.line2);
        area.NumTextLines = twoLines ? 2 : 1;
        area.LogFont1.lfHeight = l.height1;
        if (twoLines) {
            area.IsVertical = 1;
            // A height of 0 keeps the second font's own height, as on key 12, where "J" stands
            // under "VOL".
            if (l.height2 != 0)
                area.LogFont2.lfHeight = l.height2;
        }
        // Only the line holding the arrow changes face; in another face its letter would show as a
        // plain letter.
        if (l.symbol != Symbol::None) {
            LOGFONT &font = l.symbol == Symbol::Line1 ? area.LogFont1 : area.LogFont2;
            font.lfFaceName = TextFaces::Transport;
            ApplyTransportFontStyle(&font);
        }
    }
}

bool CPanelKippelLegends::InitNewLayout()
{
    const bool loaded = CPanelKippelBase::InitNewLayout();
    // Runs whether or not the base reports success, and the base's result is passed on unchanged.
    ApplyLegends();
    return loaded;
}

void CPanelKippelLegends::SetupAreaFonts(const std::vector<SSavedFontRow> &rows)
{
    // The base goes first: applied before it, the legends' heights and transport face could be
    // overwritten by the saved rows.
    CPanelKippelBase::SetupAreaFonts(rows);
    ApplyLegends();
}

bool CPanelKippelLegends::CanEditAreaText(int areaIndex) const
{
    return !HasLegend(areaIndex) && CPanelKippelBase::CanEditAreaText(areaIndex);
}

void CPanelKippelLegends::ShowInputDialog(int areaIndex)
{
    if (!HasLegend(areaIndex))
        CPanelKippelBase::ShowInputDialog(areaIndex);
}
