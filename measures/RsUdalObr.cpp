/*
 * Ties pictures to an emergency event, one row per link, and keeps them in order. The constructor
 * binds the members to the columns of UdalObr and to the lookups of event and picture, saving
 * numbers a link that has no number yet, and the unique key spans node, event and picture.
 */
#include "measures/RsUdalObr.h"

#include "codelists/RsObr.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "measures/RsUdal.h"
#include "product/core/QelNodeKeys.h"

CRsUdalObr::CRsUdalObr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("UdalObr"));
    AddKeyColumn(QStringLiteral("nUdalObr"), &m_nUdalObr);
    AddGuidColumn(QStringLiteral("gUdalObr"), &m_gUdalObr);
    AddColumn(QStringLiteral("nUdal"), &m_nUdal);
    AddColumn(QStringLiteral("nObr"), &m_nObr);
    AddColumn(QStringLiteral("PorUdalObr"), &m_nPorUdalObr);
    m_pUdal = AddLookup(&m_nUdal, QStringLiteral("nUdal"), std::make_unique<CRsUdal>(pDatabase));
    m_pObr = AddLookup(&m_nObr, QStringLiteral("nObr"), std::make_unique<CRsObr>(pDatabase));
}

CRsUdalObr::~CRsUdalObr() = default;

std::unique_ptr<CZyrRecordsetTransfer> CRsUdalObr::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Obr")}});
}

void CRsUdalObr::ClearLookupText()
{
    // Only the picture key is cleared. The event key and the order number stay, so the link keeps
    // its event and its place.
    m_nObr = kPseudoNullLong;
}

bool CRsUdalObr::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // A number already set is kept. Without an event key there is nothing to number within, so the
    // number stays unset.
    if (m_nPorUdalObr == kPseudoNullLong && ZyrIsSetKey(m_nUdal))
        m_nPorUdalObr = NextNumberWithin(QelNodeKeyCondition(m_nUzlu, QStringLiteral("nUdal"), m_nUdal),
                                         QStringLiteral("PorUdalObr"), 1);
    return true;
}

void CRsUdalObr::DefineUniqueKey()
{
    CZyrUniqFilter link(this);
    QelAddUniqueKey(link, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(link, &m_nUdal, QStringLiteral("nUdal"));
    QelAddUniqueKey(link, &m_nObr, QStringLiteral("nObr"), false);
    AddUniqueFilter(link);
}
