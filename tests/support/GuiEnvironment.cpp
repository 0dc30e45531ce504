#include "GuiEnvironment.h"

#include <QGuiApplication>

namespace {

using Environment = ApplicationEnvironment<QGuiApplication>;
const auto *const environment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace

bool ProgramFontsRegistered()
{
    return Environment::s_registered;
}
