#pragma once

#include "platform/painting/RectTypes.h"
#include "virevevo/records/CombinableButtonInfo.h"

#include <QImage>
#include <QString>

#include <functional>

class CAreaVirevevo;
class CAutomationEvents;
class CPanelVirevevo;
class CVirevevoDoc;
class IAutomationShell;
class IButtonCombining;
class ICombinableButtons;
class IConfigurablePositions;
class ISingleRowPositions;

// The document's automation methods, one member function each (the method table names
// them in order), with the embedded item they size and refresh. Failures are reported
// only through the results: FALSE, 0, -1, empty or unchanged strings.
//
// Methods marked "ready" do nothing while the document has no project the automation
// may work on; methods taking an area number do nothing for one outside 1..N.
class CAutomationMethods
{
public:
    CAutomationMethods(CVirevevoDoc &doc, CAutomationEvents &events, IAutomationShell *shell);

    // ---- Project, presentation, printing and order information (ProjectMethods.cpp) ----
    bool ProjectNew(const QString &model);
    bool ProjectOpen(const QString &path);
    bool SetMode(int mode);
    bool SaveProject(const QString &path);
    bool ExportBitmap(const QString &path);
    bool RefreshPanel();
    void PrintPanel();
    QString GetComments();
    void SetComments(const QString &text);
    QString GetVirevevoVersion();
    bool ActivateVirevevo();
    int GetEgrHwnd();
    void SetDealerInfo(const QString &name, const QString &line1, const QString &line2, const QString &line3,
                       const QString &dealerOrderNumber, const QString &makerOrderNumber, int quantity);
    bool GetExcludeWarningCheckState();
    void SetExcludeWarningCheckState(bool show);
    bool SetParent(int handle);
    void ActivateAreaToolTips(bool on);
    int GetMode();
    int GetSelectedAreaNum();
    void RedrawActivePanel();
    QString GetPanelName();
    void PrintPanelDirect();
    bool PreparePrinting();
    QString GetBezelInlay();
    bool IsEngravablePanel();
    bool IsCuttablePanel();
    int GetBezelInlayID();
    bool IsProgrammablePanel();
    QString GetRelatedProgrammableAreas(int area);
    QString GetBOMItems();
    bool IsEngraveOnBezelOnly();
    void SetProjectInfo(const QString &name, const QString &location, const QString &description);
    int GetButtonConfig();
    int PanelHasFont(const QString &face);
    bool SetPanelLayoutViewVisibility(bool visible);
    bool PanelHasLayoutView();
    bool SetLocalMode(bool mode);
    bool SelLocalModeCheckBoxVisibility(bool visible);
    bool PanelHasTemplate();
    bool PanelIsReadOnly();

    // ---- The presentation's size (PresentationSize.cpp) ----
    bool SetHeight(int height, bool keepProportions);
    bool SetWidth(int width, bool keepProportions);
    int GetHeight();
    int GetWidth();
    bool SetWidthAndHeight(int width, int height);

    // ---- Area texts, fonts and cues (AreaTextMethods.cpp) ----
    void GetSelectedTextAndFont(QString *line1, QString *line2, QString *font1, QString *font2);
    void GetSelectButtonCues(QString *inputCue, QString *outputCue);
    int GetPanelAreaNumber(const QString &outputCue);
    void SetSelectedArea(int area);
    int GetNumTextLines(int area);
    QString GetAreaText(int area, int line);
    QString GetAreaFont(int area, int line);
    bool IsTwoSeperateLines(int area);
    QString GetInputCue(int area);
    QString GetOutputCue(int area);
    void SetAreaText(int area, const QString &line1, const QString &line2, int lines, bool twoSeparate, int font1,
                     int font2);
    bool HasLocalLogic(int area);
    QString GetButtonModelExclusions(int area);
    QString GetButtonName(int area);
    int GetDefaultButtonModel(int area);
    bool IsEngravable(const QString &outputCue);
    void PopInputDialog(const QString &outputCue);
    int GetAreaFontLong(int area, int line);
    int SetAreaTextLong(int area, const QString &line1, const QString &line2, int lines, bool twoSeparate, int font1,
                        int font2);
    int GetMaxTextLines(int area);
    int SetAreaTextLines(int area, QString *line1, int font1, QString *line2, int font2, bool twoSeparate);
    int FindAreaByInputCue(const QString &inputCue);
    static QString FontCodeToName(int code);

