/*
 * Moves a row to another parent in three steps: make room in the new sibling list, rewrite the
 * row's parent and order, then close the gap in the old list. The steps share one recordset, which
 * each of them closes and reopens with its own filter. Derived commands hook in through
 * RemoveLinks, the parent accessors and MoveRow.
 */
#include "framework/data/transaction/ZyrTransactionOrdLeftRight.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/transaction/ZyrTreeRow.h"

CZyrTransactionOrdLeftRight::CZyrTransactionOrdLeftRight(const CZyrRecordsetClass* recordsetClass, long oldParent,
                                                         long rowKey, long oldOrder, long newParent, long afterKey,
                                                         long afterOrder, bool deeper)
    : m_bDeeper(deeper), m_pRecordsetClass(recordsetClass), m_nRowKey(rowKey), m_nAfterKey(afterKey),
      m_nOldOrder(oldOrder), m_nAfterOrder(afterOrder), m_nOldParent(oldParent), m_nNewParent(newParent)
{
}

CZyrTransactionOrdLeftRight::~CZyrTransactionOrdLeftRight() = default;

void CZyrTransactionOrdLeftRight::CloseRecordsets()
{
    CloseTreeRecordset(m_pRecordset.get());
}

bool CZyrTransactionOrdLeftRight::OpenRecordsets(CZyrDatabase* database)
{
    m_pRecordset = CreateTreeRecordset(m_pRecordsetClass, database);
    return m_pRecordset != nullptr;
}

bool CZyrTransactionOrdLeftRight::RemoveLinks(long, long)
{
    return true;
}

long* CZyrTransactionOrdLeftRight::GetParentMember()
{
    return m_pRecordset->GetParentMember();
}

QString CZyrTransactionOrdLeftRight::GetParentColumn()
{
    return m_pRecordset->GetParentColumn();
}

// The direction of the walk follows the sign of the step. For +1 it runs from the highest order,
// so 5 becomes 6 before 4 becomes 5; for -1 it runs from the lowest, so 3 becomes 2 before 4
// becomes 3.
bool CZyrTransactionOrdLeftRight::Renumber(long parentKey, long afterOrder, long step)
{
    CZyrRecordset& siblings = *m_pRecordset;
    if (siblings.IsOpen())
        siblings.Close();
    const QString order = siblings.GetOrderColumn();
    siblings.SetFilter(TreeSiblingsCondition(GetParentColumn(), parentKey) + QStringLiteral(" AND ") + order +
                       QStringLiteral(" > ") + QString::number(afterOrder));
    siblings.SetOrderBy(step > 0 ? order + QStringLiteral(" DESC") : order);
    if (!siblings.Open())
        return false;
    for (; !siblings.IsEOF(); siblings.MoveNextRow()) {
        siblings.Edit();
        *siblings.GetOrderMember() += step;
        siblings.Update();
    }
    siblings.Close();
    return true;
}

bool CZyrTransactionOrdLeftRight::Exec()
{
    // Example: a row at place 2 under parent 10 moves up to follow 10, which is at place 3 of its
    // own list. Places 4 and up there shift by one, the row takes 4, and then the old siblings
    // from 3 on move down. The room must be made before the row arrives, and the old gap closed
    // only after the row has left it.
    if (m_nAfterKey != 0 && !Renumber(m_nNewParent, m_nAfterOrder, 1))
        return false;
    if (!MoveRow())
        return false;
    if (!Renumber(m_nOldParent, m_nOldOrder, -1))
        return false;
    // Asked last, when the links removed by MoveRow are known; answering No fails the run and so
    // undoes the renumbering and the move as well.
    if (m_bLinksRemoved &&
        !AskYesNo(QStringLiteral("Při změně úrovně budou odstraněny některé vazby z důvodu ochrany proti cykličnosti."
                                 " Vazby na změněných úrovních bude možná potřeba znovu nastavit.\n\n"
                                 "Přejete si přesto změnit úroveň?")))
        return false;
    return true;
}

bool CZyrTransactionOrdLeftRight::MoveRow()
{
    if (!ReopenTreeRow(*m_pRecordset, m_nRowKey))
        return false;
    // RemoveLinks is given the parent stored in the row now, not the one passed to the
    // constructor, which serves only to renumber the old list.
    const long current = *GetParentMember();
    m_pRecordset->Close();
    if (!RemoveLinks(current, m_nNewParent) || !ReopenTreeRow(*m_pRecordset, m_nRowKey))
        return false;
    m_pRecordset->Edit();
    // The top level has no parent row to refer to.
    *GetParentMember() = m_nNewParent > 0 ? m_nNewParent : kPseudoNullLong;
    *m_pRecordset->GetOrderMember() = m_nAfterOrder + 1;
    return SaveTreeRow(*this, *m_pRecordset,
                       QStringLiteral("Nepodařilo se změnit úroveň. Zkuste odstranit vazby ve měněných částech nebo "
                                      "v nadřízeném postupu."));
}
