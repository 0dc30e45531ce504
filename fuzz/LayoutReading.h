#pragma once

#include "platform/dao/DaoException.h"
#include "virevevo/document/layoutfile/LayoutFileReader.h"
#include "virevevo/document/layoutfile/LayoutFileRecordsets.h"
#include "virevevo/records/PanelInfo.h"
#include "virevevo/records/PaperGroupTitle.h"

#include <QString>

#include <list>
#include <vector>

// Reads the layout file at `path` through every reader of the layout file, as an open of
// the program does; a refused file is a correct answer.
inline void ReadWholeLayout(const QString &path)
{
    try {
        LayoutFileReader reader(path);
        QString templateVersion, programVersion;
        reader.ReadVersionRows(&templateVersion, &programVersion);
        PanelInforRecordSet panelInfo;
        reader.ReadPanelInfo(&panelInfo, templateVersion);
        const int formatVersion = reader.ReadFormatVersion();
        SOrderInfo order;
        reader.ReadOrderInfo(&order, formatVersion);
        const auto ignore = [](const SSavedAreaColumns &, const SCutPathColumns &) {};
        reader.ReadAreas(ignore);
        reader.HasButtonText();
        std::vector<SSavedCapRow> caps;
        reader.ReadAreas(ignore, &caps);
        reader.ReadPhysicalButtons();
        reader.ReadFonts();
        std::list<SPaperGroupTitle> titles;
        reader.ReadGroupTitles(&titles);
        for (const QString &table : reader.TableNames())
            reader.ReadColumns(table);
    } catch (const CDaoException &) {
    }
}
