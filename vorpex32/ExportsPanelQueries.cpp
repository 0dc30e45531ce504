// The getter family: one field of the current or of a named panel's record. The
// fields and their answers without a record are in PanelQueries.cpp.
#include "vorpex32/Vorpex32.h"

#include "vorpex32/TextBuffer.h"
#include "vorpex32/Vorpex32App.h"

namespace {

// Supplies the panel name argument itself, so the exports without a name parameter state just the
// field they want. The integer comes back as GetPanelValue gave it, with no check or conversion
// here.
int current(PanelValue which)
{
    return CVorpex32App::instance().GetPanelValue("", which);
}

// Hands the caller's pointer on as it came, without the NameArgument step that exports calling the
// application object directly put around theirs. Any treatment of the name therefore belongs to
// GetPanelValue.
int named(const char *name, PanelValue which)
{
    return CVorpex32App::instance().GetPanelValue(name, which);
}

// The answers are taken by reference, and the brace lists written at the call sites are
// temporaries that end with the call's full expression. GetPanelText may read them while it runs,
// but nothing may keep the reference afterwards.
int currentText(PanelText which, char *buf, int len, const TextAnswers &answers)
{
    return CVorpex32App::instance().GetPanelText("", which, buf, len, answers);
}

int namedText(const char *name, PanelText which, char *buf, int len, const TextAnswers &answers)
{
    return CVorpex32App::instance().GetPanelText(name, which, buf, len, answers);
}

// Most text getters answer 1 when they wrote and 0 otherwise.
constexpr TextAnswers kWrittenOrNot{1, 0, 0};

} // namespace

// Passes an empty QString, while pnlGetNextMaxPageSize looks up CurrentPanel() and passes that
// name. Before changing one form to the other, check how each of the two methods treats an empty
// name.
int pnlGetMaxPageSize(void)
{
    return CVorpex32App::instance().GetMaxPageSize(QString());
}

int pnlGetMaxPageSizeForPanel(const char *name)
{
    return CVorpex32App::instance().GetMaxPageSize(NameArgument(name));
}

int pnlGetNextMaxPageSize(void)
{
    return CVorpex32App::instance().GetNextMaxPageSize(CVorpex32App::instance().CurrentPanel());
}

int pnlGetNextMaxPageSizeForPanel(const char *name)
{
    return CVorpex32App::instance().GetNextMaxPageSize(NameArgument(name));
}

// This export and its ForPanel partner name the same PanelValue, as do the pairs below. The
// enumerator is what ties a pair together, so a change of field has to be made in both, or the
// current and the named answers come from different fields.
int pnlAllowChangePageSize(void)
{
    return current(PanelValue::AllowChangePageSize);
}

int pnlAllowChangePageSizeForPanel(const char *name)
{
    return named(name, PanelValue::AllowChangePageSize);
}

int pnlLogicEnabled(void)
{
    return current(PanelValue::LogicEnabled);
}

// The lower-case f belongs to the function's name: C++ names are case-sensitive, so a tidier
// spelling would be a different function to its callers.
int pnlLogicEnabledforPanel(const char *name)
{
    return named(name, PanelValue::LogicEnabled);
}

int pnlFixedFunctionPanel(void)
{
    return current(PanelValue::FixedFunctionPanel);
}

int pnlFixedFunction(const char *name)
{
    return named(name, PanelValue::FixedFunctionPanel);
}

int pnlGetIOType(void)
{
    return current(PanelValue::IOType);
}

int pnlGetIOTypeForPanel(const char *name)
{
    return named(name, PanelValue::IOType);
}

int pnlGetFeedbackType(void)
{
    return current(PanelValue::FeedbackType);
}

int pnlGetFeedbackTypeForPanel(const char *name)
{
    return named(name, PanelValue::FeedbackType);
}

int pnlGetBitsPerPixel(void)
{
    return current(PanelValue::BitsPerPixel);
}

int pnlGetBitsPerPixelForPanel(const char *name)
{
    return named(name, PanelValue::BitsPerPixel);
}

// Answers the PanelType field. pnlGetPanelID and pnlGetPanelSizeType read fields of their own, so
// the three numbers are not interchangeable.
int pnlGetPanelCode(void)
{
    return current(PanelValue::PanelType);
}

int pnlGetPanelCodeForPanel(const char *name)
{
    return named(name, PanelValue::PanelType);
}

int pnlGetMaxHardKeys(void)
{
    return current(PanelValue::MaxHardKeys);
}

int pnlGetMaxHardKeysForPanel(const char *name)
{
    return named(name, PanelValue::MaxHardKeys);
}

int pnlGetPopupWindows(void)
{
    return current(PanelValue::PopupWindows);
}

int pnlGetPopupWindowsForPanel(const char *name)
{
    return named(name, PanelValue::PopupWindows);
}

int pnlGetCompilerType(void)
{
    return current(PanelValue::CompilerType);
}

