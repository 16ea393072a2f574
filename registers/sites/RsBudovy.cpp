/*
 * Binds a building's row to its fields and joins the organisations, address, person, documents and
 * shape it refers to. The constructor declares columns, then lookups on the key fields, then
 * computed variables, which OnRowChanged refills from the joined columns for each row. Coordinates
 * are optional: once LoadCoordinates has created their recordset, row changes and recalculation
 * pass through ShowGps to fill m_varGps. Saving a named building without an identifier generates
 * one within its node.
 */
#include "registers/sites/RsBudovy.h"

#include "codelists/NodeIdentifier.h"
#include "codelists/RsCzNuts.h"
#include "codelists/RsOrp.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/RsDoc.h"
#include "registers/organisations/ComposedText.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"

CRsBudovy::CRsBudovy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Budovy"));
    AddKeyColumn(QStringLiteral("nBudovy"), &m_nBudovy);
    AddGuidColumn(QStringLiteral("gBudovy"), &m_gBudovy);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("nOrgMaj"), &m_nOrgMaj);
    AddColumn(QStringLiteral("nDocStrezeni"), &m_nDocStrezeni);
    AddColumn(QStringLiteral("nDocCesty"), &m_nDocCesty);
    AddColumn(QStringLiteral("nDocPlany"), &m_nDocPlany);
    AddColumn(QStringLiteral("nDocRozvody"), &m_nDocRozvody);
    AddColumn(QStringLiteral("nDocDalsi"), &m_nDocDalsi);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nAdresy"), &m_nAdresy);
    AddColumn(QStringLiteral("IdeBudovy"), &m_strIdeBudovy);
    SetIdentifierColumn(QStringLiteral("IdeBudovy"));
    AddColumn(QStringLiteral("NazBudovy"), &m_strNazBudovy);
    // The name is declared unique together with nUzlu, so buildings of two nodes may share a name.
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazBudovy"));
    AddColumn(QStringLiteral("ZkrBudovy"), &m_strZkrBudovy);
    AddColumn(QStringLiteral("PopisBudovy"), &m_strPopisBudovy);
    AddColumn(QStringLiteral("KapZdrav"), &m_strKapZdrav);
    AddColumn(QStringLiteral("KapUbyt"), &m_strKapUbyt);
    AddColumn(QStringLiteral("KapStrav"), &m_strKapStrav);
    AddColumn(QStringLiteral("VztahOrg"), &m_strVztahOrg);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    AddColumn(QStringLiteral("NazKatUzemi"), &m_strNazKatUzemi);
    AddColumn(QStringLiteral("MnoOsobBydl"), &m_strMnoOsobBydl);
    AddColumn(QStringLiteral("MnoOsobPrac"), &m_strMnoOsobPrac);
    AddColumn(QStringLiteral("MnoOsobDalsi"), &m_strMnoOsobDalsi);
    AddColumn(QStringLiteral("MnoOsobMax"), &m_strMnoOsobMax);
    AddColumn(QStringLiteral("JeZelDoprava"), &m_strJeZelDoprava, 1);

    // Two lookups read organisations, each through its own key field, so one building can refer to
    // two different ones.
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(pDatabase));
    m_pOrgMaj = AddLookup(&m_nOrgMaj, QStringLiteral("nOrgMaj"), std::make_unique<CRsOrg>(pDatabase));
    m_pAdresy = AddLookup(&m_nAdresy, QStringLiteral("nAdresy"), std::make_unique<CRsAdresyBudovy>(pDatabase));
    m_pOsoby = AddLookup(&m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsOsoby>(pDatabase));
    // The organisations join none of their own lookups.
    m_pOrg->Initialize();
    m_pOrgMaj->Initialize();
    m_pDocCesty = AddLookup(&m_nDocCesty, QStringLiteral("nDocCesty"), std::make_unique<CRsDoc>(pDatabase));
    m_pDocDalsi = AddLookup(&m_nDocDalsi, QStringLiteral("nDocDalsi"), std::make_unique<CRsDoc>(pDatabase));
    m_pDocPlany = AddLookup(&m_nDocPlany, QStringLiteral("nDocPlany"), std::make_unique<CRsDoc>(pDatabase));
    m_pDocRozvody = AddLookup(&m_nDocRozvody, QStringLiteral("nDocRozvody"), std::make_unique<CRsDoc>(pDatabase));
    m_pDocStrezeni = AddLookup(&m_nDocStrezeni, QStringLiteral("nDocStrezeni"), std::make_unique<CRsDoc>(pDatabase));
    m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(pDatabase));

    // Qualified, so that the sort stays unambiguous where a list joins further addresses.
    AddVariable(QStringLiteral("varAdresyFull"), &m_varAdresyFull,
                QStringLiteral("Adresy.Misto, Adresy.PSC, Adresy.Ulice"));
    AddVariable(QStringLiteral("varOsobyFullPrijmeni"), &m_varOsobyFullPrijmeni, QStringLiteral("Prijmeni, Jmeno"));
    // No sort columns are given, because this text comes from the separate coordinates recordset
    // and not from a column of the query.
    AddVariable(QStringLiteral("varGps"), &m_varGps);
}

// Defined here, where CRsShp is a complete type, as deleting the object held by m_pCoordinates
// requires.
CRsBudovy::~CRsBudovy() = default;

void CRsBudovy::UseMunicipality()
{
    // The address lookup and its m_pOrp must exist. The municipality is put to use before its two
    // regions, which are reached through it. The address itself is not marked here;
    // JoinWithAddress does that.
    CRsOrp& municipality = *m_pAdresy->m_pOrp;
    municipality.SetUsed();
    municipality.Initialize();
    for (CZyrRecordset* region :
         std::initializer_list<CZyrRecordset*>{municipality.m_pCzNuts3.get(), municipality.m_pCzNuts4.get()}) {
        region->SetUsed();
        region->Initialize();
    }
}

