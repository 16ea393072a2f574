/*
 * These combos form a chain: node, organisation, processor, document and version. A choice on one
 * level empties the texts below it, because they belonged to the earlier choice, and each list is
 * filtered by the levels above it. The emptying climbs from a record to its master, from
 * organisation to processor to plan. Choosing a document also looks up its latest version, and
 * choosing a version finds the key of the plan record. The specifications at the end tie columns,
 * lists and flags to the combo classes.
 */
#include "plan/view/ChainCb.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "plan/RsKpZpr.h"
#include "plan/view/PlanCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/sites/RsBudovy.h"
#include "risk/view/RiskCaptionIds.h"

namespace {

// The text passes through SqlTextLiteral, so a name that contains an apostrophe still forms one
// literal.
QString Equals(const QString& column, const QString& text)
{
    return column + QStringLiteral(" = ") + SqlTextLiteral(text);
}

// The documents of the plan's processor.
QString PlanFilter(const CRsKp& plan)
{
    return QelOrgFilter(plan.GetSourceName(), plan.m_pZpr->m_pOrg) + QStringLiteral(" AND ") +
           Equals(QStringLiteral("NazZpr"), plan.m_pZpr->m_strNazZpr);
}

// The versions of the processor's document of the name.
QString VersionsFilter(const CRsKp& plan, const QString& name)
{
    return PlanFilter(plan) + QStringLiteral(" AND ") + Equals(QStringLiteral("NazKp"), name);
}

// The first row's text of the column that the recordset selects alone (its field 1, the key's
// place left empty), in the order given; empty when there is none or the open fails.
QString FirstText(CZyrRecordset& set, const QString& column, const QString& filter, const QString& sort)
{
    // The column, filter and sort have to be set before Open. One row is fetched at a time, since
    // only the first is read.
    set.SetSelectListOnly(true);
    set.SetMultiFetch(1, column);
    set.SetFilter(filter);
    set.SetSort(sort);
    if (!set.Open())
        return QString();
    const QString text = set.IsEOF() ? QString() : set.GetFieldText(1, true, true);
    set.Close();
    return text;
}

// A plan whose processor changed: its document is no longer the one named.
void EmptyPlanTexts(CZyrRecordset* pSet)
{
    if (auto* plan = dynamic_cast<CRsKp*>(pSet)) {
        QelEmptyText(*plan, plan->m_strNazKp);
        QelEmptyText(*plan, plan->m_strIdeVerKp);
        plan->m_strIdeVerKpPosl.clear();
    }
}

// A processor whose organisation changed, and the plan it is the processor of.
void EmptyProcessorTexts(CZyrRecordset* pSet)
{
    if (auto* processor = dynamic_cast<CRsZpr*>(pSet)) {
        QelEmptyText(*processor, processor->m_strNazZpr);
        // The processor's master is the plan when the processor is a plan's lookup; for any other
        // master the call has no effect.
        EmptyPlanTexts(processor->GetMaster());
    }
}

// The plan record of a plan or version combo, its version emptied for the one chosen.
CRsKp* PlanWithoutVersion(const CZyrComboBox& combo)
{
    auto* plan = dynamic_cast<CRsKp*>(combo.GetBoundRecordset());
    if (plan)
        QelEmptyText(*plan, plan->m_strIdeVerKp);
    return plan;
}

} // namespace

void QelAfterOrgZprChosen(CZyrComboBox& combo)
{
    CZyrRecordset* owner = QelComboOwner(combo);
    // This takes effect only if the owner is a processor. The buildings and resources handled
    // below are other record types and get the organisation's name instead.
    EmptyProcessorTexts(owner);
    // A building or a resource finds its organisation by the chosen name when it is saved.
    CRsOrg* org = nullptr;
    // The two types are tried in turn because each has its own m_pOrg. For any other owner org
    // stays null and nothing is written.
    if (auto* building = dynamic_cast<CRsBudovyOrg*>(owner))
        org = building->m_pOrg;
    else if (auto* resource = dynamic_cast<CRsAnZdroje*>(owner))
        org = resource->m_pOrg;
    if (org)
        org->m_strNazOrg = combo.currentText();
}

void QelAfterZprChosen(CZyrComboBox& combo)
{
    EmptyPlanTexts(QelComboOwner(combo));
}

QString CNazOrgZprCb::GetListFilter() const
{
    // With the flag the list is limited by the node of the form's record; without it the general
    // filter of the base class applies.
    if (Spec().flags & QelComboSpecs::kRecordNode)
        return QelRecordNodeFilter(GetListRecordset(), GetFormRecordset());
    return CQelComboMember::GetListFilter();
}

bool CNazOrgZprCb::Validate()
{
    // The base check comes first, so a choice it refuses does not also bring up the message about
    // rights. The texts below are emptied only after both checks pass, and a refused choice leaves
    // them as they were.
    if (!CQelComboMember::Validate() ||
        !QelRightAllows(*this, CZyrUser::kProcessor,
                        "Přístupová práva neumožňují zapsat jinou organizaci zpracovatele než ve výběru!"))
        return false;
    QelAfterOrgZprChosen(*this);
    return true;
}

QString CNazZprCb::GetListFilter() const
{
    // The list follows the organisation combo, so that a processor is offered under the
    // organisation chosen there.
    return QelOrgListFilter<CRsZpr>(GetFormRecordset(), m_pOrgCombo);
}