int pnlGetCompilerTypeForPanel(const char *name)
{
    return named(name, PanelValue::CompilerType);
}

int pnlHasSystemBar(void)
{
    return current(PanelValue::SystemBar);
}

int pnlHasSystemBarForPanel(const char *name)
{
    return named(name, PanelValue::SystemBar);
}

int pnlIsSupport16BitsGraphic(void)
{
    return current(PanelValue::Support16BitsGraphic);
}

int pnlIsSupport16BitsGraphicForPanel(const char *name)
{
    return named(name, PanelValue::Support16BitsGraphic);
}

int pnlHasDynamicGraphic(void)
{
    return current(PanelValue::DynamicGraphic);
}

int pnlHasDynamicGraphicForPanel(const char *name)
{
    return named(name, PanelValue::DynamicGraphic);
}

int pnlIsSupportPNGFormat(void)
{
    return current(PanelValue::PNGFormat);
}

int pnlIsSupportPNGFormatForPanel(const char *name)
{
    return named(name, PanelValue::PNGFormat);
}

int pnlGetVideoSourceType(void)
{
    return current(PanelValue::VideoSourceType);
}

int pnlGetVideoSourceTypeForPanel(const char *name)
{
    return named(name, PanelValue::VideoSourceType);
}

int pnlIsSupportHardButtonJoin(void)
{
    return current(PanelValue::HardButtonJoin);
}

int pnlIsSupportHardButtonJoinForPanel(const char *name)
{
    return named(name, PanelValue::HardButtonJoin);
}

int pnlGetPanelSizeType(void)
{
    return current(PanelValue::PanelSizeType);
}

int pnlGetPanelSizeTypeForPanel(const char *name)
{
    return named(name, PanelValue::PanelSizeType);
}

int pnlGetPanelID(void)
{
    return current(PanelValue::PanelID);
}

int pnlGetPanelIDForPanel(const char *name)
{
    return named(name, PanelValue::PanelID);
}

int pnlGetHardKeysForPage(void)
{
    return current(PanelValue::HardKeysForPage);
}

int pnlGetHardKeysForPageForPanel(const char *name)
{
    return named(name, PanelValue::HardKeysForPage);
}

int pnlIsSupportHoriScrolling(void)
{
    return current(PanelValue::HorizontalScrolling);
}

int pnlIsSupportHoriScrollingForPanel(const char *name)
{
    return named(name, PanelValue::HorizontalScrolling);
}

int pnlIsSupportWidget(void)
{
    return current(PanelValue::Widget);
}

int pnlIsSupportWidgetForPanel(const char *name)
{
    return named(name, PanelValue::Widget);
}

// The getters from here to pnlHasKeyClick have no partner that takes a name. Asking one of these
// questions about another panel needs a second export built on named() with the same enumerator.
int pnlGetMaxDisplayListSize(void)
{
    return current(PanelValue::MaxDisplayListSize);
}

int pnlGetNumFirmwareFiles(void)
{
    return current(PanelValue::NumFirmwareFiles);
}

int pnlGetMaxAllowedNumFonts(void)
{
    return current(PanelValue::MaxAllowedNumFonts);
}

int pnlGetMaxDigitalJoin(void)
{
    return current(PanelValue::MaxDigitalJoin);
}

int pnlGetMinDigitalJoin(void)
{
    return current(PanelValue::MinDigitalJoin);
}

int pnlGetMaxAnalogJoin(void)
{
    return current(PanelValue::MaxAnalogJoin);
}

int pnlGetMinAnalogJoin(void)
{
    return current(PanelValue::MinAnalogJoin);
}

int pnlGetMaxSerialJoin(void)
{
    return current(PanelValue::MaxSerialJoin);
}

int pnlGetMinSerialJoin(void)
{
    return current(PanelValue::MinSerialJoin);
}

int pnlVideoEnabled(void)
{
    return current(PanelValue::VideoEnabled);
}

int pnlVideoObjHasSourceSelect(void)
{
    return current(PanelValue::VideoObjectSourceSelect);
}

int pnlRGBEnabled(void)
{
    return current(PanelValue::RGBEnabled);
}

int pnlIsSoundOnlyPanel(void)
{
    return current(PanelValue::SoundOnly);
}

int pnlHasKeyClick(void)
{
    return current(PanelValue::KeyClick);
}

// Neither this call nor pnlGetNextObjectID takes a position, so whatever carries the walk from one
// call to the next lives behind the shared application object, not with the caller.
int pnlGetFirstObjectID(void)
{
    return CVorpex32App::instance().GetFirstObjectID();
}

int pnlGetNextObjectID(void)
{
    return CVorpex32App::instance().GetNextObjectID();
}

// The getters from here to pnlHasPadArea take a name and have no partner that fills in the current
// panel through current().
int pnlGetAlignmentForPanel(const char *name)
{
    return named(name, PanelValue::GraphicAlignment);
}