void CRsBudovy::LoadCoordinates()
{
    // The presence of this recordset is what switches the coordinates on for the other methods. A
    // repeated call replaces the earlier one.
    m_pCoordinates = std::make_unique<CRsShp>(GetDatabase());
    m_pCoordinates->LoadCoordinates();
}

void CRsBudovy::JoinWithAddress()
{
    SetUsed();
    Initialize();
    if (m_pAdresy) {
        m_pAdresy->SetUsed();
        m_pAdresy->Initialize();
    }
}

void CRsBudovy::ShowGps(long nShp)
{
    // Needs m_pCoordinates, which both callers in this class test first. The text is copied at
    // once, since the next call for another shape replaces it there.
    m_pCoordinates->ShowFirstVertex(nShp);
    m_varGps = m_pCoordinates->m_varGps;
}

void CRsBudovy::ClearComputedFields()
{
    CRsBase::ClearComputedFields();
    m_varGps.clear();
}

void CRsBudovy::CalculateFields()
{
    CRsBase::CalculateFields();
    // Works from the key field m_nShp, so the text follows a shape changed in the record, whereas
    // OnRowChanged takes the key from the joined shape. Without a current row there is nothing to
    // show.
    if (m_pCoordinates && !IsEOF() && !IsBOF())
        ShowGps(m_nShp);
}

void CRsBudovy::ClearLookupText()
{
    m_strIdeBudovy.clear();
    m_strNazBudovy.clear();
}

void CRsBudovy::OnCloned(const CZyrRecordset& source)
{
    const auto* buildings = dynamic_cast<const CRsBudovy*>(&source);
    // A source of another type leaves the clone as it is.
    if (!buildings)
        return;
    m_bAddressText = buildings->m_bAddressText;
    // The coordinates recordset has a single owner, so the clone creates its own instead of
    // sharing the source's.
    if (buildings->m_pCoordinates)
        LoadCoordinates();
}

void CRsBudovy::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // The texts are cleared before the end check, so that moving past the last row does not leave
    // the previous building's address, person or coordinates behind.
    m_varAdresyFull.clear();
    m_varOsobyFullPrijmeni.clear();
    m_varGps.clear();
    if (IsEOF())
        return;
    if (m_bAddressText && m_pAdresy) {
        // The source name of the address lookup is put before each column, giving for example
        // "Adresy.Misto" when that name is Adresy, so the text is taken from this building's
        // address even where other addresses are joined.
        const QString source = m_pAdresy->GetSourceName() + QLatin1Char('.');
        m_varAdresyFull = CRsAdresy::AddressText(GetFieldTextByName(source + QStringLiteral("Misto")),
                                                 GetFieldTextByName(source + QStringLiteral("PSC")),
                                                 GetFieldTextByName(source + QStringLiteral("Ulice")));
    }
    // The text starts with TitulPred, but the variable sorts by Prijmeni and Jmeno, so a title
    // does not affect the order. TitulZa follows after a comma.
    AppendTextPart(m_varOsobyFullPrijmeni, u" ", GetFieldTextByName(QStringLiteral("TitulPred")));
    AppendTextPart(m_varOsobyFullPrijmeni, u" ", GetFieldTextByName(QStringLiteral("Prijmeni")));
    AppendTextPart(m_varOsobyFullPrijmeni, u" ", GetFieldTextByName(QStringLiteral("Jmeno")));
    AppendTextPart(m_varOsobyFullPrijmeni, u", ", GetFieldTextByName(QStringLiteral("TitulZa")));
    if (m_pCoordinates) {
        const QString shape = GetFieldTextByName(QStringLiteral("Shp.nShp"));
        // An empty key means that no shape is joined, and m_varGps then stays cleared.
        if (!shape.isEmpty())
            ShowGps(shape.toLong());
    }
}

std::unique_ptr<CZyrRecordsetTransfer> CRsBudovy::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsBudovy>;
    // Org, Osoby and Shp are named as shared sources, and m_nShp is passed as the field that holds
    // a shape key.
    return std::make_unique<Transfer>(
        *this,
        CRsBaseTransfer::SRules{.shared = {QStringLiteral("Org"), QStringLiteral("Osoby"), QStringLiteral("Shp")}},
        Transfer::ShapeKeys{&CRsBudovy::m_nShp});
}

void CRsBudovy::SetDefaultValues()
{
    // The base defaults come first, so that the preset organisation and name override them. An
    // organisation key of zero or less, or an empty name, changes nothing.
    CRsBase::SetDefaultValues();
    if (m_nDefaultOrg > 0)
        m_nOrg = m_nDefaultOrg;
    if (!m_strDefaultName.isEmpty())
        m_strNazBudovy = m_strDefaultName;
}

bool CRsBudovy::BeforeSave()
{
    // A refusal by the base class ends the save before an identifier is generated.
    if (!CRsBase::BeforeSave())
        return false;
    // An identifier already entered is kept, and a building with no name gets none.
    if (m_strIdeBudovy.isEmpty() && !m_strNazBudovy.isEmpty())
        m_strIdeBudovy = NodeAutoIdentifier(*this, m_nUzlu, QStringLiteral("IdeBudovy"));
    return true;
}

void CRsBudovy::DefineUniqueKey()
{
    CRsBase::DefineUniqueKey();
    // The identifier is checked within its node. The key is left out when the check is switched
    // off or while unique rules are being collected.
    if (!m_bIdentifierCheckOff && !IsCollectingUnique())
        AddNodeIdentifierKey(*this, &m_nUzlu, &m_strIdeBudovy, QStringLiteral("IdeBudovy"));
}
