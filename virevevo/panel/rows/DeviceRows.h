#pragma once

#include "virevevo/records/BezelDrawingImage.h"
#include "virevevo/records/BezelPartAreaImage.h"
#include "virevevo/records/ColouredCapRow.h"
#include "virevevo/records/CombinableButtonInfo.h"
#include "virevevo/records/DeviceButtonRows.h"
#include "virevevo/records/EngraveableLabel.h"
#include "virevevo/records/FinishPartIds.h"
#include "virevevo/records/PanelLayoutPartData.h"

#include <QList>

#include <list>
#include <vector>

// The rows of the device database a panel reads. The document hands its reader to every
// panel it makes, in the panel's context, so that no panel reaches the document's
// database or recordsets. Each reader appends or fills what it read and answers false
// (a label NoLabel or Failed) when there is nothing to read; a database that cannot be
// read is shown to the user by the reader itself, so a panel only stops.
class IDeviceRows
{
public:
    virtual ~IDeviceRows() = default;

    // The buttons of a button group.
    virtual bool GetButtonRows(std::vector<SButtonRow> *rows, int buttonGroupId) = 0;
    // The programmable buttons of a panel id; false also when there are none.
    virtual bool GetProgButtonRows(std::vector<SProgButtonRow> *rows, int panelId) = 0;
    // The parts of a button layout of a finish.
    virtual bool GetPanelLayoutPartData(std::vector<SPanelLayoutPartData> *parts, int buttonLayoutId,
                                        int finishId) = 0;
    // The part numbers a finish orders its buttons and spacers as; the ids untouched
    // without a row.
    virtual bool GetFinishPartIds(int finishId, SFinishPartIds *ids) = 0;
    // The first engraved-label row of a finish.
    virtual LabelLookup GetEngraveableLabel(int finishId, SEngraveableLabel *label) = 0;
    // The coloured-cap keypad's own table of areas.
    virtual bool GetColouredCapRows(std::vector<SColouredCapRow> *rows) = 0;
    // The combinable buttons' records of the given button ids, in the database's order;
    // false without the table, true and nothing read for no ids.
    virtual bool GetCombinableButtonsVisibility(std::list<SCombinableButtonInfo> *list, const QList<int> &buttonIds) = 0;
    // A finish's part pictures, by drawing order where the database gives one, and its
    // drawing images by ascending ZOrder.
    virtual bool GetBezelPartAreaImageData(std::list<SBezelPartAreaImage> *list, int finishId) = 0;
    virtual bool GetBezelDrawingImageData(std::list<SBezelDrawingImage> *list, int finishId) = 0;
};

// What a panel made outside the program's document reads: nothing.
class CNoDeviceRows : public IDeviceRows
{
public:
    bool GetButtonRows(std::vector<SButtonRow> *, int) override { return false; }
    bool GetProgButtonRows(std::vector<SProgButtonRow> *, int) override { return false; }
    bool GetPanelLayoutPartData(std::vector<SPanelLayoutPartData> *, int, int) override { return false; }
    bool GetFinishPartIds(int, SFinishPartIds *) override { return false; }
    LabelLookup GetEngraveableLabel(int, SEngraveableLabel *) override { return LabelLookup::NoLabel; }
    bool GetColouredCapRows(std::vector<SColouredCapRow> *) override { return false; }
    bool GetCombinableButtonsVisibility(std::list<SCombinableButtonInfo> *, const QList<int> &) override { return false; }
    bool GetBezelPartAreaImageData(std::list<SBezelPartAreaImage> *, int) override { return false; }
    bool GetBezelDrawingImageData(std::list<SBezelDrawingImage> *, int) override { return false; }
};