bool CNazZprCb::Validate()
{
    if (!CQelComboMember::Validate() ||
        !QelRightAllows(*this, CZyrUser::kProcessor,
                        "Přístupová práva neumožňují zapsat jiného zpracovatele než ve výběru!"))
        return false;
    // From here the chain goes down to the plan only; the organisation above stays as it is.
    QelAfterZprChosen(*this);
    return true;
}

QString CNazKpCb::GetListFilter() const
{
    const auto* plan = dynamic_cast<CRsKp*>(GetFormRecordset());
    // In a form whose record is not a plan there is nothing to limit by, and the filter stays
    // empty.
    return plan ? PlanFilter(*plan) : QString();
}

bool CNazKpCb::Validate()
{
    if (!CQelComboMember::Validate())
        return false;
    if (CRsKp* plan = PlanWithoutVersion(*this)) {
        CRsKp versions(plan->GetDatabase());
        // Sorting in descending order makes the first row the latest version: of 1.0 and 2.0 the
        // result is 2.0. It goes to m_strIdeVerKpPosl, while the version itself stays empty until
        // the user chooses one. With no row found the text is empty.
        plan->m_strIdeVerKpPosl = FirstText(versions, QStringLiteral("IdeVerKp"),
                                            VersionsFilter(*plan, GetSelectedText()), QStringLiteral("IdeVerKp DESC"));
    }
    return true;
}

QString CIdeVerKpCb::GetListFilter() const
{
    const auto* plan = dynamic_cast<CRsKp*>(GetFormRecordset());
    // Here the name comes from the record, so the list shows the versions of the document already
    // chosen.
    return plan ? VersionsFilter(*plan, plan->m_strNazKp) : QString();
}

bool CIdeVerKpCb::Validate()
{
    if (!CQelComboMember::Validate())
        return false;
    // The record's version is emptied by this call, so the filter below has to take the version
    // from the combo's selection.
    if (CRsKp* plan = PlanWithoutVersion(*this)) {
        CRsKpZpr documents(plan->GetDatabase());
        // Organisation, processor, name and version together pick the one document. No sort is
        // given because a single row is expected.
        const QString key = FirstText(documents, QStringLiteral("Kp.nKp"),
                                      VersionsFilter(*plan, plan->m_strNazKp) + QStringLiteral(" AND ") +
                                          Equals(QStringLiteral("IdeVerKp"), GetSelectedText()),
                                      QString());
        // An empty text means that no document was found. The plan then keeps its previous key and
        // does not get one converted from nothing.
        if (!key.isEmpty())
            plan->m_nKp = CZyrRecordset::TextToLong(key);
    }
    return true;
}

bool CNazUzluCb::Validate()
{
    if (!CQelKeyComboMember::Validate())
        return false;
    // A changed node invalidates the whole chain: the organisation's name goes first, then the
    // texts of the processor that is its master, and through it those of the plan.
    if (auto* org = dynamic_cast<CRsOrg*>(GetFormRecordset())) {
        QelEmptyText(*org, org->m_strNazOrg);
        EmptyProcessorTexts(org->GetMaster());
    }
    return true;
}

namespace QelComboSpecs {
namespace {
// A processor: the plain and the rights-limited list.
constexpr C Zpr(unsigned flags, CQelListFactory list)
{
    return C{.column = "NazZpr",
             .captionId = kCapNazZpr,
             .flags = flags,
             .listSort = "PorZpr, NazZpr",
             .listSet = list,
             .create = QelComboOf<CNazZprCb>};
}
} // namespace

// In this group the plain lists carry kRefillOnSelect and use CRsZpr, while the rights-limited
// ones carry kRightBound and use CRsZprRight. The kRecordNode flag is the one that
// CNazOrgZprCb::GetListFilter tests.
constexpr C NazOrgZpr = OrgZpr(C::kExact | C::kRefillOnSelect, QelListOf<CRsZpr>);
constexpr C NazOrgZprRight = OrgZpr(C::kExact | kRightBound, QelListOf<CRsZprRight>);
constexpr C NazOrgZprFilterByRsUzel = OrgZpr(C::kExact | C::kRefillOnSelect | kRecordNode, QelListOf<CRsZpr>);
constexpr C NazOrgZprFilterByRsUzelNull =
    OrgZpr(C::kExact | C::kEmpty | C::kRefillOnSelect | kRecordNode, QelListOf<CRsZpr>);
constexpr C NazOrgZprFilterByRsUzelRight = OrgZpr(C::kExact | kRightBound | kRecordNode, QelListOf<CRsZprRight>);
constexpr C NazOrgInvent = OrgZpr(C::kExact | C::kRefillOnSelect, QelListOf<CRsZpr>, QelComboOf<CNazOrgInventCb>);
constexpr C NazZpr = Zpr(C::kAnyNode, QelListOf<CRsZpr>);
constexpr C NazZprRight = Zpr(C::kAnyNode | kRightBound, QelListOf<CRsZprRight>);
// Choosing a document refills the form, since it changes the version texts; the version combo
// below has no such flag.
constexpr C NazKp{.column = "NazKp",
                  .captionId = kCapNazDokumentu,
                  .flags = C::kRefillOnSelect | C::kAnyNode,
                  .listSet = QelListOf<CRsKpZpr>,
                  .create = QelComboOf<CNazKpCb>};
constexpr C IdeVerKp{.column = "IdeVerKp",
                     .captionId = kCapIdeVerKp,
                     .flags = C::kAnyNode,
                     .listSet = QelListOf<CRsKpZpr>,
                     .create = QelComboOf<CIdeVerKpCb>};
constexpr C NazUzlu = NodeByName(QelComboOf<CNazUzluCb>);
} // namespace QelComboSpecs
