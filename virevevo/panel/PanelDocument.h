#pragma once

#include "platform/painting/RectTypes.h"
#include "platform/painting/RgbColor.h"
#include "taskel/RecordList.h"
#include "virevevo/records/DocumentModes.h"
#include "virevevo/records/LayoutControlSettings.h"
#include "virevevo/records/PanelInfo.h"
#include "virevevo/records/PaperGroupTitle.h"

#include <QString>
#include <QVariantList>

#include <list>

class CAreaVirevevo;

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
// and the few questions it puts to the device database or the layout file. The
// document implements it; the panel library knows nothing else of the document, so
// the dependency runs one way.
class CPanelDocument
{
public:
    virtual ~CPanelDocument();

    virtual bool IsEmbedded() const = 0;
    // The facts of the finish the panel information names, from memory once read.
    virtual const SFinishFacts &FinishFacts() const = 0;
    // The device database's version, from memory once read.
    virtual const SDeviceDbVersion &DeviceDbVersion() const = 0;
    virtual bool CanExcludeAreas(int panelId) const = 0;
    // Appends one record per button saved in the open layout file.
    virtual int GetSavedRequestedButtons(CRecordList *list) = 0;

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

    // ---- Editing, events and the views (DocumentPanelEvents.cpp in the document) ----
    // Sends an automation event to the host; false when the host refused its consent.
    virtual bool FirePanelEvent(const QString & /*name*/, const QVariantList & /*args*/) { return true; }
    virtual void MarkModified() {}
    virtual void UpdateAllViews() {}
    // Looks for the blank or engraved counterpart of the finish for the new texts.
    virtual void LookUpFinishCounterpart(const QString & /*text1*/, const QString & /*text2*/) {}
    // The main frame's Show Areas and Show Text options.
    virtual bool GetShowAreas() const { return true; }
    virtual bool GetShowText() const { return true; }

    bool IsPaperCutFinish() const { return FinishFacts().IsPaperCut; }
    bool IsEngraveOnBezelOnlyFinish() const { return FinishFacts().IsEngraveOnBezelOnly; }

    SPanelInfo m_PanelInfo;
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
    // "PRINTABLE" while a printable panel is current.
    QString m_strPanelKind;
    SPaperGroupTitle m_CurrentGroupTitle;
    std::list<SPaperGroupTitle> m_lstGroupTitles;
    SLayoutControlSettings m_LayoutControl;
    SIZE m_sizeExtent{9000, 9000};
    QString m_strImagesFolder;
};
