/*
 * Answers questions about a panel's record: numbers, texts, page sizes and object ids. The getters
 * fetch the record through GetPanelData and turn a null pointer into their answer for a missing
 * record. Numbers and texts are picked through member pointers in two tables indexed by the enum
 * value, so the order of a table must match its enum. Page sizes and object ids are walked by
 * repeated next calls; reaching the end gives 0 and puts the position back to 1, because entry 0
 * belongs to the first call.
 */
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/TextBuffer.h"

#include <array>

namespace {

// One row of the getter table. The member pointer lets a single function read any of these fields;
// flags are ints as well, so they need no separate path.
struct ValueColumn
{
    PanelValue value;
    int CPanelData::*field;
    int missing;                    // the answer without a record
    bool nullNameIsMissing = false; // else a null name asks about the current panel
};

using P = CPanelData;
using V = PanelValue;

// In the order of PanelValue.
constexpr std::array<ValueColumn, int(V::Count)> kValues = {{
    {V::MaxDisplayListSize, &P::m_nMaxDisplayListSize, 0},
    {V::NumFirmwareFiles, &P::m_nNumFirmwareFiles, 0},
    {V::MaxAllowedNumFonts, &P::m_nMaxAllowedNumFonts, 0},
    {V::AllowChangePageSize, &P::m_bAllowChangePageSize, 0},
    {V::VideoEnabled, &P::m_bVideoEnabled, 0},
    {V::VideoObjectSourceSelect, &P::m_bVideoObjectSourceSelect, 0},
    {V::RGBEnabled, &P::m_bRGBEnabled, 0},
    {V::LogicEnabled, &P::m_bLogicEnabled, 0},
    {V::FixedFunctionPanel, &P::m_bFixedFunctionPanel, 0},
    {V::IOType, &P::m_nIOType, 0},
    {V::FeedbackType, &P::m_nFeedbackType, 0},
    {V::GraphicAlignment, &P::m_nGraphicAlignment, 0},
    {V::BitsPerPixel, &P::m_nBitsPerPixel, 0},
    {V::JepDvcCode, &P::m_nJepDvcCode, -16, true},
    {V::RequiresAuxDvc, &P::m_nRequiresAuxDvc, -15, true},
    {V::JepSymbolCode, &P::m_nJepSymbolCode, -17, true},
    {V::PanelType, &P::m_nPanelType, -5},
    {V::SoundOnly, &P::m_bSoundOnly, 0},
    {V::MaxDigitalJoin, &P::m_nMaxDigitalJoin, 0},
    {V::MinDigitalJoin, &P::m_nMinDigitalJoin, 0},
    {V::MaxAnalogJoin, &P::m_nMaxAnalogJoin, 0},
    {V::MinAnalogJoin, &P::m_nMinAnalogJoin, 0},
    {V::MaxSerialJoin, &P::m_nMaxSerialJoin, 0},
    {V::MinSerialJoin, &P::m_nMinSerialJoin, 0},
    {V::MaxHardKeys, &P::m_nMaxHardKeys, 0},
    {V::PadArea, &P::m_nPadArea, -15},
    {V::KeyClick, &P::m_bKeyClick, 1},
    {V::PopupWindows, &P::m_nPopupWindows, 0},
    {V::CompilerType, &P::m_nCompilerType, 0},
    {V::SystemBar, &P::m_bSystemBar, 1},
    {V::Support16BitsGraphic, &P::m_b16BitsGraphic, 0},
    {V::DynamicGraphic, &P::m_bDynamicGraphic, 0},
    {V::PNGFormat, &P::m_bPNGFormat, 0},
    {V::VideoSourceType, &P::m_nVideoSourceType, -1},
    {V::HardButtonJoin, &P::m_bHardButtonJoin, 0},
    {V::PanelSizeType, &P::m_nPanelSizeType, -1},
    {V::PanelID, &P::m_nPanelID, 0},
    {V::HardKeysForPage, &P::m_nHardKeysForPage, 0},
    {V::HorizontalScrolling, &P::m_bHorizontalScrolling, 0},
    {V::Widget, &P::m_bWidget, 0},
    {V::Annotation, &P::m_bAnnotation, 0},
    {V::LocalLogic, &P::m_bLocalLogic, 0},
    {V::PreRender, &P::m_nPreRender, 0},
    {V::ZOrder, &P::m_bZOrder, 0},
    {V::EffectType, &P::m_nEffectType, 0},
    {V::FontScaleLevel, &P::m_nFontScaleLevel, 0},
}};

// Runs at compile time. A swapped row fails the comparison, and so does a forgotten one: the
// array's last element would then be zero-filled, and its value 0 would not equal its index.
constexpr bool inEnumOrder()
{
    for (int i = 0; i < int(kValues.size()); ++i) {
        if (int(kValues[i].value) != i)
            return false;
    }
    return true;
}
static_assert(inEnumOrder(), "kValues lists the fields in the order of PanelValue");

// In the order of PanelText.
constexpr std::array<QString CPanelData::*, int(PanelText::Count)> kTexts = {
    &P::m_strFirmwarePrefix,     &P::m_strRackName,     &P::m_strProjEquivType,
    &P::m_strUIMacro,            &P::m_strBuiltInProjectName, &P::m_strSystemBarTemplateName,
    &P::m_strKeyclickFileName,   &P::m_strHardKeyImageFileName,
};

// A page size as one int: the height in the high 16 bits, the width in the low 16 bits;
// 0 when either is 0.
int packPageSize(int width, int height)
{
    // A size with one side 0 counts as no size, which lets callers use 0 as the end mark.
    if (width == 0 || height == 0)
        return 0;
    // For a width of 1024 and a height of 768 this gives 768 * 65536 + 1024 = 50332672. The mask
    // keeps a large width from spilling into the height.
    return int((quint32(height) << 16) | (quint32(width) & 0xFFFFu));
}

} // namespace

