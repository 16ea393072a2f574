/*
 * Binds CRsObce to table Obce, joins its Orp row through nOrp and declares the unique key.
 */
#include "registers/codes/RsObce.h"

#include "app/core/CodeListRules.h"
#include "registers/codes/RsOrp.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsObce::CRsObce(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Obce"));
    SetKeyMember(&m_nObce);
    SetKeyColumn(QStringLiteral("nObce"));
    SetGuidColumn(&m_gObce, QStringLiteral("gObce"));
    AddColumn(QStringLiteral("nObce"), &m_nObce);
    AddColumn(QStringLiteral("gObce"), &m_gObce, kTextLength);
    AddColumn(QStringLiteral("nOrp"), &m_nOrp);
    AddColumn(QStringLiteral("IdeObce"), &m_strIdeObce, kTextLength);
    AddColumn(QStringLiteral("NazObce"), &m_strNazObce, kTextLength);
    // The joined CRsOrp brings two lookups of its own, for region and district.
    m_pOrp = AddLookup(&m_nOrp, QStringLiteral("nOrp"), std::make_unique<CRsOrp>(pDatabase));
    CCodeListRules::SetLookupSwitches(*this);
}

// The key has three parts: IdeObce "01" may occur under two different nOrp values of one node, but
// not twice under the same one.
void CRsObce::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nOrp, QStringLiteral("nOrp"), true);
    unique.AddText(&m_strIdeObce, QStringLiteral("IdeObce"));
    AddUniqueFilter(unique);
}

// m_pOrp does not own the lookup and must not be used after its removal.
void CRsObce::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pOrp);
}
