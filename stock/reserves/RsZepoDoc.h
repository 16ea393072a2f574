#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/platform/db/LongBinary.h"

// The PDF of a document prepared for the register (table ZepoDoc), named by the document's
// nZepoDocPdf. As a lookup it is its document's own: written back, inserted and deleted with it,
// and an empty one is unlinked instead of written.
class CRsZepoDoc : public CZyrDynCreate<CRsZepoDoc, CRsBase>
{
public:
    explicit CRsZepoDoc(CZyrDatabase* pDatabase = nullptr);

    bool CanUpdate() override;

    long m_nZepoDoc = 0;
    QString m_gZepoDoc;
    CLongBinary m_DataDoc;
};
