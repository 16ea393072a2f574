/*
 * Tells the requirement recordset which edge the copy belongs to, then lets the base class copy
 * the row.
 */
#include "measures/structure/TrCopyHranyPozOne.h"

#include "registers/resources/RsAnHranyPoz.h"

CTrCopyHranyPozOne::CTrCopyHranyPozOne(CZyrTransaction* parent, const CZyrRecordsetClass* recordsetClass, long key,
                                       long newEdge)
    : CZyrTransactionCopy(parent, recordsetClass, key), m_nNewEdge(newEdge)
{
}

bool CTrCopyHranyPozOne::Exec()
{
    // Must precede the base Exec, or the copy would run without its new edge.
    if (auto* requirement = dynamic_cast<CRsAnHranyPoz*>(GetRecordset()))
        requirement->SetCopyTargetTask(m_nNewEdge);
    CZyrTransactionCopy::Exec();
    return true;
}
