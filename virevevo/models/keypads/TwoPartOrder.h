#pragma once

#include <QString>

// The keypads that order their long and their small caps as two parts, named from the
// two halves of the model id ("LONG CAP (4)/ SMALL CAP (4)").
namespace TwoPartOrder {

struct Names
{
    QString longCaps;
    QString smallCaps;
};

// The long caps' name is the text before the character ahead of the "/", closed again;
// the small caps' the text after the "/" and the blank behind it. An id without a "/"
// names both parts.
Names NamesOf(const QString &modelId);

// "count : name" of each part with a count, joined by CR LF.
QString PartList(int longCaps, int smallCaps, const Names &names);

} // namespace TwoPartOrder
