#pragma once

#include "platform/Event.h"
#include "platform/painting/RectTypes.h"
#include "platform/painting/RgbColor.h"
#include "taskel/RecordList.h"
#include "virevevo/records/BezelDrawingImage.h"
#include "virevevo/records/BezelPartAreaImage.h"
#include "virevevo/records/CombinableButtonInfo.h"
#include "virevevo/records/DocumentModes.h"
#include "virevevo/records/LayoutControlSettings.h"
#include "virevevo/records/PanelInfo.h"
#include "virevevo/records/PanelLayoutInfo.h"
#include "virevevo/records/PaperGroupTitle.h"

#include <QString>
#include <QVariantList>

#include <list>

class CAreaVirevevo;
class CPanelVirevevo;
enum class PanelEvent : int;
struct SVirevevoEventInfo;

// What the device database says about the current finish and about itself, read when
// it can change (a finish is chosen, a layout is made or opened, the device database
// changes) so that drawing and geometry never wait on a query.
struct SFinishFacts
{
    // The finish the flags were read for.
    int BezelFinishId = 0;
    bool IsPaperCut = false;
    bool IsEngraveOnBezelOnly = false;
};

struct SDeviceDbVersion
{
    // The latest version row; id 0 and version "0" when it cannot be read.
    int Id = 0;
    QString Version = QStringLiteral("0");
};

// The part of the document a panel model works with: the state it reads and marks,
// and the few questions it puts to the device database or the layout file; the rows it
// reads come through the reader of its context (DeviceRows.h). The document implements
// it; the panel library knows nothing else of the document, so the dependency runs one
// way.
class CPanelDocument
{
public:
    virtual ~CPanelDocument();

    virtual bool IsEmbedded() const = 0;
    // The facts of the finish the panel information named at the last ReloadDeviceFacts.
    virtual const SFinishFacts &FinishFacts() const = 0;
    // The device database's version, from memory once read.
    virtual const SDeviceDbVersion &DeviceDbVersion() const = 0;
    virtual bool CanExcludeAreas(int panelId) const = 0;
    // Appends one record per button saved in the open layout file.
    virtual int GetSavedRequestedButtons(CRecordList *list) const = 0;

    // ---- What the shell shows and prints; the document answers for its view and frame ----
    // The view's print mode (PrintMode); plain print where no view prints.
    virtual int GetPrintMode() const { return PrintMode::Plain; }
    // The main frame's Show Lines option.
    virtual bool GetShowLines() const { return false; }
    // In the laser modes the texts are sized to the embedded item's extent; the document
    // knows that extent.
    virtual void ScaleFontsToExtent(CAreaVirevevo * /*area*/) const {}
    // The device database's version against `version`, dotted parts compared as numbers:
    // 1 when the database is later, 0 when equal, -1 when earlier. Without a document
    // that knows its version every database counts as equal.
    virtual int CompareDeviceDbVersion(const QString & /*version*/) const { return 0; }

    // ---- Text edits, the host's consent and the frame's view options ----
    // Sends an automation event to the host (PanelEvents has a typed firer for each the
    // program sends); false when the host refused its consent.
    virtual bool FirePanelEvent(PanelEvent /*event*/, const SVirevevoEventInfo & /*info*/) { return true; }
    // Looks for the blank or engraved counterpart of the finish for the new texts.
    virtual void FindBlankOrEngravedCounterpart(const QString & /*text1*/, const QString & /*text2*/,
                                                SPanelInfo * /*info*/)
    {
    }
    // The main frame's Show Areas, Show Text and Show Panel options.
    virtual bool GetShowAreas() const { return true; }
    virtual bool GetShowText() const { return true; }
    virtual bool GetShowPanel() const { return true; }

