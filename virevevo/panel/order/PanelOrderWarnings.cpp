/*
 * Counts the blank buttons and spacers an order would be charged for and shows at most one
 * warning. A panel that offers IConfigurablePositions has its buttons gathered by position,
 * another from its area list; one shared loop then looks at their text lines. A blank count above
 * 0 takes precedence over the warning that everything is excluded.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/panel/capabilities/ConfigurablePositions.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/order/OrderText.h"
#include "virevevo/panel/capabilities/PanelCapability.h"
#include "virevevo/panel/PanelDocument.h"

#include <vector>

namespace {

QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

} // namespace

void CPanelVirevevo::GetOrderWarnings()
{
    CPanelDocument &doc = MutableDoc();
    if (doc.IsOrderedAsWholePanel())
        return;

    int blank = 0;
    int withText = 0;
    // A panel without buttons has nothing excluded either.
    bool hasButtons = false;
    std::vector<const CAreaVirevevo *> examined;
    const auto *keypad = As<IConfigurablePositions>(this);
    if (keypad) {
        // The configurable keypad's buttons are its positions: a covered position is no
        // button, and a spacer is charged as a blank one unless excluded.
        for (int position = 1; position <= 6; ++position) {
            const int id = keypad->GetPositionAreaId(position, true, false);
            const CAreaVirevevo *area = Area(id);
            if (id == 0 || !area || keypad->GetPositionHeight(position) == 0)
                continue;
            // Set before the exclusion test, so a keypad with every position excluded still has
            // buttons and can reach the last warning.
            hasButtons = true;
            if (GetAreaState(id) != 0)
                continue;
            // A spacer adds to the blank count directly and never enters examined, so its text is
            // not looked at.
            if (keypad->IsSpacer(id))
                ++blank;
            else if (OrderText::IsCountedButton(*area))
                examined.push_back(area);
        }
    } else {
        for (const CAreaVirevevo &area : ButtonAreas()) {
            hasButtons = hasButtons || (area.IsButton && area.IsVisible);
            if (OrderText::IsCountedButton(area))
                examined.push_back(&area);
        }
    }
    for (const CAreaVirevevo *counted : examined) {
        const CAreaVirevevo &area = *counted;
        const QString first = withoutBlanks(area.TextLine1);
        const QString second = withoutBlanks(area.TextLine2);
        if (!first.isEmpty() || !second.isEmpty())
            ++withText;
        // NumTextLines decides which lines matter: a one-line button with an empty first line is
        // blank even if TextLine2 is filled, and a button with 0 lines is not counted as blank.
        if ((area.NumTextLines == 1 && first.isEmpty()) || (area.NumTextLines == 2 && first.isEmpty() && second.isEmpty()))
            ++blank;
    }

    if (!doc.GetShowExcludeWarning())
        return;
    if (blank > 0) {
        // Where the dealer cannot exclude a button, the warning does not tell him to.
        const QString charged = doc.CanExcludeAreas(doc.m_PanelInfo.PanelTypeId)
                                    ? QStringLiteral("Unless these buttons are excluded, you will be charged for them.")
                                    : QStringLiteral("You will be charged for them.");
        doc.ShowExcludeWarning(
            QStringLiteral("WARNING: %1 buttons in your order are either blank or spacers.  ").arg(blank) + charged);
    } else if (withText == 0 && hasButtons && doc.m_strPanelKind != QLatin1String("PRINTABLE") && !doc.IsPaperCutFinish()) {
        // Reached only with no blank button and none with text; printable panels and paper-cut
        // finishes are left out.
        doc.ShowExcludeWarning(QStringLiteral("WARNING:  All buttons in your order are excluded."));
    }
}
