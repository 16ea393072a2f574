/*
 * Binds three recordset classes to their tables and key columns. The objects and the data rows
 * also bind their parent's key, the column by which FillShapesInMemo joins them.
 */
#include "framework/data/RsShp.h"

CRsShp::CRsShp(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Shp"));
    AddKeyColumn(QStringLiteral("nShp"), &m_nShp);
}

CRsShpObj::CRsShpObj(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ShpObj"));
    AddKeyColumn(QStringLiteral("nShpObj"), &m_nShpObj);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
}

CRsShpObjData::CRsShpObjData(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ShpObjData"));
    AddKeyColumn(QStringLiteral("nShpObjData"), &m_nShpObjData);
    AddColumn(QStringLiteral("nShpObj"), &m_nShpObj);
}
