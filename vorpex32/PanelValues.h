#pragma once

// The fields of a panel record that the getter family answers, each with the answer it
// gives for a panel without a record (PanelQueries.cpp holds the table).
enum class PanelValue : int {
    MaxDisplayListSize,
    NumFirmwareFiles,
    MaxAllowedNumFonts,
    AllowChangePageSize,
    VideoEnabled,
    VideoObjectSourceSelect,
    RGBEnabled,
    LogicEnabled,
    FixedFunctionPanel,
    IOType,
    FeedbackType,
    GraphicAlignment,
    BitsPerPixel,
    JepDvcCode,
    RequiresAuxDvc,
    JepSymbolCode,
    PanelType,
    SoundOnly,
    MaxDigitalJoin,
    MinDigitalJoin,
    MaxAnalogJoin,
    MinAnalogJoin,
    MaxSerialJoin,
    MinSerialJoin,
    MaxHardKeys,
    PadArea,
    KeyClick,
    PopupWindows,
    CompilerType,
    SystemBar,
    Support16BitsGraphic,
    DynamicGraphic,
    PNGFormat,
    VideoSourceType,
    HardButtonJoin,
    PanelSizeType,
    PanelID,
    HardKeysForPage,
    HorizontalScrolling,
    Widget,
    Annotation,
    LocalLogic,
    PreRender,
    ZOrder,
    EffectType,
    FontScaleLevel,
    Count
};

// The text fields of a panel record that the text getters answer.
enum class PanelText : int {
    FirmwarePrefix,
    RackName,
    ProjEquivType,
    UIMacro,
    BuiltInProjectName,
    SystemBarTemplateName,
    KeyclickFileName,
    HardKeyImageFileName,
    Count
};

// What a text getter answers: each export has its own codes.
struct TextAnswers
{
    int written;
    int refused;   // too long, or empty
    int missing;   // no record
    bool nullNameIsMissing = false; // else a null name asks about the current panel
};
