/*
 * Checks how a print queue's option texts become a resolution in DPI, and that unusable ones give
 * no value instead of a guess.
 */
#include "virevevo/output/QueueResolution.h"

#include <gtest/gtest.h>

TEST(QueueResolution, ResolutionsAsQueuesNameThem)
{
    // 118 dots per centimetre times 2.54 is 299.72, rounded to 300. A number without a unit is
    // refused, as are 0 and 99999.
    const struct
    {
        const char *choice;
        std::optional<int> dpi;
    } cases[] = {
        {"600dpi", 600},  {"1200X1200DPI", 1200}, {"300x600dpi", 600}, {" 360 dpi ", 360},
        {"118dpcm", 300}, {"Draft", std::nullopt}, {"600", std::nullopt}, {"0dpi", std::nullopt},
        {"99999dpi", std::nullopt}, {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ResolutionOfChoice(QString::fromLatin1(c.choice)), c.dpi) << c.choice;
}

TEST(QueueResolution, TheResolutionChosenAmongTheQueuesOptions)
{
    EXPECT_EQ(ChosenResolution({"PageSize", "Letter", "Resolution", "300dpi"}), 300);
    EXPECT_EQ(ChosenResolution({"Resolution", "High"}), std::nullopt);
    // Here "Resolution" is the value of PageSize, not an option name; names and values alternate
    // in the list.
    EXPECT_EQ(ChosenResolution({"PageSize", "Resolution"}), std::nullopt);
    EXPECT_EQ(ChosenResolution({"Resolution"}), std::nullopt);
    EXPECT_EQ(ChosenResolution({}), std::nullopt);
}
