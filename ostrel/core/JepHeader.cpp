/*
 * Cuts the readable header off the start of a text. header() goes through the pieces that
 * ScrambleFormat cuts, copies them to the result and uses compareVersions() to decide whether a
 * version line must be raised. It stops at the piece that closes the header.
 */
#include "JepHeader.h"

#include "ScrambleFormat.h"

#include <climits>
#include <cstdlib>

namespace JepHeader {
namespace {

// The decimal value of the text's start, as atoi reads it.
int valueOf(const QByteArray &text)
{
    const long value = std::strtol(text.constData(), nullptr, 10);
    // Reading stops at the first non-digit, so a trailing line feed does no harm, and an empty
    // part counts as 0.
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

QByteArray dropLeadingV(const QByteArray &version)
{
    return version.startsWith('v') ? version.mid(1) : version;
}

} // namespace

int compareVersions(QByteArray a, QByteArray b)
{
    a = dropLeadingV(a);
    b = dropLeadingV(b);
    for (;;) {
        const qsizetype dotA = a.indexOf('.');
        const qsizetype dotB = b.indexOf('.');
        const int partA = valueOf(dotA < 0 ? a : a.left(dotA));
        const int partB = valueOf(dotB < 0 ? b : b.left(dotB));
        if (partA != partB)
            return partA < partB ? 1 : -1;
        if (dotA >= 0 && dotB >= 0) {
            a = a.mid(dotA + 1);
            b = b.mid(dotB + 1);
            continue;
        }
        // Reached when the shared parts are equal. "2.05.04" against "2.5" leaves "04", which is
        // not 0, so a is higher and the result is -1; "2.5.0" against "2.5" gives 0.
        if (dotA >= 0)
            return valueOf(a.mid(dotA + 1)) != 0 ? -1 : 0;
        if (dotB >= 0)
            return valueOf(b.mid(dotB + 1)) != 0 ? 1 : 0;
        return 0;
    }
}

std::optional<QByteArray> header(const QByteArray &text, bool symbolFile)
{
    const QByteArray objectType = symbolFile ? "ObjTp=Symbol" : "ObjTp=Hd";
    const QByteArray versionKey = "MinJepVrs=";
    QByteArray out;
    bool typeSeen = false;
    for (QByteArray piece : ScrambleFormat::pieces(text)) {
        const qsizetype firstEquals = piece.indexOf('=');
        // "MinJepVrs=2.04.10" compares 4 with 5 in the second part, gives 1, and the whole piece
        // is replaced.
        if (piece.contains(versionKey)
            && compareVersions(piece.mid(piece.lastIndexOf('=') + 1), kMinimumVersion) == 1)
            piece = versionKey + kMinimumVersion + "\n\n";
        out += piece;
        typeSeen = typeSeen || piece.contains(objectType);
        // The closing mark counts only after the object type was seen, and only in a piece with no
        // '=' or one that starts with it. A "]" inside "Name=[x]" therefore does not end the
        // header.
        if (typeSeen && (piece.contains(']') || piece.contains("[End]")) && firstEquals <= 0)
            return out;
    }
    return std::nullopt;
}

} // namespace JepHeader
