#include "virevevo/models/keypads/FixedKeypads.h"

#include "virevevo/panel/PanelDocument.h"

#include <array>

namespace {

const std::array<const char *, CPanelBexol5::Traits.model.lastIndex> Legends{"CLEAR", "ENTER", "1", "2", "3", "4",
                                                                  "5",     "6",     "7", "8", "9", "0"};
constexpr int LegendHeight = 70;

} // namespace

CPanelBexol5::CPanelBexol5(const PanelContext &context)
    : CPanelBexolBase(context, Traits)
{
    // Whoever writes a key's text tells the panel (the automation's setters do); the
    // legends are back before anything draws or saves the keys. The event is the
    // panel's own and goes with it.
    SetTextEvent.hook([this] { ApplyLegends(); });
}

void CPanelBexol5::ApplyLegends()
{
    for (const auto &[index, area] : ModelAreas(Traits.model.lastIndex)) {
        area.TextLine1 = QString::fromLatin1(Legends[static_cast<std::size_t>(index - 1)]);
        area.LogFont1.lfHeight = LegendHeight;
    }
}

bool CPanelBexol5::InitNewLayout()
{
    const bool loaded = CPanelBexolBase::InitNewLayout();
    ApplyLegends();
    return loaded;
}

// A saved layout's fonts are its last part to be read.
void CPanelBexol5::SetupAreaFonts(const std::vector<SSavedFontRow> &rows)
{
    CPanelBexolBase::SetupAreaFonts(rows);
    ApplyLegends();
}

bool CPanelBexol5::CanEditAreaText(int areaIndex) const
{
    return !HasLegend(areaIndex) && CPanelBexolBase::CanEditAreaText(areaIndex);
}

void CPanelBexol5::ShowInputDialog(int areaIndex)
{
    if (!HasLegend(areaIndex))
        CPanelBexolBase::ShowInputDialog(areaIndex);
}
