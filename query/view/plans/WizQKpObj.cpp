/*
 * Describes the chapter search as a constant table that the base page interprets, and adds in code
 * what the table does not hold: the fixed condition on the processor and the term for the person.
 * The pickers fill the same edits that the criteria read, and the dependents empty values that a
 * changed organisation or surname makes stale.
 */
#include "query/view/plans/WizQKpObj.h"

#include "plan/view/PlanTemplateIds.h"
#include "product/entity/CodeListForm.h"
#include "product/entity/QelField.h"
#include "product/entity/QelParamCreate.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"

namespace {

using F = EWizQForm;
using S = CWizQKpObj;

using namespace WizQKpObjIds;

// The surname and the person's identifier have controls but no criteria, because one replaces the
// other and AppendPersonTerm makes that choice. The table is built during static initialisation,
// so the functions it calls must not read objects of other files that are themselves initialised
// at run time.
const SWizQPageDecl kKpObj{
    .dialogId = 8495,
    .subtitleId = 3202,
    .controls = {CWizQPage::NodeControl(),
                 {.id = kNazKp, .field = ZyrEditField, .label = "Název dokumentu:"},
                 {.id = kIdeVerKp, .field = ZyrEditField, .label = "Verze dokumentu:"},
                 {.id = kNazKpObj, .field = ZyrEditField, .label = "Název kapitoly:"},
                 {.id = S::kNazOrg, .field = ZyrEditField, .label = "Název organizace: "},
                 {.id = S::kPickOrg, .field = QelPushButtonField, .label = "..."},
                 {.id = S::kNazOrgStrukt, .field = ZyrEditField, .label = "Název org. jednotky:"},
                 {.id = S::kPickOrgStrukt, .field = QelPushButtonField, .label = "..."},
                 {.id = kNazFunkce, .field = ZyrEditField, .label = "Název funkce:"},
                 {.id = S::kPrijmeni, .field = ZyrEditField, .label = "Příjmení osoby:"},
                 {.id = S::kPickOsoby, .field = QelPushButtonField, .label = "..."},
                 {.id = S::kIdeOsoby, .field = ZyrReadOnlyField, .label = "Ident. osoby:"},
                 {.id = kNazAnPrj, .field = ZyrEditField, .label = "Název opatření:"},
                 {.id = kIdeAnPrj, .field = ZyrEditField, .label = "Ident. opatření:"},
                 {.id = kNazOrgZpr, .field = ZyrEditField, .label = "Organizace zpracovatele:"}},
    .buffers = {CWizQPage::NodeBuffer()},
    .criteria = {{.control = CWizQPage::kNodeControl, .form = F::Node, .column = "KpObj.nUzlu = "},
                 {.control = kNazKp, .form = F::Contains, .column = "Kp.NazKp"},
                 {.control = kIdeVerKp, .form = F::PrefixUpper, .column = "Kp.IdeVerKp"},
                 {.control = kNazKpObj, .form = F::Contains, .column = "KpObj.NazKpObj"},
                 {.control = kIdeAnPrj, .form = F::PrefixUpper, .column = "AnPrj.IdeAnPrj"},
                 {.control = kNazAnPrj, .form = F::Contains, .column = "AnPrj.NazAnPrj"},
                 // The organisation named directly or that of the unit, function or person named.
                 {.control = S::kNazOrg,
                  .form = F::Contains,
                  .columns = {"Org.NazOrg", "OrgOrgStrukt.NazOrg", "OrgFunkce.NazOrg", "OrgOsoby.NazOrg"}},
                 {.control = S::kNazOrgStrukt,
                  .form = F::Contains,
                  .columns = {"OrgStrukt.NazOrgStrukt", "OrgStruktFunkce.NazOrgStrukt"}},
                 {.control = kNazOrgZpr, .form = F::Contains, .column = "OrgZpr.NazOrg"},
                 {.control = kNazFunkce, .form = F::Contains, .column = "Funkce.NazFunkce"}},
    .pickers = S::OrgPickers(),
    .dependents = S::OrgDependents(),
    .listTemplate = kTplKpObjList,
};

} // namespace

// The base keeps a reference to the table, which therefore has to outlive the page; a constant at
// namespace scope does.
CWizQKpObj::CWizQKpObj() : CWizQPage(kKpObj) {}

