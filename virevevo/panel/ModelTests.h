#pragma once

#include <QString>

struct SPanelInfo;

// The tests with which the program branches on the current model. Model names are
// compared exactly, with case.
namespace ModelTests {

bool IsMirletModelName(const QString &name);
bool IsPellanModelName(const QString &name);
bool IsBexol4ModelName(const QString &name);
bool IsEngravableModelName(const QString &name);

bool IsMirletModel(const SPanelInfo &info);
bool IsPellanModel(const SPanelInfo &info);
bool IsRealSizeModel(const SPanelInfo &info);
bool IsPrintableModel(const SPanelInfo &info);
bool IsLightingWallBoxModel(const SPanelInfo &info);
// The coloured-cap keypad, which rules lines across its panel when Show Lines is on.
bool IsVistrel1Model(const SPanelInfo &info);
// The configurable keypads: the one of a single row, and its variant with a programming
// face of its own.
bool IsSingleRowConfigurableKeypad(const SPanelInfo &info);
bool IsBexol8Model(const SPanelInfo &info);
bool IsConfigurableKeypad(const SPanelInfo &info);
bool IsTwoColumnKeypad(const SPanelInfo &info);
bool IsZolvar1Model(const SPanelInfo &info);
// The combining keypad whose caps take their texts like any other panel's.
bool IsBexol11Model(const SPanelInfo &info);
// The names and class ids of the models ordered as one whole panel; the full test also
// asks the device database whether the panel has individual physical buttons.
bool IsListedAsWholePanel(const SPanelInfo &info);

// ---- Setting a layout up from the device database ----
// The panel of combinable buttons, with its part pictures and visibility rules.
bool IsCombinablePanel(const SPanelInfo &info);
// A new layout of these models has no group labels.
bool HasNoGroupLabels(const SPanelInfo &info);
// What formats 1 and 2 got wrong in the model's font heights.
int LegacyFontHeightCorrection(const SPanelInfo &info);
// The area a programmable-button number fills on the model.
int ProgrammableAreaIndex(const SPanelInfo &info, int buttonNumber);
bool MarksProgrammableAreasAsButtons(const SPanelInfo &info);
// A new finish leaves these models' buttons as they are.
bool KeepsButtonsOnFinishChange(const SPanelInfo &info);

} // namespace ModelTests
