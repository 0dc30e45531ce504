#pragma once

#include <QString>

// The program draws its text lines in four faces, named as the layout files name them:
// "Arial", "RomanD" (the engraver's stroke font), "Talvorin Transport" and
// "Talvorin Transport Outline" (transport symbols on the letters A to P). "Arial" is
// the system's Liberation Sans, through fontconfig's metric aliases. The other three
// are the program's own font files, which Qt knows only once registered: register them
// before any text is measured or drawn, so that the screen, the printer and PDF files
// all get these faces rather than a fallback.

// The fonts folder beside the program. Needs a QCoreApplication.
QString DefaultFontFolder();

// Registers every font file (.ttf, .otf, .ttc) of the folder with Qt for the life of the
// process. Each file that fails to load is reported with qWarning and the others stay
// registered. Answers true only when the folder held font files and all of them loaded.
bool RegisterApplicationFonts(const QString &folder);
