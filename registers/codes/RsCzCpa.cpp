#include "registers/codes/RsCzCpa.h"

#include "app/core/CodeListRules.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsCzCpa::CRsCzCpa(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("CzCpa"));
    SetKeyMember(&m_nCzCpa);
    SetKeyColumn(QStringLiteral("nCzCpa"));
    SetGuidColumn(&m_gCzCpa, QStringLiteral("gCzCpa"));
    AddColumn(QStringLiteral("nCzCpa"), &m_nCzCpa);
    AddColumn(QStringLiteral("gCzCpa"), &m_gCzCpa, kTextLength);
    AddColumn(QStringLiteral("IdeCzCpa"), &m_strIdeCzCpa, kTextLength);
    AddColumn(QStringLiteral("NazCzCpa"), &m_strNazCzCpa, kTextLength);
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno, kTextLength);
    CCodeListRules::SetLookupSwitches(*this);
}

void CRsCzCpa::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strIdeCzCpa, QStringLiteral("IdeCzCpa"));
    AddUniqueFilter(unique);
}
