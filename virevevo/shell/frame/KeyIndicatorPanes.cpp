/*
 * Adds one status bar label for each keyboard light and keeps its text in step with the light
 * through the keyboard object's changed signal. Where no keyboard object can be opened, the bar
 * stays as it was.
 */
#include "virevevo/shell/frame/KeyIndicatorPanes.h"

#include "platform/KeyboardIndicators.h"

#include <QLabel>
#include <QStatusBar>

void AddKeyIndicatorPanes(QStatusBar &bar)
{
    KeyboardIndicators *keyboard = KeyboardIndicators::Open(&bar);
    if (!keyboard)
        return;
    const struct
    {
        const char *text;
        KeyboardIndicators::Light light;
    } panes[] = {{"CAP", KeyboardIndicators::CapsLock},
                 {"NUM", KeyboardIndicators::NumLock},
                 {"SCRL", KeyboardIndicators::ScrollLock}};
    for (const auto &pane : panes) {
        const QString text = QString::fromLatin1(pane.text);
        // Created without a parent; the status bar takes ownership when the label is added.
        auto *label = new QLabel;
        label->setObjectName(text);
        label->setAlignment(Qt::AlignCenter);
        // As wide as its text, lit or not, so that the bar does not shift.
        const QFontMetrics metrics = label->fontMetrics();
        label->setMinimumWidth(metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth());
        bar.addPermanentWidget(label);
        const auto show = [label, text, light = pane.light](KeyboardIndicators::Lights lit) {
            label->setText(lit.testFlag(light) ? text : QString());
        };
        // Sets the starting text, since the signal connected next reports later changes only. The
        // label is that connection's context, so the connection ends with it.
        show(keyboard->Lit());
        QObject::connect(keyboard, &KeyboardIndicators::changed, label, show);
    }
}
