/*
 * Binds table Typy with a generated key, a GUID and a parent column.
 */
#include "framework/data/RsZyrTypy.h"

namespace {

constexpr int kGuidLength = 255;

} // namespace

CRsZyrTypy::CRsZyrTypy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Typy"));
    SetKeyMember(&m_nTypu);
    SetKeyColumn(QStringLiteral("nTypu"));
    SetGenerateKey();
    // The roles are declared first; the AddColumn calls below bind the same three fields as
    // columns.
    SetGuidColumn(&m_gTypu, QStringLiteral("gTypu"));
    SetParentColumn(&m_nTypuVys, QStringLiteral("nTypuVys"));
    AddColumn(QStringLiteral("nTypu"), &m_nTypu);
    AddColumn(QStringLiteral("gTypu"), &m_gTypu, kGuidLength);
    AddColumn(QStringLiteral("nTypuVys"), &m_nTypuVys);
}
