// The fonts the current panel's family can show, from "Font List" of the fallback file.
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/DefinitionRecordset.h"
#include "vorpex32/FieldValues.h"
#include "vorpex32/TextBuffer.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

#include <QFileInfo>

// Null stands for both a missing file and a failed open. A nonzero report shows the engine's error
// for a failed open, while a missing file stays silent either way. The caller owns the database.
std::unique_ptr<CDaoDatabase> CVorpex32App::OpenFallbackDatabase(int report) const
{
    const QString path = GetFallbackDatabasePath();
    if (!QFileInfo::exists(path))
        return nullptr;
    auto database = std::make_unique<CDaoDatabase>();
    try {
        database->OpenToRead(path);
    } catch (const CDaoException &error) {
        if (report)
            ShowEngineError(error);
        return nullptr;
    }
    return database;
}

// Answers 0 when the database could not be opened. A missing table or a failed read still gives 1,
// so CurrentFontList looks at the map instead of this result.
int CVorpex32App::LoadFontList()
{
    const std::unique_ptr<CDaoDatabase> database = OpenFallbackDatabase(0);
    if (!database)
        return 0;
    if (TableExists(*database, QStringLiteral("Font List"))) {
        try {
            CDefinitionRecordset table(database.get());
            table.Open(CDaoRecordset::dbOpenTable, DaoName("Font List"));
            ReadFontList(table);
        } catch (const CDaoException &) {
            // The family has no fonts until the next load.
        }
    }
    return 1;
}

void CVorpex32App::ReadFontList(CDefinitionRecordset &table)
{
    // The panel's own column decides the family; without one, the column of the panel
    // it is the project equivalent of.
    QString key = m_strCurrentPanel;
    const QString equivalent = GetProjEquivName(m_strCurrentPanel);
    if (!FieldExists(table, key) && !equivalent.isEmpty()) {
        if (!FieldExists(table, equivalent))
            return;
        key = equivalent;
    }
    // Drops the family held before, so the map has at most one entry. Creating it ahead of the
    // column lookup is what leaves an empty map, not a null one, when the column is missing.
    m_pFontMap = std::make_unique<FontMap>();
    const QString column = GetFamilyColumnName(key);
    const int family = table.FieldIndex(column);
    if (family < 0)
        return;
    // Filled apart and stored after the loop, so an exception midway leaves the map empty instead
    // of holding half a list.
    auto fonts = std::make_unique<CSystemFont>();
    const int name = table.FieldIndex(QStringLiteral("Font Name"));
    for (; !table.IsEOF(); table.MoveNext()) {
        const QString font = table.GetFieldValue(name).toString();
        if (!font.isEmpty() && IsTrueValue(table.GetFieldValue(family)))
            fonts->m_astrNames << font;
    }
    (*m_pFontMap)[column] = std::move(fonts);
}

// The map owns the returned list, and the next ReadFontList may destroy it. Use the pointer at
// once and do not keep it.
const CSystemFont *CVorpex32App::CurrentFontList()
{
    const QString own = GetFamilyColumnName(m_strCurrentPanel);
    const QString equivalent = GetProjEquivName(m_strCurrentPanel);
    const QString equivalentKey = GetFamilyColumnName(equivalent);
    // An empty list, left by a read that found no family column, is not read again.
    if (!m_pFontMap || (!m_pFontMap->empty() && !m_pFontMap->count(own) && !m_pFontMap->count(equivalentKey)))
        LoadFontList();
    if (!m_pFontMap)
        return nullptr;
    auto found = m_pFontMap->find(own);
    if (found == m_pFontMap->end() && !equivalent.isEmpty())
        found = m_pFontMap->find(equivalentKey);
    return found == m_pFontMap->end() ? nullptr : found->second.get();
}

int CVorpex32App::IsFontInSystem(const QString &font)
{
    const CSystemFont *fonts = CurrentFontList();
    return fonts && fonts->m_astrNames.contains(font, Qt::CaseSensitive) ? 1 : 0;
}

// The index counts from 0 in table order: with three fonts, 0 to 2 are answered and 3 gives 0. A
// text that WriteText could not write gives 0 too.
int CVorpex32App::GetNextFontName(char *buf, int len, int index)
{
    const CSystemFont *fonts = CurrentFontList();
    if (!fonts || index < 0 || index >= fonts->m_astrNames.size())
        return 0;
    return WriteText(fonts->m_astrNames.at(index), buf, len) ? 1 : 0;
}
