/*
 * Binds the ORPs to their table and joins each to a region and a district. Both lookups read the
 * table CzNuts through views that differ in level and alias.
 */
#include "codelists/RsOrp.h"

#include "codelists/RsCzNuts.h"
#include "framework/data/system/RsBaseTransfer.h"

CRsOrp::CRsOrp(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Orp"));
    AddKeyColumn(QStringLiteral("nOrp"), &m_nOrp);
    AddGuidColumn(QStringLiteral("gOrp"), &m_gOrp);
    AddColumn(QStringLiteral("nCzNuts3Kraj"), &m_nCzNuts3Kraj);
    AddColumn(QStringLiteral("nCzNuts4Okres"), &m_nCzNuts4Okres);
    AddColumn(QStringLiteral("IdeOrp"), &m_strIdeOrp);
    AddColumn(QStringLiteral("NazOrp"), &m_strNazOrp);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazOrp"));
    m_pCzNuts3 = AddLookup(&m_nCzNuts3Kraj, QStringLiteral("nCzNuts3Kraj"), std::make_unique<CRsCzNuts3>(pDatabase));
    // The separate aliases Nuts3 and Nuts4 let one query join the same table twice without
    // ambiguous column names.
    m_pCzNuts4 = AddLookup(&m_nCzNuts4Okres, QStringLiteral("nCzNuts4Okres"), std::make_unique<CRsCzNuts4>(pDatabase));
}

std::unique_ptr<CZyrRecordsetTransfer> CRsOrp::CreateTransfer()
{
    // CzNuts is named as shared so that the transfer puts no node condition on it.
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("CzNuts")}});
}
