/*
 * Maps a row of table HlasPar to members, with its part and its definition as lookups, and builds
 * one display text from the three value columns. That text is cleared before an open and rebuilt
 * whenever the current row changes, so it is derived data that a save does not need. Saving
 * numbers a new parameter within its part, and the unique key combines node, part and definition.
 */
#include "notify/reports/RsHlasPar.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "notify/reports/RsHlasCast.h"
#include "notify/reports/RsSitPar.h"
#include "product/core/QelNodeKeys.h"

CRsHlasPar::CRsHlasPar(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("HlasPar"));
    AddKeyColumn(QStringLiteral("nHlasPar"), &m_nHlasPar);
    AddGuidColumn(QStringLiteral("gHlasPar"), &m_gHlasPar);
    AddColumn(QStringLiteral("nHlasCast"), &m_nHlasCast);
    AddColumn(QStringLiteral("nSitPar"), &m_nSitPar);
    AddColumn(QStringLiteral("PorHlasPar"), &m_nPorHlasPar);
    AddColumn(QStringLiteral("PoznHlasPar"), &m_strPoznHlasPar);
    AddNumericColumn(QStringLiteral("HodnParNum"), &m_strHodnParNum, kHodnParNumPrecision, kHodnParNumScale);
    AddColumn(QStringLiteral("HodnParText"), &m_strHodnParText);
    AddColumn(QStringLiteral("HodnParDat"), &m_HodnParDat);
    m_pHlasCast = AddLookup(&m_nHlasCast, QStringLiteral("nHlasCast"), std::make_unique<CRsHlasCast>(pDatabase));
    m_pHlasCast->SetUsed();
    m_pSitPar = AddLookup(&m_nSitPar, QStringLiteral("nSitPar"), std::make_unique<CRsSitPar>(pDatabase));
    m_pSitPar->InitializeWithoutLookups();
    AddVariable(QStringLiteral("varHodnPar"), &m_varHodnPar, QStringLiteral("HodnParNum, HodnParText, HodnParDat"));
}

CRsHlasPar::~CRsHlasPar() = default;

void CRsHlasPar::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varHodnPar.clear();
}

void CRsHlasPar::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Cleared before the test for the ends, so that a position outside the rows does not keep
    // showing the previous row's values.
    m_varHodnPar.clear();
    if (IsEOF() || IsBOF())
        return;
    QStringList values;
    // With multi-fetch the values are read by qualified column name, otherwise from the bound
    // members. In the second case a null or invalid date becomes an empty text.
    if (IsMultiFetch()) {
        for (const char* column : {"HodnParNum", "HodnParText", "HodnParDat"})
            values << GetFieldTextByName(GetSourceName() + QLatin1Char('.') + QLatin1String(column), false, true);
    } else {
        values << m_strHodnParNum << m_strHodnParText
               << (m_HodnParDat.IsNullDate() || m_HodnParDat.GetStatus() != COleDateTime::valid
                       ? QString()
                       : m_HodnParDat.Format());
    }
    // An empty text equals QString(), so unset values leave no stray separator: number "5" with
    // text "mg" gives "5; mg", and number "5" alone gives "5".
    values.removeAll(QString());
    m_varHodnPar = values.join(QStringLiteral("; "));
}

bool CRsHlasPar::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // A number that is already set stays, which keeps the order of copied parameters; without a
    // part there is nothing to count within.
    if (m_nPorHlasPar == kPseudoNullLong && ZyrIsSetKey(m_nHlasCast))
        m_nPorHlasPar = NextNumberWithin(QelNodeKeyCondition(m_nUzlu, QStringLiteral("nHlasCast"), m_nHlasCast),
                                         QStringLiteral("PorHlasPar"), 1);
    return true;
}

void CRsHlasPar::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    QelAddUniqueKey(unique, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(unique, &m_nHlasCast, QStringLiteral("nHlasCast"));
    QelAddUniqueKey(unique, &m_nSitPar, QStringLiteral("nSitPar"), false);
    AddUniqueFilter(unique);
}

std::unique_ptr<CZyrRecordsetTransfer> CRsHlasPar::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.everyTableShared = true, .merges = true});
}
