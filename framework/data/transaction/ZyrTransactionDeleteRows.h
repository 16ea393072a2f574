#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <functional>
#include <utility>
#include <vector>

class CZyrRecordset;
class CZyrRecordsetClass;

// Deletes several rows of one recordset class in one transaction, each through the delete command
// under a savepoint of its own: a row that is refused (another node's, or a database error) keeps
// its own work undone and the other rows deleted.
class CZyrTransactionDeleteRows : public CZyrTransaction
{
public:
    // Told each refused row (its index in the keys), whether it is another node's and why; false
    // stops before the next row.
    using RefusedHandler = std::function<bool(size_t row, bool foreign, const QString& reason)>;

    // On the database of the recordset that shows the rows.
    CZyrTransactionDeleteRows(CZyrDatabase* database, const CZyrRecordsetClass* recordsetClass, std::vector<long> keys);

    void SetMaster(CZyrRecordset* master) { m_pMaster = master; }
    void SetRefusedHandler(RefusedHandler handler) { m_onRefused = std::move(handler); }
    // One entry per row handled, in the order of the keys: whether it was deleted.
    const std::vector<bool>& GetDeleted() const { return m_deleted; }

    bool Exec() override;

private:
    const CZyrRecordsetClass* m_pRecordsetClass;
    std::vector<long> m_keys;
    CZyrRecordset* m_pMaster = nullptr;
    RefusedHandler m_onRefused;
    std::vector<bool> m_deleted;
};
