#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <functional>
#include <memory>
#include <vector>

class CZyrRecordset;
class CZyrRecordsetClass;

// Deletes a tree row with its whole subtree and closes the gap it leaves among its siblings. A
// row that cannot be deleted (a dependent table refers to it) is, after the user agrees, deleted
// with its dependants, and so is every row after it; a nested command does not ask.
class CZyrTransactionDelTree : public CZyrTransaction
{
public:
    // closeFormsOfNode: the tree view's closing of the forms that show a deleted row (may be empty).
    CZyrTransactionDelTree(const CZyrRecordsetClass* recordsetClass, long rootKey,
                           std::function<void(long)> closeFormsOfNode);
    CZyrTransactionDelTree(const CZyrRecordsetClass* recordsetClass, long rootKey, CZyrTransaction* parent);
    ~CZyrTransactionDelTree() override;

    void CloseRecordsets() override;
    bool OpenRecordsets(CZyrDatabase* database) override;
    bool Exec() override;

private:
    void DeleteKey(long key);
    void DeleteWith(CZyrRecordset& recordset, long key);
    // Closes the gap in the order of the siblings after the deleted root.
    void DeletePlace(long parentKey, long order);

    std::vector<long> m_keys;
    std::unique_ptr<CZyrRecordset> m_pDeleter;
    std::unique_ptr<CZyrRecordset> m_pCascadeDeleter;
    std::unique_ptr<CZyrRecordset> m_pChildReader;
    const CZyrRecordsetClass* m_pRecordsetClass;
    long m_nRootKey;
    std::function<void(long)> m_closeFormsOfNode;
    bool m_bCascade = false;
    bool m_bNested = false;
};
