#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>

// Sums the accounting quantity and price of the accounting items of an inventory, or of an
// inventory group in a record store. An inventory of a logistics node sums its warehouse, any
// other its group and store.
class CTrEvidInventSum : public CZyrTransaction
{
public:
    CTrEvidInventSum(long inventoryKey, QObject* callingWindow);
    // Either key 0: the other alone; both 0: every accounting item.
    CTrEvidInventSum(long groupKey, long storeKey, QObject* callingWindow);

    // The inventory's scope read from it.
    bool DoPrepare() override;
    bool Exec() override;

    // After a successful run: the quantity as the user reads it, the price as plain text.
    const QString& GetMnoUct() const { return m_strMnoUct; }
    const QString& GetCenUct() const { return m_strCenUct; }

private:
    QString m_strMnoUct = QStringLiteral("0");
    QString m_strCenUct = QStringLiteral("0.00");
    long m_nEvidInvent = 0;
    long m_nEvidInventSkup = 0;
    long m_nEvidSkladu = 0;
    long m_nSkladu = 0;
    long m_nUzlu = 0;
};
