/*
 * Binds the rows that hang further pictures on a warehouse to their table and carries them through
 * saving, transfer and deletion. A save first passes the base class and then takes its order
 * number among the links of the same node and warehouse. The unique key is built from that same
 * node and warehouse plus the picture.
 */
#include "registers/sites/RsSkladyObr.h"

#include "codelists/RsObr.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "product/core/QelNodeKeys.h"
#include "registers/sites/RsSklady.h"

CRsSkladyObr::CRsSkladyObr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("SkladyObr"));
    AddKeyColumn(QStringLiteral("nSkladuObr"), &m_nSkladuObr);
    AddGuidColumn(QStringLiteral("gSkladuObr"), &m_gSkladuObr);
    AddColumn(QStringLiteral("nSkladu"), &m_nSkladu);
    AddColumn(QStringLiteral("nObr"), &m_nObr);
    AddColumn(QStringLiteral("PorSkladuObr"), &m_nPorSkladuObr);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pSklady = AddLookup(&m_nSkladu, QStringLiteral("nSkladu"), std::make_unique<CRsSklady>(pDatabase));
    m_pObr = AddLookup(&m_nObr, QStringLiteral("nObr"), std::make_unique<CRsObr>(pDatabase));
}

void CRsSkladyObr::InitForDelete()
{
    InitializeWithoutLookups();
}

void CRsSkladyObr::ClearLookupText()
{
    // Only the picture is cleared; the link keeps its warehouse.
    m_nObr = kPseudoNullLong;
}

std::unique_ptr<CZyrRecordsetTransfer> CRsSkladyObr::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(
        *this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Obr")}, .owners = {QStringLiteral("Sklady")}});
}

bool CRsSkladyObr::BeforeSave()
{
    // A row the base class refuses gets no order number.
    if (!CRsBase::BeforeSave())
        return false;
    QelNumberLinkRow(*this, m_nPorSkladuObr, QStringLiteral("PorSkladuObr"), m_nUzlu, QStringLiteral("nSkladu"),
                     m_nSkladu);
    return true;
}

void CRsSkladyObr::DefineUniqueKey()
{
    // One filter over all three columns: picture 5 may hang in warehouses 1 and 2, but not twice
    // in 1.
    CZyrUniqFilter link(this);
    QelAddUniqueKey(link, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(link, &m_nSkladu, QStringLiteral("nSkladu"));
    QelAddUniqueKey(link, &m_nObr, QStringLiteral("nObr"), false);
    AddUniqueFilter(link);
}
