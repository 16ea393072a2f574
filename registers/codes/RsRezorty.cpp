#include "registers/codes/RsRezorty.h"

#include "app/core/CodeListRules.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsRezorty::CRsRezorty(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Rezorty"));
    SetKeyMember(&m_nRezortu);
    SetKeyColumn(QStringLiteral("nRezortu"));
    SetGuidColumn(&m_gRezortu, QStringLiteral("gRezortu"));
    AddColumn(QStringLiteral("nRezortu"), &m_nRezortu);
    AddColumn(QStringLiteral("gRezortu"), &m_gRezortu, kTextLength);
    AddColumn(QStringLiteral("IdeRezortu"), &m_strIdeRezortu, kTextLength);
    AddColumn(QStringLiteral("NazRezortu"), &m_strNazRezortu, kTextLength);
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno, kTextLength);
    AddColumn(QStringLiteral("JeTpkv"), &m_strJeTpkv, kTextLength);
    AddColumn(QStringLiteral("KodRezortu"), &m_strKodRezortu, kTextLength);
    CCodeListRules::SetLookupSwitches(*this);
}

void CRsRezorty::DefineUniqueKey()
{
    CZyrUniqFilter code(this);
    code.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    code.AddText(&m_strIdeRezortu, QStringLiteral("IdeRezortu"));
    AddUniqueFilter(code);
    CZyrUniqFilter name(this);
    name.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    name.AddText(&m_strNazRezortu, QStringLiteral("NazRezortu"));
    AddUniqueFilter(name);
}

QString CRsRezortyPlatny::GetBaseFilter() const
{
    return CCodeListRules::ValidRowsFilter(CRsRezorty::GetBaseFilter(), GetSourceName());
}
