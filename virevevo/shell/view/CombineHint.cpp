/*
 * Turns the panel's reason for refusing to combine the selected buttons into a status tip sent to
 * the view. A panel without combinable buttons leaves the status bar alone.
 */
#include "virevevo/shell/view/CombineHint.h"

#include "virevevo/panel/capabilities/CombinableButtons.h"
#include "virevevo/panel/capabilities/PanelCapability.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QCoreApplication>
#include <QStatusTipEvent>
#include <QWidget>

namespace {

QString RefusalText(ICombinableButtons::CombineRefusal refusal)
{
    using Refusal = ICombinableButtons::CombineRefusal;
    switch (refusal) {
    case Refusal::None:
        break;
    case Refusal::Spaces:
        return QStringLiteral("These buttons cannot be combined: no button of this panel is as large as they are together");
    case Refusal::NotNeighbours:
        return QStringLiteral("These buttons cannot be combined: no one button of this panel takes their places");
    case Refusal::NotOffered:
        return QStringLiteral("These buttons cannot be combined: this panel does not offer the combined button");
    }
    // None ends here with an empty text, which clears the status bar.
    return {};
}

} // namespace

void CombineHint::Show(QWidget &view, const CPanelVirevevo *panel)
{
    const auto *buttons = As<ICombinableButtons>(panel);
    if (!buttons)
        return;
    // The reason is asked for only with two or more buttons selected; with fewer the tip is empty.
    const QString text =
        buttons->GetSelectedCount() > 1 ? RefusalText(buttons->WhyNotCombinable()) : QString();
    // The status tip travels up to the main window, which shows it in its status bar.
    QStatusTipEvent tip(text);
    // sendEvent delivers before it returns and takes no ownership, so the tip can live on the
    // stack.
    QCoreApplication::sendEvent(&view, &tip);
}
