#pragma once

#include "platform/painting/PaintContext.h"

#include <QPainter>

// Draws in `mapping` with the painter's state saved; both come back at the end of the
// scope.
class MappingScope
{
public:
    MappingScope(PaintContext &dc, PaintContext::Mapping mapping)
        : m_dc(dc)
        , m_previous(dc.setMapping(mapping))
    {
        dc.painter().save();
    }
    ~MappingScope()
    {
        m_dc.painter().restore();
        m_dc.setMapping(m_previous);
    }
    MappingScope(const MappingScope &) = delete;
    MappingScope &operator=(const MappingScope &) = delete;

private:
    PaintContext &m_dc;
    PaintContext::Mapping m_previous;
};
