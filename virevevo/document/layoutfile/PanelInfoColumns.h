#pragma once

#include "mervoq/PanelColumns.h"
#include "virevevo/records/PanelInfo.h"

class PanelInforRecordSet;

// The panel information's moves to and from the rows that share its columns: a layout
// file's panel information and the device database's finish rows. The readers add what
// they look up; the writer what the document decides at the save.

// A layout file's panel information, of the oldest format and the current alike: the
// model's colours, picture and finish group. The face plate's text colour group is the
// caps' one: the file's own column is never read.
void TakeSavedPanelColumns(const SSavedPanelColumns &row, SPanelInfo *info);

// The panel information of a current layout file, but for the names the reader looks up
// and the count of buttons it checks.
void TakeSavedPanelRow(const PanelInforRecordSet &row, SPanelInfo *info);

// What a finish row decides of the panel; the finish group stays the model's.
void TakeFinishColumns(const SBezelFinishColumns &row, SPanelInfo *info);

// The panel information a save writes as the document holds it, under the newer model name.
void PutSavedPanelRow(const SPanelInfo &info, PanelInforRecordSet *row);
