/*
 * Builds the list filters of search-page combos from what is chosen in other combos of the page.
 * The scope combo's record gives a node condition, and region and district combos add conditions
 * on names. An empty condition means no narrowing, and some combos then fall back to the filter of
 * CQelComboBox.
 */
#include "stock/view/QueryCb.h"

#include "framework/data/RsUzle.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrControls.h"

#include <QLineEdit>

namespace {

void AppendPart(QString& filter, const QString& part)
{
    if (!part.isEmpty())
        filter = filter.isEmpty() ? part : filter + QStringLiteral(" AND ") + part;
}

// "alias.NazCzNuts = 'text'" of a chosen region or district; empty when none is chosen.
QString NutsNamePart(const CZyrComboBox* combo, const char* alias)
{
    if (!combo || combo->currentText().isEmpty())
        return QString();
    return QString::fromLatin1(alias) + QStringLiteral(".NazCzNuts = ") + SqlTextLiteral(combo->currentText());
}

} // namespace

// A missing combo, an unbound one or a record of a kind not asked for all give 0, since the casts
// yield null.
long QelScopeNode(const CZyrComboBox* scope, unsigned kinds)
{
    CZyrRecordset* set = scope ? scope->GetBoundRecordset() : nullptr;
    long node = 0;
    if (const auto* nodes = dynamic_cast<CRsUzle*>(set); nodes && (kinds & kScopeNode))
        node = nodes->m_nUzlu;
    else if (const auto* orgs = dynamic_cast<CRsOrg*>(set); orgs && (kinds & kScopeOrg))
        node = orgs->m_nUzlu;
    // An empty node field holds the pseudo-null value; it becomes 0 so that callers test for one
    // value only.
    return node == kPseudoNullLong ? 0 : node;
}

// For table "Org" and node 7 the result is "Org.nUzlu = 7".
QString QelScopeFilter(const CZyrComboBox* scope, const char* table, unsigned kinds)
{
    const long node = QelScopeNode(scope, kinds);
    return node ? QString::fromLatin1(table) + QStringLiteral(".nUzlu = ") + QString::number(node) : QString();
}

CNazOrpQueryCb::CNazOrpQueryCb(const QString& column, QWidget* parent) : CQelQueryComboOf(column, parent)
{
    // The chosen region and district narrow the list by their joined names.
    auto* orp = static_cast<CRsOrp*>(GetListRecordset());
    orp->m_pCzNuts3->SetUsed();
    orp->m_pCzNuts4->SetUsed();
}

// The names Nuts3 and Nuts4 can be used here because the constructor switches on both joins.
QString CNazOrpQueryCb::GetListFilter() const
{
    QString filter = CQelQueryComboOf::GetListFilter();
    AppendPart(filter, NutsNamePart(m_pRegionCombo, "Nuts3"));
    AppendPart(filter, NutsNamePart(m_pDistrictCombo, "Nuts4"));
    return filter;
}

QString CNazKrajeQueryCb::GetListFilter() const
{
    const QString filter = CQelQueryComboOf::GetListFilter();
    // The call names CQelComboBox to pass over the scope filter, which has just turned out empty.
    return filter.isEmpty() ? CQelComboBox::GetListFilter() : filter;
}

QString CNazKrajeEvidSkladyCb::GetListFilter() const
{
    const QString filter = CQelQueryComboOf::GetListFilter();
    return filter.isEmpty() ? CQelComboBox::GetListFilter() : filter;
}

CNazOkresuQueryCb::CNazOkresuQueryCb(const QString& column, QWidget* parent) : CQelQueryComboOf(column, parent)
{
    // Each district joins its municipalities with extended powers and their region, by which
    // the chosen region narrows the list.
    auto* orp = GetListRecordset()->AddDetailEx(QStringLiteral("nCzNuts"), QStringLiteral("nCzNuts4Okres"),
                                                QStringLiteral("Orp_nCzNuts4_Mf"), std::make_unique<CRsOrp>());
    orp->Initialize();
    // GetListFilter names Nuts3, so this join must be in use.
    orp->m_pCzNuts3->SetUsed();
}

QString CNazOkresuQueryCb::GetListFilter() const
{
    QString filter = CQelQueryComboOf::GetListFilter();
    AppendPart(filter, NutsNamePart(m_pRegionCombo, "Nuts3"));
    return filter;
}

QString CIdeTrateCb::GetListFilter() const
{
    // The test is on the combo, not on its filter: a scope combo with nothing chosen gives an
    // empty filter and no fallback.
    return m_pScopeCombo ? CQelQueryComboOf::GetListFilter() : CQelComboBox::GetListFilter();
}

// Choosing "B" with "A;B;C" collected gives "B;A;C", and choosing "D" gives "D;A;B;C". Empty parts
// are dropped, and parts are compared exactly, spaces included.
QString CIdeRezortuQueryCb::CollectChoice(const QString& collected, const QString& chosen)
{
    QStringList rest;
    for (const QString& part : collected.split(u';', Qt::SkipEmptyParts)) {
        if (part != chosen)
            rest << part;
    }
    rest.prepend(chosen);
    return rest.join(u';');
}

void CIdeRezortuQueryCb::OnSelected()
{
    CQelQueryComboOf::OnSelected();
    QWidget* dialog = parentWidget();
    // The target is looked up in the parent widget; with the default id of -1 nothing is
    // collected.
    auto* target = dialog && m_nTargetCtrlId >= 0 ? ZyrFindControl(dialog, m_nTargetCtrlId) : nullptr;
    if (auto* edit = dynamic_cast<QLineEdit*>(target)) {
        const QString chosen = GetSelectedText();
        // An empty choice clears the whole collected text.
        edit->setText(chosen.isEmpty() ? QString() : CollectChoice(edit->text(), chosen));
    }
}
