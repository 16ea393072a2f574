/*
 * Finds one row by its key, checks that it may be deleted here and deletes it through its
 * recordset. OpenRecordsets positions the recordset and Exec relies on that position. Subclasses
 * can replace how the recordset is made and how the row is deleted.
 */
#include "framework/data/transaction/ZyrTransactionDelete.h"

#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrRecordset.h"

CZyrTransactionDelete::CZyrTransactionDelete(const CZyrRecordsetClass* recordsetClass, long key)
    : m_nKey(key), m_pRecordsetClass(recordsetClass)
{
    SetQuiet();
}

CZyrTransactionDelete::CZyrTransactionDelete(const CZyrRecordsetClass* recordsetClass, long key,
                                             CZyrTransaction* parent)
    : CZyrTransaction(parent), m_nKey(key), m_pRecordsetClass(recordsetClass)
{
    SetQuiet();
}

CZyrTransactionDelete::~CZyrTransactionDelete() = default;

void CZyrTransactionDelete::CreateRecordset(CZyrDatabase* database)
{
    if (m_pRecordsetClass)
        m_pRecordset = m_pRecordsetClass->CreateObject(database);
}

void CZyrTransactionDelete::CloseRecordsets()
{
    if (m_pRecordset && m_pRecordset->IsOpen())
        m_pRecordset->Close();
}

bool CZyrTransactionDelete::OpenRecordsets(CZyrDatabase* database)
{
    m_bForeignRow = false;
    // The dependants flag and the master are handed over only when the recordset is created, so
    // changing them after the first run has no effect on it.
    if (!m_pRecordset) {
        CreateRecordset(database);
        if (!m_pRecordset)
            return false;
        m_pRecordset->SetDeleteDependants(m_bDeleteDependants);
        m_pRecordset->SetParentSet(m_pMaster);
        m_pRecordset->InitForDelete();
        m_pRecordset->RemoveUnusedLookups();
    }
    m_pRecordset->SetKeyFilter(m_nKey);
    const bool opened = m_pRecordset->IsOpen() ? m_pRecordset->Requery() : m_pRecordset->Open();
    // A missing row fails the run without an error text being set here, unlike a refused one.
    return opened && !m_pRecordset->IsEOF();
}

bool CZyrTransactionDelete::Exec()
{
    SetQuiet();
    if (m_pRecordset->IsEOF())
        return false;
    if (!m_bForeignRowAllowed && !m_pRecordset->IsOwnRow()) {
        m_bForeignRow = true;
        // The command is quiet, so this only keeps the text for the caller, who tells this refusal
        // apart by IsForeignRow.
        ReportError(ZyrLoadString(kStrForeignNodeRow));
        return false;
    }
    DeleteRow();
    return true;
}

void CZyrTransactionDelete::DeleteRow()
{
    m_pRecordset->Delete();
}
