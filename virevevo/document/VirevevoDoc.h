#pragma once

#include "platform/painting/RectTypes.h"
#include "virevevo/document/BezelPartAreaImage.h"
#include "virevevo/document/CombinableButtonInfo.h"
#include "virevevo/document/LayoutControlSettings.h"
#include "virevevo/document/PanelInfo.h"
#include "virevevo/document/PanelLayoutInfo.h"
#include "virevevo/document/PaperGroupTitle.h"
#include "virevevo/document/RgbColor.h"
#include "virevevo/document/ShippingLabelLayout.h"

#include <QObject>
#include <QString>

#include <list>
#include <memory>

class CBaseDbObj;
class CPanelVirevevo;
class IDocumentHost;

// The one document of the program: the current panel object, the panel and order
// information, the resolved colours, the layout state and the two database objects.
class CVirevevoDoc : public QObject
{
    Q_OBJECT

public:
    explicit CVirevevoDoc(IDocumentHost *host = nullptr, QObject *parent = nullptr);
    ~CVirevevoDoc() override;

    CVirevevoDoc(const CVirevevoDoc &) = delete;
    CVirevevoDoc &operator=(const CVirevevoDoc &) = delete;

    bool IsModified() const;
    // Setting the flag tells an embedding host (OnDocumentModified); clearing it does not.
    void SetModifiedFlag(bool modified = true);

    bool IsEmbedded() const;

    // TRUE when the current finish is one of the device database's paper-cut finishes.
    bool IsPaperCutFinish() const;
    IDocumentHost *Host() const { return m_pHost; }

    SPaperGroupTitle m_CurrentGroupTitle;
    RgbColor m_rgbBezel;
    RgbColor m_rgbInlay;
    RgbColor m_rgbCap;
    RgbColor m_rgbText;
    RgbColor m_rgbPrintText;
    RgbColor m_rgbArea;
    SOrderInfo m_OrderInfo;
    int m_nTotalParts = 0;
    SPanelInfo m_PanelInfo;
    SPanelLayoutInfo m_LayoutInfo;
    SLayoutControlSettings m_LayoutControl;
    SShippingLabelLayout m_ShippingLabel;
    std::list<SBezelPartAreaImage> m_lstPartAreaImages;
    std::list<SCombinableButtonInfo> m_lstCombinableButtons;
    int m_nRButtonArea = 0;
    int m_nLayoutFormatVersion = 0;
    int m_nMode = 11;
    int m_nSelectedArea = 0;
    int m_nEditedArea = 0;
    bool m_bOpenFailed = false;
    bool m_bOpenRequested = false;
    QString m_strProgramFolder;
    QString m_strHelpPath;
    QString m_strResourcesFolder;
    QString m_strDeviceDbVersion;
    QString m_strDeviceDbPath;
    QString m_strImagesFolder;
    QString m_strTemplatesFolder;
    std::unique_ptr<CPanelVirevevo> m_pPanel;
    std::unique_ptr<CBaseDbObj> m_pLayoutDb;
    SIZE m_sizeExtent{9000, 9000};
    POINT m_ptRButton;
    QString m_strPanelKind;
    bool m_bExporting = false;
    bool m_bImageMissingReported = false;
    int m_nLoadedButtonCount = 0;
    bool m_bProjectReady = true;
    std::list<SPaperGroupTitle> m_lstGroupTitles;
    bool m_bHasGroupTitleTable = false;
    std::unique_ptr<CBaseDbObj> m_pDeviceDb;

private:
    IDocumentHost *m_pHost = nullptr;
    bool m_bModified = false;
};
