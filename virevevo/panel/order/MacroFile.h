#pragma once

#include <QByteArray>
#include <QString>

// The vector engraver's macro file as it is built: 8-bit text (Latin-1; a character
// outside it becomes "?"), every line ended by CR LF. A control character in a text
// from the layout (a name, an order number, a button's text) is written as a blank, so
// that no text can break the file into other lines than those written.
class MacroFile
{
public:
    void writeLine(const QString &line);
    const QByteArray &bytes() const { return m_bytes; }

    // A coordinate in layout units as the engraver reads it, in inches with three
    // decimals and no digit before the point below one: 1250 "1.250", 50 ".050",
    // -500 "-.500".
    static QString Coordinate(int layoutUnits);

private:
    QByteArray m_bytes;
};
