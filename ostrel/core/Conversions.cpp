#include "ostrel/Conversions.h"

#include "platform/HexDigit.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

struct SystemColour
{
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The Windows system colour indices 0 to 30, each answered by the palette role that
// paints the same thing.
constexpr std::array<SystemColour, 31> kSystemColours{{
    {QPalette::Active, QPalette::Mid},             // scroll bar
    {QPalette::Active, QPalette::Window},          // desktop
    {QPalette::Active, QPalette::Highlight},       // active caption
    {QPalette::Inactive, QPalette::Highlight},     // inactive caption
    {QPalette::Active, QPalette::Window},          // menu
    {QPalette::Active, QPalette::Base},            // window
    {QPalette::Active, QPalette::Shadow},          // window frame
    {QPalette::Active, QPalette::WindowText},      // menu text
    {QPalette::Active, QPalette::Text},            // window text
    {QPalette::Active, QPalette::HighlightedText}, // caption text
    {QPalette::Active, QPalette::Window},          // active border
    {QPalette::Inactive, QPalette::Window},        // inactive border
    {QPalette::Active, QPalette::Dark},            // application work space
    {QPalette::Active, QPalette::Highlight},       // highlight
    {QPalette::Active, QPalette::HighlightedText}, // highlighted text
    {QPalette::Active, QPalette::Button},          // button face
    {QPalette::Active, QPalette::Dark},            // button shadow
    {QPalette::Disabled, QPalette::Text},          // grey text
    {QPalette::Active, QPalette::ButtonText},      // button text
    {QPalette::Inactive, QPalette::HighlightedText}, // inactive caption text
    {QPalette::Active, QPalette::Light},           // button highlight
    {QPalette::Active, QPalette::Shadow},          // 3-D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 3-D light
    {QPalette::Active, QPalette::ToolTipText},     // tool tip text
    {QPalette::Active, QPalette::ToolTipBase},     // tool tip background
    {QPalette::Active, QPalette::Window},          // (unused index)
    {QPalette::Active, QPalette::Link},            // hot-tracked item
    {QPalette::Active, QPalette::Highlight},       // gradient of the active caption
    {QPalette::Inactive, QPalette::Highlight},     // gradient of the inactive caption
    {QPalette::Active, QPalette::Highlight},       // highlighted menu item
    {QPalette::Active, QPalette::Window},          // menu bar
}};

int colourPart(const QString &text)
{
    return static_cast<int>(std::strtol(text.toLatin1().constData(), nullptr, 10)) & 0xFF;
}

QString trimmedLeft(QString text, QChar c)
{
    while (text.startsWith(c))
        text.remove(0, 1);
    return text;
}

QString trimmedRight(QString text, QChar c)
{
    while (text.endsWith(c))
        text.chop(1);
    return text;
}

} // namespace

int ZqHexToInt(const char *text)
{
    quint32 value = 0;
    for (const char *c = text; c && *c; ++c)
        value = (value << 4) + static_cast<quint32>(std::max(HexDigitValue(*c), 0)); // a bad digit counts 0
    return static_cast<int>(value);
}

long ZqGetColor(long value)
{
    if (value >= 0)
        return value;
    const size_t index = static_cast<size_t>(value & 0xFF);
    if (index >= kSystemColours.size())
        return 0;
    const SystemColour colour = kSystemColours[index];
    return static_cast<long>(QColorToColorRef(QGuiApplication::palette().color(colour.group, colour.role)));
}

COLORREF ZqStringToRGB(const QString &text, const QString &delimiters)
{
    const QChar blank = QLatin1Char(' ');
    const QChar quote = QLatin1Char('"');
    const QString inner = trimmedRight(trimmedRight(trimmedLeft(trimmedLeft(text, blank), quote), blank), quote);
    QStringList parts;
    QString part;
    for (const QChar c : inner) {
        if (delimiters.contains(c)) {
            parts.append(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.append(part);
    parts.removeAll(QString()); // runs of delimiters count as one, as the tokeniser splits
    auto at = [&parts](qsizetype i) { return i < parts.size() ? colourPart(parts[i]) : 0; };
    return RGB(at(0), at(1), at(2));
}

wchar_t *ZqCStringToWCHAR(const QString *text)
{
    const std::wstring wide = text ? text->toStdWString() : std::wstring();
    auto *copy = new wchar_t[wide.size() + 1];
    std::copy(wide.begin(), wide.end(), copy);
    copy[wide.size()] = L'\0';
    return copy;
}
