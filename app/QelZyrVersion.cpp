/*
 * Answers whether the installation's own node has an active user: it looks up the node's number by
 * the GUID in the system recordset, then searches the users of that number.
 */
#include "app/QelZyrVersion.h"

#include "app/entity/RsUziv.h"
#include "framework/data/RsUzle.h"
#include "framework/data/RsZyrSys.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrDbError.h"
#include "framework/data/ZyrSqlText.h"

namespace {

// Callers go on after a failed Open without a return of their own, which relies on ZyrThrowDbError
// throwing.
[[noreturn]] void ThrowNotOpened(const CZyrRecordset& recordset)
{
    ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku '") + recordset.GetTableName() +
                    QStringLiteral("'!"));
}

} // namespace

// The result is a yes or no, not a count: five active users give 1. Without a system recordset or
// a matching node it is 0.
int CQelZyrVersion::UsersDefined() const
{
    CRsZyrSys* system = ZyrAppSysRecordset();
    if (!system)
        return 0;
    CRsUzle nodes;
    nodes.m_strFilter = QStringLiteral("gUzlu = ") + SqlTextLiteral(system->GetValue(CRsZyrSys::kNodeGuid));
    if (!nodes.Open())
        ThrowNotOpened(nodes);
    if (nodes.IsEOF())
        return 0;
    const long node = nodes.m_nUzlu;
    nodes.Close();

    CRsUziv users;
    users.AddFilter(QStringLiteral("nUzlu = ") + QString::number(node));
    users.AddFilter(QStringLiteral("JeAktivni = 'A'"));
    if (!users.Open())
        ThrowNotOpened(users);
    const bool any = !users.IsEOF();
    users.Close();
    return any ? 1 : 0;
}
