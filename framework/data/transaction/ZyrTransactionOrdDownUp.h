#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <memory>

class CZyrRecordset;
class CZyrRecordsetClass;

// Swaps the places of two neighbouring siblings of a tree. Derived commands of project networks
// remove links that the move would make cyclic (RemoveLinks) and may group siblings by another
// column than the parent.
class CZyrTransactionOrdDownUp : public CZyrTransaction
{
public:
    // Each key with its 1-based position among the siblings.
    CZyrTransactionOrdDownUp(const CZyrRecordsetClass* recordsetClass, long keyA, long orderA, long keyB, long orderB);
    ~CZyrTransactionOrdDownUp() override;

    void CloseRecordsets() override;
    bool OpenRecordsets(CZyrDatabase* database) override;
    bool Exec() override;

    // false refuses the move; a derived command calls SetLinksRemoved when it removed any.
    virtual bool RemoveLinks(long parentKey);
    // The member and column that group the siblings: the parent's by default.
    virtual long* GetParentMember();
    virtual QString GetParentColumn();

    void SetLinksRemoved() { m_bLinksRemoved = true; }
    bool AreLinksRemoved() const { return m_bLinksRemoved; }

protected:
    CZyrRecordset* GetRecordset() const { return m_pRecordset.get(); }

private:
    bool SetOrder(long key, long order);

    std::unique_ptr<CZyrRecordset> m_pRecordset;
    const CZyrRecordsetClass* m_pRecordsetClass;
    long m_nKeyA;
    long m_nKeyB;
    long m_nOrderA;
    long m_nOrderB;
    bool m_bLinksRemoved = false;
};
