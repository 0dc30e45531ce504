#pragma once

// The benchmarks of one model start where a dealer does: a new layout of the model of the
// sample device database on one of its finish groups, made as the new-panel dialog makes
// it, held by an embedding host so that a save asks nothing.
#include "BuildFolders.h"
#include "EmbeddedHost.h"
#include "SampleDeviceDatabase.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/models/PanelFamilies.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QImage>
#include <QTemporaryDir>

#include <memory>

struct SampleLayout
{
    SampleLayout(const QString &panelName, int finishGroupId, const QString &fileName)
    {
        UseSampleDeviceDatabase(registry);
        RegisterAllPanelFamilies();
        doc = std::make_unique<CVirevevoDoc>(&host);
        doc->m_strProgramFolder = programDir() + QStringLiteral("/");
        SPanelInfo info;
        info.PanelName = panelName;
        info.BezelFinishGroupId = finishGroupId;
        doc->FillFinishFromGroup(&info);
        doc->LoadPanelDefinition(&info);
        doc->m_PanelInfo = info;
        if (info.ClassID > 0)
            doc->CreatePanelByType(info.ClassID);
        else
            doc->CreatePanelByModelName(info.PanelName);
        doc->m_pPanel->InitNewLayout();
        path = dir.filePath(fileName);
    }

    // A white image of the panel at a tenth of its layout units.
    QImage canvas() const
    {
        QImage image(doc->m_PanelInfo.PanelWidth / 10, doc->m_PanelInfo.PanelHeight / 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

    QTemporaryDir registry;
    QTemporaryDir dir;
    EmbeddedHost host;
    std::unique_ptr<CVirevevoDoc> doc;
    QString path;
};