int CVorpex32App::GetPanelValue(const char *name, PanelValue which)
{
    // The enum value is the index, so Count itself must not be passed.
    const ValueColumn &column = kValues[int(which)];
    // Tested before the lookup, because NameArgument turns null into the empty name and the
    // difference is lost after that. A null name for JepDvcCode gives -16 at once.
    if (!name && column.nullNameIsMissing)
        return column.missing;
    const CPanelData *record = GetPanelData(NameArgument(name));
    return record ? record->*column.field : column.missing;
}

int CVorpex32App::GetPanelText(const char *name, PanelText which, char *buf, int len, const TextAnswers &answers)
{
    if (!name && answers.nullNameIsMissing)
        return answers.missing;
    const CPanelData *record = GetPanelData(NameArgument(name));
    if (!record)
        return answers.missing;
    // WriteText refuses empty texts by default, so an empty field gives the refused code, just
    // like one that is too long.
    return WriteText(record->*kTexts[int(which)], buf, len) ? answers.written : answers.refused;
}

// Gives the first stored size and leaves the position of GetNextMaxPageSize alone.
int CVorpex32App::GetMaxPageSize(const QString &name)
{
    const CPanelData *record = GetPanelData(name);
    if (!record || record->PageSizeCount() == 0)
        return 0;
    return packPageSize(record->m_anPageWidths[0], record->m_anPageHeights[0]);
}

int CVorpex32App::GetNextMaxPageSize(const QString &name)
{
    // The sizes of the record the lookup found, also for the current panel: the one
    // position walks the sizes after the first and starts again after each end.
    const CPanelData *record = GetPanelData(name);
    if (!record)
        return 0;
    // The bound is checked before the arrays are read. With three sizes, successive calls give
    // entries 1 and 2, then 0, and then start at entry 1 again.
    if (s_nPageSizeCursor >= record->PageSizeCount()) {
        s_nPageSizeCursor = 1;
        return 0;
    }
    const int at = s_nPageSizeCursor++;
    const int size = packPageSize(record->m_anPageWidths[at], record->m_anPageHeights[at]);
    // A stored size of 0 ends the walk early, just as running past the last one does.
    if (size == 0)
        s_nPageSizeCursor = 1;
    return size;
}

int CVorpex32App::GetFirstObjectID()
{
    const CPanelData *record = GetPanelData(QString());
    if (!record)
        return 0;
    // Entry 0 is handed out here, so the next call continues at entry 1. Without a record the
    // position stays as it was.
    m_nObjectIdCursor = 1;
    return record->m_anObjectIds[0];
}

int CVorpex32App::GetNextObjectID()
{
    const CPanelData *record = GetPanelData(QString());
    if (!record)
        return 0;
    // The id list has a fixed capacity and may end early with a 0. The range check covers a list
    // that fills it completely, where no 0 marks the end.
    const int id = m_nObjectIdCursor >= 0 && m_nObjectIdCursor < CPanelData::kObjectIdCount
                       ? record->m_anObjectIds[m_nObjectIdCursor]
                       : 0;
    ++m_nObjectIdCursor;
    // Undoes the increment above at the end of the list, so the following call starts again at
    // entry 1.
    if (id == 0)
        m_nObjectIdCursor = 1;
    return id;
}
