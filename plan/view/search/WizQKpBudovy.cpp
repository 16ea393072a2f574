/*
 * Describes two search pages as data, one SWizQPageDecl each, holding the fields, the query terms
 * they yield, the pickers and the result list; the constructors pass these tables to CWizQPage.
 * CWizQKpUlozeniNL adds nothing to its table. CWizQKpBudovy also lets the warehouse box choose
 * between two list templates and then has the recordset prepared by the list class of the chosen
 * template. Its two overrides therefore have to agree on the template ids.
 */
#include "plan/view/search/WizQKpBudovy.h"

#include "plan/view/ChainCb.h"
#include "plan/view/PlanControlIds.h"
#include "plan/view/search/WizQProcessor.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/QelField.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/sites/view/BudovyList.h"
#include "registers/sites/view/SitesTemplateIds.h"

namespace {

using F = EWizQForm;
using P = CWizQProcessor;

// Criterion whose field may hold several alternatives split by a semicolon. The labels of these
// fields say so with "(; = nebo)", so a field moved to or from this helper needs its label changed
// as well.
SWizQCriterion List(int control, EWizQForm form, const char* column)
{
    return {.control = control, .form = form, .column = column, .orList = true};
}

// The column text depends on the form: a node criterion ends in "= " and takes the value behind
// it, a contained or prefix match names the bare column, and a flag holds a whole condition such
// as "Budovy.KapZdrav > 0", which applies when the box is ticked. kVsechnySklady has no criterion,
// as it picks the list and not the rows. The building picker looks for the processor as a
// contained text although the search wants the exact name; its copies bring back Org.NazOrg along
// with the building, so the field then holds the full name that the exact criterion needs.
const SWizQPageDecl kBudovy{
    .dialogId = 8479,
    .subtitleId = 3189,
    .controls = WizQJoined<CZyrControlDecl>(
        {{{.id = kNodeControl, .field = QelField<QS::NazUzlu>, .column = "Org.nUzlu", .label = "Název uzlu:"},
          {.id = kNazOrgZpr,
           .field = QelField<QS::NazOrgZprFilterByRsUzelNull>,
           .column = "Org.NazOrg",
           .label = "Organizace zpracovatele:"},
          {.id = kNazBudovy, .field = ZyrEditField, .label = "Název budovy (areálu) (; = nebo):"},
          {.id = kPickBudovy, .field = QelPushButtonField, .label = "..."},
          {.id = kNazOrgMaj, .field = ZyrEditField, .label = "Vlastník budovy:"},
          {.id = kPickOrgMaj, .field = QelPushButtonField, .label = "..."},
          {.id = kIdeBudovy, .field = ZyrEditField, .label = "Ident. budovy (areálu) (; = nebo):"},
          {.id = kPopisBudovy, .field = ZyrEditField, .label = "Popis využití:"},
          {.id = kZkrBudovy, .field = ZyrEditField, .label = "Zkratka budovy:"},
          {.id = kUlice, .field = ZyrEditField, .label = "Adresa (; = nebo):"},
          {.id = kPSC, .field = ZyrEditField, .label = "PSČ (; = nebo):"},
          {.id = kMisto, .field = ZyrEditField, .label = "Místo (; = nebo):"},
          {.id = kVsechnySklady, .field = ZyrCheckField, .label = "I všechny sklady ?"},
          {.id = kKapZdrav, .field = ZyrCheckField, .label = "Má zdravotnickou kapacitu ?"},
          {.id = kKapUbyt, .field = ZyrCheckField, .label = "Má ubytovací kapacitu ?"},
          {.id = kKapStrav, .field = ZyrCheckField, .label = "Má stravovací kapacitu ?"},
          {.id = kOsoby, .field = ZyrCheckField, .label = "Má osoby ?"}},
         CWizQPage::RegionControls()}),
    .buffers = {P::Buffer(), CWizQPage::RegionBuffer()},
    .criteria =
        WizQJoined<SWizQCriterion>({{P::NodeCriterion("Budovy.nUzlu = "),
                                     // The processor's organisation exactly, the owner as a contained text.
                                     {.control = kNazOrgZpr, .form = F::Exact, .column = "Org.NazOrg"},
                                     List(kNazBudovy, F::Contains, "Budovy.NazBudovy"),
                                     List(kIdeBudovy, F::PrefixUpper, "Budovy.IdeBudovy"),
                                     {.control = kZkrBudovy, .form = F::PrefixUpper, .column = "Budovy.ZkrBudovy"},
                                     {.control = kPopisBudovy, .form = F::Contains, .column = "Budovy.PopisBudovy"},
                                     List(kUlice, F::Contains, "Adresy.Ulice"),
                                     List(kPSC, F::Contains, "Adresy.PSC"),
                                     List(kMisto, F::Contains, "Adresy.Misto"),
                                     {.control = kNazOrgMaj, .form = F::Contains, .column = "OrgMaj.NazOrg"},
                                     {.control = kKapZdrav, .form = F::Flag, .column = "Budovy.KapZdrav > 0"},
                                     {.control = kKapUbyt, .form = F::Flag, .column = "Budovy.KapUbyt > 0"},
                                     {.control = kKapStrav, .form = F::Flag, .column = "Budovy.KapStrav > 0"},
                                     {.control = kOsoby, .form = F::Flag, .column = "Budovy.MnoOsobMax > 0"}},
                                    CWizQPage::RegionCriteria()}),
    .pickers = {{.command = kPickBudovy,
                 .templateId = kTplBudovyList,
                 .edit = kNazBudovy,
                 .sort = "Budovy.NazBudovy",
                 .terms = {{.control = kNodeControl, .form = F::Node, .column = "Budovy.nUzlu = "},
                           {.control = kNazOrgZpr, .form = F::Contains, .column = "Org.NazOrg"},
                           {.control = kNazBudovy, .form = F::Contains, .column = "Budovy.NazBudovy"}},
                 .copies = {{kNazBudovy, "NazBudovy"}, {kNazOrgZpr, "Org.NazOrg"}}},
                {.command = kPickOrgMaj,
                 .templateId = kTplOrgExtList,
                 .edit = kNazOrgMaj,
                 .sort = "Org.NazOrg",
                 .terms = {{.control = kNodeControl, .form = F::Node, .column = "Org.nUzlu = "},
                           {.control = kNazOrgMaj, .form = F::Contains, .column = "Org.NazOrg"}},
                 .copies = {{kNazOrgMaj, "NazOrg"}}}},
    .dependents = {{kNodeControl, kNazBudovy},
                   {kNodeControl, kIdeBudovy},
                   {kNodeControl, kNazOrgMaj},
                   {kNazOrgZpr, kNazBudovy},
                   {kNazOrgZpr, kIdeBudovy},
                   {kNazOrgZpr, kNazOrgMaj},
                   {kNazBudovy, kNazOrgMaj}},
    .links = WizQJoined<SWizQLink>({{{kNodeControl, kNazOrgZpr}}, CWizQPage::RegionLinks()}),
    .initial = {{kVsechnySklady, "N"}, {kKapZdrav, "N"}, {kKapUbyt, "N"}, {kKapStrav, "N"}, {kOsoby, "N"}},
    .listTemplate = kTplBudovyList,
    .mapCapable = true,
};

// The node limits the search through UlozeniNL.nUzlu, the storage record, but the organisation
// picker through Org.nUzlu, as that list shows organisations and not storage. The UN code and the
// class match from their start, unlike the names, which match anywhere: 12 finds a code 1203 but
// not 3112. The page has a single list template and no overrides, so a change to the table is all
// it takes to change the search.
const SWizQPageDecl kUlozeniNL{
    .dialogId = 8493,
    .subtitleId = 3200,
    .controls = {CWizQPage::NodeControl(),
                 {.id = kNazOrg, .field = ZyrEditField, .label = "Název organizace: "},
                 {.id = kPickOrg, .field = QelPushButtonField, .label = "..."},
                 {.id = kNazNebLatky, .field = ZyrEditField, .label = "Název nebezpečné látky:"},
                 {.id = kKodUN, .field = ZyrEditField, .label = "UN - kód:"},
                 {.id = kIdeTridy, .field = ZyrEditField, .label = "Třída:"}},
    .buffers = {CWizQPage::NodeBuffer()},
    .criteria = {{.control = kNodeControl, .form = F::Node, .column = "UlozeniNL.nUzlu = "},
                 {.control = kNazOrg, .form = F::Contains, .column = "Org.NazOrg"},
                 {.control = kNazNebLatky, .form = F::Contains, .column = "NebLatky.NazNebLatky"},
                 {.control = kKodUN, .form = F::PrefixTyped, .column = "NebLatky.KodUN"},
                 {.control = kIdeTridy, .form = F::PrefixTyped, .column = "NebLatky.IdeTridy"}},
    .pickers = {{.command = kPickOrg,
                 .templateId = kTplOrgExtList,
                 .edit = kNazOrg,
                 .sort = "Org.NazOrg",
                 .terms = {{.control = kNodeControl, .form = F::Node, .column = "Org.nUzlu = "},
                           {.control = kNazOrg, .form = F::Contains, .column = "Org.NazOrg"}},
                 .copies = {{kNazOrg, "NazOrg"}}}},
    .listTemplate = kTplUlozeniNLList,
};

} // namespace

