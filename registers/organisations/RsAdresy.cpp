#include "registers/organisations/RsAdresy.h"

#include "framework/data/ZyrDatabase.h"
#include "framework/platform/PseudoNull.h"

namespace {

bool IsNoKey(long key)
{
    return key == 0 || key == kPseudoNullLong;
}

} // namespace

CRsAdresy::CRsAdresy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Adresy"));
    AddKeyColumn(QStringLiteral("nAdresy"), &m_nAdresy);
    AddGuidColumn(QStringLiteral("gAdresy"), &m_gAdresy);
    AddColumn(QStringLiteral("nTypuAdresy"), &m_nTypuAdresy);
    AddColumn(QStringLiteral("Misto"), &m_strMisto);
    AddColumn(QStringLiteral("Ulice"), &m_strUlice);
    AddColumn(QStringLiteral("Ctvrt"), &m_strCtvrt);
    AddColumn(QStringLiteral("PSC"), &m_strPSC);
    AddColumn(QStringLiteral("nOrp"), &m_nOrp);
    // Owned by the row that refers to it, found before an insert, updated from the owner.
    SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsertAndUpdate);
}

void CRsAdresy::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (IsNoKey(m_nTypuAdresy))
        m_nTypuAdresy = TypeKey(kOrganisationAddressGuid);
}

void CRsAdresy::DefineUniqueKey()
{
    if (m_strMisto.isEmpty() && m_strUlice.isEmpty() && m_strCtvrt.isEmpty() && m_strPSC.isEmpty() && IsNoKey(m_nOrp))
        return;
    CRsBase::DefineUniqueKey();
}

long CRsAdresy::TypeKey(const QString& guid) const
{
    return GetDatabase() ? GetDatabase()->GetTypeKey(guid) : 0;
}

CRsAdresyBudovy::CRsAdresyBudovy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) {}

bool CRsAdresyBudovy::CanUpdate()
{
    m_nTypuAdresy = TypeKey(kBuildingAddressGuid);
    return true;
}
