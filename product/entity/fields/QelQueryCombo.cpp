/*
 * Turns the current record of a scope control into a node and the node into an SQL condition that
 * narrows a combo's list.
 */
#include "product/entity/fields/QelQueryCombo.h"

#include "framework/data/system/RsBase.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrComboBox.h"

namespace {

// The organisations' table: a scope record of it gives its node.
const QString kOrgTable = QStringLiteral("Org");

} // namespace

long QelScopeNode(const CZyrComboBox* scope, unsigned kinds)
{
    CZyrRecordset* set = scope ? scope->GetBoundRecordset() : nullptr;
    long node = 0;
    // A missing control or recordset fails both casts and leaves the node 0.
    if (const auto* nodes = dynamic_cast<CRsUzle*>(set); nodes && (kinds & kScopeNode))
        node = nodes->m_nUzlu;
    else if (const auto* orgs = dynamic_cast<CRsBase*>(set);
             orgs && orgs->GetDefaultSQL() == kOrgTable && (kinds & kScopeOrg))
        node = orgs->m_nUzlu;
    // A pseudo-null node counts as none, so it never gets into a condition.
    return node == kPseudoNullLong ? 0 : node;
}

QString QelScopeFilter(const CZyrComboBox* scope, const char* table, unsigned kinds)
{
    const long node = QelScopeNode(scope, kinds);
    // Table "Org" and node 2 give "Org.nUzlu = 2".
    return node ? QString::fromLatin1(table) + QStringLiteral(".nUzlu = ") + QString::number(node) : QString();
}
