/*
 * Turns one row of "Panel Definitions" into the members of a CPanelData record. A lookup table,
 * built on first use and shared by later calls, says for a column name which member it fills and
 * how its value is converted; ReadRow walks the cursor's columns and applies it. ReadResolutions
 * then replaces the single page size left by ReadRow with a list. ReadRow has to come first,
 * because it sets the page sizes back to one entry and would discard a list read before it.
 */
#include "vorpex32/PanelData.h"

#include "vorpex32/DecimalText.h"
#include "vorpex32/FieldValues.h"
#include "vorpex32/Vorpex32App.h"

#include "platform/dao/DaoRowCursor.h"

#include <QHash>

#include <cstdint>

namespace {

// How a column of "Panel Definitions" becomes a field of the record.
enum class Kind : std::uint8_t {
    Text,
    Long,       // 32-bit integer
    Short,      // 16-bit integer, sign-extended
    YesNo,      // sets its flag on Yes, leaves it on No
    YesByte,    // text read by ParseYesByte
    TypeName,   // text read by ParseTypeCode
    ObjectType, // text read by ParseObjectType, into the object ID of its number
    PageWidth,  // the single page size without "Multi Resolutions"
    PageHeight,
    PadArea,    // the pad-area field has two columns; the later one in the table wins
    PadAreaNum,
};

// One entry of the lookup table. The kind decides which of the other members is used, so an entry
// must set the one its kind reads: a Text entry without a text pointer, or a Short entry without a
// number pointer, would make ReadRow write through a null member pointer.
struct Column
{
    Kind kind;
    // Stays null for the kinds that name their target in ReadRow itself: the page sizes, the pad
    // area and the object types.
    int CPanelData::*number = nullptr;
    QString CPanelData::*text = nullptr;
    // Used by ObjectType alone, as the position in m_anObjectIds.
    int objectIndex = 0;
};

// Column names are matched exactly, as the database spells them ("Build-In Project
// Name" and "HarkKeys For Page" included).
const QHash<QByteArray, Column> &columns()
{
    // A function-local static is initialised once, even when several threads arrive together, and
    // is constant afterwards.
    static const QHash<QByteArray, Column> table = [] {
        using P = CPanelData;
        QHash<QString, Column> t = {
            {QStringLiteral("Panel_Name"), {Kind::Text, nullptr, &P::m_strPanelName}},
            {QStringLiteral("maxHorizontalPixels"), {Kind::PageWidth}},
            {QStringLiteral("maxVerticalPixels"), {Kind::PageHeight}},
            {QStringLiteral("displayType"), {Kind::TypeName, &P::m_nDisplayType}},
            {QStringLiteral("maxDisplayListSize"), {Kind::Long, &P::m_nMaxDisplayListSize}},
            {QStringLiteral("firmwarePrefix"), {Kind::Text, nullptr, &P::m_strFirmwarePrefix}},
            {QStringLiteral("rackName"), {Kind::Text, nullptr, &P::m_strRackName}},
            {QStringLiteral("maxAllowedNumFonts"), {Kind::Short, &P::m_nMaxAllowedNumFonts}},
            {QStringLiteral("numFirmwareFiles"), {Kind::Short, &P::m_nNumFirmwareFiles}},
            {QStringLiteral("AllowChangePageSize"), {Kind::YesByte, &P::m_bAllowChangePageSize}},
            {QStringLiteral("VideoEnabled"), {Kind::YesByte, &P::m_bVideoEnabled}},
            {QStringLiteral("VideoObjectSourceSelect"), {Kind::YesByte, &P::m_bVideoObjectSourceSelect}},
            {QStringLiteral("RGBEnabled"), {Kind::YesByte, &P::m_bRGBEnabled}},
            {QStringLiteral("LogicEnabled"), {Kind::YesByte, &P::m_bLogicEnabled}},
            {QStringLiteral("FixedFunctionPanel"), {Kind::YesByte, &P::m_bFixedFunctionPanel}},
            {QStringLiteral("IOType"), {Kind::TypeName, &P::m_nIOType}},
            {QStringLiteral("FeedbackType"), {Kind::TypeName, &P::m_nFeedbackType}},
            {QStringLiteral("ProjEquivType"), {Kind::Text, nullptr, &P::m_strProjEquivType}},
            {QStringLiteral("Graphic Alignment"), {Kind::YesByte, &P::m_nGraphicAlignment}},
            {QStringLiteral("BitsPerPixel"), {Kind::Short, &P::m_nBitsPerPixel}},
            {QStringLiteral("RequiresAuxDvc"), {Kind::Short, &P::m_nRequiresAuxDvc}},
            {QStringLiteral("JepDvcCode"), {Kind::Short, &P::m_nJepDvcCode}},
            {QStringLiteral("JepSymbolCode"), {Kind::Short, &P::m_nJepSymbolCode}},
            {QStringLiteral("UIMacro"), {Kind::Text, nullptr, &P::m_strUIMacro}},
            {QStringLiteral("panelType"), {Kind::TypeName, &P::m_nPanelType}},
            {QStringLiteral("Version"), {Kind::Short, &P::m_nVersion}},
            {QStringLiteral("SoundOnly"), {Kind::YesNo, &P::m_bSoundOnly}},
            {QStringLiteral("MaxDigitalJoin"), {Kind::Short, &P::m_nMaxDigitalJoin}},
            {QStringLiteral("MinDigitalJoin"), {Kind::Short, &P::m_nMinDigitalJoin}},
            {QStringLiteral("MaxAnalogJoin"), {Kind::Short, &P::m_nMaxAnalogJoin}},
            {QStringLiteral("MinAnalogJoin"), {Kind::Short, &P::m_nMinAnalogJoin}},
            {QStringLiteral("MaxSerialJoin"), {Kind::Short, &P::m_nMaxSerialJoin}},
            {QStringLiteral("MinSerialJoin"), {Kind::Short, &P::m_nMinSerialJoin}},
            {QStringLiteral("MaxHardKeys"), {Kind::Short, &P::m_nMaxHardKeys}},
            {QStringLiteral("Pad Area"), {Kind::PadArea}},
            {QStringLiteral("Pad Area Num"), {Kind::PadAreaNum}},
            {QStringLiteral("Key Click"), {Kind::YesNo, &P::m_bKeyClick}},
            {QStringLiteral("Popup Windows"), {Kind::Short, &P::m_nPopupWindows}},
            {QStringLiteral("Compiler Type"), {Kind::TypeName, &P::m_nCompilerType}},
            {QStringLiteral("System Bar"), {Kind::YesNo, &P::m_bSystemBar}},
            {QStringLiteral("HardKeyImageFileName"), {Kind::Text, nullptr, &P::m_strHardKeyImageFileName}},
            {QStringLiteral("16Bits Graphic"), {Kind::YesNo, &P::m_b16BitsGraphic}},
            {QStringLiteral("Dynamic Graphic"), {Kind::YesNo, &P::m_bDynamicGraphic}},
            {QStringLiteral("PNG Format"), {Kind::YesNo, &P::m_bPNGFormat}},
            {QStringLiteral("Video Source Type"), {Kind::Short, &P::m_nVideoSourceType}},
            {QStringLiteral("Build-In Project Name"), {Kind::Text, nullptr, &P::m_strBuiltInProjectName}},
            {QStringLiteral("Hard Button Join"), {Kind::YesNo, &P::m_bHardButtonJoin}},
            {QStringLiteral("Panel Size Type"), {Kind::Short, &P::m_nPanelSizeType}},
            {QStringLiteral("Panel ID"), {Kind::Short, &P::m_nPanelID}},
            {QStringLiteral("HarkKeys For Page"), {Kind::Short, &P::m_nHardKeysForPage}},
            {QStringLiteral("Horizontal Scrolling"), {Kind::YesNo, &P::m_bHorizontalScrolling}},
            {QStringLiteral("System Bar Template Name"), {Kind::Text, nullptr, &P::m_strSystemBarTemplateName}},
            {QStringLiteral("Widget"), {Kind::YesNo, &P::m_bWidget}},
            {QStringLiteral("Video Source Input"), {Kind::Short, &P::m_nVideoSourceInput}},
            {QStringLiteral("Annotation"), {Kind::YesNo, &P::m_bAnnotation}},
            {QStringLiteral("Local Logic"), {Kind::YesNo, &P::m_bLocalLogic}},
            {QStringLiteral("Keyclick File Name"), {Kind::Text, nullptr, &P::m_strKeyclickFileName}},
            {QStringLiteral("PreRender"), {Kind::Short, &P::m_nPreRender}},
            {QStringLiteral("Z-Order"), {Kind::YesNo, &P::m_bZOrder}},
            {QStringLiteral("Effect Type"), {Kind::Short, &P::m_nEffectType}},
            {QStringLiteral("Font Scale Level"), {Kind::Short, &P::m_nFontScaleLevel}},
        };
        // Adds objectID_0 to objectID_30. The bound is the constant that also sizes m_anObjectIds,
        // so an index taken from this table fits the array.
        for (int i = 0; i < CPanelData::kObjectIdCount; ++i)
            t.insert(QStringLiteral("objectID_%1").arg(i), {Kind::ObjectType, nullptr, nullptr, i});
        // Found by the UTF-8 names the engine gives, without a string made per column.
        QHash<QByteArray, Column> byName;
        for (auto column = t.cbegin(); column != t.cend(); ++column)
            byName.insert(column.key().toUtf8(), column.value());
        return byName;
    }();
    return table;
}

// Splits at semicolons and drops empty entries, so "800;;1024;" gives two. The views point into
// the caller's string, which must outlive them.
QList<QStringView> entries(const QString &list)
{
    return QStringView(list).split(u';', Qt::SkipEmptyParts);
}

} // namespace

