/*
 * Prepares a document that is ready to save, for tests that write it to a layout file and examine
 * the result. The constructor opens the sample database, attaches the fake shell, fills in the
 * panel, its six areas and the order, and picks a target path in a temporary folder. The helpers
 * then look at the outcome from outside the document: the folder's files, the status of a name and
 * a text read back from the file.
 */
#pragma once

#include "CompleteOrder.h"
#include "DocumentFixture.h"
#include "LayoutShellFake.h"

#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

// A KORVAN-1 layout of the sample device database with texts, fonts, order information
// and a picture of the panel to store.
class LayoutSaveTest : public DocumentTest
{
protected:
    LayoutSaveTest()
    {
        // The lines below work through doc, so open() has to come first.
        open();
        doc->m_strProgramFolder = programDir() + QLatin1Char('/');
        doc->SetLayoutFileShell(&shell);
        SPanelInfo &info = doc->m_PanelInfo;
        info.ModelId = QStringLiteral("KV1-B");
        info.PanelName = QStringLiteral("KORVAN-1");
        info.BezelFinishName = QStringLiteral("Black");
        info.BezelFinishId = 1001;
        info.BezelFinishGroupId = 10;
        info.ClassID = 99;
        info.PanelWidth = 5200;
        info.PanelHeight = 4100;
        info.TextCapColorGroupId = 3;
        info.BezelTextColorGroupId = 3;
        makePanel({101, 102, 103, 104, 105, 106});
        // Areas are numbered from 1, and makePanel must have created them before this loop.
        for (int i = 1; i <= 6; ++i) {
            CAreaVirevevo *area = doc->m_pPanel->Area(i);
            area->PanelButtonNumber = i;
            area->IsVisible = 1;
            area->TextLine1 = QStringLiteral("Line %1").arg(i);
            area->LogFont1.lfFaceName = QStringLiteral("Arial");
            area->LogFont2.lfHeight = 120;
        }
        // Areas 2 and 3 differ from the rest, so values stored under the wrong area can be
        // noticed.
        doc->m_pPanel->Area(2)->JustificationHorz = 0;
        doc->m_pPanel->Area(2)->JustificationVert = 8;
        doc->m_pPanel->Area(3)->IsVisible = 0;
        doc->m_OrderInfo = completeOrder();
        doc->m_OrderInfo.OrderDescription = QStringLiteral("White on black");
        shell.picture = QImage(40, 30, QImage::Format_RGB32);
        shell.picture.fill(Qt::red);
        // Only a path: no file exists there until a test saves.
        target = folder.filePath(QStringLiteral("Hall.egr"));
    }

    // Hidden files are listed too, so a leftover dot file shows up; folders are not.
    QStringList folderEntries() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    // What the name itself is: a link is not followed.
    static struct stat nameStatus(const QString &path)
    {
        // Zeroed first, so a name that does not exist gives a mode of 0, which is no regular file.
        struct stat status = {};
        ::lstat(QFile::encodeName(path).constData(), &status);
        return status;
    }

    // Area 1's first text line in the layout file at `path`.
    static QStringList firstLine(const QString &path)
    {
        return column(path, "SELECT TextLine1 FROM RequestedButton WHERE PanelButtonNumber = 1");
    }

    FakeLayoutShell shell;
    QTemporaryDir folder;
    QString target;
};
