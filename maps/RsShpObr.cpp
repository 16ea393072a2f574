/*
 * Binds a row of ShpObr, which joins a map object to a picture of the catalogue, and sets its
 * numbering and uniqueness. Both ends are lookups, and the row itself holds just their keys and
 * the order.
 */
#include "maps/RsShpObr.h"

#include "codelists/RsObr.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/QelNodeKeys.h"

CRsShpObr::CRsShpObr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ShpObr"));
    AddKeyColumn(QStringLiteral("nShpObr"), &m_nShpObr);
    AddGuidColumn(QStringLiteral("gShpObr"), &m_gShpObr);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    AddColumn(QStringLiteral("nObr"), &m_nObr);
    AddColumn(QStringLiteral("PorShpObr"), &m_nPorShpObr);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(pDatabase));
    m_pObr = AddLookup(&m_nObr, QStringLiteral("nObr"), std::make_unique<CRsObr>(pDatabase));
}

void CRsShpObr::InitForDelete()
{
    InitializeWithoutLookups();
}

void CRsShpObr::ClearLookupText()
{
    // The picture is held as a key, not as text, so it is emptied with the pseudo-null value.
    m_nObr = kPseudoNullLong;
}

std::unique_ptr<CZyrRecordsetTransfer> CRsShpObr::CreateTransfer()
{
    // The map object is declared the owner of the row, while the picture is declared shared
    // because it belongs to the catalogue.
    return std::make_unique<CRsBaseTransfer>(
        *this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Obr")}, .owners = {QStringLiteral("Shp")}});
}

bool CRsShpObr::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    QelNumberLinkRow(*this, m_nPorShpObr, QStringLiteral("PorShpObr"), m_nUzlu, QStringLiteral("nShp"), m_nShp);
    return true;
}

void CRsShpObr::DefineUniqueKey()
{
    // The picture is part of the key, so one map object may have several rows with different
    // pictures.
    CZyrUniqFilter link(this);
    QelAddUniqueKey(link, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(link, &m_nShp, QStringLiteral("nShp"));
    QelAddUniqueKey(link, &m_nObr, QStringLiteral("nObr"), false);
    AddUniqueFilter(link);
}
