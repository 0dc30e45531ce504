#pragma once

#include "virevevo/panel/areas/AreaRecord.h"

#include <QString>
#include <QStringList>

// Small rules the order form, the parts list and the order warnings share.
namespace OrderText {

// The lines of a text: its pieces between CR and LF characters, empty pieces skipped.
QStringList Lines(const QString &text);

// A line of a parts list: the count, the part's model name, its number and description.
QString PartLine(int count, const QString &modelName, const QString &number, const QString &description);

// A button counts for the order when it is a button of the layout that the user did
// not exclude.
inline bool IsCountedButton(const SAreaRecord &area)
{
    return area.IsButton && area.IsVisible && !area.IsHidden;
}

} // namespace OrderText
