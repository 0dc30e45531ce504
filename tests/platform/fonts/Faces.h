#pragma once

#include <QString>

// The four faces the program's text lines name, with the family Qt should resolve each
// to, the PostScript name a PDF carries, and a line of text typical of the face.
struct Face
{
    QString requested;
    QString resolved;
    QString postscript;
    QString sample;
};

inline const Face faces[] = {
    {"Arial", "Liberation Sans", "LiberationSans", "Volume 12"},
    {"RomanD", "RomanD", "RomanD", "Volume 12"},
    {"Talvorin Transport", "Talvorin Transport", "TalvorinTransport", "ABC P"},
    {"Talvorin Transport Outline", "Talvorin Transport Outline", "TalvorinTransportOutline",
     "ABC P"},
};

inline const QString missingFace = QStringLiteral("Dovizero No Such Face");