// The cursor must already stand on a row. Only the page sizes are reset here; other members keep
// what they held when their column is absent, so defaults hold only for a freshly made record, as
// LoadPanelData passes.
void CPanelData::ReadRow(const CDaoRowCursor &row)
{
    // Guarantees that index 0 exists for the PageWidth and PageHeight cases below, even if the
    // record held an empty list before.
    m_anPageWidths.assign(1, 0);
    m_anPageHeights.assign(1, 0);
    const QHash<QByteArray, Column> &table = columns();
    for (int i = 0; i < row.ColumnCount(); ++i) {
        const QByteArrayView name = row.ColumnNameUtf8(i);
        // Wraps the engine's characters without copying them. The key serves this one lookup and
        // is not kept, so it needs the name to stay valid only until constFind returns.
        const auto found = table.constFind(QByteArray::fromRawData(name.data(), name.size()));
        if (found == table.cend())
            continue;
        const Column &column = *found;
        switch (column.kind) {
        case Kind::Text: this->*column.text = row.Text(i); break;
        case Kind::Long: this->*column.number = LongValue(row.Integer(i)); break;
        case Kind::Short: this->*column.number = ShortValue(row.Integer(i)); break;
        case Kind::YesNo:
            // A No writes nothing, so the flag keeps its earlier value, which is 0 in a new
            // record. Any nonzero value is stored as 1, which keeps the flag at 0 or 1 whatever
            // number the database uses for Yes.
            if (row.Integer(i) != 0)
                this->*column.number = 1;
            break;
        // Unlike YesNo, this kind stores the parsed result for both answers and so can also clear
        // a member.
        case Kind::YesByte: this->*column.number = CVorpex32App::ParseYesByte(row.Text(i)); break;
        case Kind::TypeName: this->*column.number = CVorpex32App::ParseTypeCode(row.Text(i)); break;
        case Kind::ObjectType:
            m_anObjectIds[column.objectIndex] = CVorpex32App::ParseObjectType(row.Text(i));
            break;
        case Kind::PageWidth: m_anPageWidths[0] = LongValue(row.Integer(i)); break;
        case Kind::PageHeight: m_anPageHeights[0] = LongValue(row.Integer(i)); break;
        case Kind::PadArea:
            // Only a Yes writes here. With 3 in "Pad Area Num", a later Yes changes the field to
            // 1, while a later No leaves the 3; if the number's column comes later, its 3 replaces
            // the 1.
            if (row.Integer(i) != 0)
                m_nPadArea = 1;
            break;
        case Kind::PadAreaNum: m_nPadArea = ShortValue(row.Integer(i)); break;
        }
    }
}

