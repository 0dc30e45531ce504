#include "virevevo/shell/view/TextHint.h"

#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QCoreApplication>
#include <QStatusTipEvent>
#include <QWidget>

namespace {

QString NoTextReason(const CPanelDocument &doc, const CPanelVirevevo &panel, int hitArea)
{
    // A read-only layout is no matter of the areas.
    if (doc.m_PanelInfo.IsReadOnly)
        return {};
    bool anyTakesText = false;
    for (int i = 1; i <= panel.LastAreaIndex() && !anyTakesText; ++i)
        anyTakesText = panel.CanEditAreaText(i);
    if (!anyTakesText)
        return QStringLiteral("This panel has no engravable areas");
    if (hitArea != 0 && !panel.CanEditAreaText(hitArea))
        return QStringLiteral("This area is not engravable");
    return {};
}

} // namespace

void TextHint::Show(QWidget &view, const CPanelDocument &doc, const CPanelVirevevo *panel, int hitArea)
{
    if (!panel)
        return;
    // The status tip travels up to the main window, which shows it in its status bar.
    QStatusTipEvent tip(NoTextReason(doc, *panel, hitArea));
    QCoreApplication::sendEvent(&view, &tip);
}
