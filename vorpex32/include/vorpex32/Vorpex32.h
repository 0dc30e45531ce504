#pragma once

// The panel-definition library: what it knows of the maker's touch-panel types, read
// from a panel-definition database. Every answer is an int; texts go into the caller's
// buffer `buf`, which holds `len` characters besides the terminating zero. A text is
// written whole or not at all. Names are compared exactly, letter case included.
//
// The library keeps one state for the whole process (the loaded database, the current
// panel, the positions of the enumerations): call it from one thread at a time.

#ifdef __cplusplus
extern "C" {
#endif

// The current panel. The empty name (or a null one, where a getter takes a name) asks
// about the current panel.
int pnlSetCurrentPanelType(const char *name);
int pnlGetCurrentPanelType(char *buf, int len);
int pnlGetCurrentDisplayType(void);
int pnlGetDisplayType(const char *name);

// Opening a panel-definition database: "PanelDef.mdb" in `folder`, or in the folder
// the registry names. Answers the load state: 0 loaded, 1 no table "Panel Definitions",
// 2 no database, 5 not readable as a database.
int pnlOpenNewDatabase(const char *folder);
int pnlGetLoadPanels(void);
int pnlGetVersionNumeric(void);
int pnlIsNewFormat(void);
int pnlGetMaxNumPanels(void);

// The panel list: the panels the database lists, in its order.
int pnlGetFirstPanelType(char *buf, int len);
int pnlGetNextPanelType(char *buf, int len);
int pnlIsValidPanelType(const char *name);
int pnlGetShowInTargetListForPanel(const char *name);
int pnlGetDescriptionForPanel(char *buf, int len, const char *name);
int pnlGetTargetAppVersion(const char *name);
// `buf` must hold the longest panel name and its zero.
int pnlGetPanelNameFromID(char *buf, int id);

// Values and capabilities, of the current panel and of a named one.
int pnlGetMaxPageSize(void);
int pnlGetMaxPageSizeForPanel(const char *name);
int pnlGetNextMaxPageSize(void);
int pnlGetNextMaxPageSizeForPanel(const char *name);
int pnlAllowChangePageSize(void);
int pnlAllowChangePageSizeForPanel(const char *name);
int pnlLogicEnabled(void);
int pnlLogicEnabledforPanel(const char *name);
int pnlFixedFunctionPanel(void);
int pnlFixedFunction(const char *name);
int pnlGetIOType(void);
int pnlGetIOTypeForPanel(const char *name);
int pnlGetFeedbackType(void);
int pnlGetFeedbackTypeForPanel(const char *name);
int pnlGetBitsPerPixel(void);
int pnlGetBitsPerPixelForPanel(const char *name);
int pnlGetPanelCode(void);
int pnlGetPanelCodeForPanel(const char *name);
int pnlGetMaxHardKeys(void);
int pnlGetMaxHardKeysForPanel(const char *name);
int pnlGetPopupWindows(void);
int pnlGetPopupWindowsForPanel(const char *name);
int pnlGetCompilerType(void);
int pnlGetCompilerTypeForPanel(const char *name);
int pnlHasSystemBar(void);
int pnlHasSystemBarForPanel(const char *name);
int pnlIsSupport16BitsGraphic(void);
int pnlIsSupport16BitsGraphicForPanel(const char *name);
int pnlHasDynamicGraphic(void);
int pnlHasDynamicGraphicForPanel(const char *name);
int pnlIsSupportPNGFormat(void);
int pnlIsSupportPNGFormatForPanel(const char *name);
int pnlGetVideoSourceType(void);
int pnlGetVideoSourceTypeForPanel(const char *name);
int pnlIsSupportHardButtonJoin(void);
int pnlIsSupportHardButtonJoinForPanel(const char *name);
int pnlGetPanelSizeType(void);
int pnlGetPanelSizeTypeForPanel(const char *name);
int pnlGetPanelID(void);
int pnlGetPanelIDForPanel(const char *name);
int pnlGetHardKeysForPage(void);
int pnlGetHardKeysForPageForPanel(const char *name);
int pnlIsSupportHoriScrolling(void);
int pnlIsSupportHoriScrollingForPanel(const char *name);
int pnlIsSupportWidget(void);
int pnlIsSupportWidgetForPanel(const char *name);

// Values of the current panel only.
int pnlGetMaxDisplayListSize(void);
int pnlGetNumFirmwareFiles(void);
int pnlGetMaxAllowedNumFonts(void);
int pnlGetMaxDigitalJoin(void);
int pnlGetMinDigitalJoin(void);
int pnlGetMaxAnalogJoin(void);
int pnlGetMinAnalogJoin(void);
int pnlGetMaxSerialJoin(void);
int pnlGetMinSerialJoin(void);
int pnlVideoEnabled(void);
int pnlVideoObjHasSourceSelect(void);
int pnlRGBEnabled(void);
int pnlIsSoundOnlyPanel(void);
int pnlHasKeyClick(void);
int pnlGetFirstObjectID(void);
int pnlGetNextObjectID(void);

// Values of a named panel only.
int pnlGetAlignmentForPanel(const char *name);
int pnlIsSupportAnnotation(const char *name);
int pnlIsSupportLocalLogic(const char *name);
int pnlIsSupportZOrder(const char *name);
int pnlIsNeedPreRender(const char *name);
int pnlGetEffectType(const char *name);
int pnlGetFontScaleLevel(const char *name);
int pnlGetJepDvcCode(const char *name);
int pnlGetRequiresAuxDvc(const char *name);
int pnlGetJepSymbolCode(const char *name);
int pnlHasPadArea(const char *name);

// Texts of a panel's record.
int pnlGetFirmwarePrefix(char *buf, int len);
int pnlGetRackNameForPanel(char *buf, int len);
int pnlGetRackNameFromEquType(const char *name, char *buf, int len);
int pnlGetProjEquType(const char *name, char *buf, int len);
int pnlGetUIMacro(const char *name, char *buf, int len);
int pnlGetBuiltInProjectName(char *buf, int len);
int pnlGetBuiltInProjectNameForPanel(const char *name, char *buf, int len);
int pnlGetSystemBarTemplateName(char *buf, int len);
int pnlGetSystemBarTemplateNameForPanel(const char *name, char *buf, int len);
int pnlGetKeyclickFileName(char *buf, int len, const char *name);
int pnlGetHardKeyImageFileName(char *buf, int len);
// These write "None", whatever the panel.
int pnlGetTemplateProject(char *buf, int len);
int pnlGetTemplateProjectforPanel(char *buf, int len, const char *name);
int pnlGetPanelDatabaseName(char *buf, int len);

// Home versions: 0 for a name ending in "-CH", 1 for "-HULVAN", else -1.
int pnlIsHomeVersion(void);
int pnlPanelIsHomeVersion(const char *name);

// The current panel's sounds, by index from 0.
int pnlGetFirstSoundDef(char *buf, int len);
int pnlGetNextSoundDef(char *buf, int len, int index);

// Joins of the current panel: the names of its digital and analog joins in order, a
// join's number by its name and its name by its number (kind 0 digital, 1 analog), and
// whether a number is reserved (type 1 digital, 2 analog). A First starts every join
// enumeration again, the keyboard's too.
int pnlGetFirstDigitalJoinDescription(char *buf, int len);
int pnlGetNextDigitalJoinDescription(char *buf, int len);
int pnlGetFirstAnalogJoinDescription(char *buf, int len);
int pnlGetNextAnalogJoinDescription(char *buf, int len);
int pnlGetJoinValue(const char *name);
int pnlGetJoinDescription(char *buf, int len, int join, int kind);
int pnlGetJoinDescriptionForPanel(const char *panel, char *buf, int len, int join, int kind);
int pnlIsReservedJoin(int join, int type);
// A reserved analog join's range, written as "min;max", and its flag.
int pnlGetResAnalogValue(int join, char *buf, int len);
int pnlGetResAnalogFlag(int join);

// The internal keyboard's joins, of type 0 digital, 1 analog or 2 serial. The
// enumeration answers 1 for a name written, 0 for an entry of another type passed
// over and -1 at the end.
int pnlGetFirstKeyboardJoin(char *buf, int len, int type);
int pnlGetNextKeyboardJoin(char *buf, int len, int type);
int pnlGetKeyboardJoinValue(const char *name, int unused);
int pnlGetKeyboardJoinDescription(char *buf, int len, int join, int type);
int pnlIsKeyboardJoin(int join, int type);

// The fonts the current panel's family can show, by index from 0.
int pnlIsFontInSystem(const char *fontName);
int pnlGetFirstFontName(char *buf, int len);
int pnlGetNextFontName(char *buf, int len, int index);

// The current panel's help topics; 0 when it has none.
int pnlGetProjectHelpID(void);
int pnlGetProjectPropHelpID(void);
int pnlGetPagePropHelpID(void);
int pnlGetPopupWinHelpID(void);
int pnlGetSubpapePropHelpID(void);
int pnlGetObjectsHelpID(void);
int pnlGetSystemHelpID(void);
int pnlGetHardButtonMgrPropHelpID(void);

// The size of the display list a Motorola S-record file holds; -12 when the path is
// not a readable regular file.
int pnlGetDisplayListSize(const char *path);

// The output resolutions of a panel (the empty name: the current panel), and the rates
// and real page size of one of the current panel's resolutions. `buf` of
// pnlGetRealPageSize must hold the longest size and its zero.
int pnlGetFirstResolution(char *buf, int len, const char *panel);
int pnlGetNextResolution(char *buf, int len, const char *panel);
int pnlGetRefreshRate(const char *resolution, char *buf, int len);
int pnlGetRealPageSize(const char *resolution, char *buf);

// The current panel's video inputs: its mother and daughter card inputs in order, and
// the name and input value of each. `buf` must hold the longest card name and its zero.
int pnlGetVideoSources(void);
int pnlGetFirstMotherVideoInput(char *buf);
int pnlGetNextMotherVideoInput(char *buf);
int pnlGetFirstDaughterVideoInput(char *buf);
int pnlGetNextDaughterVideoInput(char *buf);
int pnlGetMotherInputName(int inputValue, char *buf);
int pnlGetDaughterInputName(int inputValue, char *buf);
int pnlGetMotherInputValue(const char *name);
int pnlGetDaughterInputValue(const char *name);

// Pads: their names (of the current panel, in databases that list pads per panel),
// their communication entries, and the analog value and communication index of each.
int pnlGetFirstPadType(char *buf, int len);
int pnlGetNextPadType(char *buf, int len);
int pnlGetFirstComm(char *buf, const char *pad, int len);
int pnlGetNextComm(char *buf, const char *pad, int len);
int pnlGetPadType(int analogValue, char *buf, int len);
int pnlGetPadAnalogValue(const char *pad);
int pnlGetCommType(int index, char *buf, int len);
int pnlGetCommIndex(const char *commType);

// The applications a panel can show in a window on a page, by application code: the
// enumeration answers -19 at the end or when the panel offers none; a width, height or
// help topic not found answers 320, 240 or 0. The forms without a panel ask about the
// current panel; a ForPanel form given the empty name finds nothing in the new format.
// pnlGetEmbeddedAppProps writes the application's property values, joined with ";",
// when they are shorter than len, from what an earlier question of the panel read.
int pnlGetFirstEmbedApp(void);
int pnlGetFirstEmbedAppForPanel(const char *panel);
int pnlGetNextEmbedApp(void);
int pnlGetNextEmbedAppForPanel(const char *panel);
int pnlIsValidEmbedApp(int embedApp);
int pnlIsValidEmbedAppForPanel(const char *panel, int embedApp);
int pnlGetEmbeddedAppWidth(int embedApp);
int pnlGetEmbeddedAppWidthForPanel(const char *panel, int embedApp);
int pnlGetEmbeddedAppHeight(int embedApp);
int pnlGetEmbeddedAppHeightForPanel(const char *panel, int embedApp);
int pnlGetEmbeddedAppHelpID(int embedApp);
int pnlGetEmbeddedAppHelpIDForPanel(const char *panel, int embedApp);
int pnlGetEmbeddedAppProps(int embedApp, char *buf, int len, const char *panel);

// Object properties: an object's value of a property (0 when not found), and a panel's
// property records (the empty name: the current panel): a property's type and
// input/output kind, its description, and the property numbers of an object's records,
// joined with ";". Texts are written when shorter than len.
int pnlGetPropValue(int objectCode, int propId);
int pnlGetPropSignal(int propId, const char *panel);
int pnlGetPropIO(int propId, const char *panel);
int pnlGetPropDescription(int propId, char *buf, int len, const char *panel);
int pnlGetObjProps(int objectId, int flag, char *buf, int len, int belongsTo, const char *panel);

// Kept for callers of earlier versions; they answer constants.
int pnlGetFirstFont(const char *unused);
int pnlGetNextFont(const char *unused);
int pnlAllowSetDataBits(const char *unused);
int pnlAllowSetStopBits(const char *unused);
int pnlAllowSetHandshake(const char *unused);
int pnlAllowSetParity(const char *unused);
int pnlClipText(void);
int pnlGetNumBuiltInFonts(void);
int pnlGetNumFeatureButtons(void);
int pnlHasPageTitle(void);
int pnlCreateReservedJoinList(void);
int pnlCreateVideoRgbList(void);
int pnlAllowSetBaud(int unused1, int unused2);
int pnlAllowSetPort(int unused1, int unused2);

#ifdef __cplusplus
}
#endif
