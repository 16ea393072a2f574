#include "framework/data/RsShp.h"

CRsShp::CRsShp(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Shp"));
    SetKeyMember(&m_nShp);
    SetKeyColumn(QStringLiteral("nShp"));
    AddColumn(QStringLiteral("nShp"), &m_nShp);
}

CRsShpObj::CRsShpObj(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ShpObj"));
    SetKeyMember(&m_nShpObj);
    SetKeyColumn(QStringLiteral("nShpObj"));
    AddColumn(QStringLiteral("nShpObj"), &m_nShpObj);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
}

CRsShpObjData::CRsShpObjData(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ShpObjData"));
    SetKeyMember(&m_nShpObjData);
    SetKeyColumn(QStringLiteral("nShpObjData"));
    AddColumn(QStringLiteral("nShpObjData"), &m_nShpObjData);
    AddColumn(QStringLiteral("nShpObj"), &m_nShpObj);
}
