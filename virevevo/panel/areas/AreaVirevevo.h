#pragma once

#include "virevevo/panel/areas/AreaRecord.h"

class CPanelDocument;
class CPanelVirevevo;
class PaintContext;

// One button cap or text area of a panel. Model families derive their own area classes.
// The area answers questions about the current layout through the panel that made it,
// never through "the current panel": while a new panel is being built, the current one
// is still the old model.
class CAreaVirevevo : public SAreaRecord
{
public:
    static constexpr int SecondKindButtonId = 450;

    explicit CAreaVirevevo(CPanelVirevevo *panel = nullptr);
    CAreaVirevevo(const CAreaVirevevo &other) = default;
    // Keeps the target's ButtonLayoutOrder and IsOriginalLF: they describe where the
    // area stands in its own panel, not what it carries.
    CAreaVirevevo &operator=(const CAreaVirevevo &other);
    virtual ~CAreaVirevevo() = default;

    virtual void ResetToDefaults();
    virtual void SplitRect();
    virtual bool IsBlank() const;
    virtual bool IsEngravable() const;
    virtual bool IsCountedInMode() const;
    virtual void DrawOutline(PaintContext &dc, RECT rc) const;
    virtual void FillShade(PaintContext &dc, RECT rc) const;

    // An engravable text area rather than a button, by its device database id.
    bool IsSecondKind() const { return ButtonId > SecondKindButtonId; }

    // 0 when the texts fit Rect, else a set of FitResult flags.
    int FitTextToArea() const;

    enum FitResult {
        StackedLine1TooWide = 0x01,
        StackedLine2TooWide = 0x02,
        StackedTransportPair = 0x04,
        StackedTooTall = 0x08,
        SideBySideTooWideAndTall = 0x10,
        SideBySideTooWide = 0x20,
        SideBySideTooTall = 0x40,
        SideBySideTransportPair = 0x80,
    };

    // The panel whose area array holds the area; a copy keeps its source's panel, an
    // assignment keeps the target's.
    CPanelVirevevo *Panel() const { return m_pPanel; }
    const CPanelDocument *Document() const;

private:
    CPanelVirevevo *m_pPanel;
};
