#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/platform/db/LongBinary.h"

// A stored text of a stock document (table EvidDoc), which the document's nEvidDocText and
// nEvidDocPozn name. As a lookup the text is its document's own: saved, inserted and deleted with
// it, and an empty one is unlinked instead of saved. A copy buffer beside the text carries it into
// a copied row.
class CRsEvidDoc : public CZyrDynCreate<CRsEvidDoc, CRsBase>
{
public:
    explicit CRsEvidDoc(CZyrDatabase* pDatabase = nullptr);

    bool CanUpdate() override;
    // The copy buffer takes a copy of the row's text, and stays empty for an empty one; without the
    // memory for it the out-of-memory error is raised and the buffer stays empty.
    void CopyLongBinaryData();
    // The text becomes the copy buffer's (NULL when it is empty), and the buffer is freed.
    void RestoreDataCopy();
    void FreeDataCopy() { m_dataCopy.Free(); }
    const CLongBinary& GetDataCopy() const { return m_dataCopy; }
    // A new row with the text of the row of the key; its key, the pseudo-null when no row has the key.
    long DuplicateRow(long key);

    long m_nEvidDoc = 0;
    QString m_gEvidDoc;
    CLongBinary m_DataDoc;

private:
    CLongBinary m_dataCopy;
};
