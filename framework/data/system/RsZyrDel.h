#pragma once

#include "framework/data/recordset/ZyrRecordset.h"

// The deletion log in table ZyrDel: one row per deleted row that has a GUID (its GUID, table,
// node and time), which the node exchange carries to the other nodes.
class CRsZyrDel : public CZyrDynCreate<CRsZyrDel>
{
public:
    static inline const QString kTable = QStringLiteral("ZyrDel");
    static inline const QString kColumns = QStringLiteral("gDel, NazTabulky, nUzlu, w_datupd");

    explicit CRsZyrDel(CZyrDatabase* pDatabase = nullptr);

    QString m_gDel;
    QString m_strNazTabulky;
    long m_nUzlu = 0;
    CZyrDateTime m_w_datupd;
};
