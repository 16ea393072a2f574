/*
 * Binds the storage rows of hazardous substances to their table, with the quantity held as text
 * and three lookups for substance, warehouse and unit. Since the lookups find or insert, a form
 * can name a warehouse by its name alone and the save resolves it to a key. The unique key then
 * works on the resolved keys.
 */
#include "registers/sites/RsUlozeniNL.h"

#include "codelists/RsMJ.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "registers/sites/RsNebLatky.h"
#include "registers/sites/RsSklady.h"

namespace {
// Of 19 digits in all, five stand after the decimal point, which leaves 14 before it.
constexpr int kQuantityPrecision = 19;
constexpr int kQuantityScale = 5;
} // namespace

CRsUlozeniNL::CRsUlozeniNL(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("UlozeniNL"));
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    AddKeyColumn(QStringLiteral("nUlozeniNL"), &m_nUlozeniNL);
    AddGuidColumn(QStringLiteral("gUlozeniNL"), &m_gUlozeniNL);
    AddColumn(QStringLiteral("nSkladu"), &m_nSkladu);
    AddColumn(QStringLiteral("nNebLatky"), &m_nNebLatky);
    AddNumericColumn(QStringLiteral("MnoUlozeniNL"), &m_strMnoUlozeniNL, kQuantityPrecision, kQuantityScale);
    AddColumn(QStringLiteral("nMJ"), &m_nMJ);
    m_pNebLatky = AddLookup(&m_nNebLatky, QStringLiteral("nNebLatky"), std::make_unique<CRsNebLatky>(pDatabase));
    m_pSklady = AddLookup(&m_nSkladu, QStringLiteral("nSkladu"), std::make_unique<CRsSklady>(pDatabase));
    m_pMJ = AddLookup(&m_nMJ, QStringLiteral("nMJ"), std::make_unique<CRsMJ>(pDatabase));
    // Every statement joins the substance, the warehouse and the unit.
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{m_pNebLatky, m_pSklady, m_pMJ})
        lookup->SetUsed();
}

std::unique_ptr<CZyrRecordsetTransfer> CRsUlozeniNL::CreateTransfer()
{
    // All three tables are shared and none is named as owner, unlike a warehouse's picture link,
    // which names its warehouse.
    return std::make_unique<CRsBaseTransfer>(
        *this, CRsBaseTransfer::SRules{
                   .shared = {QStringLiteral("NebLatky"), QStringLiteral("Sklady"), QStringLiteral("MJ")}});
}

void CRsUlozeniNL::ClearLookupText()
{
    // Quantity and unit keep their values here.
    m_nSkladu = kPseudoNullLong;
    m_nNebLatky = kPseudoNullLong;
}

void CRsUlozeniNL::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    // Unit and quantity stay outside the key, so a second row for the same substance and warehouse
    // is refused even in another unit.
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nSkladu, QStringLiteral("nSkladu"));
    unique.AddKey(&m_nNebLatky, QStringLiteral("nNebLatky"));
    AddUniqueFilter(unique);
}
