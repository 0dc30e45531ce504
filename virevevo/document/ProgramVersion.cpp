/*
 * Joins the build's version numbers, zero-padding the minor to two digits and the patch to three.
 */
#include "virevevo/document/ProgramVersion.h"

QString ProgramVersionText()
{
    return QStringLiteral("%1.%2.%3")
        .arg(DOVIZERO_VERSION_MAJOR)
        .arg(DOVIZERO_VERSION_MINOR, 2, 10, QLatin1Char('0'))
        .arg(DOVIZERO_VERSION_PATCH, 3, 10, QLatin1Char('0'));
}
