/*
 * Maps the stored texts of EvidDoc and copies a text from one row to another. DuplicateRow gives
 * the copy helper two callbacks: CopyLongBinaryData fills the buffer from the row, and
 * RestoreDataCopy moves the buffer back into it and frees it.
 */
#include "stock/operations/RsEvidDoc.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrCopyReferencedRow.h"

#include <new>

CRsEvidDoc::CRsEvidDoc(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidDoc"));
    AddKeyColumn(QStringLiteral("nEvidDoc"), &m_nEvidDoc);
    AddGuidColumn(QStringLiteral("gEvidDoc"), &m_gEvidDoc);
    AddColumn(QStringLiteral("DataDoc"), &m_DataDoc);
    SetLookupPolicy(EZyrLookupPolicy::OwnedInsertOrUpdate);
}

bool CRsEvidDoc::CanUpdate()
{
    // Only a text in use under a master is unlinked when empty; a row saved on its own passes.
    if (GetMaster() && IsUsed() && m_DataDoc.GetLength() == 0) {
        UnlinkLookup(false);
        return false;
    }
    return true;
}

void CRsEvidDoc::CopyLongBinaryData()
{
    FreeDataCopy();
    if (m_DataDoc.GetLength() == 0)
        return;
    try {
        // A detached copy, so that the row and the buffer never share a block.
        m_dataCopy.SetData(QByteArray(m_DataDoc.GetData().constData(), m_DataDoc.GetLength()));
    } catch (const std::bad_alloc&) {
        FreeDataCopy();
        throw;
    }
}

void CRsEvidDoc::RestoreDataCopy()
{
    m_DataDoc.SetData(m_dataCopy.GetData());
    // An empty text becomes NULL, and a filled one is marked dirty so that it counts as changed.
    SetFieldNull(&m_DataDoc, m_DataDoc.GetLength() == 0);
    if (m_DataDoc.GetLength() > 0)
        SetFieldDirty(&m_DataDoc);
    FreeDataCopy();
}

long CRsEvidDoc::DuplicateRow(long key)
{
    long copied = key;
    if (!ZyrCopyReferencedRow(
            *this, copied, [this] { CopyLongBinaryData(); }, [this] { RestoreDataCopy(); }))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se zkopírovat text dokladu !"));
    return copied;
}
