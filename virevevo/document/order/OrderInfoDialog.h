#pragma once

class QString;
struct SOrderInfo;

// What the document asks of the order dialog, which the shell provides: show the order
// and the model, let the user edit it, check the entries, and on OK hand them back.
class IOrderInfoDialog
{
public:
    virtual ~IOrderInfoDialog() = default;

    // True on OK, with `order` holding the entered dealer, order and project values;
    // false on Cancel, with `order` as it was.
    virtual bool exec(SOrderInfo &order, const QString &modelId) = 0;
};
