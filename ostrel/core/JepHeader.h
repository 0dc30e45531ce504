#pragma once

#include <QByteArray>

#include <optional>

// The readable header the Jep style keeps in front of the scrambled form.
namespace JepHeader {

// The oldest version of the programming tool that reads Jep-style files.
inline constexpr char kMinimumVersion[] = "2.05.04";

// 1 when a is lower than b, -1 when higher, 0 when equal: dotted parts compared by
// value, one leading "v" ignored; a longer version is higher only when its next part is
// not 0.
int compareVersions(QByteArray a, QByteArray b);

// The header lines of `text` up to the one that closes the header of a symbol file or of
// a program, with "MinJepVrs=" raised to the minimum version; nothing when the text ends
// before the header is closed.
std::optional<QByteArray> header(const QByteArray &text, bool symbolFile);

} // namespace JepHeader
