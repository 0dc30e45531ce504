/*
 * Names the integer ids by which commands are told apart, so each value must stay unique within
 * the list.
 */
#pragma once

// The program's command ids, as its menus, toolbar and accelerators name them.
namespace CommandId {
// The enum is unscoped, so an id converts to int without a cast, while the namespace keeps the
// names out of the global scope. The values follow no sequence, so look through the whole list
// before adding one.
enum : int {
    FileNew = 57600,
    FileOpen = 57601,
    FileSave = 57603,
    FileSaveAs = 32792,
    FileExportToJpeg = 32859,
    FilePrintPanel = 32782,
    FilePrint = 57607,
    FilePrintPreview = 57609,
    FilePrintSetup = 57606,
    FileSendRastersToLaser = 32839,
    FileSendVectorsToLaser = 32838,
    FileSendBothToLaser = 32848,
    FileRofinButtonText = 32856,
    FileRofinFaceplateText = 32857,
    FileOpenRofinMarkingApp = 32858,
    FileMacroButtonText = 32845,
    FileMacroFaceplateText = 32846,
    FileMruFirst = 57616,
    AppExit = 57665,
    ViewToolbar = 59392,
    ViewStatusBar = 59393,
    ViewShowText = 32788,
    ViewShowTextAreaOutlines = 32786,
    ViewShowLines = 32816,
    ViewShowPanel = 32785,
    OptionsFaceplateColor = 32772,
    OptionsOrderInfo = 32777,
    OptionsOrderShippingLabel = 32907,
    OptionsShowBlankButtonsWarning = 32849,
    HelpContents = 32808,
    HelpLiveUpdate = 32810,
    AppAbout = 57664,
};
} // namespace CommandId
