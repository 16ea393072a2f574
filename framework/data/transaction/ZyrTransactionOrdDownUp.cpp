/*
 * Swaps two siblings by writing each one's position to the other, one row at a time through a
 * single recordset. Before each write the derived command gets the chance to remove links or
 * refuse. Any failure or a declined question makes Exec return false, so the run's work is undone.
 */
#include "framework/data/transaction/ZyrTransactionOrdDownUp.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/transaction/ZyrTreeRow.h"

CZyrTransactionOrdDownUp::CZyrTransactionOrdDownUp(const CZyrRecordsetClass* recordsetClass, long keyA, long orderA,
                                                   long keyB, long orderB)
    : m_pRecordsetClass(recordsetClass), m_nKeyA(keyA), m_nKeyB(keyB), m_nOrderA(orderA), m_nOrderB(orderB)
{
}

CZyrTransactionOrdDownUp::~CZyrTransactionOrdDownUp() = default;

void CZyrTransactionOrdDownUp::CloseRecordsets()
{
    CloseTreeRecordset(m_pRecordset.get());
}

bool CZyrTransactionOrdDownUp::OpenRecordsets(CZyrDatabase* database)
{
    m_pRecordset = CreateTreeRecordset(m_pRecordsetClass, database);
    if (!m_pRecordset)
        return false;
    // The two rows share a place for a moment.
    m_pRecordset->SetCheckUnique(false);
    return true;
}

bool CZyrTransactionOrdDownUp::RemoveLinks(long)
{
    return true;
}

long* CZyrTransactionOrdDownUp::GetParentMember()
{
    return m_pRecordset->GetParentMember();
}

QString CZyrTransactionOrdDownUp::GetParentColumn()
{
    return m_pRecordset->GetParentColumn();
}

bool CZyrTransactionOrdDownUp::Exec()
{
    // With A at 2 and B at 3, A is first written as 3, which B still holds, and then B as 2. This
    // passing duplicate is why OpenRecordsets turns the unique check off.
    if (!SetOrder(m_nKeyA, m_nOrderB) || !SetOrder(m_nKeyB, m_nOrderA))
        return false;
    // The question comes after the moves because only then is it known whether RemoveLinks removed
    // anything. A refusal undoes the removed links together with the new order.
    if (m_bLinksRemoved &&
        !AskYesNo(QStringLiteral("Při změně pořadí budou odstraněny některé vazby z důvodu ochrany proti cykličnosti."
                                 " Vazby na změněném pořadí bude možná potřeba znovu nastavit.\n\n"
                                 "Přejete si přesto změnit pořadí?")))
        return false;
    return true;
}

bool CZyrTransactionOrdDownUp::SetOrder(long key, long order)
{
    if (!ReopenTreeRow(*m_pRecordset, key))
        return false;
    // Read through the virtual accessor, so a derived command that groups by another column gets
    // that column's value. The value is copied before the recordset is closed.
    const long parent = *GetParentMember();
    m_pRecordset->Close();
    // The row is opened afresh after RemoveLinks, so that the edit starts from its state after the
    // links were changed.
    if (!RemoveLinks(parent) || !ReopenTreeRow(*m_pRecordset, key))
        return false;
    m_pRecordset->Edit();
    *m_pRecordset->GetOrderMember() = order;
    return SaveTreeRow(*this, *m_pRecordset,
                       QStringLiteral("Nepodařilo se změnit pořadí. Zkuste odstranit vazby ve měněných částech nebo "
                                      "v nadřízeném postupu."));
}
