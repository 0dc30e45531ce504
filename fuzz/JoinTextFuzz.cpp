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
    if (CountInterlockNames(names) < 0)
        std::abort();
    // Every position reaches its name, and looking that name up finds this position or an
    // earlier one of the same name; a position left without a name reads past the names.
    for (int i = 0; i < list.Count(); ++i)
        if (list.IndexOfName(list.Name(i)) > i)
            std::abort();
    // A row never holds more numbers than its "Join" text has items.
    if (list.Count() > joins.count(u';') / 2 + 5)
        std::abort();
    return 0;
}
