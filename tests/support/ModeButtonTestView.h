#pragma once

#include "ScriptedPanelView.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/capabilities/ModePanel.h"
#include "virevevo/panel/PanelContext.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A view with the mode push-button's services, as the shell's view offers them: the
// button's caption, place and size, command 301 run as the view's handler runs it, the
// presses and releases of the mouse (a release given to the panel), the widths asked
// for; the whole-view repaints are the scripted view's.
class ModeButtonTestView : public ScriptedPanelView, public IModeButtonView
{
public:
    class Button : public IModeButton
    {
    public:
        explicit Button(ModeButtonTestView &view) : m_view(view) {}
        ~Button() override { --m_view.buttons; }
        void SetCaption(const QString &caption) override { m_view.caption = caption; }

    private:
        ModeButtonTestView &m_view;
    };

    std::unique_ptr<IModeButton> CreateModeButton(const QString &text, const RECT &rect, int pointTenths) override
    {
        ++buttons;
        ++made;
        caption = text;
        place = rect;
        sizes << pointTenths;
        return std::make_unique<Button>(*this);
    }
    // The canvas lies `offset` from the window's corner.
    RECT PanelRectToDevice(const RECT &rect) const override
    {
        return {rect.left + offset.x, rect.top + offset.y, rect.right + offset.x, rect.bottom + offset.y};
    }
    void OnSetModeButton() override
    {
        ++commands;
        if (IModeSwitch *modes = As<IModeSwitch>(doc->m_pPanel.get()))
            modes->ToggleMode();
    }
    void PressButtonAt(POINT point) override { mouse << QStringLiteral("press %1 %2").arg(point.x).arg(point.y); }
    void ReleaseButtonAt(POINT point) override
    {
        mouse << QStringLiteral("release %1 %2").arg(point.x).arg(point.y);
        releases.push_back(point);
        doc->m_pPanel->OnButtonUp(0, point.x, point.y, nullptr);
    }
    void SetWidth(int width, bool keepProportions) override
    {
        EXPECT_TRUE(keepProportions);
        widths << width;
    }

    CVirevevoDoc *doc = nullptr;
    POINT offset{5, 7};
    int buttons = 0;
    int made = 0;
    int commands = 0;
    QString caption;
    RECT place;
    QList<int> sizes;
    // "press x y" and "release x y", in the order they came.
    QStringList mouse;
    std::vector<POINT> releases;
    QList<int> widths;
};
