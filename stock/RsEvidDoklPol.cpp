/*
 * Binds an item of a stock document to EvidDoklPol and joins it to its document and its accounting
 * item through two lookups. The unique key and the delete dependants keep the table consistent:
 * one row per resource in a document, and no transfer link left behind by a deleted item.
 */
#include "stock/RsEvidDoklPol.h"

#include "framework/data/ZyrUniqFilter.h"
#include "registers/resources/RsAnZdroje.h"
#include "stock/RsEvidDokl.h"
#include "stock/RsEvidDoklPolVaz.h"

namespace {

// Precision counts all digits and scale those after the decimal point, so a quantity keeps 19 - 5
// = 14 digits before it and a price 28 - 9 = 19. The scales equal kStockQuantityDecimals and
// kStockPriceDecimals and must change with them.
constexpr int kQuantityPrecision = 19;
constexpr int kQuantityScale = 5;
constexpr int kPricePrecision = 28;
constexpr int kPriceScale = 9;

} // namespace

CRsEvidDoklPol::CRsEvidDoklPol(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidDoklPol"));
    AddKeyColumn(QStringLiteral("nEvidDoklPol"), &m_nEvidDoklPol);
    AddGuidColumn(QStringLiteral("gEvidDoklPol"), &m_gEvidDoklPol);
    AddColumn(QStringLiteral("nEvidDokl"), &m_nEvidDokl);
    AddColumn(QStringLiteral("nAnZdroje"), &m_nAnZdroje);
    AddColumn(QStringLiteral("Znam"), &m_nZnam);
    AddColumn(QStringLiteral("Plocha"), &m_nPlocha);
    AddNumericColumn(QStringLiteral("Mno"), &m_strMno, kQuantityPrecision, kQuantityScale);
    AddNumericColumn(QStringLiteral("CenJednProd"), &m_strCenJednProd, kPricePrecision, kPriceScale);
    AddNumericColumn(QStringLiteral("CenCelkProd"), &m_strCenCelkProd, kZyrMoneyPrecision, kZyrMoneyScale);
    AddColumn(QStringLiteral("Dokumentace"), &m_strDokumentace);
    AddColumn(QStringLiteral("IdeEvidPlan"), &m_strIdeEvidPlan);
    AddColumn(QStringLiteral("TypEvidPlan"), &m_nTypEvidPlan);
    m_pEvidDokl = AddLookup(&m_nEvidDokl, QStringLiteral("nEvidDokl"), std::make_unique<CRsEvidDokl>(pDatabase));
    m_pAnZdroje = AddLookup(&m_nAnZdroje, QStringLiteral("nAnZdroje"), std::make_unique<CRsAnZdrojeProstr>(pDatabase));
}

// Within one node, a second row with document 5 and resource 7 clashes with the first, while
// resource 7 in document 6 does not.
void CRsEvidDoklPol::DefineUniqueKey()
{
    CZyrUniqFilter item(this);
    item.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    item.AddKey(&m_nEvidDokl, QStringLiteral("nEvidDokl"));
    item.AddKey(&m_nAnZdroje, QStringLiteral("nAnZdroje"));
    AddUniqueFilter(item);
}

// A transfer's item goes with the link to its other half.
void CRsEvidDoklPol::InitForDelete()
{
    CRsBase::InitForDelete();
    // An item can stand at either end of a link, so both columns are named. With the first alone,
    // a deleted target item would leave its link uncovered.
    AddDeleteDependant<CRsEvidDoklPolVaz>(QStringLiteral("nEvidDoklPolOd"),
                                          QStringLiteral("EvidDoklPolEvidDoklPolVaz_nEvidDoklPolOd"));
    AddDeleteDependant<CRsEvidDoklPolVaz>(QStringLiteral("nEvidDoklPolDo"),
                                          QStringLiteral("EvidDoklPolEvidDoklPolVaz_nEvidDoklPolDo"));
}
