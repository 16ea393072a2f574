#include "registers/persons/RsOsoby.h"

#include "framework/data/ZyrSqlText.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsobyVojak.h"
#include "registers/persons/RsSpoje.h"

CRsOsoby::CRsOsoby(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Osoby"));
    AddKeyColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddGuidColumn(QStringLiteral("gOsoby"), &m_gOsoby);
    AddColumn(QStringLiteral("nTypuOsoby"), &m_nTypuOsoby);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("IdeOsoby"), &m_strIdeOsoby);
    AddColumn(QStringLiteral("Jmeno"), &m_strJmeno);
    AddColumn(QStringLiteral("Prijmeni"), &m_strPrijmeni);
    AddColumn(QStringLiteral("TitulPred"), &m_strTitulPred);
    AddColumn(QStringLiteral("TitulZa"), &m_strTitulZa);
    AddColumn(QStringLiteral("PocetDeti"), &m_strPocetDeti);
    AddColumn(QStringLiteral("Pohlavi"), &m_nPohlavi);
    AddColumn(QStringLiteral("KodBezpPouc"), &m_nKodBezpPouc);
    AddColumn(QStringLiteral("RodneCislo"), &m_strRodneCislo);
    AddColumn(QStringLiteral("OrgKontakt"), &m_strOrgKontakt);
    AddColumn(QStringLiteral("nAdresyTrv"), &m_nAdresyTrv);
    AddColumn(QStringLiteral("nAdresyPrech"), &m_nAdresyPrech);
    AddColumn(QStringLiteral("JeVojak"), &m_strJeVojak);
    AddColumn(QStringLiteral("JeRaDevi"), &m_strJeRaDevi);
    AddColumn(QStringLiteral("DatNarozeni"), &m_datDatNarozeni);
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(pDatabase));
    m_pAdresyPrech = AddLookup(&m_nAdresyPrech, QStringLiteral("nAdresyPrech"), std::make_unique<CRsAdresy>(pDatabase));
    m_pAdresyPrech->SetSourceName(QStringLiteral("AdresyPrech"));
    m_pAdresyTrv = AddLookup(&m_nAdresyTrv, QStringLiteral("nAdresyTrv"), std::make_unique<CRsAdresy>(pDatabase));
    // Both addresses may be joined at once (a delete joins the owned ones), so neither is "Adresy".
    m_pAdresyTrv->SetSourceName(QStringLiteral("AdresyTrv"));

    AddColumn(QStringLiteral("nOsobyVojak"), &m_nOsobyVojak);
    m_pOsobyVojak =
        AddLookup(&m_nOsobyVojak, QStringLiteral("nOsobyVojak"), std::make_unique<CRsOsobyVojak>(pDatabase));
}

void CRsOsoby::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    // The addresses, the military row and the contacts go with the person.
    m_pOsobyVojak->SetUsed();
    for (const char* column : {"nAdresyPrech", "nAdresyTrv"}) {
        if (CZyrRecordset* owned = FindLookup(QLatin1String(column)))
            owned->SetUsed();
    }
    AddDeleteDependant<CRsSpoje>(QStringLiteral("nOsoby"), QStringLiteral("OsobySpoje_nOsoby"));
}

CRsOsobyKontakt::CRsOsobyKontakt(CZyrDatabase* pDatabase, const QString& order) : CRsOsoby(pDatabase), m_strOrder(order)
{
}

QString CRsOsobyKontakt::GetBaseFilter() const
{
    return QStringLiteral("OrgKontakt = ") + SqlTextLiteral(m_strOrder);
}
