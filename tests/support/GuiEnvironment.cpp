#include "GuiEnvironment.h"

#include "platform/fonts/ApplicationFonts.h"

#include <gtest/gtest.h>

#ifdef DOVIZERO_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

namespace {

bool registered = false;

// Fonts and painting need a GUI application (one with widgets for the tests of
// windows); one lives for the whole test run. The
// program registers its own fonts right after making it, and so does every test run
// that paints or measures text, so that no line falls back to another face.
class GuiEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "dovizero_tests";
        static char *argv[] = {name, nullptr};
        m_app = std::make_unique<TestApplication>(argc, argv);
        registered = RegisterApplicationFonts(DefaultFontFolder());
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<TestApplication> m_app;
};

const auto *const environment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace

bool ProgramFontsRegistered()
{
    return registered;
}