int pnlIsSupportAnnotation(const char *name)
{
    return named(name, PanelValue::Annotation);
}

int pnlIsSupportLocalLogic(const char *name)
{
    return named(name, PanelValue::LocalLogic);
}

int pnlIsSupportZOrder(const char *name)
{
    return named(name, PanelValue::ZOrder);
}

int pnlIsNeedPreRender(const char *name)
{
    return named(name, PanelValue::PreRender);
}

int pnlGetEffectType(const char *name)
{
    return named(name, PanelValue::EffectType);
}

int pnlGetFontScaleLevel(const char *name)
{
    return named(name, PanelValue::FontScaleLevel);
}

int pnlGetJepDvcCode(const char *name)
{
    return named(name, PanelValue::JepDvcCode);
}

int pnlGetRequiresAuxDvc(const char *name)
{
    return named(name, PanelValue::RequiresAuxDvc);
}

int pnlGetJepSymbolCode(const char *name)
{
    return named(name, PanelValue::JepSymbolCode);
}

int pnlHasPadArea(const char *name)
{
    return named(name, PanelValue::PadArea);
}

// Here 0 is the answer for text written, the reverse of the getters using kWrittenOrNot, and the
// two other outcomes share -7. Callers must compare with 0 or test for a negative value; treating
// nonzero as success would invert the result.
int pnlGetFirmwarePrefix(char *buf, int len)
{
    return currentText(PanelText::FirmwarePrefix, buf, len, {0, -7, -7});
}

// Takes no panel name despite its ending: the rack name is the current panel's.
// pnlGetRackNameFromEquType is the one that accepts a name.
int pnlGetRackNameForPanel(char *buf, int len)
{
    return currentText(PanelText::RackName, buf, len, {0, -8, -8});
}

// The second answer is 0 as well, so 0 does not by itself tell a caller that text was written; -8
// alone stands apart. The current-panel form above gives -8 for both of its other outcomes, so the
// two need different checks.
int pnlGetRackNameFromEquType(const char *name, char *buf, int len)
{
    return namedText(name, PanelText::RackName, buf, len, {0, 0, -8, true});
}

int pnlGetUIMacro(const char *name, char *buf, int len)
{
    return namedText(name, PanelText::UIMacro, buf, len, {0, 0, -18, true});
}

int pnlGetProjEquType(const char *name, char *buf, int len)
{
    return namedText(name, PanelText::ProjEquivType, buf, len, kWrittenOrNot);
}

int pnlGetBuiltInProjectName(char *buf, int len)
{
    return currentText(PanelText::BuiltInProjectName, buf, len, kWrittenOrNot);
}

int pnlGetBuiltInProjectNameForPanel(const char *name, char *buf, int len)
{
    return namedText(name, PanelText::BuiltInProjectName, buf, len, kWrittenOrNot);
}

int pnlGetSystemBarTemplateName(char *buf, int len)
{
    return currentText(PanelText::SystemBarTemplateName, buf, len, kWrittenOrNot);
}

int pnlGetSystemBarTemplateNameForPanel(const char *name, char *buf, int len)
{
    return namedText(name, PanelText::SystemBarTemplateName, buf, len, kWrittenOrNot);
}

// The name is the last parameter here but the first in pnlGetBuiltInProjectNameForPanel. If a
// caller holds both texts in plain char arrays, the compiler accepts them in the wrong order, so
// check the order at each call.
int pnlGetKeyclickFileName(char *buf, int len, const char *name)
{
    return namedText(name, PanelText::KeyclickFileName, buf, len, kWrittenOrNot);
}

int pnlGetHardKeyImageFileName(char *buf, int len)
{
    return currentText(PanelText::HardKeyImageFileName, buf, len, kWrittenOrNot);
}

int pnlGetFirstPanelType(char *buf, int len)
{
    return CVorpex32App::instance().GetFirstPanelType(buf, len);
}

int pnlGetNextPanelType(char *buf, int len)
{
    return CVorpex32App::instance().GetNextPanelType(buf, len);
}

int pnlIsValidPanelType(const char *name)
{
    return CVorpex32App::instance().IsValidPanelType(NameArgument(name));
}

// Gives exactly the validity answer of pnlIsValidPanelType, so the two agree for the same name:
// being listed as a target is not a separate setting here.
int pnlGetShowInTargetListForPanel(const char *name)
{
    return CVorpex32App::instance().IsValidPanelType(NameArgument(name));
}

int pnlGetDescriptionForPanel(char *buf, int len, const char *name)
{
    return CVorpex32App::instance().GetDescriptionForPanel(buf, len, NameArgument(name));
}

int pnlGetTargetAppVersion(const char *name)
{
    return CVorpex32App::instance().GetTargetAppVersion(NameArgument(name));
}

int pnlGetPanelNameFromID(char *buf, int id)
{
    return CVorpex32App::instance().GetPanelNameFromID(buf, id);
}
