#pragma once

#include "platform/dao/DaoRecordset.h"

#include <memory>
#include <vector>

// The records a query hands back. The list owns them; whoever owns the list
// decides when they go.
using CRecordList = std::vector<std::unique_ptr<CDaoRecordset>>;
