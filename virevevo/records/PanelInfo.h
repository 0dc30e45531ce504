#pragma once

#include "platform/painting/LogFont.h"

#include <QString>

#include <cstdint>

// The current panel's selection record: model, finish, colours, size, counts, class id,
// fonts and flags. The defaults are those of a freshly constructed document. Flags hold
// 0 or non-zero: a database yes/no column is copied unchanged, so a set flag may be -1.
struct SPanelInfo
{
    QString ModelId;
    QString NewModelId;
    QString FilePath;
    QString PanelName;
    QString NewPanelName;
    QString BezelFinishName;
    QString NewBezelFinishName;
    QString BezelImageFileName;
    QString BezelPrintImageFileName;
    QString ButtonCapColorGroupName;
    QString TextCapColorGroupName;
    QString TemplateName;
    LOGFONT DefaultLogFont1 = DefaultLogFont();
    LOGFONT DefaultLogFont2 = DefaultLogFont();
    std::int32_t CapColorId = 0;
    std::int32_t TextColorId = 0;
    std::int32_t PrintTextColorId = 0;
    std::int32_t AreaColorId = 0;
    std::int32_t BezelColorId = 0;
    std::int32_t InlayColorId = 0;
    std::int32_t BezelFinishGroupId = 0;
    std::int32_t BezelFinishId = 0;
    std::int32_t InlayColorGroupId = 0;
    std::int32_t BezelTextColorGroupId = 0;
    std::int32_t ButtonCapColorGroupId = 0;
    std::int32_t TextCapColorGroupId = 0;
    std::int32_t ButtonGroupId = 0;
    std::int32_t NumButtons = 0;
    std::int32_t PanelImageResId = 0;
    std::int32_t PanelHeight = 0;
    std::int32_t PanelWidth = 0;
    std::int32_t IndicatorIntensity = 100;
    std::int32_t PanelTypeId = 0;
    std::int32_t ClassID = 0;
    QString CombinableSpacesAllowed;
    QString AllowedCombinableButtons;
    QString AllowedEngravableText;
    std::int32_t IsEngraveLabel = 0;
    std::int32_t IsSideway = 0;
    std::int32_t bGroupLabel1 = 1;
    std::int32_t bGroupLabel2 = 1;
    std::int32_t bGroupLabel3 = 1;
    std::int32_t bGroupLabel4 = 1;
    std::int32_t HasGroupTitle = 0;
    std::int32_t HasPanelLayout = 0;
    std::int32_t IsReadOnly = 0;
    std::int32_t Arial = 1;
    std::int32_t TalvorinTransport = 1;
    std::int32_t TalvorinTransportOutline = 1;
    std::int32_t IsLandscape = 0;
    std::int32_t ForceOrientation = 1;
    std::int32_t FirstLineOrderInfoBlockTop = 32;
    std::int32_t LocalMode = 0;
    std::int32_t LocalModeCheckBoxVisible = 0;
};

// The dealer, order and project record; printed on the order form and saved with the layout.
struct SOrderInfo
{
    QString DealerName;
    QString DateSaved;
    QString DealerAddressLine1;
    QString DealerAddressLine2;
    QString DealerAddressLine3;
    QString DealerOrderNumber;
    QString TalvorinOrderNumber;
    QString OrderDescription;
    QString ProjectName;
    QString ProjectLocation;
    QString ProjectDescription;
    std::int32_t Quantity = 0;
};
