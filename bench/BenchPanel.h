#pragma once

// The panel the benchmarks draw: plain areas with one line of text each, on a document
// that answers every question from memory.
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <memory>

class BenchDocument : public CPanelDocument
{
public:
    bool IsEmbedded() const override { return false; }
    const SFinishFacts &FinishFacts() const override { return m_finish; }
    const SDeviceDbVersion &DeviceDbVersion() const override { return m_version; }
    bool CanExcludeAreas(int) const override { return false; }
    int GetSavedRequestedButtons(CRecordList *) const override { return 0; }

private:
    SFinishFacts m_finish;
    SDeviceDbVersion m_version;
};

class BenchPanel : public CPanelVirevevo
{
public:
    explicit BenchPanel(const PanelContext &context) : CPanelVirevevo(context)
    {
        CreateAreas<CAreaVirevevo>(context.document->m_PanelInfo.NumButtons);
    }
};

inline const QString faces[] = {"Arial", "RomanD", "Talvorin Transport", "Talvorin Transport Outline"};
inline const QString texts[] = {"Volume 12", "Lights On", "ABC P", "DEF"};

// A panel of `count` visible one-line areas in rows of `columns`, 0.6 by 0.4 inches each,
// of the model class given.
template <class PanelClass>
struct PanelOf
{
    explicit PanelOf(int count, int columns = 10)
    {
        doc.m_PanelInfo.NumButtons = count;
        panel = std::make_unique<PanelClass>(PanelContext{&doc});
        int i = 0;
        for (CAreaVirevevo &area : panel->ButtonAreas()) {
            const int left = 100 + 600 * (i % columns);
            const int top = -100 - 400 * (i / columns);
            area.Rect = {left, top, left + 550, top - 350};
            area.IsVisible = 1;
            area.TextLine1 = texts[i % 4];
            area.LogFont1.lfFaceName = faces[i % 4];
            ++i;
        }
    }

    BenchDocument doc;
    std::unique_ptr<PanelClass> panel;
};

using Panel = PanelOf<BenchPanel>;
