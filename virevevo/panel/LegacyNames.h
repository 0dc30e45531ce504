#pragma once

#include <QString>

// What layout files of older versions hold under a name the device database spells
// otherwise, or leave out for some models, in one table: opening a layout asks here.
namespace LegacyNames {

// The device database's name for a model name a file holds.
QString ModelName(const QString &fileModelName);
// The device database's spelling of a finish name held by a file of the model
// `modelName` (the device database's name).
QString FinishName(const QString &modelName, const QString &fileFinishName);
// Files of the older format kept no finish id for these models: the finish is found by
// its name.
bool KeptNoFinishId(const QString &fileModelName);

} // namespace LegacyNames
