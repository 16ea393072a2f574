/*
 * Binds a shape row to its table and to the map object it belongs to. It also attaches the
 * vertices when the row is to be deleted, and gives a new row a default shape kind.
 */
#include "mapengine/objects/RsShpObj.h"

#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpObjData.h"

CRsShpObj::CRsShpObj(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ShpObj"));
    AddKeyColumn(QStringLiteral("nShpObj"), &m_nShpObj);
    AddGuidColumn(QStringLiteral("gShpObj"), &m_gShpObj);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    AddColumn(QStringLiteral("KodShpObj"), &m_nKodShpObj);
    m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(pDatabase));
}

void CRsShpObj::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    auto* vertices = AddChild(QStringLiteral("nShpObj"), QStringLiteral("ShpObjData_nShpObj"),
                              std::make_unique<CRsShpObjData>(GetDatabase()));
    // The vertices follow the same choice about their own dependants as this row.
    vertices->SetDeleteDependants(IsDeleteDependants());
}

void CRsShpObj::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // Only a missing kind becomes a point; one that is already set stays.
    if (m_nKodShpObj == kPseudoNullLong) {
        m_nKodShpObj = kShpObjPoint;
        SetFieldNull(&m_nKodShpObj, false);
    }
}
