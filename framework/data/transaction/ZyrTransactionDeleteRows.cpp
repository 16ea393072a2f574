/*
 * Runs a nested delete command for each key and records its result, so that the rows share one
 * outer transaction while each can fail alone.
 */
#include "framework/data/transaction/ZyrTransactionDeleteRows.h"

#include "framework/data/transaction/ZyrTransactionDelete.h"

#include <utility>

CZyrTransactionDeleteRows::CZyrTransactionDeleteRows(CZyrDatabase* database, const CZyrRecordsetClass* recordsetClass,
                                                     std::vector<long> keys)
    : CZyrTransaction(database, true), m_pRecordsetClass(recordsetClass), m_keys(std::move(keys))
{
}

bool CZyrTransactionDeleteRows::Exec()
{
    m_deleted.clear();
    for (size_t row = 0; row < m_keys.size(); ++row) {
        CZyrTransactionDelete command(m_pRecordsetClass, m_keys[row], this);
        // The nested command starts with no right of its own, so it is given this command's.
        command.SetRight(GetRightCode(), GetRightRecord());
        command.SetMaster(m_pMaster);
        const bool deleted = command.Execute();
        m_deleted.push_back(deleted);
        // A row that is no longer there is passed over without a word.
        const bool refused = !deleted && (command.IsForeignRow() || !command.GetErrorText().isEmpty());
        if (refused && m_onRefused && !m_onRefused(row, command.IsForeignRow(), command.GetErrorText()))
            break;
    }
    // Refused rows do not fail the run, since that would undo the others. With keys 7, 8 and 9,
    // where 8 is refused and the handler returns false, 7 stays deleted, 9 is not tried and
    // GetDeleted holds two entries.
    return true;
}
