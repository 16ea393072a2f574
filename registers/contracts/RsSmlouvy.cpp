/*
 * Maps a contract row to fields and joins the records it refers to: text, type, file, and the
 * organisation, unit and person of each side. The constructor sets up columns and lookups, on
 * which the filters, the delete rules and the computed variables rely. While rows are read,
 * OnRowChanged derives the level's name and the file mark from the current row. On saving, a
 * contract without a number gets one from its node, either in BeforeSave or earlier, when it is
 * saved through a reference.
 */
#include "registers/contracts/RsSmlouvy.h"

#include "codelists/NodeIdentifier.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/KodEnums.h"
#include "product/core/RsDoc.h"
#include "product/core/RsSoub.h"
#include "product/core/RsTypy.h"
#include "registers/contracts/RsSmlouvyProstr.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgPrij.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsOrgStruktPrij.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyPrij.h"

CRsSmlouvy::CRsSmlouvy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Smlouvy"));
    AddKeyColumn(QStringLiteral("nSmlouvy"), &m_nSmlouvy);
    AddGuidColumn(QStringLiteral("gSmlouvy"), &m_gSmlouvy);
    AddColumn(QStringLiteral("IdeSmlouvy"), &m_strIdeSmlouvy);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("IdeSmlouvy"));
    AddColumn(QStringLiteral("NazSmlouvy"), &m_strNazSmlouvy);
    AddColumn(QStringLiteral("nTypuSmlouvy"), &m_nTypuSmlouvy);
    AddColumn(QStringLiteral("AnotaceSmlouvy"), &m_strAnotaceSmlouvy);
    AddColumn(QStringLiteral("nDocPopSmlouvy"), &m_nDocPopSmlouvy);
    AddColumn(QStringLiteral("nOrgPosk"), &m_nOrgPosk);
    AddColumn(QStringLiteral("nOrgPrij"), &m_nOrgPrij);
    AddColumn(QStringLiteral("nOrgStruktPosk"), &m_nOrgStruktPosk);
    AddColumn(QStringLiteral("nOrgStruktPrij"), &m_nOrgStruktPrij);
    AddColumn(QStringLiteral("nOsobyPosk"), &m_nOsobyPosk);
    AddColumn(QStringLiteral("nOsobyPrij"), &m_nOsobyPrij);
    AddColumn(QStringLiteral("MistoUzavreni"), &m_strMistoUzavreni);
    AddColumn(QStringLiteral("PredmetSmlouvy"), &m_strPredmetSmlouvy);
    AddColumn(QStringLiteral("JeNeurcita"), &m_strJeNeurcita, 1);
    AddColumn(QStringLiteral("LinkSmlouvy"), &m_strLinkSmlouvy);
    AddColumn(QStringLiteral("DatUzavreni"), &m_DatUzavreni);
    AddColumn(QStringLiteral("DatUkonceni"), &m_DatUkonceni);
    AddColumn(QStringLiteral("KodSmluvniUrovne"), &m_nKodSmluvniUrovne);
    AddColumn(QStringLiteral("nSoub"), &m_nSoub);

    m_pDocPopSmlouvy =
        AddLookup(&m_nDocPopSmlouvy, QStringLiteral("nDocPopSmlouvy"), std::make_unique<CRsDoc>(pDatabase));
    m_pTypy = AddLookup(&m_nTypuSmlouvy, QStringLiteral("nTypuSmlouvy"), std::make_unique<CRsTypy>(pDatabase));
    m_pOrgPosk = AddLookup(&m_nOrgPosk, QStringLiteral("nOrgPosk"), std::make_unique<CRsOrg>(pDatabase));
    // Organisations, units and persons each occur twice in one query, so the receiver side uses
    // separate classes to keep its joins apart from the provider's.
    m_pOrgPrij = AddLookup(&m_nOrgPrij, QStringLiteral("nOrgPrij"), std::make_unique<CRsOrgPrij>(pDatabase));
    m_pOrgStruktPosk =
        AddLookup(&m_nOrgStruktPosk, QStringLiteral("nOrgStruktPosk"), std::make_unique<CRsOrgStrukt>(pDatabase));
    m_pOrgStruktPrij =
        AddLookup(&m_nOrgStruktPrij, QStringLiteral("nOrgStruktPrij"), std::make_unique<CRsOrgStruktPrij>(pDatabase));
    m_pOsobyPosk = AddLookup(&m_nOsobyPosk, QStringLiteral("nOsobyPosk"), std::make_unique<CRsOsoby>(pDatabase));
    m_pOsobyPrij = AddLookup(&m_nOsobyPrij, QStringLiteral("nOsobyPrij"), std::make_unique<CRsOsobyPrij>(pDatabase));
    m_pSoub = AddLookup(&m_nSoub, QStringLiteral("nSoub"), std::make_unique<CRsSoub>(pDatabase));
    // The organisations of the units and persons join beside the two sides' own organisations.
    m_pOrgStruktPosk->m_pOrg->SetSourceName(QStringLiteral("OrgOrgStrukt"));
    m_pOrgStruktPrij->m_pOrg->SetSourceName(QStringLiteral("OrgOrgStruktPrij"));
    m_pOsobyPosk->m_pOrg->SetSourceName(QStringLiteral("OrgOsoby"));

    // These two are not columns of the table; OnRowChanged fills them for the current row.
    AddVariable(QStringLiteral("varNazSmluvniUrovne"), &m_varNazSmluvniUrovne);
    AddVariable(QStringLiteral("varJeSoub"), &m_varJeSoub);
}

