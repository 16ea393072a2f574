/*
 * Maps the allowed values of a situation parameter, each row holding a text, a number or both
 * columns, to members with the definition as a lookup. Two derived recordsets read the same table
 * but narrow the base filter to rows with a text or rows with a number. The unique key spans node,
 * definition, number and text.
 */
#include "notify/reports/RsSitParHodn.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "notify/reports/RsSitPar.h"
#include "product/core/QelNodeKeys.h"

CRsSitParHodn::CRsSitParHodn(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("SitParHodn"));
    AddKeyColumn(QStringLiteral("nSitParHodn"), &m_nSitParHodn);
    AddGuidColumn(QStringLiteral("gSitParHodn"), &m_gSitParHodn);
    AddColumn(QStringLiteral("nSitPar"), &m_nSitPar);
    AddColumn(QStringLiteral("PorSitParHodn"), &m_nPorSitParHodn);
    AddColumn(QStringLiteral("HodnParText"), &m_strHodnParText);
    AddNumericColumn(QStringLiteral("HodnParNum"), &m_strHodnParNum, kHodnParNumPrecision, kHodnParNumScale);
    m_pSitPar = AddLookup(&m_nSitPar, QStringLiteral("nSitPar"), std::make_unique<CRsSitPar>(pDatabase));
    m_pSitPar->SetUsed();
}

CRsSitParHodn::~CRsSitParHodn() = default;

void CRsSitParHodn::ClearLookupText()
{
    // Both columns are cleared because either of them can carry the value.
    m_strHodnParText.clear();
    m_strHodnParNum.clear();
}

void CRsSitParHodn::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    QelAddUniqueKey(unique, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(unique, &m_nSitPar, QStringLiteral("nSitPar"));
    // The number compares as a number: "10.50" is the stored 10.5.
    unique.AddValue(&m_strHodnParNum, QStringLiteral("HodnParNum"));
    unique.AddText(&m_strHodnParText, QStringLiteral("HodnParText"));
    AddUniqueFilter(unique);
}

QString CRsSitParHodnText::GetBaseFilter() const
{
    // The condition is added to the inherited filter, so the base's conditions still hold. A row
    // with only a number is left out here and appears in CRsSitParHodnNum.
    return SqlAnd(CRsSitParHodn::GetBaseFilter(), GetSourceName() + QStringLiteral(".HodnParText IS NOT NULL"));
}

QString CRsSitParHodnNum::GetBaseFilter() const
{
    return SqlAnd(CRsSitParHodn::GetBaseFilter(), GetSourceName() + QStringLiteral(".HodnParNum IS NOT NULL"));
}

std::unique_ptr<CZyrRecordsetTransfer> CRsSitParHodn::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.everyTableShared = true, .merges = true});
}
