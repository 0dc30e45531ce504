#include "ShellFixture.h"

#include "virevevo/shell/app/DocumentShell.h"
#include "virevevo/shell/app/VirevevoApp.h"

// The save dialogs of a layout and of its picture, each with its own file type.
TEST_F(ShellTest, TheFilePromptsOfferTheirOwnFileTypes)
{
    CVirevevoApp app;
    app.SetFileChooser(&files);
    CDocumentShell shell(app);
    files.saveAnswer = QStringLiteral("/tmp/chosen");
    EXPECT_EQ(shell.PromptLayoutPath(QStringLiteral("/layouts/")), files.saveAnswer);
    EXPECT_EQ(shell.PromptJpegPath(QStringLiteral("/pictures/")), files.saveAnswer);
    EXPECT_EQ(files.saveFolders, (QStringList{"/layouts/", "/pictures/"}));
    EXPECT_EQ(files.saveFilters, (QStringList{"Dovizero Files (*.egr)", "Dovizero Graphic Files (*.jpg)"}));
}
