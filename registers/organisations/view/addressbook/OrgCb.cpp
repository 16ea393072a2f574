/*
 * Looks up organisations and organisational units by their names, for combo boxes and for plain
 * edits. The combos search under the same filter that fills their lists, so a typed name is found
 * only if the list could offer it. FindOrgByName does the same for an edit, limited to the form's
 * node. The specifications at the end bind the combo classes to their columns.
 */
#include "registers/organisations/view/addressbook/OrgCb.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelNodeScope.h"
#include "product/entity/fields/QelEdit.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"

namespace {

// The key of the first row of the recordset under the filter and the condition that the name
// column equals the text; the pseudo-NULL long when there is none or the open fails.
long FirstKeyByName(CZyrRecordset& set, const QString& filter, const QString& nameColumn, const QString& text)
{
    // SqlTextLiteral turns the typed text into an SQL literal, so a quote within a name does not
    // end the literal early.
    const QString name = QStringLiteral("(") + nameColumn + QStringLiteral(" = ") + SqlTextLiteral(text) + u')';
    set.SetMultiFetchRows(5);
    set.SetFilter(filter.isEmpty() ? name : filter + QStringLiteral(" AND ") + name);
    if (!set.Open())
        return kPseudoNullLong;
    // Field 0 is taken as the key, so the recordset's first column has to be its key. With several
    // rows of the same name the first one fetched wins, and no order is set here.
    const long key = set.IsEOF() ? kPseudoNullLong : CZyrRecordset::TextToLong(set.GetFieldText(0));
    set.Close();
    return key;
}

CZyrDatabase* ListDatabase(const CZyrComboBox& combo)
{
    return combo.GetListRecordset() ? combo.GetListRecordset()->GetDatabase() : nullptr;
}

} // namespace

long CNazOrgCb::FindKeyByText()
{
    CRsOrg orgs(ListDatabase(*this));
    return FirstKeyByName(orgs, GetListFilter(), GetSourceQualifier() + QStringLiteral(".NazOrg"), GetSelectedText());
}

bool CNazOrgStruktCb::PrepareListSet(CZyrRecordset* pSet)
{
    if (!CQelComboMember::PrepareListSet(pSet))
        return false;
    // The base accepts any recordset, but the joins below exist on units only; another type is
    // refused.
    auto* units = dynamic_cast<CRsOrgStrukt*>(pSet);
    if (!units)
        return false;
    units->Initialize();
    units->m_pOrg->SetUsed();
    units->m_pOrgStruktVys->SetUsed();
    return true;
}

QString CNazOrgStruktCb::GetListFilter() const
{
    QString filter = CQelComboMember::GetListFilter();
    const QString hasParent =
        QStringLiteral("(") + GetSourceQualifier() + QStringLiteral(".nOrgStruktVys IS NOT NULL) ");
    // A root unit has no parent, so this condition alone drops it. Take root 1, unit 2 under 1 and
    // unit 3 under 2: units 2 and 3 remain.
    filter = filter.isEmpty() ? hasParent : filter + QStringLiteral(" AND ") + hasParent;
    // Tests the parent's own parent: of units 2 and 3 above only unit 2 stays, because its parent
    // 1 has none. It needs the OrgStruktVys join made in PrepareListSet.
    if (m_bTopLevelOnly)
        filter += QStringLiteral(" AND (OrgStruktVys.nOrgStruktVys IS NULL)");
    if (m_bBranchesOnly)
        filter += QStringLiteral(" AND (OrgStrukt.JePobocka = 'A')");
    return filter;
}

long CNazOrgStruktCb::FindKeyByText()
{
    CRsOrgStrukt units(ListDatabase(*this));
    // The search set is separate from the list's, so it needs the same joins before the filter can
    // refer to the parent's alias.
    PrepareListSet(&units);
    return FirstKeyByName(units, GetListFilter(), GetSourceQualifier() + QStringLiteral(".NazOrgStrukt"),
                          GetSelectedText());
}

long FindOrgByName(CZyrEdit* pEdit)
{
    const long node = QelFormNode(pEdit->GetParentWindow());
    QString filter;
    // Node 0 is a valid node and restricts the search; a negative one leaves the name as the only
    // condition.
    if (node >= 0)
        filter = QStringLiteral("Org.nUzlu = ") + QString::number(node);
    filter = QelJoinConditions(
        {filter, QStringLiteral("(Org.NazOrg = ") + SqlTextLiteral(pEdit->GetText()) + QLatin1Char(')')});
    // An edit without a recordset passes a null database to the set.
    CRsOrg orgs(pEdit->GetRecordset() ? pEdit->GetRecordset()->GetDatabase() : nullptr);
    orgs.SetMultiFetchRows(5);
    orgs.SetFilter(filter);
    if (!orgs.Open())
        return kPseudoNullLong;
    const long key = orgs.IsEOF() ? kPseudoNullLong : CZyrRecordset::TextToLong(orgs.GetFieldText(0));
    orgs.Close();
    return key;
}

namespace QelComboSpecs {
constexpr C NazOrg = OrgName("NazOrg", kCapNazOrg, QelComboOf<CNazOrgCb>);
constexpr C NazOrgStrukt = OrgUnit("NazOrgStrukt", kCapNazOrgStrukt, QelComboOf<CNazOrgStruktCb>);
constexpr C NazCinnosti{.column = "NazCinnosti", .listSet = QelListOf<CRsCinnosti>};
} // namespace QelComboSpecs
