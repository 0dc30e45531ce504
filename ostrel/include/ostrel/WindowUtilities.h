#pragma once

#include "ostrel/OstrelExport.h"

#include <QString>

class IMessageService;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QMenu;
class QToolBar;

// Checks a text's length as a dialog exchanges its data. Saving: a text longer than
// maxChars or shorter than minChars is refused (false) with the message saying so.
// Loading: the edit, when given, takes at most maxChars characters.
OSTREL_EXPORT bool DDV_MinMaxChars(bool saving, QLineEdit *edit, const QString &value, int minChars, int maxChars);

// Sorted list boxes: insert at the place a binary search finds (before an equal entry),
// and find an entry the same way; noCase compares ignoring case.
OSTREL_EXPORT int ZqAddLBString(QListWidget *box, const QString *text, int noCase);
OSTREL_EXPORT int ZqAddLBString(QListWidget *box, const QString &text, int noCase);
// The position of an equal entry, which `remove` deletes; -1 when the search misses.
OSTREL_EXPORT int ZqFindLBString(QListWidget *box, const QString *text, int noCase, int remove);

// The position of the first item whose text equals `text` ignoring case; -1 when none,
// -2 without a menu.
OSTREL_EXPORT int ZqFindMenuItem(const QMenu *menu, const QString &text);

// Docks `bar` just right of `leftOf`, on its line of the same tool bar area.
OSTREL_EXPORT void ZqDockControlBarLeftOf(QMainWindow *frame, QToolBar *bar, QToolBar *leftOf);
