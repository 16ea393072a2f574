#pragma once

#include "framework/data/recordset/ZyrRecordset.h"

// The registered rail vehicles of the outside rail-vehicle register (table RNV_INF), one row a
// vehicle, read whole.
class CRsDuRnvInf : public CZyrDynCreate<CRsDuRnvInf>
{
public:
    explicit CRsDuRnvInf(CZyrDatabase* pDatabase = nullptr);

    QString m_strPuvCislo;
    QString m_strRegCislo;
    QString m_strZnackaDrz;
    QString m_strDrzitel;
    QString m_strTypOznac;
    QString m_strRada;
    QString m_strVlastnik;
};
