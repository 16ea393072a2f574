#include "app/core/RsTypy.h"

#include "framework/data/ZyrUniqFilter.h"

namespace {

constexpr int kTextLength = 255;
constexpr int kFlagLength = 1;

} // namespace

CRsTypy::CRsTypy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Typy"));
    SetKeyMember(&m_nTypu);
    SetKeyColumn(QStringLiteral("nTypu"));
    SetGenerateKey();
    SetGuidColumn(&m_gTypu, QStringLiteral("gTypu"));
    SetParentColumn(&m_nTypuVys, QStringLiteral("nTypuVys"));
    SetOrderColumn(&m_nPorTypu, QStringLiteral("PorTypu"));
    SetWbsColumn(&m_strWbsTypu, QStringLiteral("WbsTypu"));
    AddColumn(QStringLiteral("nTypu"), &m_nTypu);
    AddColumn(QStringLiteral("gTypu"), &m_gTypu, kTextLength);
    AddColumn(QStringLiteral("nTypuVys"), &m_nTypuVys);
    AddColumn(QStringLiteral("nTypuKmen"), &m_nTypuKmen);
    AddColumn(QStringLiteral("NazTypu"), &m_strNazTypu, kTextLength);
    AddColumn(QStringLiteral("JePlatny"), &m_strJePlatny, kFlagLength);
    AddColumn(QStringLiteral("PorTypu"), &m_nPorTypu);
    AddColumn(QStringLiteral("WbsTypu"), &m_strWbsTypu, kTextLength);
    AddColumn(QStringLiteral("PopTypu"), &m_strPopTypu, kTextLength);
    AddColumn(QStringLiteral("JePosledni"), &m_strJePosledni, kFlagLength);
    // As the code list of a master row: a missing code may be inserted, an existing one is found
    // by its unique key, and a referenced code is never updated or deleted from there.
    SetLookupOwned(false);
    SetLookupFind(true);
    SetLookupUpdate(false);
    SetLookupInsert(true);
}

void CRsTypy::DefineUniqueKey()
{
    CZyrUniqFilter name(this);
    name.AddKey(&m_nTypuVys, QStringLiteral("nTypuVys"));
    name.AddText(&m_strNazTypu, QStringLiteral("NazTypu"));
    AddUniqueFilter(name);
}

void CRsTypy::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    m_strJePlatny = QStringLiteral("A");
    m_strJePosledni = QStringLiteral("N");
}
