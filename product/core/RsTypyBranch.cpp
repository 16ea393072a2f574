/*
 * Turns a branch definition into the SQL condition that limits a code-tree recordset to that
 * branch. GetBaseFilter takes either a plain parent test or an outline condition, and adds the
 * validity test when the branch asks for it. The outline condition needs a query of its own, so it
 * is kept in the object, whereas the root's key is asked of the database each time. On saving,
 * CanUpdate can supply the root as the missing parent.
 */
#include "product/core/RsTypyBranch.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/values/PseudoNull.h"

namespace {

// A branch without rows below its root selects nothing.
const QString kNoRows = QStringLiteral("1=0");

// The added dot keeps out the row itself and its lookalikes: for "1.2" the prefix is "1.2.", which
// fits "1.2.5" but neither "1.2" nor "1.20".
QString BelowOutline(const QString& outline)
{
    return SqlLike(QStringLiteral("WbsTypu"), outline + u'.', EZyrLike::Prefix);
}

} // namespace

CRsTypyBranch::CRsTypyBranch(CZyrDatabase* pDatabase, const CTypyBranchDef& branch)
    : CRsTypy(pDatabase), m_branch(branch)
{
}

QString CRsTypyBranch::GetRootGuid() const
{
    return m_branch.newRowsUnderRoot ? QString::fromLatin1(m_branch.rootGuid) : QString();
}

long CRsTypyBranch::GetRootKey() const
{
    const CZyrDatabase* database = GetDatabase();
    return database ? database->GetTypeKey(QString::fromLatin1(m_branch.rootGuid)) : 0;
}

QString CRsTypyBranch::GetBaseFilter() const
{
    const QString condition = BranchCondition();
    if (!m_branch.validOnly)
        return condition;
    const QString valid = QStringLiteral("JePlatny = ") + SqlTextLiteral(QStringLiteral("A"));
    return condition.isEmpty() ? valid : condition + QStringLiteral(" AND ") + valid;
}

QString CRsTypyBranch::BranchCondition() const
{
    if (m_branch.rows == ETypyBranchRows::Children)
        return QStringLiteral("nTypuVys = ") + QString::number(GetRootKey());
    return OutlineCondition();
}

QString CRsTypyBranch::OutlineCondition() const
{
    // Kept for the object's lifetime, so later changes to the outline are not seen. A failed open
    // leaves it empty, and the next call tries again.
    if (!m_strCachedCondition.isEmpty())
        return m_strCachedCondition;
    // A plain CRsTypy has no branch filter; a branch recordset here would call back into this
    // method.
    CRsTypy tree(GetDatabase());
    const bool leaves = m_branch.rows == ETypyBranchRows::LeavesBelow;
    tree.SetFilter((leaves ? QStringLiteral("nTypu = ") : QStringLiteral("nTypuVys = ")) +
                   QString::number(GetRootKey()));
    if (!tree.Open())
        return m_strCachedCondition;
    QStringList below;
    for (; !tree.IsEOF(); tree.MoveNext())
        below << BelowOutline(tree.m_strWbsTypu);
    tree.Close();
    if (leaves) {
        // A root that this database lacks has an empty outline, and nothing lies below that.
        const QString root = below.isEmpty() ? BelowOutline(QString()) : below.first();
        m_strCachedCondition = QLatin1Char('(') + root + QStringLiteral(" AND JePosledni = ") +
                               SqlTextLiteral(QStringLiteral("A")) + QLatin1Char(')');
    } else {
        // The brackets hold the OR terms together when GetBaseFilter appends its AND; without them
        // the validity test would bind to the last term only.
        m_strCachedCondition =
            below.isEmpty() ? kNoRows : QLatin1Char('(') + below.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    return m_strCachedCondition;
}

bool CRsTypyBranch::CanUpdate()
{
    const QString root = GetRootGuid();
    // A parent that is already set is left alone.
    if (!root.isEmpty() && (m_nTypuVys == kPseudoNullLong || m_nTypuVys == 0)) {
        m_nTypuVys = GetRootKey();
        SetFieldNull(&m_nTypuVys, false);
        SetFieldDirty(&m_nTypuVys);
    }
    return CRsTypy::CanUpdate();
}

CRsTypyDopravy::CRsTypyDopravy(CZyrDatabase* pDatabase)
    : CZyrDynCreate(pDatabase, CTypyBranchDef{"4DA2250F-9BD4-4E32-8770-1010D3C2EC82", ETypyBranchRows::Children})
{
    SetSourceName(QStringLiteral("TypyDopravy"));
}
