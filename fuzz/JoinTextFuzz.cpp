// The reserved-join tables come from a database file the user may have edited: any
// names and "Join" texts must be read without a crash, a hang, or an allocation of the
// size a run names, and every name must keep its number. The input's first line is the
// names text, the rest the "Join" text.
#include "vorpex32/JoinData.h"
#include "vorpex32/JoinRowRules.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype end = input.indexOf('\n');
    const QString names = QString::fromUtf8(end < 0 ? input : input.left(end));
    const QString joins = end < 0 ? QString() : QString::fromUtf8(input.mid(end + 1));

    CJoinValue list;
    AppendInterlockRow(list, names, joins);
    AppendMomentarToAnalogRow(list, names, joins);
    AppendMomentaryRow(list, names, joins.size());
    AppendToggleRow(list, names, joins);
    if (list.m_astrNames.size() != qsizetype(list.m_pnJoins.size()) || CountInterlockNames(names) < 0)
        std::abort();
    // A row never holds more numbers than its "Join" text has items.
    if (list.Count() > joins.count(u';') / 2 + 5)
        std::abort();
    return 0;
}
