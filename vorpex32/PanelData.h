#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class CDaoRowCursor;

// Everything the library knows of one panel type: its row of "Panel Definitions",
// completed by its sounds and its page sizes. Flags hold 0 or 1; type names and object
// type names hold their codes (CodeTables.h).
class CPanelData
{
public:
    static constexpr int kObjectIdCount = 31;

    // Fills the record from the current row of a cursor over "Panel Definitions",
    // column by column in the table's order. Columns the record has no use for are
    // passed over; a missing column leaves its default.
    void ReadRow(const CDaoRowCursor &row);

    // The page sizes from the panel's row of "Multi Resolutions".
    void ReadResolutions(const QString &horizontalPixels, const QString &verticalPixels);
    // The entries of a ";"-separated list, empty ones not counted.
    static int CountResolutions(const QString &list);

    int PageSizeCount() const { return int(m_anPageWidths.size()); }

    QString m_strPanelName;
    // Same length; one entry 0 x 0 until the row says more.
    std::vector<int> m_anPageWidths{0};
    std::vector<int> m_anPageHeights{0};
    int m_nDisplayType = 0;
    int m_nMaxDisplayListSize = 0;
    QString m_strFirmwarePrefix;
    QString m_strRackName;
    int m_nMaxAllowedNumFonts = 123;
    std::array<int, kObjectIdCount> m_anObjectIds{};
    int m_nNumFirmwareFiles = 0;
    int m_bAllowChangePageSize = 0;
    int m_bVideoEnabled = 0;
    int m_bVideoObjectSourceSelect = 0;
    int m_bRGBEnabled = 0;
    int m_bLogicEnabled = 0;
    int m_bFixedFunctionPanel = 0;
    int m_nIOType = 0;
    int m_nFeedbackType = 0;
    QString m_strProjEquivType;
    int m_nGraphicAlignment = 0;
    int m_nBitsPerPixel = 8;
    QStringList m_astrSoundNames;
    int m_nRequiresAuxDvc = 0;
    int m_nJepDvcCode = 0;
    int m_nJepSymbolCode = 0;
    QString m_strUIMacro;
    int m_nPanelType = 0;
    int m_nVersion = 2200;
    int m_bSoundOnly = 0;
    int m_nMaxDigitalJoin = 0;
    int m_nMinDigitalJoin = 0;
    int m_nMaxAnalogJoin = 0;
    int m_nMinAnalogJoin = 0;
    int m_nMaxSerialJoin = 0;
    int m_nMinSerialJoin = 0;
    int m_nMaxHardKeys = 0;
    int m_nPadArea = 0;
    int m_bKeyClick = 0;
    int m_nPopupWindows = 0;
    int m_nCompilerType = 0;
    int m_bSystemBar = 0;
    QString m_strHardKeyImageFileName;
    int m_b16BitsGraphic = 0;
    int m_bDynamicGraphic = 0;
    int m_bPNGFormat = 0;
    int m_nVideoSourceType = -1;
    QString m_strBuiltInProjectName;
    int m_bHardButtonJoin = 0;
    int m_nPanelSizeType = 0;
    int m_nPanelID = 0;
    int m_nHardKeysForPage = 0;
    int m_bHorizontalScrolling = 0;
    QString m_strSystemBarTemplateName;
    int m_bWidget = 0;
    int m_nVideoSourceInput = 0;
    int m_bAnnotation = 0;
    int m_bLocalLogic = 0;
    QString m_strKeyclickFileName;
    int m_nPreRender = 0;
    int m_bZOrder = 0;
    int m_nEffectType = 0;
    int m_nFontScaleLevel = 0;
};