// Counts by the same splitting as ReadResolutions, so for a list of widths the result equals the
// PageSizeCount that ReadResolutions would leave. An empty list counts 0.
int CPanelData::CountResolutions(const QString &list)
{
    return int(entries(list).size());
}

// Pairs widths and heights by position, after empty entries have been dropped from each list.
// "800;1024" with "480;768" gives 800 x 480 and 1024 x 768.
void CPanelData::ReadResolutions(const QString &horizontalPixels, const QString &verticalPixels)
{
    const QList<QStringView> widths = entries(horizontalPixels);
    const QList<QStringView> heights = entries(verticalPixels);
    // The widths alone decide how many sizes there are, and both vectors take that length so that
    // one index serves both. An empty width list leaves no sizes at all, not the single one from
    // ReadRow.
    m_anPageWidths.assign(widths.size(), 0);
    m_anPageHeights.assign(widths.size(), 0);
    for (qsizetype i = 0; i < widths.size(); ++i) {
        m_anPageWidths[i] = AtoiValue(widths[i]);
        // A height without a partner is ignored, and a width without one keeps the height 0:
        // "800;1024" with "480" gives 800 x 480 and 1024 x 0.
        if (i < heights.size())
            m_anPageHeights[i] = AtoiValue(heights[i]);
    }
}
