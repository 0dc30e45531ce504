#pragma once

#include "zunkib32/PickerServices.h"

#include <QStringList>

// The faces a face set allows: 1 the short list of web faces, 2 the long one; any other
// set but 0 allows none. Compared without regard to case.
QStringList AllowedFaces(int faceSet);

// The faces of the system: every family installed, and the web faces of both lists under
// the names the layouts use ("Arial") where fontconfig binds them to an installed family
// (Liberation Sans). A name it would only fill in with a generic default does not count.
class FontconfigFaces : public IFontFaceSource
{
public:
    QStringList faces() const override;
};
