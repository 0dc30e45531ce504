#pragma once

#include <QString>

#include <cstdint>

// A font description with the fields of the platform font record the layouts were
// designed with; heights are in tenths of a point (80 = 8 points).
struct LOGFONT
{
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    QString lfFaceName;

    friend bool operator==(const LOGFONT &, const LOGFONT &) = default;
};

// Fills the program's default font: Arial, 8 points, regular.
inline LOGFONT *InitDefaultLogFont(LOGFONT *lf)
{
    *lf = LOGFONT{};
    lf->lfHeight = 80;
    lf->lfWeight = 400;
    lf->lfOutPrecision = 7;
    lf->lfQuality = 3;
    lf->lfPitchAndFamily = 0x22;
    lf->lfFaceName = QStringLiteral("Arial");
    return lf;
}

inline LOGFONT DefaultLogFont()
{
    LOGFONT lf;
    InitDefaultLogFont(&lf);
    return lf;
}
