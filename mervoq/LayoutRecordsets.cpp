/*
 * Maps four recordsets of saved layout data to their members, using one static constant column
 * table per class. The constructors take just a database and pass it on with the table, since none
 * of these recordsets is asked for by an id. Each table outlives the objects that refer to it and
 * is shared by all objects of its class.
 */
#include "mervoq/LayoutRecordsets.h"

#include "mervoq/PanelColumnList.h"
#include "platform/dao/DaoColumnTable.h"

namespace {

// Built wholly from shared lists. kPanelFinishColumns also serves the table of
// CRecset_PanelBezelFinishes, so a column added there needs a matching member in both classes and
// is read by both. Both tables ask for DaoIntegers::Short.
const CDaoColumnTable &panelInfoColumns()
{
    using R = CRecset_PanelInfo;
    static constexpr DaoColumnTableOf<R> table{
        {}, DaoBinding::Adaptive, {kPanelFinishColumns<R>, kSavedPanelColumns<R>}, DaoIntegers::Short};
    return table;
}

const CDaoColumnTable &logfontColumns()
{
    using R = CRecset_Logfont;
    // The lf names follow the fields of the Windows LOGFONT structure; LineNumber and
    // PanelButtonNumber are additional columns that accompany the font.
    static constexpr DaoColumn<R> columns[] = {
        {"LineNumber", &R::m_LineNumber},
        {"PanelButtonNumber", &R::m_PanelButtonNumber},
        {"lfHeight", &R::m_lfHeight},
        {"lfWidth", &R::m_lfWidth},
        {"lfEscapement", &R::m_lfEscapement},
        {"lfOrientation", &R::m_lfOrientation},
        {"lfWeight", &R::m_lfWeight},
        {"lfItalic", &R::m_lfItalic},
        {"lfUnderline", &R::m_lfUnderline},
        {"lfStrikeOut", &R::m_lfStrikeOut},
        {"lfCharSet", &R::m_lfCharSet},
        {"lfOutPrecision", &R::m_lfOutPrecision},
        {"lfClipPrecision", &R::m_lfClipPrecision},
        {"lfQuality", &R::m_lfQuality},
        {"lfPitchAndFamily", &R::m_lfPitchAndFamily},
        {"lfFaceName", &R::m_lfFaceName},
    };
    static constexpr DaoColumnTableOf<R> table{{}, DaoBinding::Fixed, {columns}};
    return table;
}

const CDaoColumnTable &savedOrbelAreaColumns()
{
    using R = CRecSet_AreasOrbel;
    // Unlike the button recordsets read from the device database, this one does not use
    // kButtonRowColumns; these six columns are its whole binding.
    static constexpr DaoColumn<R> columns[] = {
        {"PhysicalButtonNumber", &R::m_PhysicalButtonNumber},
        {"Height", &R::m_Height},
        {"IsSpacer", &R::m_IsSpacer},
        {"NormalShingle", &R::m_NormalShingle},
        {"EngraveConfigType", &R::m_EngraveConfigType},
        {"ProgramConfigType", &R::m_ProgramConfigType},
    };
    static constexpr DaoColumnTableOf<R> table{{}, DaoBinding::Fixed, {columns}};
    return table;
}

const CDaoColumnTable &versionColumns()
{
    using R = CRecset_SaveDBVersion;
    // The outer braces form the array and the inner ones its single entry, so another column goes
    // in as a second inner pair.
    static constexpr DaoColumn<R> columns[] = {{"Version", &R::m_Version}};
    static constexpr DaoColumnTableOf<R> table{{}, DaoBinding::Fixed, {columns}};
    return table;
}

} // namespace

CRecset_PanelInfo::CRecset_PanelInfo(CDaoDatabase *database)
    : CRecset_BaseDao(database, panelInfoColumns())
{
}

CRecset_Logfont::CRecset_Logfont(CDaoDatabase *database)
    : CRecset_BaseDao(database, logfontColumns())
{
}

CRecSet_AreasOrbel::CRecSet_AreasOrbel(CDaoDatabase *database)
    : CRecset_BaseDao(database, savedOrbelAreaColumns())
{
}

CRecset_SaveDBVersion::CRecset_SaveDBVersion(CDaoDatabase *database)
    : CRecset_BaseDao(database, versionColumns())
{
}
