#include "DialogFixture.h"

#include "platform/fonts/ApplicationFonts.h"

#include <QApplication>

namespace {

bool registered = false;

// The dialogs need a widget application for the whole run, with the program's fonts
// registered as the program registers them.
class WidgetEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "dovizero_dialog_tests";
        static char *argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
        registered = RegisterApplicationFonts(DefaultFontFolder());
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

const auto *const environment = ::testing::AddGlobalTestEnvironment(new WidgetEnvironment);

} // namespace

bool ProgramFontsRegistered()
{
    return registered;
}
