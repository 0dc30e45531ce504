#pragma once

#include "platform/painting/ColorRef.h"

#include <QEvent>

// What the colour popup sends its parent, synchronously, each time the highlighted cell
// changes (the platform's WM_USER + 1001): the cell's colour, or the starting colour
// while the "More..." box is highlighted. No answer is expected.
class ZunkColourChangedEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = static_cast<QEvent::Type>(0x400 + 1001);

    explicit ZunkColourChangedEvent(COLORREF colour) : QEvent(EventType), m_colour(colour) {}

    COLORREF colour() const { return m_colour; }

private:
    COLORREF m_colour;
};
