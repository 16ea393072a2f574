/*
 * Keeps the composition of sets in the means catalogue, each row joining a member, its set and a
 * quantity. Both sides look up the same catalogue, so a name typed in on either is completed
 * before the row is updated.
 */
#include "registers/resources/RsProstrSoupr.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "registers/resources/RsProstr.h"

namespace {

// The quantity of a means in a set is kept as text and shown with a quantity's decimals.
constexpr int kSetQuantityDecimals = 5;

} // namespace

CRsProstrSoupr::CRsProstrSoupr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ProstrSoupr"));
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    AddKeyColumn(QStringLiteral("nProstrSoupr"), &m_nProstrSoupr);
    AddGuidColumn(QStringLiteral("gProstrSoupr"), &m_gProstrSoupr);
    AddColumn(QStringLiteral("nProstrVys"), &m_nProstrVys);
    AddColumn(QStringLiteral("nProstr"), &m_nProstr);
    AddDecimalTextColumn(QStringLiteral("Mno"), &m_strMno, kSetQuantityDecimals);
    m_pProstr = AddLookup(&m_nProstr, QStringLiteral("nProstr"), std::make_unique<CRsProstr>(pDatabase));
    m_pProstrVys = AddLookup(&m_nProstrVys, QStringLiteral("nProstrVys"), std::make_unique<CRsProstr>(pDatabase));
    // Both lookups read the same table, so the set needs a source name of its own to keep its
    // columns apart from the member's.
    m_pProstrVys->SetSourceName(QStringLiteral("ProstrVys"));
}

bool CRsProstrSoupr::CanUpdate()
{
    CRsProstr::CompleteTypedItem(m_pProstr, QStringLiteral("-"));
    CRsProstr::CompleteTypedItem(m_pProstrVys, QStringLiteral("-"));
    return true;
}

std::unique_ptr<CZyrRecordsetTransfer> CRsProstrSoupr::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.parents = {QStringLiteral("Prostr")}});
}

void CRsProstrSoupr::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nProstrVys, QStringLiteral("nProstrVys"), true);
    // The quantity is not in the key: the same member entered in a set with 2 and again with 3 is
    // a duplicate.
    unique.AddKey(&m_nProstr, QStringLiteral("nProstr"));
    AddUniqueFilter(unique);
}
