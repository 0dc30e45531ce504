#include "AppFixture.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/app/HelpCommand.h"
#include "virevevo/shell/app/UrlOpener.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {

class RecordingOpener : public IUrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        opened.push_back(url);
        return true;
    }
    std::vector<QUrl> opened;
};

} // namespace

TEST_F(AppTest, HelpOpensTheDeviceDatabasesHelpFileOrSaysItIsMissing)
{
    dialog.model = QStringLiteral("COMBO-100 Combi");
    ASSERT_TRUE(start());
    QTemporaryDir folder;
    CVirevevoDoc *doc = app.GetActiveDocument();
    doc->m_strHelpPath = folder.filePath("Dovizero.chm");
    RecordingOpener opener;

    ShowHelpContents(app, opener);
    EXPECT_TRUE(opener.opened.empty());
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts()[0].contains("cannot be found"));

    QFile file(doc->m_strHelpPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ShowHelpContents(app, opener);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(doc->m_strHelpPath));
}
