#include "registers/codes/RsAnPrjSkup.h"

#include "app/core/CodeListRules.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsAnPrjSkup::CRsAnPrjSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnPrjSkup"));
    SetKeyMember(&m_nAnPrjSkup);
    SetKeyColumn(QStringLiteral("nAnPrjSkup"));
    SetGuidColumn(&m_gAnPrjSkup, QStringLiteral("gAnPrjSkup"));
    AddColumn(QStringLiteral("nAnPrjSkup"), &m_nAnPrjSkup);
    AddColumn(QStringLiteral("gAnPrjSkup"), &m_gAnPrjSkup, kTextLength);
    AddColumn(QStringLiteral("NazAnPrjSkup"), &m_strNazAnPrjSkup, kTextLength);
    CCodeListRules::SetLookupSwitches(*this);
}

void CRsAnPrjSkup::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strNazAnPrjSkup, QStringLiteral("NazAnPrjSkup"));
    AddUniqueFilter(unique);
}
