/*
 * Collects the keys of a subtree through one recordset and then deletes the rows from the leaves
 * up through another. When a plain delete throws, a second deleter that also removes dependants
 * takes over, for that row and the rest of the run. Deleting the root last also triggers the
 * renumbering of the siblings that followed it. The recordsets are only prepared by
 * OpenRecordsets; Exec and its helpers open and close them for each key.
 */
#include "framework/data/transaction/ZyrTransactionDelTree.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/transaction/ZyrTreeRow.h"

namespace {

constexpr long kChildRowset = 100;

} // namespace

CZyrTransactionDelTree::CZyrTransactionDelTree(const CZyrRecordsetClass* recordsetClass, long rootKey,
                                               std::function<void(long)> closeFormsOfNode)
    : m_pRecordsetClass(recordsetClass), m_nRootKey(rootKey), m_closeFormsOfNode(std::move(closeFormsOfNode))
{
}

// m_bNested skips the question in DeleteKey, so a row that cannot be deleted plainly goes straight
// to the cascade. No form callback is taken here.
CZyrTransactionDelTree::CZyrTransactionDelTree(const CZyrRecordsetClass* recordsetClass, long rootKey,
                                               CZyrTransaction* parent)
    : CZyrTransaction(parent), m_pRecordsetClass(recordsetClass), m_nRootKey(rootKey), m_bNested(true)
{
}

CZyrTransactionDelTree::~CZyrTransactionDelTree() = default;

void CZyrTransactionDelTree::CloseRecordsets()
{
    for (CZyrRecordset* recordset : {m_pDeleter.get(), m_pCascadeDeleter.get(), m_pChildReader.get()})
        CloseTreeRecordset(recordset);
}

bool CZyrTransactionDelTree::OpenRecordsets(CZyrDatabase* database)
{
    if (!m_pRecordsetClass)
        return false;
    m_pDeleter = m_pRecordsetClass->CreateObject(database);
    m_pCascadeDeleter = m_pRecordsetClass->CreateObject(database);
    m_pChildReader = m_pRecordsetClass->CreateObject(database);
    if (!m_pDeleter || !m_pCascadeDeleter || !m_pChildReader)
        return false;
    // The two deleters differ only in SetDeleteDependants: this one leaves dependants alone, so a
    // row still referred to fails and DeleteKey can ask first.
    m_pDeleter->SetMayOfferDependants(true);
    m_pDeleter->SetDeleteDependants(false);
    m_pDeleter->InitForDelete();
    m_pDeleter->RemoveUnusedLookups();
    m_pCascadeDeleter->SetMayOfferDependants(true);
    m_pCascadeDeleter->SetDeleteDependants(true);
    m_pCascadeDeleter->InitForDelete();
    m_pCascadeDeleter->RemoveUnusedLookups();
    // Only the key column is named for the fetch, and Exec reads field 0 as the child's key.
    m_pChildReader->SetMultiFetch(kChildRowset, m_pChildReader->GetKeyColumn());
    m_pChildReader->InitializeWithoutLookups();
    return true;
}

bool CZyrTransactionDelTree::Exec()
{
    // The subtree breadth first, each row listed before its children.
    m_keys = {m_nRootKey};
    // The list grows while it is walked, so the loop goes by index; push_back may invalidate
    // iterators. With root 1, its children 2 and 3, and 4 under 2, the list becomes 1, 2, 3, 4 and
    // the deletion below runs 4, 3, 2, 1.
    for (size_t i = 0; i < m_keys.size(); ++i) {
        m_pChildReader->SetFilter(m_pChildReader->GetParentColumn() + QStringLiteral(" = ") +
                                  QString::number(m_keys[i]));
        if (m_pChildReader->IsOpen())
            m_pChildReader->Close();
        if (!m_pChildReader->Open())
            continue;
        for (; !m_pChildReader->IsEOF(); m_pChildReader->MoveNextRow())
            m_keys.push_back(CZyrRecordset::TextToLong(m_pChildReader->GetFieldText(0, true, true)));
        m_pChildReader->Close();
    }
    // The deepest rows first: a parent goes only when nothing refers to it any more.
    for (auto key = m_keys.rbegin(); key != m_keys.rend(); ++key) {
        DeleteKey(*key);
        if (m_closeFormsOfNode)
            m_closeFormsOfNode(*key);
    }
    return true;
}

void CZyrTransactionDelTree::DeleteKey(long key)
{
    // Once the cascade has been agreed to, the plain delete is not tried again and no further
    // question is asked.
    if (m_bCascade) {
        DeleteWith(*m_pCascadeDeleter, key);
        return;
    }
    try {
        DeleteWith(*m_pDeleter, key);
        return;
    } catch (const CDBException& e) {
        // The failed delete leaves the recordset on the row, so it is closed before the question
        // and before DeletePlace may use it again.
        m_pDeleter->Close();
        if (!m_bNested && !AskYesNo(m_pDeleter->GetDeleteErrorText() +
                                    ZyrAppendText(e.m_strError, QLatin1Char('\n') + m_pDeleter->GetDeleteQuestion())))
            ZyrThrowShownError();
    }
    m_bCascade = true;
    DeleteWith(*m_pCascadeDeleter, key);
}

void CZyrTransactionDelTree::DeleteWith(CZyrRecordset& recordset, long key)
{
    if (recordset.IsOpen())
        recordset.Close();
    recordset.SetKeyFilter(key);
    // A row that is no longer found, for instance because an earlier cascade took it, counts as
    // done.
    if (!recordset.Open() || recordset.IsEOF())
        return;
    // The parent and order are read before the delete, as the closed recordset no longer stands on
    // the row. A class without both members has no places to renumber.
    const bool placed = recordset.GetParentMember() && recordset.GetOrderMember();
    const long parent = placed ? recordset.GetParentKey() : 0;
    const long order = placed ? recordset.GetOrderValue() : 0;
    recordset.Delete();
    recordset.Close();
    // A top-level root (no parent) leaves its siblings' order as it is.
    if (placed && key == m_nRootKey && parent > 0 && parent != kPseudoNullLong)
        DeletePlace(parent, order);
}

// Moves each later sibling one place down: with the root deleted from place 3 of 5, row 4 becomes
// 3 and then 5 becomes 4. Ascending order matters, since each row then steps into a place that has
// just been freed. It borrows m_pDeleter and replaces its filter, which is possible because the
// root is the last key deleted.
void CZyrTransactionDelTree::DeletePlace(long parentKey, long order)
{
    CZyrRecordset& siblings = *m_pDeleter;
    if (siblings.IsOpen())
        siblings.Close();
    siblings.SetFilter(TreeSiblingsCondition(siblings.GetParentColumn(), parentKey) + QStringLiteral(" AND ") +
                       siblings.GetOrderColumn() + QStringLiteral(" > ") + QString::number(order));
    siblings.SetOrderBy(siblings.GetOrderColumn());
    siblings.OpenOrThrow();
    for (; !siblings.IsEOF(); siblings.MoveNextRow()) {
        siblings.Edit();
        *siblings.GetOrderMember() -= 1;
        siblings.Update();
    }
    siblings.Close();
}
