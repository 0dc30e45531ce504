#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <span>
#include <vector>

// The scrambled text format, kept byte for byte: files travel between peers.
namespace ScrambleFormat {

inline constexpr qsizetype kBlockSize = 1024;
// Blocks rotate left by this many bits when scrambled and right when restored, taken
// modulo a short block's length in bits. Never change it: every file scrambled so far
// depends on it.
inline constexpr qsizetype kRotationBits = 13;
inline constexpr char kHeaderLine[] = "FeSchVr=001\n";

// The pieces a text-file reader returns: a line with its line feed, at most 1023 bytes.
std::vector<QByteArray> pieces(const QByteArray &text);

QByteArray rotateLeft(const QByteArray &block, qsizetype bits = kRotationBits);
QByteArray rotateRight(const QByteArray &block, qsizetype bits = kRotationBits);

// The run-length packing; nothing for a text holding the packing byte 0x1E, which its
// unpacking would take for a run.
std::optional<QByteArray> pack(const QByteArray &text);
// Nothing when a run claims more than a piece can hold.
std::optional<QByteArray> unpack(QByteArrayView packed);

// "*PP*" password "*EPP*"; nothing when the marker would not read back as this
// password or would not fit a block.
std::optional<QByteArray> passwordMarker(const QByteArray &password);

// Header line and blocks of the packed text; nothing when the text cannot be packed.
std::optional<QByteArray> scramble(const QByteArray &text, const QByteArray &marker);

struct Located
{
    qsizetype headerEnd = -1; // just past the header line's line feed
    QByteArray version;       // "001"
};
// Where the header line "FeSchVr=001" stands, as a whole line; nothing when it does not.
std::optional<Located> locate(const QByteArray &file);

struct Restored
{
    QByteArrayView packed; // within the blocks given
    QByteArray password;
};
// The packed text and password of the blocks that follow the header line, restored where
// they stand (the blocks are changed, also when they are refused); nothing when block 1
// does not end with a password marker.
std::optional<Restored> restore(std::span<char> blocks);

} // namespace ScrambleFormat
