/*
 * Binds seven columns of RNV_INF to string members in the constructor; no key or GUID column is
 * declared, so nothing here marks a column as identifying the row.
 */
#include "registers/railway/infra/RsDuRnvInf.h"

CRsDuRnvInf::CRsDuRnvInf(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("RNV_INF"));
    AddColumn(QStringLiteral("PUV_CISLO"), &m_strPuvCislo);
    AddColumn(QStringLiteral("REG_CISLO"), &m_strRegCislo);
    AddColumn(QStringLiteral("ZNACKA_DRZ"), &m_strZnackaDrz);
    AddColumn(QStringLiteral("DRZITEL"), &m_strDrzitel);
    AddColumn(QStringLiteral("TYP_OZNAC"), &m_strTypOznac);
    AddColumn(QStringLiteral("RADA"), &m_strRada);
    AddColumn(QStringLiteral("VLASTNIK"), &m_strVlastnik);
}
