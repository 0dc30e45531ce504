#pragma once

#include "virevevo/panel/ModelTests.h"
#include "virevevo/records/PanelInfo.h"

#include <QString>

#include <initializer_list>

// The models the automation treats apart, by model name (exact) or class id.
namespace ModelKinds {

inline bool Is(const SPanelInfo &info, std::initializer_list<const char *> names, std::initializer_list<int> classIds)
{
    for (const char *name : names) {
        if (info.PanelName == QLatin1String(name))
            return true;
    }
    for (const int id : classIds) {
        if (info.ClassID == id)
            return true;
    }
    return false;
}

// The configurable keypad itself.
inline bool IsBexol7(const SPanelInfo &info) { return Is(info, {"BEXOL-7"}, {5}); }
// Its variant with a programming face of its own.
inline bool IsBexol8(const SPanelInfo &info) { return Is(info, {"BEXOL-8", "WEMBOR-1"}, {6}); }
inline bool IsConfigurableKeypad(const SPanelInfo &info) { return IsBexol7(info) || IsBexol8(info); }
inline bool IsTwoColumnKeypad(const SPanelInfo &info) { return Is(info, {"BEXOL-10", "WEMBOR-2"}, {14}); }
inline bool IsZolvar1(const SPanelInfo &info) { return Is(info, {"ZOLVAR-1"}, {30}); }
inline bool IsColouredCapKeypad(const SPanelInfo &info) { return Is(info, {"VISTREL-1"}, {20}); }
inline bool IsRowsOfThreeKeypad(const SPanelInfo &info) { return ModelTests::IsMirletModel(info); }
inline bool IsCombinableButtonsPanel(const SPanelInfo &info) { return info.ClassID == 100; }

} // namespace ModelKinds
