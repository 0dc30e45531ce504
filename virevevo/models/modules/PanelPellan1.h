#pragma once

#include "virevevo/models/modules/ModuleTraits.h"
#include "virevevo/panel/capabilities/ModePanel.h"
#include "virevevo/panel/capabilities/SavedInLayoutFlags.h"

// A cap of the two-page panel counts as blank while it is a button in the layout: the
// caps of the page on show.
class CAreaPellan : public CAreaVirevevo
{
public:
    using CAreaVirevevo::CAreaVirevevo;

    bool IsBlank() const override;
};

// PELLAN-1: caps on two pages, switched by the view's push-button, whose caption names
// the page it leads to. The caps of the page on show are in the layout; the others are
// out of it and taken out of the order (a non-zero area state). Text areas stand on
// both pages. A red marker beside the caps tells the page.
//
// The page is not saved: the caps' flags are, and an opened layout shows the page it
// was saved on.
class CPanelPellan1 : public CModeSwitchPanel, public ISavedInLayoutFlags
{
public:
    static constexpr const ModuleTraits &Traits = ModuleTable::Pellan1;
    // Page 1 on show (the caps the device database starts hidden), the button leading to page 2.
    static constexpr int FirstPage = 26;
    static constexpr int SecondPage = 25;

    explicit CPanelPellan1(const PanelContext &context);

    int Page() const { return m_nPage; }
    static QString PageButtonCaption(int page);
    // In layout units.
    static RECT PageButtonRect(int page);
    static RECT PageMarkerRect(int page);

    // A finish with lit keys shows the row's mode picture, and prints its own.
    bool InPictureMode() const override { return HasLightPictures(); }
    int GetPanelImageId() const override;

    bool InitNewLayout() override;
    void CreateModeButton() override;
    void PositionModeButton() override;
    void ToggleMode() override;
    void RefreshModeDisplay() override;
    // Swaps the pages: every cap goes in or out of the layout, and out of or into the order.
    virtual void ToggleAreaPages();

    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    // The page marker; no indicator bars.
    void DrawAnalogFeedback(PaintContext &dc, const CPanelDocument &doc) override;
    // The picture shows the caps.
    void DrawAreaOutlines(PaintContext &, const CPanelDocument &) override {}

    // ---- What a layout file keeps ----
    // The page each cap stood on when the layout was saved.
    void LoadInLayoutFlags(const std::vector<SSavedInLayoutFlag> &flags) override;

private:
    // Whether the finish shows the panel in its light pictures.
    bool HasLightPictures() const;
    // The caps the device database starts hidden are the ones in the layout.
    bool FirstPageShown() const;

    int m_nPage = FirstPage;
    // Set while a new layout is made: its caps come from the device database, whose
    // hidden caps are page 1.
    bool m_bNewLayout = false;
};
