// Every test process starts with a settings folder of its own, so that no test reads
// or writes the settings of the user who runs it (a developer's machine may have a
// device database registered). Tests that need particular keys still make a
// TemporaryRegistry of their own.
#include <QTemporaryDir>

namespace {

struct IsolatedRegistry
{
    IsolatedRegistry() { qputenv("DOVIZERO_REGISTRY_DIR", folder.path().toUtf8()); }
    QTemporaryDir folder;
};

const IsolatedRegistry isolatedRegistry;

} // namespace
