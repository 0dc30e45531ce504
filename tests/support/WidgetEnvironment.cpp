/*
 * Hands GoogleTest a QApplication-based environment during static initialization, ahead of the
 * test run.
 */
#include "GuiEnvironment.h"

#include <QApplication>

namespace {

using Environment = ApplicationEnvironment<QApplication>;
const auto *const environment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace

bool ProgramFontsRegistered()
{
    return Environment::s_registered;
}
