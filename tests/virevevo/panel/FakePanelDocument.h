#pragma once

#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/rows/DeviceRows.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelEventInfo.h"
#include "virevevo/panel/PanelEvents.h"

#include <QStringList>

#include <utility>
#include <vector>

// The panel's view of a document whose device facts, view and frame a test sets. What it
// answers for the view and the frame is what the document answers for its own. Of the
// device rows it reads only the layout parts a test sets, to a panel whose context names
// it as the reader.
class FakePanelDocument : public CPanelDocument, public CNoDeviceRows
{
public:
    bool IsEmbedded() const override { return embedded; }
    const SFinishFacts &FinishFacts() const override { return finish; }
    const SDeviceDbVersion &DeviceDbVersion() const override { return version; }
    bool CanExcludeAreas(int) const override { return true; }
    int GetSavedRequestedButtons(CRecordList *) const override { return 0; }
    int GetPrintMode() const override { return printMode; }
    bool GetShowLines() const override { return showLines; }
    // Stands for the embedded extent: multiplies both heights.
    void ScaleFontsToExtent(CAreaVirevevo *area) const override
    {
        area->LogFont1.lfHeight *= extentScale;
        area->LogFont2.lfHeight *= extentScale;
    }
    int CompareDeviceDbVersion(const QString &other) const override
    {
        return CompareVersionStrings(version.Version, other);
    }

    bool FirePanelEvent(PanelEvent event, const SVirevevoEventInfo &info) override
    {
        const QString name = PanelEvents::Name(event);
        events.push_back({name, info});
        return !refuseEvents;
    }
    void SetModifiedFlag(bool modified) override { modifiedMarks += modified ? 1 : 0; }
    void FindBlankOrEngravedCounterpart(const QString &text1, const QString &, SPanelInfo *) override
    {
        counterpartLookups << text1;
    }
    bool GetShowAreas() const override { return showAreas; }
    bool GetShowText() const override { return showText; }

    bool IsOrderedAsWholePanel() const override { return wholePanel; }
    void GetNewPanelNameAndId(QString *name, int *panelId) const override
    {
        if (!newPanelName.isEmpty()) {
            *name = newPanelName;
            *panelId = 7;
        }
    }
    QString InstalledDeviceDbVersion() const override { return installedVersion; }
    QString ProgramVersion() const override { return QStringLiteral("5.04.020"); }
    bool GetShowExcludeWarning() const override { return showExcludeWarning; }
    void ShowExcludeWarning(const QString &text) override { warnings << text; }
    bool GetPanelLayoutPartData(std::vector<SPanelLayoutPartData> *parts, int, int) override
    {
        parts->insert(parts->end(), layoutParts.begin(), layoutParts.end());
        return !layoutParts.empty();
    }

    bool embedded = false;
    SFinishFacts finish;
    SDeviceDbVersion version;
    int printMode = PrintMode::Plain;
    bool showLines = false;
    int extentScale = 2;
    std::vector<std::pair<QString, SVirevevoEventInfo>> events;
    bool refuseEvents = false;
    int modifiedMarks = 0;
    QStringList counterpartLookups;
    bool showAreas = true;
    bool showText = true;
    bool wholePanel = false;
    QString newPanelName;
    QString installedVersion = QStringLiteral("20.00.000");
    bool showExcludeWarning = true;
    QStringList warnings;
    std::vector<SPanelLayoutPartData> layoutParts;
};
