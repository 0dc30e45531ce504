#include <gtest/gtest.h>

#include <QGuiApplication>

namespace {

// Fonts and painting need a GUI application; one lives for the whole test run.
class GuiEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "dovizero_tests";
        static char *argv[] = {name, nullptr};
        m_app = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QGuiApplication> m_app;
};

const auto *const environment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace
