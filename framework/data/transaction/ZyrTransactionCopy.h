#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <memory>

class CZyrRecordset;
class CZyrRecordsetClass;

// Copies one row of any recordset class into a new row of the same table (its lookups are
// referenced, not copied). The command succeeds only when the copy was written; GetNewKey then
// gives the new row's key.
class CZyrTransactionCopy : public CZyrTransaction
{
public:
    // Shows "Záznam byl zkopírován !" or "Záznam nebyl zkopírován !" afterwards.
    CZyrTransactionCopy(QObject* callingWindow, const CZyrRecordsetClass* recordsetClass, long key);
    // A step of the parent command, without messages.
    CZyrTransactionCopy(CZyrTransaction* parent, const CZyrRecordsetClass* recordsetClass, long key);
    ~CZyrTransactionCopy() override;

    void CloseRecordsets() override;
    bool OpenRecordsets(CZyrDatabase* database) override;
    bool Exec() override;

    long GetNewKey() const { return m_nKey; }
    bool IsCopied() const { return m_bCopied; }

protected:
    // The recordset on the source row, for a subclass to hand it what its copy needs.
    CZyrRecordset* GetRecordset() const { return m_pRecordset.get(); }

private:
    std::unique_ptr<CZyrRecordset> m_pRecordset;
    const CZyrRecordsetClass* m_pRecordsetClass;
    long m_nKey;
    bool m_bCopied = false;
};
