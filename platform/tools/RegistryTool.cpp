// dovizero-registry get KEY NAME | set KEY NAME DATA
// Keys are HKEY_LOCAL_MACHINE paths as the program reads them.
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() == 3 && args[0] == QLatin1String("get")) {
        const auto value = RegistryKey::open(RegistryHive::LocalMachine, args[1]).stringValue(args[2]);
        if (!value)
            return 1;
        out << *value << '\n';
        return 0;
    }
    if (args.size() == 4 && args[0] == QLatin1String("set")) {
        RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, args[1]);
        return key.setValue(args[2], args[3]) ? 0 : 1;
    }
    err << "usage: dovizero-registry get KEY NAME | set KEY NAME DATA\n";
    return 2;
}
