#pragma once

#include <QString>

#include <initializer_list>

struct SPanelInfo;

// The model families the view's input treats apart, by model name or panel type id.
namespace ViewModelRules {

bool IsOneOf(const QString &name, std::initializer_list<const char *> names);

// The configurable keypads: "BEXOL-7", "BEXOL-8", "WEMBOR-1", types 5 and 6.
bool IsConfigurableKeypad(const SPanelInfo &info);
// The two-column keypads: "BEXOL-10", "WEMBOR-2", type 14.
bool IsTwoColumnKeypad(const SPanelInfo &info);
// The handheld keypad of two alternating key sets: "ZOLVAR-1", type 30.
bool IsAlternateSetKeypad(const SPanelInfo &info);
// The coloured-cap keypad: "VISTREL-1", type 20.
bool IsColouredCapKeypad(const SPanelInfo &info);

} // namespace ViewModelRules
