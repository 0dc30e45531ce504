#pragma once

#include <QString>

// The part numbers of a finish's single, double and triple buttons and spacers, as the
// device database's [OrbelBezelExtraData] lists them.
struct SFinishPartIds
{
    QString single;
    QString dbl;
    QString triple;
    QString singleSpacer;
    QString doubleSpacer;
    QString tripleSpacer;
};
