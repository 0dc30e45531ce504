#pragma once

// The program's command ids, as its menus, toolbar and accelerators name them.
namespace CommandId {
enum : int {
    FileNew = 57600,
    FileOpen = 57601,
    FileSave = 57603,
    FileSaveAs = 32792,
    FileExportToJpeg = 32859,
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
    OptionsShowBlankButtonsWarning = 32849,
};
} // namespace CommandId
