/*
 * Binds the columns of table Budovy to the members of a building and attaches its address as a
 * lookup.
 */
#include "registers/RsBudovy.h"

#include "registers/RsAdresy.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsBudovy::CRsBudovy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Budovy"));
    SetKeyMember(&m_nBudovy);
    SetKeyColumn(QStringLiteral("nBudovy"));
    SetGuidColumn(&m_gBudovy, QStringLiteral("gBudovy"));
    AddColumn(QStringLiteral("nBudovy"), &m_nBudovy);
    AddColumn(QStringLiteral("gBudovy"), &m_gBudovy, kTextLength);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nAdresy"), &m_nAdresy);
    AddColumn(QStringLiteral("IdeBudovy"), &m_strIdeBudovy, kTextLength);
    AddColumn(QStringLiteral("NazBudovy"), &m_strNazBudovy, kTextLength);
    AddColumn(QStringLiteral("ZkrBudovy"), &m_strZkrBudovy, kTextLength);
    // The lookup is tied to m_nAdresy and uses the same database. AddLookup takes over the object,
    // so m_pAdresy is a plain pointer that must not be deleted here.
    m_pAdresy = AddLookup(&m_nAdresy, QStringLiteral("nAdresy"), std::make_unique<CRsAdresyBudovy>(pDatabase));
}

void CRsBudovy::OnLookupsRemoved()
{
    // Keeps m_pAdresy from pointing to a lookup that has been removed.
    ClearIfNotLookup(m_pAdresy);
}
