/*
 * Takes the feedback a host sends for a cue and stores it in the matching area, or hands it to the
 * keypad when the panel has single row positions.
 */
#include "virevevo/automation/AutomationMethods.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/capabilities/SingleRowPositions.h"

#include <algorithm>

namespace {

// The configurable keypad's position named by the digits that lead the cue's last two
// characters; 0 when there are none.
int positionFromCue(const QString &cue)
{
    // "Key03" gives 3, but "Key_3" gives 0, because its last two characters start with a
    // non-digit.
    const QString tail = cue.right(2);
    int position = 0;
    for (const QChar c : tail) {
        if (!c.isDigit())
            break;
        position = position * 10 + c.digitValue();
    }
    return position;
}

} // namespace

bool CAutomationMethods::SetAreaPress(const QString &outputCue, bool pressed, const QString &text)
{
    if (CAreaVirevevo *area = ReadyArea(GetPanelAreaNumber(outputCue))) {
        area->DigitalFeedback = pressed;
        area->FeedbackText = text;
    }
    return true;
}

bool CAutomationMethods::SetAreaFeedbackAnalog(const QString &inputCue, int value)
{
    // The unsigned cast turns negative values into huge ones, so one comparison rejects both ends.
    if (!Ready() || quint32(value) > 65535)
        return false;
    if (CAreaVirevevo *area = ReadyArea(FindAreaByInputCue(inputCue))) {
        // The percentage is cut, not rounded: 32768 gives 50, 65534 gives 99, and only 65535
        // reaches 100.
        area->AnalogFeedback = std::clamp(int(double(value) / 65535.0 * 100.0), 0, 100);
        return true;
    }
    // Reached only when no area answers to this cue, so an area's own cue goes first.
    if (inputCue == QLatin1String("Indicator_Intensity")) {
        m_doc.m_PanelInfo.IndicatorIntensity = 100;
        return true;
    }
    return false;
}

bool CAutomationMethods::SetAreaFeedbackDigital(const QString &inputCue, bool on)
{
    if (!Ready())
        return false;
    // Such a keypad is addressed by position, 1 to 6, and no area lookup takes place.
    if (ISingleRowPositions *keypad = SingleRowPositions()) {
        const int position = positionFromCue(inputCue);
        if (position < 1 || position > 6)
            return false;
        keypad->SetDigitalFeedback(position, on);
        return true;
    }
    CAreaVirevevo *area = ReadyArea(FindAreaByInputCue(inputCue));
    if (!area)
        return false;
    area->AnalogFeedback = on ? 100 : 0;
    return true;
}

bool CAutomationMethods::SetAreaFeedbackSerial(const QString &inputCue, const QString & /*text*/)
{
    return Ready() && FindAreaByInputCue(inputCue) >= 1;
}