// An empty column in the copies clears its target, so picking an organisation drops the unit,
// surname and identifier that went with the earlier one. That pick leaves the node combo alone,
// while the other two set it from the picked row.
std::vector<SWizQPicker> CWizQKpObj::OrgPickers()
{
    // The unit and person pickers compare the whole name: Alfa narrows them to the organisation
    // Alfa, but Alf does not. The organisation's own picker uses Contains, since there the text is
    // still being searched for.
    const SWizQCriterion org{.control = kNazOrg, .form = F::Exact, .column = "Org.NazOrg"};
    return {
        {.command = kPickOrg,
         .templateId = kTplOrgExtList,
         .edit = kNazOrg,
         .sort = "Org.NazOrg",
         .terms = {{.control = kNodeControl, .form = F::Node, .column = "Org.nUzlu = "},
                   {.control = kNazOrg, .form = F::Contains, .column = "Org.NazOrg"}},
         .copies = {{kNazOrg, "NazOrg"}, {kNazOrgStrukt, ""}, {kPrijmeni, ""}, {kIdeOsoby, ""}}},
        {.command = kPickOrgStrukt,
         .templateId = kTplOrgStruktList,
         .edit = kNazOrgStrukt,
         .sort = "OrgStrukt.NazOrgStrukt",
         .terms = {{.control = kNodeControl, .form = F::Node, .column = "Org.nUzlu = "},
                   org,
                   {.control = kNazOrgStrukt, .form = F::Contains, .column = "OrgStrukt.NazOrgStrukt"}},
         .copies = {{kNodeControl, "Org.nUzlu"}, {kNazOrg, "Org.NazOrg"}, {kNazOrgStrukt, "NazOrgStrukt"}}},
        {.command = kPickOsoby,
         .templateId = kTplOsobyList,
         .edit = kPrijmeni,
         .sort = "Osoby.Prijmeni",
         .terms = {{.control = kNodeControl, .form = F::Node, .column = "Osoby.nUzlu = "},
                   org,
                   {.control = kPrijmeni, .form = F::Contains, .column = "Osoby.Prijmeni"}},
         .copies = {
             {kNodeControl, "Org.nUzlu"}, {kNazOrg, "Org.NazOrg"}, {kPrijmeni, "Prijmeni"}, {kIdeOsoby, "IdeOsoby"}}}};
}

void CWizQKpObj::BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode)
{
    // Only chapters of documents that have a processor; whatever the filter held gives way.
    QString& filter = pParam->m_strFilter;
    // This has to precede the base call, which appends to the filter; a host that wants terms of
    // its own adds them afterwards.
    filter = QStringLiteral("Kp.nZpr IS NOT NULL");
    CWizQPage::BuildQueryCondition(pParam, bWithNode);
    // With the document name Plan and the surname Novák, the filter ends up as the processor test,
    // the term on Kp.NazKp and the term on Osoby.Prijmeni, joined by AND.
    AppendPersonTerm(*this, filter);
}

std::vector<std::pair<int, int>> CWizQKpObj::OrgDependents()
{
    // The identifier is listed under both the organisation and the surname, so emptying it does
    // not rely on one clearing setting off the next.
    return {{kNazOrg, kNazOrgStrukt}, {kNazOrg, kPrijmeni}, {kNazOrg, kIdeOsoby}, {kPrijmeni, kIdeOsoby}};
}

// The page passed in must keep both values under these control ids, and its list must know the
// alias Osoby. A picked OS05 beside Nováková gives a term for OS05 alone; with both values empty
// the filter stays unchanged.
void CWizQKpObj::AppendPersonTerm(const CWizQPage& page, QString& filter)
{
    // A picked person is sought exactly, never by the surname beside it.
    if (const QString person = page.GetValue(kIdeOsoby); !person.isEmpty())
        CWizQTerms::Append(filter, page.Terms().Term(F::Exact, QStringLiteral("Osoby.IdeOsoby"), person));
    else if (const QString surname = page.GetValue(kPrijmeni); !surname.isEmpty())
        CWizQTerms::Append(filter, page.Terms().Term(F::Contains, QStringLiteral("Osoby.Prijmeni"), surname));
}
