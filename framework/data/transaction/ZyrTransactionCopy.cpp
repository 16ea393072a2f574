/*
 * Copies one row by opening a recordset filtered on the source key, starting a new row on it and
 * filling that row from the copied values. The same recordset reads the source and writes the
 * copy, and a repeated run reuses it.
 */
#include "framework/data/transaction/ZyrTransactionCopy.h"

#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrRecordset.h"

CZyrTransactionCopy::CZyrTransactionCopy(QObject* callingWindow, const CZyrRecordsetClass* recordsetClass, long key)
    : CZyrTransaction(callingWindow), m_pRecordsetClass(recordsetClass), m_nKey(key)
{
    SetMessages(kStrRecordCopied, kStrRecordNotCopied);
}

CZyrTransactionCopy::CZyrTransactionCopy(CZyrTransaction* parent, const CZyrRecordsetClass* recordsetClass, long key)
    : CZyrTransaction(parent), m_pRecordsetClass(recordsetClass), m_nKey(key)
{
}

CZyrTransactionCopy::~CZyrTransactionCopy() = default;

void CZyrTransactionCopy::CloseRecordsets()
{
    if (m_pRecordset && m_pRecordset->IsOpen())
        m_pRecordset->Close();
}

bool CZyrTransactionCopy::OpenRecordsets(CZyrDatabase* database)
{
    if (m_pRecordset)
        CloseRecordsets();
    else if (m_pRecordsetClass)
        m_pRecordset = m_pRecordsetClass->CreateObject(database);
    if (!m_pRecordset)
        return false;
    m_pRecordset->SetCopyMode(false);
    m_pRecordset->SetKeyFilter(m_nKey);
    m_pRecordset->InitializeWithoutLookups();
    return m_pRecordset->Open();
}

bool CZyrTransactionCopy::Exec()
{
    // Without a source row there is nothing to copy, and the run fails before AddNew.
    if (m_pRecordset->IsEOF() || m_pRecordset->IsBOF())
        return false;
    m_pRecordset->AddNew();
    m_pRecordset->LoadCopiedValues(false);
    // Update succeeding is not enough: the recordset must also say that the row was written.
    m_bCopied = m_pRecordset->Update() && m_pRecordset->IsRowWritten();
    // From here on m_nKey holds the copy's key in place of the source's, which is what GetNewKey
    // returns.
    m_nKey = m_pRecordset->GetKey();
    // A copy that was not written is a failure, so that nothing reports a row that is not there.
    return m_bCopied;
}
