/*
 * Binds the code tree's columns to the members and tells the base which of them carry parent,
 * sibling order and outline number. The unique rule and the defaults for new rows build on the
 * same members.
 */
#include "product/core/RsTypy.h"

#include "framework/data/recordset/ZyrUniqFilter.h"

namespace {

constexpr int kFlagLength = 1;

} // namespace

CRsTypy::CRsTypy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Typy"));
    SetGenerateKey();
    // These three members are also added as ordinary columns below; member and column name must
    // agree in both places.
    SetParentColumn(&m_nTypuVys, QStringLiteral("nTypuVys"));
    SetOrderColumn(&m_nPorTypu, QStringLiteral("PorTypu"));
    SetWbsColumn(&m_strWbsTypu, QStringLiteral("WbsTypu"));
    AddKeyColumn(QStringLiteral("nTypu"), &m_nTypu);
    AddGuidColumn(QStringLiteral("gTypu"), &m_gTypu);
    AddColumn(QStringLiteral("nTypuVys"), &m_nTypuVys);
    AddColumn(QStringLiteral("nTypuKmen"), &m_nTypuKmen);
    AddColumn(QStringLiteral("NazTypu"), &m_strNazTypu);
    AddColumn(QStringLiteral("JePlatny"), &m_strJePlatny, kFlagLength);
    AddColumn(QStringLiteral("PorTypu"), &m_nPorTypu);
    AddColumn(QStringLiteral("WbsTypu"), &m_strWbsTypu);
    AddColumn(QStringLiteral("PopTypu"), &m_strPopTypu);
    AddColumn(QStringLiteral("JePosledni"), &m_strJePosledni, kFlagLength);
    // Lists sorted by a type's name are read from this index (ReadSortThrough).
    DeclareSortIndex({QStringLiteral("NazTypu")});
}

void CRsTypy::DefineUniqueKey()
{
    // Parent and name form one filter: the same name may stand under two parents, but not twice
    // under one.
    CZyrUniqFilter name(this);
    name.AddKey(&m_nTypuVys, QStringLiteral("nTypuVys"));
    name.AddText(&m_strNazTypu, QStringLiteral("NazTypu"));
    AddUniqueFilter(name);
}

void CRsTypy::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    m_strJePlatny = QStringLiteral("A");
    // While this stays "N", a LeavesBelow branch does not list the row, as it asks for "A".
    m_strJePosledni = QStringLiteral("N");
}
