/*
 * Narrows the lookup lists and code-list checks of bound edits to one node by putting a node
 * condition before the framework edit's own condition. The node comes from a linked combo's text,
 * else from the edited row, else from QelOwnNode. The pieces are joined by QelJoinConditions,
 * where an empty piece drops out, so a missing node simply leaves the rest of the condition.
 */
#include "product/entity/fields/QelEdit.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/system/RsBase.h"
#include "framework/data/system/RsUzle.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/entity/QelNodeScope.h"

namespace {

// The table of the edit's recordset: its alias while the code-list check composes its filter
// (the check opens a clone under that alias), its table otherwise.
QString BoundTable(const CZyrEdit& edit)
{
    CZyrRecordset* set = edit.GetRecordset();
    if (!set)
        return QString();
    return edit.IsComposingCheck() ? set->GetSourceName() : set->GetDefaultSQL();
}

// The node named by the text, 0 when no node has that name.
long NodeByName(const QString& name, CZyrDatabase* pDatabase)
{
    // An empty name, a failed open and an unknown name all give 0, which GetNodeCondition turns
    // into no condition.
    if (name.isEmpty())
        return 0;
    CRsUzle nodes(pDatabase);
    nodes.SetFilter(SqlTextEquals(QStringLiteral("NazUzlu"), name));
    if (!nodes.Open())
        return 0;
    const long node = nodes.IsEOF() ? 0 : nodes.m_nUzlu;
    nodes.Close();
    return node;
}

} // namespace

QString QelJoinConditions(std::initializer_list<QString> parts)
{
    QString joined;
    for (const QString& part : parts)
        joined = SqlAnd(joined, part);
    return joined;
}

QString QelRenameOutsideLiterals(const QString& condition, const QString& name, const QString& replacement)
{
    QString result;
    qsizetype done = 0;
    // With the name Uzly and the replacement A, "Uzly.Naz = 'Uzly'" has the stretch 0 to 11
    // renamed, giving "A.Naz = ", and the literal follows unchanged. The match is a case-sensitive
    // substring, so a longer name containing it changes too.
    SqlForEachOutsideLiterals(condition, [&](qsizetype from, qsizetype to) {
        // The literal before the stretch as it stands, then the stretch renamed.
        result += condition.mid(done, from - done);
        result += condition.mid(from, to - from).replace(name, replacement);
        done = to;
    });
    // A literal that ends the condition has no stretch after it, so it is appended here.
    return result + condition.mid(done);
}

long CQelEdit::GetLookupNode()
{
    // A linked combo decides alone: when its text names no node the result is 0, without falling
    // back to the row.
    if (m_pNodeCombo)
        return NodeByName(m_pNodeCombo->GetSelectedText(), m_pRecordset ? m_pRecordset->GetDatabase() : nullptr);
    if (!m_pRecordset)
        return -1;
    if (const long node = QelRowNode(m_pRecordset))
        return node;
    const auto* row = dynamic_cast<CRsBase*>(m_pRecordset);
    return QelOwnNode(row ? row->m_nUzlu : 0);
}

QString CQelEdit::GetLookupTable() const
{
    return m_strLookupTable.isEmpty() ? BoundTable(*this) : m_strLookupTable;
}

QString CQelEdit::GetNodeCondition()
{
    const long node = GetLookupNode();
    if (node == 0)
        return QString();
    return QelNodeCondition(GetLookupTable(), node);
}

QString CQelEdit::GetQueryCondition()
{
    return QelJoinConditions({GetNodeCondition(), CZyrEdit::GetQueryCondition()});
}

QString CQelEdit::GetContainsCondition()
{
    const QString typed = GetText();
    // Both sides are put in upper case, so case does not matter. Without typed text the node
    // condition stands alone.
    const QString contains =
        typed.isEmpty() ? QString() : SqlLike(SqlUpper(GetLookupColumn()), MakeUpperCopy(typed), EZyrLike::Contains);
    return QelJoinConditions({GetNodeCondition(), contains});
}

QString CQelEditUniv::GetQueryCondition()
{
    // Without a recordset even the framework's condition is left out, unlike in CQelEdit.
    if (!GetRecordset())
        return QString();
    long node = QelRowNode(GetRecordset());
    if (node == 0)
        node = QelOwnNode();
    return QelJoinConditions({QelNodeCondition(BoundTable(*this), node), CZyrEditUniv::GetQueryCondition()});
}
