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
// The model that rules lines across its panel when Show Lines is on.
bool IsVistrel1Model(const SPanelInfo &info);
// The names and class ids of the models ordered as one whole panel; the full test also
// asks the device database whether the panel has individual physical buttons.
bool IsListedAsWholePanel(const SPanelInfo &info);

} // namespace ModelTests
