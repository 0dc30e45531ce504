#pragma once

#include <memory>
#include <vector>

class CDaoRecordset;

// The records a query hands back. The list owns them; whoever owns the list
// decides when they go (and includes the record classes it frees). Records are taken
// from a list with recordAs/recordAt (RecordAccess.h).
using CRecordList = std::vector<std::unique_ptr<CDaoRecordset>>;
