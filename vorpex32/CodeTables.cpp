/*
 * Turns type names into integer codes by looking them up in hash tables, each built on the first
 * call and kept for the life of the program. Matching is exact: case, spaces and underscores all
 * count, and an unlisted name gives 0. The functions share no state beyond their constant tables,
 * so they can be called in any order.
 */
#include "vorpex32/Vorpex32App.h"

#include <QHash>

// The codes are part of the library's interface: the colour picker chooses its palette
// by the display code, and callers store the others.

namespace {

// The second argument of value() is the answer for a missing key; the lookup does not insert
// anything.
int lookUp(const QHash<QString, int> &table, const QString &text)
{
    return table.value(text, 0);
}

} // namespace

// The groups share one table but number their codes separately, so a code has meaning only
// together with its group: Eight_Color, Net_IO, Virtual_Feedback and PANEL_ORIGINAL all give 1. A
// new name must differ from those of every group, since a hash keeps one value for each key. Two
// names may share a code, as True_Color and Video_True_Color do with 10.
int CVorpex32App::ParseTypeCode(const QString &text)
{
    // One table for the display, IO, feedback, panel and compiler type names.
    static const QHash<QString, int> table = {
        {QStringLiteral("Eight_Color"), 1},
        {QStringLiteral("Four_Gray"), 2},
        {QStringLiteral("Many_Color"), 3},
        {QStringLiteral("Two_Fifty_Six_Gray"), 4},
        {QStringLiteral("Video_Many_Color"), 5},
        {QStringLiteral("Video_Special"), 6},
        {QStringLiteral("Sixty_Four_Color"), 7},
        {QStringLiteral("Two_Fifty_Six_Color"), 8},
        {QStringLiteral("Vary_Two_Fifty_Six_Color"), 9},
        {QStringLiteral("True_Color"), 10},
        {QStringLiteral("Video_True_Color"), 10},
        {QStringLiteral("VISTREL2_Color"), 11},
        {QStringLiteral("Two_Fifty_Six_Pronto"), 12},
        {QStringLiteral("PENDREL_Two_Color_Green"), 13},
        {QStringLiteral("PENDREL_Two_Color_Black"), 14},

        {QStringLiteral("RF_IO"), 0},
        {QStringLiteral("Net_IO"), 1},
        {QStringLiteral("Logic_Only"), 3},
        {QStringLiteral("TWOWAYRF_IO"), 4},
        {QStringLiteral("IP_IO"), 5},

        {QStringLiteral("Virtual_Feedback"), 1},
        {QStringLiteral("Real_Feedback"), 2},

        {QStringLiteral("PANEL_ORIGINAL"), 1},
        {QStringLiteral("WEB_ORIGINAL"), 2},
        {QStringLiteral("PANEL_MULTISTATE"), 3},
        {QStringLiteral("WEB_MULTISTATE"), 4},
        {QStringLiteral("PRONTO_ORIGINAL"), 5},
        {QStringLiteral("PANEL_MULTISTATE_RF"), 6},
        {QStringLiteral("FALVEK_ORIGINAL"), 7},
        {QStringLiteral("TOBRIN2"), 8},
        {QStringLiteral("PANEL_PREWA"), 9},
        {QStringLiteral("PANEL_ONDAL"), 10},

        {QStringLiteral("COMPILER_ORIGINAL"), 1},
        {QStringLiteral("COMPILER_COMPILER_BROWSER"), 2},
        {QStringLiteral("COMPILER_MERIN"), 3},
        {QStringLiteral("COMPILER_WIMBEL"), 4},
        {QStringLiteral("COMPILER_DOVREK"), 5},
        {QStringLiteral("COMPILER_PRONTO"), 6},
        {QStringLiteral("COMPILER_FALVEK"), 7},
        {QStringLiteral("COMPILER_HAND_PC"), 8},
        {QStringLiteral("COMPILER_BRENZ"), 9},
        {QStringLiteral("COMPILER_TOBRIN2"), 10},
        {QStringLiteral("COMPILER_MERIN_COLDFIRE"), 11},
        {QStringLiteral("COMPILER_PENDREL"), 12},
    };
    // RF_IO has the code 0, the same as an unlisted name, so the result alone does not tell the
    // two apart.
    return lookUp(table, text);
}

// Either word gives 1, and everything else gives 0, including an empty text and "yes" in small
// letters.
int CVorpex32App::ParseYesByte(const QString &text)
{
    return text == QLatin1String("Yes") || text == QLatin1String("Byte") ? 1 : 0;
}

int CVorpex32App::ParseObjectType(const QString &text)
{
    // The codes have gaps, for example at 3, 9 and 94, so they cannot be worked out from a row's
    // position. The prefix is part of the name: Button is 1, PanelButton 20 and WebButton 78. A
    // few names contain a space, such as "Media Player", and are found only when written that way.
    static const QHash<QString, int> table = {
        {QStringLiteral("Button"), 1},         {QStringLiteral("Border"), 2},
        {QStringLiteral("Line"), 4},           {QStringLiteral("Text"), 5},
        {QStringLiteral("Gauge"), 6},          {QStringLiteral("Slider"), 7},
        {QStringLiteral("Image"), 8},          {QStringLiteral("SubObject"), 10},
        {QStringLiteral("Legend"), 11},        {QStringLiteral("DigitalGauge"), 12},
        {QStringLiteral("Clock"), 13},         {QStringLiteral("Time"), 14},
        {QStringLiteral("Date"), 15},          {QStringLiteral("Percent"), 16},
        {QStringLiteral("PanelSlider"), 17},   {QStringLiteral("PanelGauge"), 18},
        {QStringLiteral("PanelImage"), 19},    {QStringLiteral("PanelButton"), 20},
        {QStringLiteral("Video"), 23},         {QStringLiteral("Rgb"), 24},
        {QStringLiteral("Ao"), 25},            {QStringLiteral("HexGauge"), 27},
        {QStringLiteral("EditBox"), 28},       {QStringLiteral("Combo"), 29},
        {QStringLiteral("Media Player"), 31},  {QStringLiteral("Battery"), 32},
        {QStringLiteral("RF Indicator"), 33},  {QStringLiteral("ScriptObj"), 35},
        {QStringLiteral("Scroll List"), 36},   {QStringLiteral("WebDial"), 77},
        {QStringLiteral("WebButton"), 78},     {QStringLiteral("WebMarquee"), 79},
        {QStringLiteral("WebAnalogGauge"), 80}, {QStringLiteral("WebDigitalGauge"), 81},
        {QStringLiteral("WebBorder"), 82},     {QStringLiteral("WebClock"), 83},
        {QStringLiteral("WebPercent"), 84},    {QStringLiteral("WebLine"), 85},
        {QStringLiteral("WebLegend"), 86},     {QStringLiteral("WebImage"), 87},
        {QStringLiteral("WebTime"), 88},       {QStringLiteral("WebAnimation"), 89},
        {QStringLiteral("WebSubPage"), 90},    {QStringLiteral("WebText"), 91},
        {QStringLiteral("WebSlider"), 92},     {QStringLiteral("WebMap"), 93},
        {QStringLiteral("WebHexGauge"), 95},   {QStringLiteral("WebAnchor"), 96},
    };
    // No row here uses 0, so 0 means that the name is not in the table.
    return lookUp(table, text);
}
