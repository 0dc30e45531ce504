#pragma once

#include <concepts>
#include <type_traits>

class CPanelVirevevo;
struct SPanelInfo;

// What only some model families can do is not a virtual of CPanelVirevevo but a
// capability: a small interface in its own header here (ConfigurablePositions.h,
// SingleRowPositions.h, ButtonCombining.h, ColouredCapCombining.h, ColouredCaps.h, CombinableButtons.h,
// GroupTitles.h, ExclusionSets.h, LaserRasters.h, ModeSwitch.h, TwoColumnPanel.h; the rows a
// layout file keeps beyond the common ones: SavedAreas.h, SavedCapColumns.h, SavedInLayoutFlags.h,
// SavedPhysicalButtons.h, OwnAreaGeometry.h) with no defaults, which the family's panel class
// derives from beside its base:
//     class CPanelOrbelBase : public CPanelBexolBase, public IConfigurablePositions
// A caller asks `As<IConfigurablePositions>(panel)` and treats null as "this model has no such
// feature": the menu rule greys the command, the automation answers its failure value,
// a layout file keeps the common rows only. A body every family would write alike is
// written once beside its interface (ButtonCombining.h's CPickedCombining).
// A family that needs a new capability adds its header, and its flag to the model table
// when only some models offer it; what every panel does stays a virtual of CPanelVirevevo.
//
// The class says what it can do, the model table which of its models offer it: a
// feature's header names, with `OfferedWhen`, the model test that offers it, and `As`
// answers the interface only while the panel's model passes that test. A caller asks
// that one thing and no model test beside it, so a command is live exactly when the
// panel can run it; ModelCapabilitiesTest fails for a sample model whose row and class
// disagree. The saved rows name no test; the device rows a model reads are no
// capability but its context's reader (DeviceRows.h).
// A capability a caller gets applies: it asks no yes or no of its own. What a model
// only is, with nothing to run, is a model test the caller asks instead, as whether a
// save keeps the texts of areas out of the layout (ModelTests::KeepsTextsOutOfLayout).
//
// The cross cast walks the class's type information, which costs little next to a
// command, a menu update, an automation call or a layout file, the only places that
// ask, and it needs no list of capability ids to keep in step with the headers. A null
// panel has no capability.
using ModelTest = bool (*)(const SPanelInfo &);

template <class Capability>
inline constexpr ModelTest OfferedWhen = nullptr;

// The panel's document's model passes `test`; never for a panel without a document.
bool ModelPasses(const CPanelVirevevo &panel, ModelTest test);

template <class Capability, class Panel>
    requires std::derived_from<std::remove_const_t<Panel>, CPanelVirevevo>
auto *As(Panel *panel)
{
    using Result = std::conditional_t<std::is_const_v<Panel>, const Capability, Capability>;
    Result *capability = dynamic_cast<Result *>(panel);
    // Tested at run time, which the optimiser folds all the same: under GCC's
    // UndefinedBehaviorSanitizer a function's address is no constant for `if constexpr`.
    const ModelTest test = OfferedWhen<Capability>;
    if (test && capability && !ModelPasses(*panel, test))
        return static_cast<Result *>(nullptr);
    return capability;
}
