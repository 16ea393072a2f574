#include "stock/operations/RsEvidDoklPol.h"

#include "framework/data/RsBaseTransfer.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUniqFilter.h"
#include "framework/util/NumberText.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "stock/RsEvidDokl.h"
#include "stock/operations/RsEvidDoklPolVaz.h"

namespace {

constexpr int kQuantityPrecision = 19;
constexpr int kQuantityScale = 5;
constexpr int kPricePrecision = 28;
constexpr int kPriceScale = 9;
constexpr int kTotalScale = 2;

// Whether a row of the table other than the one of the key refers to the referenced key.
bool IsUsedElsewhere(CZyrDatabase* database, const QString& table, const QString& column, long referenced,
                     const QString& keyColumn, long key)
{
    CZyrRecordset rows(database);
    rows.SetDefaultSQL(table);
    return CZyrRecordset::SelectCount(rows, SqlKeyTerm(column, QLatin1StringView(" = "), referenced) +
                                                QStringLiteral(" AND ") +
                                                SqlKeyTerm(keyColumn, QLatin1StringView(" <> "), key)) > 0;
}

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
    AddNumericColumn(QStringLiteral("CenCelkProd"), &m_strCenCelkProd, kZyrMoneyPrecision, kTotalScale);
    AddColumn(QStringLiteral("Dokumentace"), &m_strDokumentace);
    AddColumn(QStringLiteral("IdeEvidPlan"), &m_strIdeEvidPlan);
    AddColumn(QStringLiteral("TypEvidPlan"), &m_nTypEvidPlan);
    m_pEvidDokl = AddLookup(&m_nEvidDokl, QStringLiteral("nEvidDokl"), std::make_unique<CRsEvidDokl>(pDatabase));
    m_pAnZdroje = AddLookup(&m_nAnZdroje, QStringLiteral("nAnZdroje"), std::make_unique<CRsAnZdrojeProstr>(pDatabase));
    // The source and target of a link name stored items; a missing one is written with the link.
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

QString CRsEvidDoklPol::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu položku evidenčního dokladu odstranit ?");
}

QString CRsEvidDoklPol::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání položky evidenčního dokladu !\n\n");
}

void CRsEvidDoklPol::ClearLookupText()
{
    m_nAnZdroje = kPseudoNullLong;
}

std::unique_ptr<CZyrRecordsetTransfer> CRsEvidDoklPol::CreateTransfer()
{
    // The accounting items are the stores' own; the links that start at an item carry its other half.
    return std::make_unique<CRsBaseTransferOf<CRsEvidDoklPol>>(
        *this, SRsBaseTransferRules{.shared = {QStringLiteral("AnZdroje")}},
        CRsBaseTransferOf<CRsEvidDoklPol>::ShapeKeys{},
        CRsBaseTransfer::ReferringTables{
            {.rows = &CRsBaseTransfer::RowsOf<CRsEvidDoklPolVaz>, .column = QStringLiteral("nEvidDoklPolOd")}});
}

void CRsEvidDoklPol::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (!m_strDefaultMno.isEmpty())
        m_strMno = m_strDefaultMno;
    if (m_nDefaultZnam != kPseudoNullLong)
        m_nZnam = m_nDefaultZnam;
}

bool CRsEvidDoklPol::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    if (m_nZnam == kPseudoNullLong && m_pEvidDokl)
        m_nZnam = m_pEvidDokl->GetZnam();
    m_strCenCelkProd.clear();
    if (!m_strCenJednProd.isEmpty()) {
        m_strCenJednProd = RoundNumberText(m_strCenJednProd, kPriceScale);
        if (!m_strMno.isEmpty())
            m_strCenCelkProd = MultiplyNumberText(m_strCenJednProd, m_strMno, kTotalScale);
    }
    SetFieldNull(&m_strCenCelkProd, m_strCenCelkProd.isEmpty());
    // The incoming item of a transfer stands in the outgoing item's document with its quantity.
    if (auto* link = dynamic_cast<CRsEvidDoklPolVaz*>(FindDetail(kLinkDetail));
        link && link->m_pEvidDoklPolDo && link->m_pEvidDoklPolDo->IsUsed()) {
        link->m_pEvidDoklPolDo->m_nEvidDokl = m_nEvidDokl;
        link->m_pEvidDoklPolDo->m_strMno = m_strMno;
    }
    return true;
}

void CRsEvidDoklPol::DefineUniqueKey()
{
    CZyrUniqFilter item(this);
    item.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    item.AddKey(&m_nEvidDokl, QStringLiteral("nEvidDokl"));
    item.AddKey(&m_nAnZdroje, QStringLiteral("nAnZdroje"));
    AddUniqueFilter(item);
}

void CRsEvidDoklPol::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    // The links that start at the item always take their target, the incoming item, along.
    const bool cascade = IsDeleteDependants();
    SetDeleteDependants(true);
    AddDeleteDependant<CRsEvidDoklPolVaz>(QStringLiteral("nEvidDoklPolOd"),
                                          QStringLiteral("EvidDoklPolVaz_nEvidDoklPolOd"));
    SetDeleteDependants(false);
    AddDeleteDependant<CRsEvidDoklPolVaz>(QStringLiteral("nEvidDoklPolDo"),
                                          QStringLiteral("EvidDoklPolVaz_nEvidDoklPolDo"));
    SetDeleteDependants(cascade);
    const auto* document = dynamic_cast<const CRsEvidDokl*>(GetParentSet() ? GetParentSet() : GetMaster());
    if (document && document->OwnsItemResources())
        OwnItemResources();
    if (cascade && m_pEvidDokl) {
        m_pEvidDokl->SetUsed();
        m_pEvidDokl->SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsert);
    }
}

void CRsEvidDoklPol::OwnItemResources()
{
    if (!m_pAnZdroje)
        return;
    m_pAnZdroje->SetUsed();
    m_pAnZdroje->SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsert);
    m_pAnZdroje->InitForDelete();
    if (CRsProstr* means = m_pAnZdroje->m_pProstr) {
        means->SetUsed();
        means->SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsert);
        means->InitForDelete();
    }
}

bool CRsEvidDoklPol::BeforeDelete()
{
    KeepSharedResources();
    return CRsBase::BeforeDelete();
}

void CRsEvidDoklPol::KeepSharedResources()
{
    CRsAnZdrojeProstr* accounting = m_pAnZdroje;
    if (!accounting || !accounting->IsUsed() || !accounting->IsLookupOwned())
        return;
    CZyrDatabase* database = GetDatabase();
    const bool accountingShared =
        IsUsedElsewhere(database, GetDefaultSQL(), QStringLiteral("nAnZdroje"), m_nAnZdroje, GetKeyColumn(), GetKey());
    if (accountingShared)
        accounting->SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    CRsProstr* means = accounting->m_pProstr;
    if (means && means->IsUsed() &&
        (accountingShared || IsUsedElsewhere(database, accounting->GetDefaultSQL(), QStringLiteral("nProstr"),
                                             accounting->m_nProstr, accounting->GetKeyColumn(), m_nAnZdroje)))
        means->SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}
