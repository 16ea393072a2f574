#include "stock/reserves/RsZepoDoc.h"

CRsZepoDoc::CRsZepoDoc(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZepoDoc"));
    AddKeyColumn(QStringLiteral("nZepoDoc"), &m_nZepoDoc);
    AddGuidColumn(QStringLiteral("gZepoDoc"), &m_gZepoDoc);
    AddColumn(QStringLiteral("DataDoc"), &m_DataDoc);
    SetHasBinaryData();
    SetLookupPolicy(EZyrLookupPolicy::OwnedInsertOrUpdate);
}

bool CRsZepoDoc::CanUpdate()
{
    // An empty PDF is no PDF: the document loses its reference and no row is written.
    if (GetMaster() && IsUsed() && m_DataDoc.GetLength() == 0) {
        UnlinkLookup(false);
        return false;
    }
    return true;
}
