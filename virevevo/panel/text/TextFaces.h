#pragma once

#include <QString>

// The faces with a fixed meaning in the layouts. Faces are compared exactly, with case.
namespace TextFaces {

inline constexpr QLatin1String Arial("Arial");
// The engraver's stroke font.
inline constexpr QLatin1String RomanD("RomanD");
// The two transport symbol faces.
inline constexpr QLatin1String Transport("Talvorin Transport");
inline constexpr QLatin1String TransportOutline("Talvorin Transport Outline");

inline bool IsArial(const QString &face) { return face == Arial; }
inline bool IsTransport(const QString &face) { return face == Transport || face == TransportOutline; }

} // namespace TextFaces
