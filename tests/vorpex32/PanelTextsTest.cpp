// The text getters: each export's codes for a written, a refused and a missing text,
// and the one capacity rule behind them.
#include "Vorpex32Fixture.h"

namespace {

// Checks the exports that copy a text into the caller's buffer, mostly through one table of
// expected codes. A row holds a callable of one common shape, the text for LORVEX-1 and the codes
// for a written, a refused and a missing text. The tests run the table at the exact length, one
// character short, before a load and for an unlisted panel. Since some exports use one code for
// several outcomes, the '#' filling of the buffer shows whether anything was written.
struct TextCase
{
    const char *name;
    std::function<int(const char *, char *, int)> call; // current-panel forms ignore the name
    std::string lorvex1;
    int written;
    int refused; // too long, or empty
    int missing;
};

const std::vector<TextCase> &textCases()
{
    // Lambdas bring the differing argument orders into one shape. The codes fall into three
    // groups: 0 against a negative code, 1 against 0, and 0 for both written and refused. In the
    // last group, RackNameFromEquType and UIMacro, the result alone does not tell a host whether
    // it got a text.
    static const std::vector<TextCase> cases = {
        {"FirmwarePrefix", [](const char *, char *b, int l) { return pnlGetFirmwarePrefix(b, l); }, "LX1", 0, -7, -7},
        {"RackNameForPanel", [](const char *, char *b, int l) { return pnlGetRackNameForPanel(b, l); },
         "LORVEX Rack", 0, -8, -8},
        {"RackNameFromEquType", pnlGetRackNameFromEquType, "LORVEX Rack", 0, 0, -8},
        {"UIMacro", pnlGetUIMacro, "LX1Macro", 0, 0, -18},
        {"BuiltInProjectName", [](const char *, char *b, int l) { return pnlGetBuiltInProjectName(b, l); },
         "LX1 Demo", 1, 0, 0},
        {"BuiltInProjectNameForPanel", pnlGetBuiltInProjectNameForPanel, "LX1 Demo", 1, 0, 0},
        {"SystemBarTemplateName", [](const char *, char *b, int l) { return pnlGetSystemBarTemplateName(b, l); },
         "LX1 Bar", 1, 0, 0},
        {"SystemBarTemplateNameForPanel", pnlGetSystemBarTemplateNameForPanel, "LX1 Bar", 1, 0, 0},
        {"KeyclickFileName", [](const char *n, char *b, int l) { return pnlGetKeyclickFileName(b, l, n); },
         "click1.wav", 1, 0, 0},
        {"HardKeyImageFileName", [](const char *, char *b, int l) { return pnlGetHardKeyImageFileName(b, l); },
         "lx1keys.png", 1, 0, 0},
    };
    return cases;
}

TEST_F(Vorpex32Test, TextGettersWriteAWholeValueThatFitsAndNothingOtherwise)
{
    ASSERT_EQ(loadNewFormat(), 0);
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-1"), 0);
    for (const TextCase &c : textCases()) {
        // The terminator is not counted: "LX1" is written at length 3 and refused at length 2.
        const int exact = int(c.lorvex1.size());
        auto call = [&](char *b, int l) { return c.call("LORVEX-1", b, l); };
        EXPECT_EQ(callText(call, exact).result, c.written) << c.name;
        EXPECT_EQ(callText(call, exact).text, c.lorvex1) << c.name;
        const TextResult tooLong = callText(call, exact - 1);
        EXPECT_EQ(tooLong.result, c.refused) << c.name;
        // For the two exports that answer 0 either way, this check is the one that detects a
        // refusal.
        EXPECT_EQ(tooLong.text.front(), '#') << c.name << " wrote into a buffer too small";
    }
}

TEST_F(Vorpex32Test, TextGettersAnswerTheirMissingCodeWithoutARecord)
{
    // Nothing is loaded yet, so this covers the current-panel forms and the named forms alike.
    for (const TextCase &c : textCases()) {
        const TextResult before = callText([&](char *b, int l) { return c.call("LORVEX-1", b, l); });
        EXPECT_EQ(before.result, c.missing) << c.name;
        EXPECT_EQ(before.text.front(), '#') << c.name;
    }
    // No panel is chosen after this load, and that is what makes the current-panel forms in the
    // loop answer their missing code. The named forms get there through LORVEX-5.
    ASSERT_EQ(loadNewFormat(), 0);
    // No current panel, and a named panel that is not listed.
    for (const TextCase &c : textCases())
        EXPECT_EQ(callText([&](char *b, int l) { return c.call("LORVEX-5", b, l); }).result, c.missing) << c.name;
    // A null name has its own code where the export gives one.
    EXPECT_EQ(callText([](char *b, int l) { return pnlGetRackNameFromEquType(nullptr, b, l); }).result, -8);
    EXPECT_EQ(callText([](char *b, int l) { return pnlGetUIMacro(nullptr, b, l); }).result, -18);
}

TEST_F(Vorpex32Test, AnEmptyOrNullTextIsRefused)
{
    ASSERT_EQ(loadNewFormat(), 0);
    // LORVEX-8's firmware prefix is Null, LORVEX-1 has no project-equivalent type.
    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-8"), 0);
    // The code is the same -7 as for a text that is too long, so a host cannot tell a Null prefix
    // from a short buffer.
    EXPECT_EQ(callText(pnlGetFirmwarePrefix).result, -7);
    EXPECT_EQ(callText([](char *b, int l) { return pnlGetProjEquType("LORVEX-1", b, l); }).result, 0);
    const TextResult equivalent = callText([](char *b, int l) { return pnlGetProjEquType("MERIN-4", b, l); });
    EXPECT_EQ(equivalent.result, 1);
    EXPECT_EQ(equivalent.text, "LORVEX-3");
}

TEST_F(Vorpex32Test, FixedTextsAreNoneForEveryPanel)
{
    using Getter = std::function<int(char *, int)>;
    // Two of these take just a buffer and a length. The third also takes a panel name, and "ANY"
    // stands for no panel of the sample, which shows that the name has no effect.
    const Getter getters[] = {
        pnlGetTemplateProject,
        pnlGetPanelDatabaseName,
        [](char *b, int l) { return pnlGetTemplateProjectforPanel(b, l, "ANY"); },
    };
    for (const Getter &getter : getters) {
        // No database is loaded here, so these texts do not depend on one. "None" has 4 characters
        // and fits a length of 4. Here 0 means written and -2 refused.
        EXPECT_EQ(callText(getter, 4).result, 0);
        EXPECT_EQ(callText(getter, 4).text, "None");
        // A buffer declared too small is left alone.
        EXPECT_EQ(callText(getter, 3).result, -2);
        EXPECT_EQ(callText(getter, 3).text.front(), '#');
    }
}

} // namespace