    // ---- Setting up a layout from the device database ----
    // The document's warning box; nothing is shown while the program runs embedded.
    virtual void ShowWarning(const QString & /*text*/) const {}
    // A missing image of the device database: shown even while the program runs
    // embedded, then without a caption.
    virtual void ShowImageMessage(const QString & /*text*/) const {}
    // The number of buttons of the layout file last opened.
    virtual int LoadedButtonCount() const { return 0; }
    // The colour triples of the panel information's colour ids.
    virtual void ReloadPanelColors() {}
    // m_LayoutControl for the panel information's PanelTypeId.
    virtual void ReadLayoutControlSettings() {}
    // m_LayoutInfo becomes the layout `layoutId` of the panel information's finish.
    virtual void ReadPanelButtonLayout(int /*layoutId*/) {}
    // Puts the areas whose ids the list names into the layout.
    virtual void MarkAreasFromIdList(const QString & /*idList*/) {}
    // The finish or the device database changed: what drawing needs of them is read now,
    // so that no paint waits on a query or shows a database error.
    virtual void ReloadDeviceFacts() {}
    // Setting the flag tells an embedding host; clearing it does not.
    virtual void SetModifiedFlag(bool /*modified*/ = true) {}
    // The document's current panel object; null when it has none.
    virtual CPanelVirevevo *CurrentPanel() const { return nullptr; }

    // ---- The order: order form, parts list and order warnings ----
    // The current model is ordered and listed as one whole panel.
    virtual bool IsOrderedAsWholePanel() const { return false; }
    // The newer name and id the device database lists for the model `*name`; both
    // unchanged when it lists none.
    virtual void GetNewPanelNameAndId(QString * /*name*/, int * /*panelId*/) const {}
    // The installed device database's version text, as its installer registered it.
    virtual QString InstalledDeviceDbVersion() const { return {}; }
    // The program's version text, as the layout files record it.
    virtual QString ProgramVersion() const { return {}; }
    // The main frame's exclude-warning switch, and the warning dialog it governs.
    virtual bool GetShowExcludeWarning() const { return false; }
    virtual void ShowExcludeWarning(const QString & /*text*/) {}

    bool IsPaperCutFinish() const { return FinishFacts().IsPaperCut; }
    bool IsEngraveOnBezelOnlyFinish() const { return FinishFacts().IsEngraveOnBezelOnly; }

    SPanelInfo m_PanelInfo;
    SOrderInfo m_OrderInfo;
    // The sum of the counts of the parts list last built.
    int m_nTotalParts = 0;
    RgbColor m_rgbBezel;
    RgbColor m_rgbInlay;
    RgbColor m_rgbCap;
    RgbColor m_rgbText;
    RgbColor m_rgbPrintText;
    RgbColor m_rgbArea;
    int m_nMode = EngravingMode::Plain;
    // 0: no area selected, or none being edited.
    int m_nSelectedArea = 0;
    int m_nEditedArea = 0;
    // A second highlighted area (group titles), drawn when nothing is selected; 0: none.
    int m_nSecondArea = 0;
    // "PRINTABLE" while a printable panel is current.
    QString m_strPanelKind;
    SPaperGroupTitle m_CurrentGroupTitle;
    std::list<SPaperGroupTitle> m_lstGroupTitles;
    SLayoutControlSettings m_LayoutControl;
    SIZE m_sizeExtent{9000, 9000};
    QString m_strImagesFolder;

    // The current button layout, as the layout set-up reads it, and the combinable panel's
    // lists, which that panel reads for its finish; the format version of the opened
    // layout file.
    SPanelLayoutInfo m_LayoutInfo;
    std::list<SBezelPartAreaImage> m_lstPartAreaImages;
    // The finish's drawing images, by ascending ZOrder.
    std::list<SBezelDrawingImage> m_lstBezelDrawingImages;
    std::list<SCombinableButtonInfo> m_lstCombinableButtons;
    int m_nLayoutFormatVersion = 0;

    // ---- Events every panel object may hook ----
    Event<> ChangePanelLayoutEvent;
    Event<> ChangeBezelEvent;
    Event<int> SetModeEvent;
    // The main frame's: its Show Areas and Show Text options changed. The document
    // carries them, as it answers for the frame's options.
    Event<bool> ShowAreasEvent;
    Event<bool> ShowTextEvent;
};
