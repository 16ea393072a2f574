/*
 * Searches threats by processor, type, group, place of origin, name and ident. Controls, Links and
 * Criteria each start from the shared parts of CWizQProcessor and add those of the threats;
 * kOhrozeni is built from the results once, at program start. At query time BuildQueryCondition
 * puts a node condition in front of the criteria from the table, and the overview field picks the
 * list template without touching the condition.
 */
#include "plan/view/search/WizQKpOhrozeni.h"

#include "plan/view/ChainCb.h"
#include "plan/view/search/WizQProcessor.h"
#include "product/core/RsTypyBranch.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/QelField.h"
#include "query/view/QueryControlIds.h"
#include "query/view/pages/KodPrehledu.h"
#include "risk/places/RsRizMista.h"
#include "risk/threats/RsOhrozSkup.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/codelists/RiskQueryCb.h"
#include "risk/view/threats/OhrozeniList.h"
#include "risk/view/threats/QelEditMemberCodes.h"

namespace {

using F = EWizQForm;
using P = CWizQProcessor;

std::vector<CZyrControlDecl> Controls()
{
    // The processor's controls come first and the threat's own follow, so kNodeControl is declared
    // ahead of the type and group that are linked to it.
    std::vector<CZyrControlDecl> controls =
        P::Controls("Název organizace zprac.:", QelField<QS::NazOrgZprFilterByRsUzel>);
    const std::vector<CZyrControlDecl> rest = {
        {.id = kTypOhrozeni, .field = QelField<QS::NazTypuOhrozeniQuery>, .column = "nTypu", .label = "Typový plán:"},
        {.id = kNazOhrozSkup,
         .field = QelField<QS::NazOhrozSkupQuery>,
         .column = "nOhrozSkup",
         .label = "Skupina ohrožení:"},
        {.id = kNazRizMista,
         .field = QelField<QE::NazRizMista>,
         .column = "NazRizMista",
         .label = "Název místa vzniku:"},
        {.id = kPickRizMista, .field = QelPushButtonField, .label = "..."},
        {.id = kNazOhrozeni, .field = ZyrEditField, .label = "Název ohrožení:"},
        {.id = kIdeOhrozeni, .field = ZyrEditField, .label = "Ident. ohrožení (;=nebo):"},
        {.id = kOverview, .field = KodPrehleduField, .label = "Výběr přehledu:"}};
    controls.insert(controls.end(), rest.begin(), rest.end());
    return controls;
}

std::vector<SWizQLink> Links()
{
    std::vector<SWizQLink> links = P::Links();
    links.push_back({kNodeControl, kTypOhrozeni});
    links.push_back({kNodeControl, kNazOhrozSkup});
    // The place hangs on the threat type and not directly on the node, and with the Dependent kind
    // of link; the two pairs above leave the kind at its default.
    links.push_back({kTypOhrozeni, kNazRizMista, EZyrControlLink::Dependent});
    return links;
}

std::vector<SWizQCriterion> Criteria()
{
    std::vector<SWizQCriterion> criteria = P::Criteria();
    const std::vector<SWizQCriterion> rest = {
        {.control = kTypOhrozeni, .form = F::Key, .column = "TypyOhrozeni.nTypu = "},
        {.control = kNazOhrozSkup, .form = F::Key, .column = "Ohrozeni.nOhrozSkup = "},
        {.control = kNazRizMista, .form = F::Contains, .column = "RizMista.NazRizMista"},
        {.control = kNazOhrozeni, .form = F::Contains, .column = "Ohrozeni.NazOhrozeni"},
        {.control = kIdeOhrozeni, .form = F::PrefixUpper, .column = "Ohrozeni.IdeOhrozeni", .orList = true}};
    criteria.insert(criteria.end(), rest.begin(), rest.end());
    return criteria;
}

// An overview code of 12, 13 or 16 replaces kTplOhrozeniList by the template paired with it.
// kOverview is therefore missing from the criteria. The three list buffers serve the type, the
// group and the place, and the type and group are matched by key, while the place is matched by
// its text.
const SWizQPageDecl kOhrozeni{
    .dialogId = 8480,
    .subtitleId = 3190,
    .controls = Controls(),
    .buffers = {P::Buffer(),
                {.create = QelListOf<CRsTypyOhrozeni>, .controls = {kTypOhrozeni}},
                {.create = QelListOf<CRsOhrozSkup>, .controls = {kNazOhrozSkup}},
                {.create = QelListOf<CRsRizMista>, .controls = {kNazRizMista}}},
    .criteria = Criteria(),
    .pickers = {{.command = kPickRizMista,
                 .templateId = kTplRizMistaList,
                 .edit = kNazRizMista,
                 .sort = "RizMista.NazRizMista",
                 .terms = {{.control = kNodeControl, .form = F::Node, .column = "RizMista.nUzlu = "},
                           {.control = kTypOhrozeni, .form = F::Key, .column = "TypyOhrozeni.nTypu = "},
                           {.control = kNazRizMista, .form = F::Contains, .column = "RizMista.NazRizMista"}},
                 .copies = {{kNazRizMista, "NazRizMista"}}}},
    .links = Links(),
    .listTemplate = kTplOhrozeniList,
    .overviewTemplates = {{12, kTplOhrozeniAnalyzaList}, {13, kTplOhrozeniPricinyList}, {16, kTplOhrozeniBudovyList}},
    .overviewDialog = 8480,
};

} // namespace

CWizQKpOhrozeni::CWizQKpOhrozeni() : CWizQPage(kOhrozeni) {}

void CWizQKpOhrozeni::BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode)
{
    // Yields the term for the chosen node, or an empty string when there is none to apply. For a
    // node 5 the filter gets "Org.nUzlu = 5", otherwise kAnyNode. Both leave out organisations
    // without a node, because in SQL a comparison with NULL is not true either.
    const QString node = CriterionTerm(P::NodeCriterion("Org.nUzlu = "), bWithNode);
    CWizQTerms::Append(pParam->m_strFilter, node.isEmpty() ? QString::fromLatin1(kAnyNode) : node);
    CWizQPage::BuildQueryCondition(pParam, bWithNode);
}

// The picker is not checked, which suits a page that declares just one. With a second picker this
// override would have to look at picker.command first, or a chosen type would send that one to the
// list of places as well.
int CWizQKpOhrozeni::ChoosePickerTemplate(const SWizQPicker& picker) const
{
    // A chosen type shows the places of origin of that type of threat.
    return GetValue(kTypOhrozeni).isEmpty() ? picker.templateId : kTplRizMistaOblastList;
}

// One list class prepares the recordset whichever overview template was chosen, so what
// COhrozeniList sets up has to suit all four lists.
void CWizQKpOhrozeni::PrepareListRecordset(CZyrRecordset* pSet)
{
    COhrozeniList list;
    list.AcceptRecordset(pSet);
}
