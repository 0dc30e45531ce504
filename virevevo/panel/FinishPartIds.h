#pragma once

#include <QString>

#include <functional>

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

// A model that orders its buttons as parts named by the finish implements this beside
// CPanelVirevevo: the document hands it, as it installs the panel, the reader of those
// rows. The reader answers false, the ids untouched, for a finish without a row or a
// database it cannot read, whose error the document has shown.
class IFinishPartIds
{
public:
    using Reader = std::function<bool(int finishId, SFinishPartIds *ids)>;

    virtual ~IFinishPartIds() = default;
    virtual void SetFinishPartIdReader(Reader reader) = 0;
};
