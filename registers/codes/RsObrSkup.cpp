#include "registers/codes/RsObrSkup.h"

#include "app/core/CodeListRules.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsObrSkup::CRsObrSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ObrSkup"));
    SetKeyMember(&m_nObrSkup);
    SetKeyColumn(QStringLiteral("nObrSkup"));
    SetGuidColumn(&m_gObrSkup, QStringLiteral("gObrSkup"));
    AddColumn(QStringLiteral("nObrSkup"), &m_nObrSkup);
    AddColumn(QStringLiteral("gObrSkup"), &m_gObrSkup, kTextLength);
    AddColumn(QStringLiteral("NazObrSkup"), &m_strNazObrSkup, kTextLength);
    CCodeListRules::SetLookupSwitches(*this);
}

void CRsObrSkup::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strNazObrSkup, QStringLiteral("NazObrSkup"));
    AddUniqueFilter(unique);
}
