#pragma once

#include "platform/fonts/ApplicationFonts.h"

#include <gtest/gtest.h>

#include <memory>

// Whether the program's own fonts registered cleanly when the test run started.
bool ProgramFontsRegistered();

// Fonts and painting need a GUI application; one lives for the whole test run. The
// program registers its own fonts right after making it, and so does every test run
// that paints or measures text, so that no line falls back to another face. Widget
// tests make a QApplication, the others a QGuiApplication.
template <class Application>
class ApplicationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "dovizero_tests";
        static char *argv[] = {name, nullptr};
        m_app = std::make_unique<Application>(argc, argv);
        s_registered = RegisterApplicationFonts(DefaultFontFolder());
    }
    void TearDown() override { m_app.reset(); }

    static inline bool s_registered = false;

private:
    std::unique_ptr<Application> m_app;
};
