#pragma once

#include <QString>

#include <QtGlobal>

class CJoinList;

// How one public row of the reserved-join tables of the joins database adds to a
// reserved digital join list. The texts come from a file the user may have edited, so
// a row adds only the names that have a number: names and numbers stay paired however
// their counts differ, and a run's length allocates nothing.

// "Interlock Reserved Joins": names "A;B;C" (or "Source 1;*N", the run Source 1 ...
// Source N), numbers the 1st, 3rd, 5th ... item of the "Join" text.
void AppendInterlockRow(CJoinList &list, const QString &names, const QString &joins);
// "MomentarToAnalog Reserved Joins": names "Up;Level", numbers the first two items.
void AppendMomentarToAnalogRow(CJoinList &list, const QString &names, const QString &joins);
// "Momentary Reserved Joins": one name, a 16-bit "Join" number.
void AppendMomentaryRow(CJoinList &list, const QString &name, int join);
// "Toggle Reserved Joins": one name, the first item of the "Join" text.
void AppendToggleRow(CJoinList &list, const QString &name, const QString &joins);

// How many names an interlock row's names text stands for (a run counts its length,
// a negative one nothing); 0 for an empty text.
qint64 CountInterlockNames(const QString &names);
