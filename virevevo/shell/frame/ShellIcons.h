#pragma once

#include <QIcon>

class QStyle;

// The icons of the program's window and toolbar: the desktop theme's where it has one,
// else the style's or our own drawings.
namespace ShellIcons {

QIcon Program();
QIcon AreaOutlines();
QIcon FileNew(const QStyle *style);
QIcon FileOpen(const QStyle *style);
QIcon FileSave(const QStyle *style);
QIcon Print();
QIcon HelpContents(const QStyle *style);
QIcon EmailDocument();

} // namespace ShellIcons
