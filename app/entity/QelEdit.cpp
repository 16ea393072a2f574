#include "app/entity/QelEdit.h"

#include "app/entity/QelNodeScope.h"
#include "framework/data/RsUzle.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/ui/ZyrComboBox.h"
#include "registers/RsOrg.h"

namespace {

// The node condition, " AND " and the condition, each part only when it is not empty.
QString JoinConditions(const QString& node, const QString& condition)
{
    if (node.isEmpty() || condition.isEmpty())
        return node + condition;
    return node + QStringLiteral(" AND ") + condition;
}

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
    if (name.isEmpty())
        return 0;
    CRsUzle nodes(pDatabase);
    nodes.m_strFilter = QStringLiteral("NazUzlu = ") + SqlTextLiteral(name);
    if (!nodes.Open())
        return 0;
    const long node = nodes.IsEOF() ? 0 : nodes.m_nUzlu;
    nodes.Close();
    return node;
}

} // namespace

long CQelEdit::GetLookupNode()
{
    if (m_pNodeCombo)
        return NodeByName(m_pNodeCombo->GetSelectedText(), m_pRecordset ? m_pRecordset->GetDatabase() : nullptr);
    if (!m_pRecordset)
        return -1;
    if (const long node = QelRowNode(m_pRecordset))
        return node;
    const auto* row = dynamic_cast<CRsBase*>(m_pRecordset);
    return QelOwnNode(row ? row->m_nUzlu : 0);
}

QString CQelEdit::GetLookupTable()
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
    return JoinConditions(GetNodeCondition(), CZyrEdit::GetQueryCondition());
}

QString CQelEditUniv::GetQueryCondition()
{
    if (!GetRecordset())
        return QString();
    long node = QelRowNode(GetRecordset());
    if (node == 0)
        node = QelOwnNode();
    return JoinConditions(QelNodeCondition(BoundTable(*this), node), CZyrEditUniv::GetQueryCondition());
}

long FindOrgByName(CZyrEdit* pEdit)
{
    const long node = QelFormNode(pEdit->GetParentWindow());
    QString filter;
    if (node >= 0)
        filter = QStringLiteral("Org.nUzlu = ") + QString::number(node);
    filter =
        JoinConditions(filter, QStringLiteral("(Org.NazOrg = ") + SqlTextLiteral(pEdit->GetText()) + QLatin1Char(')'));
    CRsOrg orgs(pEdit->GetRecordset() ? pEdit->GetRecordset()->GetDatabase() : nullptr);
    orgs.SetMultiFetchRows(5);
    orgs.m_strFilter = filter;
    if (!orgs.Open())
        return kPseudoNullLong;
    const long key = orgs.IsEOF() ? kPseudoNullLong : CZyrRecordset::TextToLong(orgs.GetFieldText(0));
    orgs.Close();
    return key;
}
