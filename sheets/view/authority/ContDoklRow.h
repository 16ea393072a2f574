#pragma once

#include <QString>

// One item row of a storage firm's printed receipt or issue form, as the sheet read it: the
// numbers already as plain decimal text, the units in lower case.
struct CContDoklRow
{
    // The sheet's row, which a refusal of the item names.
    int sheetRow = 0;
    QString orgName;
    QString subItem;
    QString batch;
    QString name;
    QString unit;
    QString handlingUnit;
    QString quantity;
    QString handlingQuantity;
    QString unitPrice;
    QString totalPrice;
    QString computedUnitPrice;
    QString itemPrice;
    QString jkpov;
};
