/*
 * Checks the mapping of older model and finish names to the current ones, and the short list of
 * models for which KeptNoFinishId holds. Names match exactly, including case, and a name that is
 * not listed comes back unchanged.
 */
#include "virevevo/panel/LegacyNames.h"

#include <gtest/gtest.h>

namespace {

TEST(LegacyNames, OlderSpellingsBecomeTheDeviceDatabases)
{
    struct Case
    {
        const char *model;
        const char *finish;
        const char *currentModel;
        const char *currentFinish;
    };
    const Case cases[] = {
        {"HULVAN-10", "White", "HULVAN-9", "White"},
        {"KIPPEL-5", "White Buttons Only", "KIPPEL-5", "White Butons Only"},
        // A finish name is fixed for its own model only, and only as a whole.
        {"KIPPEL-4", "White Buttons Only", "KIPPEL-4", "White Buttons Only"},
        {"KIPPEL-5", "White Buttons Only Black", "KIPPEL-5", "White Buttons Only Black"},
        {"hulvan-10", "", "hulvan-10", ""},
        {"", "", "", ""},
    };
    for (const Case &c : cases) {
        // The model is converted first because the finish lookup takes the converted name; the
        // same finish text changes for KIPPEL-5 and stays as it is for KIPPEL-4.
        const QString model = LegacyNames::ModelName(QString::fromLatin1(c.model));
        EXPECT_EQ(model, QString::fromLatin1(c.currentModel)) << c.model;
        EXPECT_EQ(LegacyNames::FinishName(model, QString::fromLatin1(c.finish)), QString::fromLatin1(c.currentFinish))
            << c.model << " " << c.finish;
    }
}

TEST(LegacyNames, OnlyTheListedModelsKeptNoFinishId)
{
    for (const char *model : {"BEXOL-7", "BEXOL-8", "TARNEL-1", "TARNEL-2", "WEMBOR-1"})
        EXPECT_TRUE(LegacyNames::KeptNoFinishId(QString::fromLatin1(model))) << model;
    // A neighbouring number, a lower-case spelling and an empty name all fail, so the test is
    // neither by prefix nor case-insensitive.
    for (const char *model : {"BEXOL-9", "HULVAN-10", "bexol-7", ""})
        EXPECT_FALSE(LegacyNames::KeptNoFinishId(QString::fromLatin1(model))) << model;
}

} // namespace