    // ---- Press and feedback (FeedbackMethods.cpp) ----
    bool SetAreaPress(const QString &outputCue, bool pressed, const QString &text);
    bool SetAreaFeedbackAnalog(const QString &inputCue, int value);
    bool SetAreaFeedbackDigital(const QString &inputCue, bool on);
    bool SetAreaFeedbackSerial(const QString &inputCue, const QString &text);

    // ---- Exclusion, configuration, combining and parts (ButtonMethods.cpp) ----
    int IsCombinable(int area);
    bool Combine(int area);
    bool UnCombine(int area);
    bool IsExcluded(int area);
    bool ToggleExcluded(int area);
    void GetAvailableButtonConfigTypes(int area, QString *names, QString *values);
    bool SetButtonConfigType(int area, int type);
    int GetButtonConfigType(int area);
    void GetCurrentConfiguration(QString *first, QString *second, QString *third);
    int CanSplit(int area);
    int CanUnSplit(int area);
    int Split(int area);
    int UnSplit(int area);
    bool CombineEngravableAreas();
    bool CombineButtonAreas(int first, int second);
    bool UncombineButtonArea(int area);
    bool CanCombineButtonAreas(int first, int second);
    bool CanUncombineButtonArea(int area);
    void SwitchParts(const QString &side, int count);

    // ---- Finishes (FinishMethods.cpp) ----
    bool SetBezelInlay(const QString &finishName);
    bool SetBezelInlayWithID(int finishId);
    bool SelectBezelFinishById(int finishId);
    bool SelectBezelFinishByName(const QString &finishName);

    // ---- The embedded item ----
    // Makes the item when it does not exist yet: from then on events reach the sinks.
    void GetEmbeddedItem();
    // The extent in HIMETRIC.
    SIZE Extent() const;
    // The picture of the panel at the extent: empty before a finish was chosen.
    QImage ItemPicture() const;
    // The host ends in-place activation: a fresh picture, and the host is told.
    void OnDeactivate();
    // The user brings the host up to date: a fresh picture, and the host is told.
    void UpdateItem();
    // Called when the item's picture changed.
    std::function<void()> onItemChanged;

private:
    bool Ready() const;
    // Area n of the current panel when the project is ready and n is in 1..N, else null.
    CAreaVirevevo *ReadyArea(int n) const;
    // The ready area n when it takes a host's text: one out of the current layout does
    // not, unless its model keeps such texts through a save.
    CAreaVirevevo *TextArea(int n) const;
    // SetAreaText's writing of area `area` (`a`), without telling the panel.
    void WriteAreaText(int area, CAreaVirevevo &a, const QString &line1, const QString &line2, int lines,
                       bool twoSeparate, int font1, int font2);
    CPanelVirevevo *Panel() const;
    // The configurable keypad's positions; null without a panel and for any other model.
    IConfigurablePositions *Positions() const;
    // What only the single-row configurable keypad does; null for any other model.
    ISingleRowPositions *SingleRowPositions() const;
    // The panel's combining; null without a panel and for a model that combines nothing.
    IButtonCombining *Combining() const;
    void RefreshSnapshot();
    // A project made or opened shows at once: the host asks for its picture before it
    // refreshes anything.
    bool ShowNewProject(bool ready);
    // HIMETRIC and the view's device pixels.
    SIZE HimetricToDevice(SIZE s) const;
    SIZE DeviceToHimetric(SIZE s) const;
    void StoreExtent(SIZE device);
    // What the view lays out below the panel, added by the size methods.
    int LayoutStripExtra(int chooserHeight) const;
    bool IsProjectBusy() const;
    // 1 when the combinable-buttons panel's rule holds for area n, as the menu asks it.
    int CombinableKeyRule(int area, bool (ICombinableButtons::*rule)(int) const) const;
    // Prints in the plain engraving mode, then restores the mode.
    void PrintInPlainMode(bool direct);

    CVirevevoDoc &m_doc;
    CAutomationEvents &m_events;
    IAutomationShell *m_pShell;
    QImage m_snapshot;
};
