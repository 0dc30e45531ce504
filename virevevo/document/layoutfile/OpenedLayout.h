#pragma once

#include "virevevo/document/layoutfile/NewerLayout.h"
#include "virevevo/panel/capabilities/SavedInLayoutFlags.h"
#include "virevevo/records/SavedFontRow.h"
#include "virevevo/records/DeviceButtonRows.h"
#include "virevevo/records/PaperGroupTitle.h"
#include "virevevo/records/PanelInfo.h"

#include <QString>

#include <list>
#include <optional>
#include <vector>

// What a layout file holds beyond its areas, read whole before the document takes any
// of it: a file that fails part-way leaves the open layout as it was.
struct SOpenedLayout
{
    SPanelInfo info;
    int layoutId = 0;
    // The areas the file's own count asked for; files of the oldest format keep none.
    std::optional<int> loadedButtonCount;
    QString templateVersion;
    QString programVersion;
    // The device database's buttons of the layout's group, read once for the whole open.
    std::optional<std::vector<SButtonRow>> buttonRows;
    int formatVersion = 1;
    SOrderInfo order;
    std::vector<SSavedFontRow> fonts;
    std::list<SPaperGroupTitle> groupTitles;
    bool hasGroupTitleTable = false;
    // The areas' in-layout flags as the file saved them.
    std::vector<SSavedInLayoutFlag> savedInLayout;
    // Set when a newer version of the program wrote the file.
    std::optional<SNewerLayout> newer;
};
