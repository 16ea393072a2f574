#include "registers/codes/RsNomen.h"

#include "app/core/CodeListRules.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsNomen::CRsNomen(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Nomen"));
    SetKeyMember(&m_nNomen);
    SetKeyColumn(QStringLiteral("nNomen"));
    SetGuidColumn(&m_gNomen, QStringLiteral("gNomen"));
    AddColumn(QStringLiteral("nNomen"), &m_nNomen);
    AddColumn(QStringLiteral("gNomen"), &m_gNomen, kTextLength);
    AddColumn(QStringLiteral("IdeNomen"), &m_strIdeNomen, kTextLength);
    AddColumn(QStringLiteral("NazNomen"), &m_strNazNomen, kTextLength);
    CCodeListRules::SetLookupSwitches(*this);
}

void CRsNomen::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strIdeNomen, QStringLiteral("IdeNomen"));
    AddUniqueFilter(unique);
}

bool CRsNomen::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    if (m_strNazNomen.isEmpty())
        m_strNazNomen = QStringLiteral("-");
    return true;
}
