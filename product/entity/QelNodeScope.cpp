/*
 * Works out which node applies to a form, a row or a query, where 0 and -1 both count as no node.
 */
#include "product/entity/QelNodeScope.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/system/RsBase.h"

#include <QObject>

QString QelNodeCondition(const QString& table, long node)
{
    const QString prefix = table.isEmpty() ? QString() : table + QLatin1Char('.');
    // Table "T" and node 7 give "(T.nUzlu = 7 OR T.nUzlu IS NULL )"; the outer brackets keep the
    // OR together when the condition is joined with others by AND.
    return QStringLiteral("(") + prefix + QStringLiteral("nUzlu = ") + QString::number(node) + QStringLiteral(" OR ") +
           prefix + QStringLiteral("nUzlu IS NULL ") + QStringLiteral(")");
}

long QelOwnNode(long fallback)
{
    CZyrCore* core = ZyrAppCore();
    CZyrParamGlobal* param = core ? core->GetParamGlobal() : nullptr;
    return param ? param->GetOwnNode() : fallback;
}

long QelFormNode(const QObject* form)
{
    // The cast gives null for a null form or one without a node scope, and both fall through to
    // the own node.
    if (const auto* scope = dynamic_cast<const CQelNodeScope*>(form)) {
        const long node = scope->GetCurNode();
        if (node != -1 && node != 0)
            return node;
    }
    return QelOwnNode();
}

long QelRowNode(CZyrRecordset* pSet)
{
    const auto* row = dynamic_cast<CRsBase*>(pSet);
    if (!row || row->m_nUzlu == 0 || row->m_nUzlu == -1 || row->m_nUzlu == kPseudoNullLong)
        return 0;
    return row->m_nUzlu;
}