CWizQKpBudovy::CWizQKpBudovy() : CWizQPage(kBudovy) {}

// The box starts at "N", which gives kTplBudovyList, as an empty value would; "A" alone gives
// kTplBudovySkladyList. The criteria are the same in both cases, so both lists have to know the
// tables that the criteria name, such as Adresy and OrgMaj.
int CWizQKpBudovy::ChooseTemplate() const
{
    // Only the list changes: it adds the warehouses to the buildings.
    return GetValue(kVsechnySklady) == QLatin1String("A") ? kTplBudovySkladyList : kTplBudovyList;
}

// The target template, and not the check box, decides here, so the recordset fits the list that is
// really going to be opened. Any template other than kTplBudovySkladyList is treated as the plain
// building list; a third one returned by ChooseTemplate would need its own branch.
void CWizQKpBudovy::PrepareListRecordset(CZyrRecordset* pSet)
{
    // The list object lives just for this call and serves to set up the recordset. What it sets
    // has to be held by pSet itself, since the list is gone when the method returns.
    if (GetTargetTemplateId() == kTplBudovySkladyList) {
        CBudovySkladyList list;
        list.AcceptRecordset(pSet);
        return;
    }
    CBudovyList list;
    list.AcceptRecordset(pSet);
}

CWizQKpUlozeniNL::CWizQKpUlozeniNL() : CWizQPage(kUlozeniNL) {}
