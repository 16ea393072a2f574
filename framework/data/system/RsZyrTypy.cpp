/*
 * Binds key, GUID and parent of Typy; nTypuVys is registered both as the parent column and as an
 * ordinary one.
 */
#include "framework/data/system/RsZyrTypy.h"

CRsZyrTypy::CRsZyrTypy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Typy"));
    SetGenerateKey();
    SetParentColumn(&m_nTypuVys, QStringLiteral("nTypuVys"));
    AddKeyColumn(QStringLiteral("nTypu"), &m_nTypu);
    AddGuidColumn(QStringLiteral("gTypu"), &m_gTypu);
    AddColumn(QStringLiteral("nTypuVys"), &m_nTypuVys);
}
