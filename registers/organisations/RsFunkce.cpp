/*
 * Maps functions to the table Funkce and ties each to a unit through the nOrgStrukt lookup. When a
 * row becomes current, the unit's tree name is computed from the joined lookup into
 * m_varNazOrgStruktTree, and it is cleared before a new query. On saving as a lookup, the unit may
 * be taken from the owning record instead. Deleting can also reach tables of other modules, which
 * are named by text.
 */
#include "registers/organisations/RsFunkce.h"

#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "registers/organisations/RsOrgStrukt.h"

CRsFunkce::CRsFunkce(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Funkce"));
    AddKeyColumn(QStringLiteral("nFunkce"), &m_nFunkce);
    AddGuidColumn(QStringLiteral("gFunkce"), &m_gFunkce);
    AddColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    AddColumn(QStringLiteral("NazFunkce"), &m_strNazFunkce);
    // The unit is part of the rule, so two units of one node may both have a function of the same
    // name.
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazFunkce"), {QStringLiteral("nOrgStrukt")});
    AddColumn(QStringLiteral("KodFunkce"), &m_nKodFunkce);
    AddColumn(QStringLiteral("PorFunkce"), &m_nPorFunkce);
    m_pOrgStrukt = AddLookup(&m_nOrgStrukt, QStringLiteral("nOrgStrukt"), std::make_unique<CRsOrgStrukt>(pDatabase));
    // Every query of functions shows its unit.
    m_pOrgStrukt->SetUsed();
    // As another register's lookup a function is picked or added, never edited from that form.
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    AddVariable(QStringLiteral("varNazOrgStruktTree"), &m_varNazOrgStruktTree, QStringLiteral("NazOrgStrukt"));
}

std::unique_ptr<CZyrRecordsetTransfer> CRsFunkce::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("OrgStrukt")}});
}

void CRsFunkce::BeforeLookupSave()
{
    CRsBase::BeforeLookupSave();
    // The unit key is read through the pointer at this moment, since the owning record may receive
    // it only while saving. A null pointer or an unset key leaves the function's own unit.
    if (m_pUnitKey && ZyrIsSetKey(*m_pUnitKey))
        m_nOrgStrukt = *m_pUnitKey;
}

QString CRsFunkce::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání funkce !\n\n");
}

// The four items listed match the four dependants registered in InitForDelete; change both
// together.
QString CRsFunkce::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu funkci odstranit, "
                          "i když to může znamenat odstranění nebo změnu záznamů ve:\n\n"
                          "- ve funkcích osob\n"
                          "- v kapitolách dokumentů krizového plánování\n"
                          "- ve zdrojích\n"
                          "- v opatřeních\n"
                          "\na dalších s nimi případně souvisejících záznamů nevratným způsobem ?");
}

void CRsFunkce::InitForDelete()
{
    CRsBase::InitForDelete();
    if (!IsDeleteDependants())
        return;
    // The person functions, chapter links, resources and measures belong to modules above this one.
    AddDeleteDependantOfTable(QStringLiteral("OsobyFunkce"), QStringLiteral("nFunkce"), EZyrDependant::Delete);
    // Chapter links are deleted with the function, whereas the two tables below keep their rows
    // and lose the reference.
    AddDeleteDependantOfTable(QStringLiteral("KpData"), QStringLiteral("nFunkce"), EZyrDependant::Delete);
    AddDeleteDependantOfTable(QStringLiteral("AnZdroje"), QStringLiteral("nFunkce"), EZyrDependant::Detach);
    AddDeleteDependantOfTable(QStringLiteral("AnPrj"), QStringLiteral("nFunkce"), EZyrDependant::Detach);
}

void CRsFunkce::ClearLookupText()
{
    m_strNazFunkce.clear();
}

void CRsFunkce::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    // Clearing before the query keeps the previous row's unit from showing when no row comes back.
    m_varNazOrgStruktTree.clear();
}

void CRsFunkce::ClearComputedFields()
{
    m_varNazOrgStruktTree.clear();
}

void CRsFunkce::OnRowChanged()
{
    CRsBase::OnRowChanged();
    CalculateFields();
}

void CRsFunkce::CalculateFields()
{
    // The name is taken from the joined unit, which is why the constructor marks that lookup as
    // used.
    m_varNazOrgStruktTree = CRsOrgStrukt::JoinedTreeName(*this, m_pOrgStrukt);
}
