#pragma once

#include "PlainPanel.h"
#include "ScriptedViewOptions.h"

#include "virevevo/document/DocumentHost.h"
#include "virevevo/document/ShellViewOptions.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelEvents.h"
#include "virevevo/panel/capabilities/ModeSwitch.h"
#include "virevevo/panel/capabilities/TwoColumnPanel.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>
#include <QVariantList>

#include <memory>

// An embedding host that records the events and answers the consent questions as told:
// every answer refuses while `refuse` names the action asked about.
class FakeHost : public IDocumentHost
{
public:
    explicit FakeHost(bool isEmbedded = true) : embedded(isEmbedded) {}
    bool isEmbedded() const override { return embedded; }
    bool fireEvent(PanelEvent event, const SVirevevoEventInfo &info) override
    {
        const QString name = PanelEvents::Name(event);
        events << name;
        sent << info;
        if (name == QLatin1String("OnConfigurationLayoutChanged"))
            return !refuse.contains(info.action);
        return true;
    }

    void clear()
    {
        events.clear();
        sent.clear();
    }

    // What the events of that name carried, in order.
    QList<SVirevevoEventInfo> infosOf(const QString &name) const
    {
        QList<SVirevevoEventInfo> found;
        for (qsizetype i = 0; i < events.size(); ++i) {
            if (events[i] == name)
                found << sent[i];
        }
        return found;
    }
    // The point and mouse key state of the pointer events of that name, in order.
    QList<QVariantList> pointsOf(const QString &name) const
    {
        QList<QVariantList> found;
        for (const SVirevevoEventInfo &info : infosOf(name))
            found << QVariantList{info.x, info.y, info.flags};
        return found;
    }

    bool embedded = true;
    QStringList refuse;
    QStringList events;
    QList<SVirevevoEventInfo> sent;
};

// The device database allows area states for every panel.
class ExcludableDoc : public CVirevevoDoc
{
public:
    using CVirevevoDoc::CVirevevoDoc;
    bool CanExcludeAreas(int) const override { return true; }
};

// Plain areas whose columns the test sets.
class ColumnPanel : public PlainPanel, public ITwoColumnPanel
{
public:
    using PlainPanel::PlainPanel;
    int GetLeftColumnType() const override { return left; }
    int GetRightColumnType() const override { return right; }
    void OnSwitchParts(std::uint32_t) override {}
    int left = 6;
    int right = 6;
};

// A row of caps 90 by 90 display units, 100 apart, from the panel's top left; cap i
// (1..N) has button id 100 + i and tab order i. `typeId` is the panel type (class) id
// that the model tests read.
template <class Panel = PlainPanel>
void makeRowPanel(CVirevevoDoc &doc, int buttons, const QString &model = QStringLiteral("TEST-1"), int typeId = 0)
{
    doc.m_PanelInfo.PanelName = model;
    doc.m_PanelInfo.ClassID = typeId;
    doc.m_PanelInfo.NumButtons = buttons;
    doc.m_PanelInfo.BezelColorId = 1;
    doc.m_PanelInfo.PanelWidth = buttons * 1000;
    doc.m_PanelInfo.PanelHeight = 1200;
    doc.m_pPanel = std::make_unique<Panel>(doc.MakePanelContext());
    for (int i = 1; i <= buttons; ++i) {
        CAreaVirevevo &area = *doc.m_pPanel->Area(i);
        area.Rect = {(i - 1) * 1000, -100, (i - 1) * 1000 + 900, -1000};
        area.IsButton = 1;
        area.IsVisible = 1;
        area.ButtonId = 100 + i;
        area.TabOrder = i;
    }
}

// The centre of cap i of makeRowPanel in the window's pixels (the canvas is not
// scrolled).
inline QPoint capCentre(int i)
{
    return QPoint((i - 1) * 100 + 45, 55);
}

// A view on a document with an embedding host (embedded or not) and row panels.
class ViewInputTest : public ::testing::Test
{
protected:
    explicit ViewInputTest(bool embedded = true)
        : host(embedded)
    {
        view.resize(1200, 300);
    }

    CPanelVirevevo &panel() { return *doc.m_pPanel; }
    IModeSwitch &modes() { return dynamic_cast<IModeSwitch &>(panel()); }
    CAreaVirevevo &area(int i) { return *doc.m_pPanel->Area(i); }
    std::vector<int> excluded()
    {
        std::vector<int> found;
        for (int i = 1; i <= panel().LastAreaIndex(); ++i) {
            if (area(i).IsHidden)
                found.push_back(i);
        }
        return found;
    }

    FakeHost host;
    ExcludableDoc doc{&host};
    ScriptedViewOptions options;
    CVirevevoView view{doc, options, host.embedded};
};
