#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <memory>

class CZyrRecordset;
class CZyrRecordsetClass;

// Moves a tree row one level deeper or one level up, under another parent, after a given sibling
// there, and renumbers both sibling lists. A parent key of 0 or less stands for the top level,
// whose rows have no parent.
class CZyrTransactionOrdLeftRight : public CZyrTransaction
{
public:
    // afterKey: the sibling under the new parent after which the row is placed (0: none, the row
    // comes first); afterOrder: that sibling's position.
    CZyrTransactionOrdLeftRight(const CZyrRecordsetClass* recordsetClass, long oldParent, long rowKey, long oldOrder,
                                long newParent, long afterKey, long afterOrder, bool deeper);
    ~CZyrTransactionOrdLeftRight() override;

    void CloseRecordsets() override;
    bool OpenRecordsets(CZyrDatabase* database) override;
    bool Exec() override;

    // false refuses the move; a derived command calls SetLinksRemoved when it removed any.
    virtual bool RemoveLinks(long oldParentKey, long newParentKey);
    virtual long* GetParentMember();
    virtual QString GetParentColumn();
    virtual bool MoveRow();

    void SetLinksRemoved() { m_bLinksRemoved = true; }
    bool AreLinksRemoved() const { return m_bLinksRemoved; }
    bool IsDeeper() const { return m_bDeeper; }

protected:
    CZyrRecordset* GetRecordset() const { return m_pRecordset.get(); }

private:
    // Adds the step to the order of the siblings under the parent after the position, processed
    // from the far end so that no two rows share a place on the way.
    bool Renumber(long parentKey, long afterOrder, long step);

    bool m_bLinksRemoved = false;
    bool m_bDeeper;
    std::unique_ptr<CZyrRecordset> m_pRecordset;
    const CZyrRecordsetClass* m_pRecordsetClass;
    long m_nRowKey;
    long m_nAfterKey;
    long m_nOldOrder;
    long m_nAfterOrder;
    long m_nOldParent;
    long m_nNewParent;
};
