#pragma once

#include "virevevo/records/PanelInfo.h"

// The order of a dealer who filled in every entry the order dialog insists on (dealer,
// first address line, the dealer's order number, a quantity) and nothing more: a save
// with it asks for nothing. A test that needs more of an order sets it on the copy.
inline SOrderInfo completeOrder()
{
    SOrderInfo order;
    order.DealerName = QStringLiteral("Northwind Controls");
    order.DealerAddressLine1 = QStringLiteral("12 Harbour Road");
    order.DealerOrderNumber = QStringLiteral("NW-7");
    order.Quantity = 2;
    return order;
}
