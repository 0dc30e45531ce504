#pragma once

#include <QString>

// What the user is told when an image of the device database is missing.
namespace ImageMessages {

inline const QString PanelImage = QStringLiteral(
    "Panel Image Not Found!\r\nPlease make sure you have the latest Device Database installed!");
inline const QString LayoutImage = QStringLiteral(
    "Screen Panel Layout Image Not Found!\r\nPlease make sure you have the latest Device Database installed!");
inline const QString LayoutPrintImage = QStringLiteral(
    "Print Panel Layout Image Not Found!\r\nPlease make sure you have the latest Device Database installed!");

} // namespace ImageMessages
