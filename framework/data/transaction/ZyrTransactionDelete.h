#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <memory>

class CZyrRecordset;
class CZyrRecordsetClass;

// Deletes one row of any recordset class, optionally with its dependants, through the
// recordset's plain delete (its delete rules and the deletion log), after the user's right and,
// for a row of another node, refusing it unless allowed. The command is quiet: the caller composes its message
// from GetErrorText.
class CZyrTransactionDelete : public CZyrTransaction
{
public:
    CZyrTransactionDelete(const CZyrRecordsetClass* recordsetClass, long key);
    CZyrTransactionDelete(const CZyrRecordsetClass* recordsetClass, long key, CZyrTransaction* parent);
    ~CZyrTransactionDelete() override;

    void CloseRecordsets() override;
    bool OpenRecordsets(CZyrDatabase* database) override;
    bool Exec() override;
    virtual void CreateRecordset(CZyrDatabase* database);
    virtual void DeleteRow();

    // Set by the recordset layer before Execute.
    void SetDeleteDependants(bool flag) { m_bDeleteDependants = flag; }
    // The master recordset that the row's recordset belonged to.
    void SetMaster(CZyrRecordset* master) { m_pMaster = master; }
    // The last run refused the row because it belongs to another node.
    bool IsForeignRow() const { return m_bForeignRow; }
    // An import applies the deletions that another node made of its own rows.
    void SetForeignRowAllowed() { m_bForeignRowAllowed = true; }

protected:
    CZyrRecordset* GetRecordset() const { return m_pRecordset.get(); }

private:
    long m_nKey;
    std::unique_ptr<CZyrRecordset> m_pRecordset;
    const CZyrRecordsetClass* m_pRecordsetClass;
    bool m_bDeleteDependants = false;
    CZyrRecordset* m_pMaster = nullptr;
    bool m_bForeignRow = false;
    bool m_bForeignRowAllowed = false;
};
