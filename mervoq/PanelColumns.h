#pragma once

#include <QString>

#include <cstdint>

// The columns of a panel's finish and colours that the device database's finish rows and
// a layout file's panel information share, read by the query library's records and by the
// program's own alike. Integers are held in 32 bits: the device database's may be wider
// than the 16 bits the query library reads (its tables refuse the wider values).
struct SPanelFinishColumns
{
    QString m_ModelId;
    QString m_BezelFinishName;
    std::int32_t m_CapColorId = 0;
    std::int32_t m_TextColorId = 0;
    std::int32_t m_InlayColorGroupId = 0;
    std::int32_t m_InlayColorId = 0;
    std::int32_t m_BezelFinishGroupId = 0;
    std::int32_t m_BezelTextColorGroupId = 0;
    std::int32_t m_ButtonCapColorGroupId = 0;
    std::int32_t m_TextCapColorGroupId = 0;
    std::int32_t m_ButtonGroupId = 0;
    std::int32_t m_NumButtons = 0;
    std::int32_t m_BezelFinishId = 0;
};

// The further columns of a layout file's panel information (query GetSavedPanelInfo).
struct SSavedPanelColumns : SPanelFinishColumns
{
    QString m_PanelName;
    std::int32_t m_PanelImageResId = 0;
    std::int32_t m_PanelWidth = 0;
    std::int32_t m_PanelHeight = 0;
    std::int32_t m_PanelTypeId = 0;
    std::int32_t m_PanelLayoutId = -1;
};

// The further columns of a finish row (device table BezelFinishes).
struct SBezelFinishColumns : SPanelFinishColumns
{
    QString m_New_BezelFinishName;
    QString m_BezelImageFileName;
    QString m_BezelPrintImageFileName;
    std::int32_t m_BezelColorId = 0;
    std::int32_t m_PrintTextColorId = 0;
    std::int32_t m_AreaColorId = 0;
    bool m_IsDefault = false;
    // Bound by the program's record only; the query library's leaves them to the program.
    bool m_IsEngraveLabel = false;
    bool m_IsSideway = false;
};
