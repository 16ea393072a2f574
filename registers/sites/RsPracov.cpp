#include "registers/sites/RsPracov.h"

#include "codelists/NodeIdentifier.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/RsDoc.h"
#include "registers/organisations/ComposedText.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracovStru.h"

CRsPracov::CRsPracov(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Pracov"));
    AddKeyColumn(QStringLiteral("nPracov"), &m_nPracov);
    AddGuidColumn(QStringLiteral("gPracov"), &m_gPracov);
    AddColumn(QStringLiteral("nBudovy"), &m_nBudovy);
    AddColumn(QStringLiteral("IdePracov"), &m_strIdePracov);
    SetIdentifierColumn(QStringLiteral("IdePracov"));
    AddColumn(QStringLiteral("NazPracov"), &m_strNazPracov);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazPracov"));
    AddColumn(QStringLiteral("nDocPopPracov"), &m_nDocPopPracov);
    AddColumn(QStringLiteral("JeKrizRiz"), &m_strJeKrizRiz);
    AddColumn(QStringLiteral("JeObnova"), &m_strJeObnova);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    AddColumn(QStringLiteral("PoznPracov"), &m_strPoznPracov);
    AddColumn(QStringLiteral("CharPracov"), &m_strCharPracov);
    AddColumn(QStringLiteral("MistnostPracov"), &m_strMistnostPracov);
    m_pBudovy = AddLookup(&m_nBudovy, QStringLiteral("nBudovy"), std::make_unique<CRsBudovy>(pDatabase));
    m_pDocPopPracov = AddLookup(&m_nDocPopPracov, QStringLiteral("nDocPopPracov"), std::make_unique<CRsDoc>(pDatabase));
    m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(pDatabase));

    AddVariable(QStringLiteral("varBudovyAdresa"), &m_varBudovyAdresa,
                QStringLiteral("Adresy.Misto, Adresy.PSC, Adresy.Ulice"));
    AddVariable(QStringLiteral("varMobil"), &m_varMobil);
    AddVariable(QStringLiteral("varTelefon"), &m_varTelefon);
    AddVariable(QStringLiteral("varEmail"), &m_varEmail);
    AddVariable(QStringLiteral("varFax"), &m_varFax);
    AddVariable(QStringLiteral("varWWW"), &m_varWWW);
    AddVariable(QStringLiteral("varDatSchr"), &m_varDatSchr);
}

CRsPracov::~CRsPracov() = default;

void CRsPracov::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (!m_strDefaultName.isEmpty())
        m_strNazPracov = m_strDefaultName;
}

bool CRsPracov::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    if (m_strIdePracov.isEmpty() && !m_strNazPracov.isEmpty())
        m_strIdePracov = NodeAutoIdentifier(*this, m_nUzlu, QStringLiteral("IdePracov"));
    return true;
}

void CRsPracov::DefineUniqueKey()
{
    CRsBase::DefineUniqueKey();
    if (!m_bIdentifierCheckOff && !IsCollectingUnique())
        AddNodeIdentifierKey(*this, &m_nUzlu, &m_strIdePracov, QStringLiteral("IdePracov"));
}

void CRsPracov::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    if (m_pDocPopPracov)
        m_pDocPopPracov->SetUsed();
    AddDeleteDependant<CRsSpoje>(QStringLiteral("nPracov"), QStringLiteral("PracovSpoje_nPracov"));
    for (const char* column : {"nPracov", "nPracovVys"}) {
        auto links = std::make_unique<CRsPracovStru>(GetDatabase());
        links->InitializeWithoutLookups();
        AddChild(QLatin1String(column), QStringLiteral("PracovPracovStru_") + QLatin1String(column), std::move(links));
    }
}

void CRsPracov::ClearLookupText()
{
    m_strIdePracov.clear();
    m_strNazPracov.clear();
}

void CRsPracov::LoadContacts()
{
    m_pContacts = std::make_unique<CRsSpoje>(GetDatabase());
    m_pContacts->InitializeWithoutLookups();
    m_pContacts->SetMultiFetch(5, QStringLiteral("nTypuSpoje, KodSpoje"));
    m_pContacts->SetSort(QStringLiteral("PorCisSpoje"));
}

void CRsPracov::UseBuildingAddress()
{
    m_bBuildingAddress = true;
    if (m_pBudovy)
        m_pBudovy->JoinWithAddress();
}

void CRsPracov::ClearTexts()
{
    for (QString* text :
         {&m_varBudovyAdresa, &m_varMobil, &m_varTelefon, &m_varEmail, &m_varFax, &m_varWWW, &m_varDatSchr})
        text->clear();
}

void CRsPracov::OnCloned(const CZyrRecordset& source)
{
    const auto* workplaces = dynamic_cast<const CRsPracov*>(&source);
    if (!workplaces)
        return;
    m_bBuildingAddress = workplaces->m_bBuildingAddress;
    if (workplaces->m_pContacts)
        LoadContacts();
}

void CRsPracov::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    ClearTexts();
}

void CRsPracov::OnRowChanged()
{
    CRsBase::OnRowChanged();
    ClearTexts();
    if (IsEOF())
        return;
    if (m_bBuildingAddress)
        m_varBudovyAdresa = CRsAdresy::AddressText(GetFieldTextByName(QStringLiteral("Misto")),
                                                   GetFieldTextByName(QStringLiteral("PSC")),
                                                   GetFieldTextByName(QStringLiteral("Ulice")));
    if (m_pContacts)
        ComposeContacts(TextToLong(GetFieldText(0, true)));
}

void CRsPracov::ComposeContacts(long workplace)
{
    m_pContacts->SetFilter(SqlKeyTerm(QStringLiteral("nPracov"), QLatin1StringView(" = "), workplace));
    ReadContactsByKind(*m_pContacts,
                       {.telefon = &m_varTelefon,
                        .fax = &m_varFax,
                        .email = &m_varEmail,
                        .web = &m_varWWW,
                        .mobil = &m_varMobil,
                        .datSchr = &m_varDatSchr},
                       [](QString& text, const QString& code) { AppendTextPart(text, u", ", code); });
}

std::unique_ptr<CZyrRecordsetTransfer> CRsPracov::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsPracov>;
    return std::make_unique<Transfer>(
        *this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Budovy"), QStringLiteral("Shp")}},
        Transfer::ShapeKeys{&CRsPracov::m_nShp});
}
