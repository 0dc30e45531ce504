#pragma once

#include <QString>
#include <QStringList>

#include <list>

// Texts of button ids separated by commas, as the device database writes them.
namespace IdList {

// The maximal runs of characters other than ","; no empty tokens, blanks kept.
QStringList Tokens(const QString &text);

// The decimal value at the start of a token: leading blanks skipped, an optional sign,
// digits up to the first non-digit; 0 when the token does not start with a number.
int ToInt(const QString &token);

// Every token as a number, in order.
std::list<int> Parse(const QString &text);

// The extended form, for a panel of buttonCount buttons: "lo-hi" ranges (clamped to
// the buttons 1..buttonCount), "All" for every button and "None" for none; the first
// "All" or "None" ends the list.
std::list<int> ParseExtended(const QString &text, int buttonCount);

} // namespace IdList
