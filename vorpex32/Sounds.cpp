#include "vorpex32/Vorpex32App.h"

#include "vorpex32/TextBuffer.h"

#include "platform/dao/DaoException.h"
#include "platform/dao/DaoRowCursor.h"

#include <array>

int CVorpex32App::HasSoundColumn(const QString &name) const
{
    return m_astrSoundPanels.contains(name, Qt::CaseSensitive) ? 1 : 0;
}

void CVorpex32App::ReadPanelSounds(CDaoDatabase &database, CPanelData &record) const
{
    // The panel's column is found among the table's own and its rows are chosen here,
    // so no name read from the file becomes part of a statement.
    try {
        CDaoRowCursor sounds(database, "Sound Definitions");
        const int panelColumn = sounds.ColumnIndex(record.m_strPanelName);
        const int nameColumn = sounds.ColumnIndex(QStringLiteral("Sound_Name"));
        if (panelColumn < 0 || nameColumn < 0)
            return;
        QStringList names;
        while (sounds.Next()) {
            if (sounds.Integer(panelColumn) != 0)
                names << sounds.Text(nameColumn);
        }
        record.m_astrSoundNames << names;
    } catch (const CDaoException &) {
        // The panel offers no sounds.
    }
}

int CVorpex32App::GetFirstSoundDef(char *buf, int len) const
{
    if (m_nLoadState != LoadOk)
        return -14;
    return GetNextSoundDef(buf, len, 0);
}

int CVorpex32App::GetNextSoundDef(char *buf, int len, int index) const
{
    if (!m_pPanelMap || m_pPanelMap->empty() || index < 0)
        return 0;
    // A panel without its own sounds lends those of its family or of the panel it is
    // the project equivalent of, but only records already read count.
    const QString family = GetFamilyPanelName(m_strCurrentPanel);
    const QString equivalent = GetProjEquivName(m_strCurrentPanel);
    const std::array<const CPanelData *, 3> candidates = {
        HeldPanelData(m_strCurrentPanel),
        family.isEmpty() ? nullptr : HeldPanelData(family),
        equivalent.isEmpty() ? nullptr : HeldPanelData(equivalent),
    };
    for (const CPanelData *candidate : candidates) {
        if (candidate && candidate->m_astrSoundNames.size() > index)
            return WriteText(candidate->m_astrSoundNames.at(index), buf, len) ? 1 : 0;
    }
    return 0;
}
