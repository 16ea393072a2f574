/*
 * Binds a link row to table ShpLink and sets how it is numbered, kept unique and passed on
 * together with its map object. The constructor makes the column and lookup bindings on which the
 * saving and key methods depend.
 */
#include "maps/RsShpLink.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/QelNodeKeys.h"

CRsShpLink::CRsShpLink(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ShpLink"));
    AddKeyColumn(QStringLiteral("nShpLink"), &m_nShpLink);
    AddGuidColumn(QStringLiteral("gShpLink"), &m_gShpLink);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    AddColumn(QStringLiteral("PorShpLink"), &m_nPorShpLink);
    AddColumn(QStringLiteral("Link"), &m_strLink);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(pDatabase));
}

void CRsShpLink::InitForDelete()
{
    InitializeWithoutLookups();
}

void CRsShpLink::ClearLookupText()
{
    m_strLink.clear();
}

std::unique_ptr<CZyrRecordsetTransfer> CRsShpLink::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.owners = {QStringLiteral("Shp")}});
}

bool CRsShpLink::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // The order number is sought after the base class accepts the row, so a refused save skips it.
    QelNumberLinkRow(*this, m_nPorShpLink, QStringLiteral("PorShpLink"), m_nUzlu, QStringLiteral("nShp"), m_nShp);
    return true;
}

void CRsShpLink::DefineUniqueKey()
{
    // The three parts form one key, so the same address may stand again under another map object
    // or another node.
    CZyrUniqFilter link(this);
    QelAddUniqueKey(link, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(link, &m_nShp, QStringLiteral("nShp"));
    link.AddText(&m_strLink, QStringLiteral("Link"));
    AddUniqueFilter(link);
}
