#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <functional>
#include <memory>

class CZyrDatabase;
class CZyrRecordset;

// Rebuilds the own node's car series, car types and their holders and owners with the car counts
// from the rail-vehicle register of the outside data source "DrazniUrad", in one transaction.
class CTrImportDrazniUrad : public CZyrTransaction
{
public:
    static inline const QString kDataSource = QStringLiteral("DrazniUrad");

    CTrImportDrazniUrad();
    ~CTrImportDrazniUrad() override;

    bool Exec() override;

private:
    void EmptyOwnRows();
    void TakeSeries();
    void TakeTypes();
    void CountVehicles();
    // Opens the own node's rows of the condition; when there is none, adds one filled by fill and
    // opens it again. The failure text when it cannot be saved or found again.
    template <class T>
    void FindOrAdd(T& rows, const QString& condition, const std::function<void(T&)>& fill, const QString& failure);
    static void Save(CZyrRecordset& rows, const QString& failure);

    std::unique_ptr<CZyrDatabase> m_pOutside;
    long m_nOwnNode = 0;
};
