#include "ShellFixture.h"
#include "TestPictures.h"

#include "virevevo/document/ProgramVersion.h"
#include "virevevo/shell/frame/AboutDlg.h"

#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>

TEST_F(ShellTest, AboutBoxShowsTheVersionsAndTheCurrentUtcYear)
{
    CAboutDlg about;
    // Taken in UTC like the dialog's year; local time can differ from it for some hours around New
    // Year.
    const QString year = QString::number(QDateTime::currentDateTimeUtc().date().year());
    EXPECT_EQ(about.findChild<QLabel *>("programVersion")->text(), ProgramVersionText());
    EXPECT_EQ(about.findChild<QLabel *>("deviceDbVersion")->text(), "20.00.000");
    EXPECT_TRUE(about.m_strCopyright.endsWith("2001-" + year + " Talvorin Electronics Inc."));
    const QString notice = about.findChild<QPlainTextEdit *>("notice")->toPlainText();
    EXPECT_TRUE(notice.contains("2001-" + year));
    EXPECT_FALSE(notice.contains("#YEAR#"));
    // Two placeholders in one text: both must be replaced, not just the first.
    EXPECT_EQ(CAboutDlg::WithYear("#YEAR#-#YEAR#", 2031), "2031-2031");

    about.adjustSize();
    QImage shot(about.size(), QImage::Format_ARGB32);
    about.render(&shot);
    keepTestPicture(shot, QStringLiteral("about"));
}
