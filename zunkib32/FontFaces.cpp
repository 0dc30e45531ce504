/*
 * Works out which font faces can be offered: a fixed list for each face set, and the installed
 * families extended by those listed names that fontconfig binds strongly to an installed one. A
 * name thus stays available when only its substitute is installed.
 */
#include "FontFaces.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

const QStringList kShortList{
    QStringLiteral("Arial"), QStringLiteral("MS Sans Serif"), QStringLiteral("MS Serif"),
    QStringLiteral("Courier New"), QStringLiteral("Times New Roman"), QStringLiteral("Courier")};

const QStringList kLongList{
    QStringLiteral("Arial"), QStringLiteral("Comic Sans MS"), QStringLiteral("Courier New"),
    QStringLiteral("Times New Roman"), QStringLiteral("Georgia"), QStringLiteral("Impact"),
    QStringLiteral("Symbol"), QStringLiteral("Tahoma"), QStringLiteral("Trebuchet MS"),
    QStringLiteral("Verdana"), QStringLiteral("Webdings"), QStringLiteral("Wingding")};

// The families fontconfig puts in place of `name` on its own authority: the name itself
// and its metric-compatible aliases, all bound strongly. The generic fallbacks that
// follow them are bound weakly.
QStringList stronglyBound(const QString &name)
{
    // The smart pointer releases the pattern through FcPatternDestroy when the function returns.
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    const QByteArray family = name.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.constData()));
    // Substitution adds the configured replacements to the pattern's families, each with its
    // binding; the loop below reads them by index until none is left.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    QStringList bound;
    FcValue value;
    FcValueBinding binding;
    for (int i = 0; FcPatternGetWithBinding(pattern.get(), FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i)
        if (binding != FcValueBindingWeak && value.type == FcTypeString)
            bound << QString::fromUtf8(reinterpret_cast<const char *>(value.u.s));
    return bound;
}

} // namespace

QStringList AllowedFaces(int faceSet)
{
    switch (faceSet) {
    case 1:
        return kShortList;
    case 2:
        return kLongList;
    // Set 0 ends here too and gets an empty list; the font dialog tests for 0 first and then
    // applies no limit.
    default:
        return {};
    }
}

QStringList FontconfigFaces::faces() const
{
    const QStringList installed = QFontDatabase::families();
    QStringList faces = installed;
    // Names in both lists, such as Arial, are added once at most, because the test runs against
    // the growing result.
    for (const QString &name : kShortList + kLongList) {
        if (faces.contains(name, Qt::CaseInsensitive))
            continue;
        const QStringList bound = stronglyBound(name);
        if (std::any_of(bound.begin(), bound.end(),
                        [&](const QString &f) { return installed.contains(f, Qt::CaseInsensitive); }))
            faces << name;
    }
    std::sort(faces.begin(), faces.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return faces;
}
