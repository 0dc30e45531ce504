/*
 * Seeds a modal font dialog from the caller's font and writes the choice back only on acceptance.
 */
#include "zunkib32/Zunkib32.h"

#include "Services.h"
#include "ZQFontDialog.h"

#include "vorpex32/Vorpex32.h"

namespace {

// Browser panels show web faces only.
bool currentPanelIsBrowser()
{
    // Zero-filled and one byte longer than the 199 passed, so a name filling all 199 still ends in
    // a null.
    char name[200] = {};
    return pnlGetCurrentPanelType(name, 199) == 0
           && QString::fromLatin1(name).compare(QLatin1String("BROWSER"), Qt::CaseInsensitive) == 0;
}

} // namespace

int zunkGetFont(QWidget *parent, LOGFONT *lf, int faceSet, int allowEffects)
{
    if (!parent || !lf)
        return -1;
    // An explicit 2 stays 2 even on a browser panel.
    if (faceSet == 0 && currentPanelIsBrowser())
        faceSet = 1;

    CZQFontDialog dialog(*lf, FontFaces().faces(), parent, faceSet, allowEffects != 0);
    if (ModalDialogs().exec(dialog) != QDialog::Accepted)
        return 1;
    *lf = dialog.logFont();
    return 0;
}
