/*
 * Maps a panel's name to the name under which shared data is stored. Some tests take exact names,
 * while ClassifyLorvexModel also finds a model inside a longer name, so the two can answer
 * differently for one panel. GetReservedJoinColumn combines both: it goes through a recordset's
 * columns and falls back on the family panel when none fits.
 */
#include "vorpex32/Vorpex32App.h"

#include "platform/dao/DaoRecordset.h"

// Several tables of the databases have no entry for every panel: a model may share the
// data of a family panel, a family column, or the panel its "ProjEquivType" names.

namespace {

const QString kWimbel = QStringLiteral("WIMBEL");
const QString kDovrek = QStringLiteral("DOVREK");

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Whether `model` occurs in `name` where no further digit follows it, so that
// "LORVEX-10" does not count as "LORVEX-1".
bool containsModel(const QString &name, QLatin1StringView model)
{
    // Goes on after a rejected match, because a later one may count: in "LORVEX-10 LORVEX-1" the
    // first is followed by 0, the second ends the name.
    for (qsizetype at = name.indexOf(model); at >= 0; at = name.indexOf(model, at + 1)) {
        const qsizetype end = at + model.size();
        if (end >= name.size() || !isAsciiDigit(name.at(end)))
            return true;
    }
    return false;
}

bool isDovrek(const QString &name)
{
    return name == kDovrek || name == QLatin1String("DOVREK-2") || name == QLatin1String("DOVREK-1");
}

// Takes whole names only: "LORVEX-1-CH" is not in the list, though ClassifyLorvexModel gives it 0.
bool isWimbelModel(const QString &name)
{
    static const QStringList models = {
        QStringLiteral("LORVEX-1"), QStringLiteral("LORVEX-3"), QStringLiteral("LORVEX-2"),
        QStringLiteral("LORVEX-4"), QStringLiteral("LORVEX-8"), QStringLiteral("LORVEX-7"),
    };
    return models.contains(name);
}

} // namespace

// Answers 0 or 1 for the two groups and -1 for neither. The first test that fits wins, so a name
// with both LORVEX-1 and LORVEX-2 gives 0. "LORVEX-10" itself gives -1.
int CVorpex32App::ClassifyLorvexModel(const QString &name)
{
    if (containsModel(name, QLatin1StringView("LORVEX-1")) || containsModel(name, QLatin1StringView("LORVEX-3")))
        return 0;
    if (containsModel(name, QLatin1StringView("LORVEX-2")) || containsModel(name, QLatin1StringView("LORVEX-4")))
        return 1;
    if (containsModel(name, QLatin1StringView("LORVEX-8")))
        return 0;
    if (containsModel(name, QLatin1StringView("LORVEX-7")))
        return 1;
    return -1;
}

// "LORVEX-3-CH" falls in group 0 and gives "LORVEX-10". A name outside the families gives an empty
// string, unlike GetFamilyColumnName, which returns the name itself.
QString CVorpex32App::GetFamilyPanelName(const QString &name)
{
    switch (ClassifyLorvexModel(name)) {
    case 0: return QStringLiteral("LORVEX-10");
    case 1: return QStringLiteral("LORVEX-9");
    default: return isDovrek(name) ? kDovrek : QString();
    }
}

QString CVorpex32App::GetFamilyColumnName(const QString &name)
{
    if (isWimbelModel(name))
        return kWimbel;
    if (isDovrek(name))
        return kDovrek;
    return name;
}

// Depends on the current panel, not on an argument. Empty means that the panel has no join name
// column of its own or its family's.
QString CVorpex32App::GetJoinNameColumn() const
{
    if (m_strCurrentPanel == QLatin1String("LORVEX-5") || m_strCurrentPanel == QLatin1String("LORVEX-11"))
        return QStringLiteral("LORVEX-5 Join Name");
    if (isDovrek(m_strCurrentPanel))
        return QStringLiteral("DOVREK Join Name");
    if (GetFamilyColumnName(m_strCurrentPanel) == kWimbel)
        return QStringLiteral("WIMBEL Join Name");
    return QString();
}

// Returns the name without the "(Public)" ending, so it is not always the text of a column. For
// "LORVEX-1", a column "WIMBEL(Public)" met first gives "WIMBEL".
QString CVorpex32App::GetReservedJoinColumn(const CDaoRecordset &recordset, const QString &name)
{
    // The first column that names the panel or the family decides.
    const QString target = name + QStringLiteral("(Public)");
    // For these two, a column that merely contains the target is passed over, and the search goes
    // on to an exact or a WIMBEL column.
    const bool skipsContaining = name == QLatin1String("LORVEX-8") || name == QLatin1String("LORVEX-7");
    for (int i = 0; i < recordset.GetFieldCount(); ++i) {
        const QString field = recordset.GetFieldName(i);
        if (field == target)
            return name;
        if (field.contains(QLatin1String("WIMBEL(Public)")))
            return GetFamilyColumnName(name);
        if (field.contains(target) && !skipsContaining)
            return GetFamilyColumnName(name);
    }
    return GetFamilyPanelName(name);
}

// Looks only at records already in memory and reads nothing. An unread panel gives an empty
// string, just like one whose field is empty.
QString CVorpex32App::GetProjEquivName(const QString &name) const
{
    const CPanelData *record = HeldPanelData(name);
    return record ? record->m_strProjEquivType : QString();
}

// Judges by the ending alone, with case respected: "DOVREK-CH" gives 0, and a name with neither
// ending gives -1.
int GetHomeVersionClass(const QString &name)
{
    if (name.endsWith(QLatin1String("-CH")))
        return 0;
    if (name.endsWith(QLatin1String("-HULVAN")))
        return 1;
    return -1;
}