std::unique_ptr<CZyrRecordsetTransfer> CRsSmlouvy::CreateTransfer()
{
    // Organisations and persons are passed as shared tables, whereas the contract items name the
    // contract as their parent.
    return std::make_unique<CRsBaseTransfer>(
        *this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Org"), QStringLiteral("Osoby")}});
}

void CRsSmlouvy::InitForDelete()
{
    CRsBase::InitForDelete();
    // In this mode only the base class's preparation applies; the file, the text and the items are
    // not added to the delete.
    if (IsOmKeyMode())
        return;
    // The stored file and the contract text go with the contract.
    m_pSoub->SetUsed();
    m_pDocPopSmlouvy->SetUsed();
    AddDeleteDependant<CRsSmlouvyProstr>(QStringLiteral("nSmlouvy"), QStringLiteral("SmlouvyProstr_nSmlouvy"));
}

// Matches either side by joining two conditions with OR: with the source name Smlouvy and key 5, a
// contract passes when nOrgPosk or nOrgPrij is 5. The columns carry the source name so that they
// stay unambiguous among the joined tables.
void CRsSmlouvy::FilterByOrganisation(long org)
{
    const QString source = GetSourceName();
    AddFilter(SqlKeyTerm(source + QStringLiteral(".nOrgPosk"), QLatin1StringView(" = "), org) + QStringLiteral(" OR ") +
              SqlKeyTerm(source + QStringLiteral(".nOrgPrij"), QLatin1StringView(" = "), org));
}

// Compares the given unit alone; contracts of its subordinate units do not pass.
void CRsSmlouvy::FilterByUnit(long unit)
{
    const QString source = GetSourceName();
    AddFilter(SqlKeyTerm(source + QStringLiteral(".nOrgStruktPosk"), QLatin1StringView(" = "), unit) +
              QStringLiteral(" OR ") +
              SqlKeyTerm(source + QStringLiteral(".nOrgStruktPrij"), QLatin1StringView(" = "), unit));
}

void CRsSmlouvy::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varNazSmluvniUrovne.clear();
    m_varJeSoub.clear();
}

void CRsSmlouvy::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Called to clear both variables before the end check, so no text of the previous row remains
    // when there is no current row. It also runs the base class's OnBeforeOpen, so whatever is
    // added to that method runs on each row change too.
    OnBeforeOpen();
    if (IsEOF() || IsBOF())
        return;
    const QString level = GetFieldTextByName(QStringLiteral("KodSmluvniUrovne"));
    if (!level.isEmpty())
        m_varNazSmluvniUrovne = CKodSmluvniUrovne().CodeListTextAt(level.toLong());
    // The source name in front picks the contract's own reference rather than a column of the same
    // name in a joined table. An empty or pseudo-null value leaves the variable empty; otherwise
    // it becomes A.
    const QString file = GetFieldTextByName(GetSourceName() + QStringLiteral(".nSoub"));
    if (!file.isEmpty() && file.toLong() != kPseudoNullLong)
        m_varJeSoub = QStringLiteral("A");
}

void CRsSmlouvy::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // A type that is already set is kept. Otherwise the built-in type is looked up by its GUID,
    // since its key may differ between databases, in the record's own database or else the
    // application's; with neither, the type is 0.
    if (m_nTypuSmlouvy == 0 || m_nTypuSmlouvy == kPseudoNullLong) {
        const CZyrDatabase* database = GetDatabase() ? GetDatabase() : GetAppDatabase();
        m_nTypuSmlouvy = database ? database->GetTypeKey(kOtherTypeGuid) : 0;
    }
}

bool CRsSmlouvy::BeforeSave()
{
    // When the base class refuses the save, no number is generated.
    if (!CRsBase::BeforeSave())
        return false;
    // A number typed by the user is kept; only an empty one is replaced, using the node in
    // m_nUzlu.
    if (m_strIdeSmlouvy.isEmpty())
        m_strIdeSmlouvy = NodeAutoIdentifier(*this, m_nUzlu, QStringLiteral("IdeSmlouvy"));
    return true;
}

// Numbers a contract only when it has a name but neither number nor key. One with a key already
// exists and is left as it is, and with neither name nor number there is nothing to save.
void CRsSmlouvy::BeforeLookupSave()
{
    CRsBase::BeforeLookupSave();
    // A contract typed by its name alone is a new one: without the number its save gives it nothing would
    // identify it, and the reference would be dropped.
    if (m_strIdeSmlouvy.isEmpty() && !m_strNazSmlouvy.isEmpty() && !ZyrIsSetKey(m_nSmlouvy))
        m_strIdeSmlouvy = NodeAutoIdentifier(*this, m_nUzlu, QStringLiteral("IdeSmlouvy"));
}
