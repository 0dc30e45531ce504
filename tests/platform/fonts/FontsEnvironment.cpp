#include "FontsEnvironment.h"

#include "platform/fonts/ApplicationFonts.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <memory>

namespace {

bool registered = false;

// Fonts need a GUI application, and the program registers its fonts right after making
// one; so does every test run here.
class FontsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "fonts_tests";
        static char *argv[] = {name, nullptr};
        m_app = std::make_unique<QGuiApplication>(argc, argv);
        registered = RegisterApplicationFonts(DefaultFontFolder());
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QGuiApplication> m_app;
};

const auto *const environment = ::testing::AddGlobalTestEnvironment(new FontsEnvironment);

} // namespace

bool programFontsRegistered()
{
    return registered;
}
