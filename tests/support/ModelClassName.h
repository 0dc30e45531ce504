#pragma once

#include "virevevo/panel/PanelTraits.h"

// The class name the factory registers model class `T` under, read from the class's row,
// where alone it is written.
template <class T>
QString classNameOf()
{
    return RowText(T::Traits.model.className);
}
