#include "plan/view/search/WizQOpaZdroje.h"

#include "measures/view/MeasuresTemplateIds.h"
#include "plan/view/PlanControlIds.h"
#include "plan/view/search/WizQOwner.h"
#include "product/core/RsTypyBranch.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/QelField.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/resources/view/catalogue/ProstrQueryCb.h"

namespace {

using F = EWizQForm;
using L = EZyrControlLink;
using namespace WizQOwner;

// ---- What the force and the means pages share: the first eleven criteria and both pickers.

std::vector<CZyrControlDecl> SharedControls(const SWizQOwner& owner)
{
    std::vector<CZyrControlDecl> head = OwnerControls(owner);
    // The resource's texts stand between the node and the owner's organisation.
    const auto node = std::find_if(head.begin(), head.end(), [](const auto& c) { return c.id == kNodeControl; });
    head.insert(node + 1, {{.id = kNazAnZdroje, .field = ZyrEditField, .label = "Název zdroje:"},
                           {.id = kIdeAnZdroje, .field = ZyrEditField, .label = "Ident. zdroje:"},
                           {.id = kIdeSkupiny, .field = ZyrEditField, .label = "Ident. skupiny:"}});
    return Joined(head, {{.id = kNazUdalosti, .field = ZyrEditField, .label = owner.measureLabel},
                         {.id = kCmdPickAnPrj, .field = QelPushButtonField, .label = "...", .row = kNazUdalosti},
                         {.id = kIdeUdalosti, .field = ZyrReadOnlyField, .label = " ", .row = kNazUdalosti},
                         {.id = kNazAnHrany, .field = ZyrEditField, .label = "Název úkolu:"},
                         {.id = kPickAnHrany, .field = QelPushButtonField, .label = "...", .row = kNazAnHrany},
                         {.id = kIdeAnHrany, .field = ZyrReadOnlyField, .label = " ", .row = kNazAnHrany},
                         {.id = kStavNeg, .field = ZyrCheckField, .label = "Je stav < 0 ?"},
                         {.id = kOsoby, .field = ZyrCheckField, .label = "Je kapacita < 0 ?"},
                         {.id = kKodUkolu,
                          .field = QelField<QelCodeListSpecs::KodUkolu>,
                          .column = "KodUkolu",
                          .label = "Typ úkolu:"}});
}

std::vector<SWizQBuffer> SharedBuffers(const SWizQOwner& owner)
{
    return Joined(OwnerBuffers(owner), {TaskKindBuffer()});
}

std::vector<SWizQCriterion> SharedCriteria(const SWizQOwner& owner)
{
    const std::vector<SWizQCriterion> ownerTerms = OwnerCriteria(owner, "OrgZpr");
    std::vector<SWizQCriterion> criteria = BaseCriteria(owner, owner.ownedTerm + " AND PorPrjHrany>0");
    // The owner's organisation is "OrgZpr" on both pages: the solver flag joins it as "OrgRes".
    auto aliased = [&owner](SWizQCriterion criterion) {
        if (owner.solver)
            criterion.column.replace(QLatin1String("OrgZpr."), QLatin1String("OrgRes."));
        return criterion;
    };
    criteria.push_back(aliased(ownerTerms[0]));
    criteria.insert(criteria.end(),
                    {{.control = kIdeAnZdroje, .form = F::PrefixUpper, .column = "AnZdroje.IdeAnZdroje"},
                     {.control = kNazAnZdroje, .form = F::Contains, .column = "AnZdroje.NazAnZdroje"},
                     {.control = kIdeSkupiny, .form = F::PrefixTyped, .column = "Skupiny.IdeSkupiny"}});
    criteria.push_back(aliased(ownerTerms[1]));
    criteria.push_back(ownerTerms[2]);
    return Joined(
        criteria,
        {{.control = kIdeUdalosti, .form = F::Exact, .column = "AnPrjHlv.IdeAnPrj"},
         {.control = kNazUdalosti, .form = F::Contains, .column = "AnPrjHlv.NazAnPrj", .unlessFilled = kIdeUdalosti},
         {.control = kIdeAnHrany, .form = F::Exact, .column = "AnHrany.IdeAnHrany"},
         {.control = kNazAnHrany, .form = F::Contains, .column = "AnHrany.NazAnHrany", .unlessFilled = kIdeAnHrany},
         {.control = kStavNeg, .form = F::Flag, .column = "Stav < 0"},
         {.control = kOsoby, .form = F::Flag, .column = "Stav < Poz"},
         {.control = kKodUkolu, .form = F::Key, .column = " AnHrany.KodUkolu = "}});
}

std::vector<SWizQPicker> SharedPickers(const SWizQOwner& owner)
{
    return {MeasurePicker(owner, {kNazAnHrany, kIdeAnHrany}),
            {.command = kPickAnHrany,
             .templateId = kTplAnVystHranyList,
             .edit = kNazAnHrany,
             .sort = "Org.nUzlu, AnPrjHlv.nAnPrj, WBSKod",
             .terms = Joined(Joined(PickerOwnerTerms(owner),
                                    {{.control = kNazUdalosti, .form = F::Contains, .column = "AnPrjHlv.NazAnPrj"},
                                     {.control = kNazAnHrany, .form = F::Contains, .column = "AnHrany.NazAnHrany"}}),
                             PlanPickerTail(owner, owner.ownedTerm + " AND PorPrjHrany>0")),
             .copies = {{kNodeControl, "Org.nUzlu"},
                        {kNazUdalosti, "AnPrjHlv.NazAnPrj"},
                        {kIdeUdalosti, "AnPrjHlv.IdeAnPrj"},
                        {kNazAnHrany, "AnHrany.NazAnHrany"},
                        {kIdeAnHrany, "AnHrany.IdeAnHrany"}},
             .processorScope = !owner.solver,
             .solverScope = owner.solver,
             .sortAlways = true}};
}

// The measure and task ids are a pick's: any change of a master lets them go.
std::vector<std::pair<int, int>> SharedDependents(const SWizQOwner& owner)
{
    std::vector<std::pair<int, int>> dependents;
    for (int master : {kNodeControl, owner.orgCombo, owner.ownerCombo})
        for (int cleared : {kNazUdalosti, kIdeUdalosti, kNazAnHrany, kIdeAnHrany})
            dependents.push_back({master, cleared});
    return Joined(dependents, {{kNazUdalosti, kIdeUdalosti},
                               {kNazUdalosti, kNazAnHrany},
                               {kNazUdalosti, kIdeAnHrany},
                               {kNazAnHrany, kIdeAnHrany}});
}

SWizQPageDecl SharedDecl(const SWizQOwner& owner, int dialogId, int subtitleId, int listTemplate)
{
    return {.dialogId = dialogId,
            .subtitleId = subtitleId,
            .controls = SharedControls(owner),
            .buffers = SharedBuffers(owner),
            .criteria = SharedCriteria(owner),
            .pickers = SharedPickers(owner),
            .dependents = SharedDependents(owner),
            .initial = {{kStavNeg, "N"}, {kOsoby, "N"}},
            .listTemplate = listTemplate,
            .processorScope = !owner.solver,
            .solverScope = owner.solver,
            .templateControl = owner.solver ? kEventKind : 0,
            .radioGroups = RadioGroups(owner)};
}

// ---- Forces: the person side of the resource.

SWizQPageDecl SilyDecl(const SWizQOwner& owner)
{
    SWizQPageDecl decl =
        SharedDecl(owner, owner.solver ? 8501 : 8483, owner.solver ? 3179 : 3193, kTplAnVystZdrojeSilyList);
    decl.controls = Joined(decl.controls,
                           {{.id = kNazOrg, .field = ZyrEditField, .label = "Název organizace:"},
                            {.id = kPickOrg, .field = QelPushButtonField, .label = "...", .row = kNazOrg},
                            {.id = kNazOrgStrukt, .field = ZyrEditField, .label = "Název org. jednotky:"},
                            {.id = kPickOrgStrukt, .field = QelPushButtonField, .label = "...", .row = kNazOrgStrukt},
                            {.id = kNazFunkce, .field = ZyrEditField, .label = "Název funkce:"},
                            {.id = kPickFunkce, .field = QelPushButtonField, .label = "...", .row = kNazFunkce},
                            {.id = kPrijmeni, .field = ZyrEditField, .label = "Příjmení osoby:"},
                            {.id = kPickOsoby, .field = QelPushButtonField, .label = "...", .row = kPrijmeni},
                            {.id = kIdeOsoby, .field = ZyrReadOnlyField, .label = " ", .row = kPrijmeni}});
    decl.criteria =
        Joined(decl.criteria,
               {{.control = kNazOrg, .form = F::Contains, .column = "Org.NazOrg"},
                {.control = kNazOrgStrukt, .form = F::Contains, .column = "OrgStrukt.NazOrgStrukt"},
                {.control = kNazFunkce, .form = F::Contains, .column = "Funkce.NazFunkce"},
                {.control = kIdeOsoby, .form = F::Exact, .column = "Osoby.IdeOsoby"},
                {.control = kPrijmeni, .form = F::Contains, .column = "Osoby.Prijmeni", .unlessFilled = kIdeOsoby}});
    const SWizQCriterion node{.control = kNodeControl, .form = F::Node, .column = "Org.nUzlu = "};
    const SWizQCriterion org{.control = kNazOrg, .form = F::Exact, .column = "Org.NazOrg"};
    decl.pickers = Joined(
        decl.pickers,
        {{.command = kPickOrg,
          .templateId = kTplOrgExtList,
          .edit = kNazOrg,
          .sort = "Org.NazOrg",
          .terms = {node, {.control = kNazOrg, .form = F::Contains, .column = "Org.NazOrg"}},
          .copies = {{kNazOrg, "NazOrg"}, {kNazOrgStrukt, ""}, {kNazFunkce, ""}, {kPrijmeni, ""}, {kIdeOsoby, ""}}},
         {.command = kPickOsoby,
          .templateId = kTplOsobyList,
          .edit = kPrijmeni,
          .sort = "Osoby.Prijmeni",
          .terms = {node, org, {.control = kPrijmeni, .form = F::Contains, .column = "Osoby.Prijmeni"}},
          .copies = {{kNazOrg, "Org.NazOrg"}, {kPrijmeni, "Prijmeni"}, {kIdeOsoby, "IdeOsoby"}}},
         {.command = kPickOrgStrukt,
          .templateId = kTplOrgStruktList,
          .edit = kNazOrgStrukt,
          .sort = "WbsOrgStrukt",
          .terms = {node, org, {.control = kNazOrgStrukt, .form = F::Contains, .column = "OrgStrukt.NazOrgStrukt"}},
          .copies = {{kNazOrg, "Org.NazOrg"},
                     {kNazOrgStrukt, "NazOrgStrukt"},
                     {kNazFunkce, ""},
                     {kPrijmeni, ""},
                     {kIdeOsoby, ""}}},
         {.command = kPickFunkce,
          .templateId = kTplFunkceList,
          .edit = kNazFunkce,
          .sort = "Funkce.NazFunkce",
          .terms = {node,
                    org,
                    {.control = kNazOrgStrukt, .form = F::Exact, .column = "OrgStrukt.NazOrgStrukt"},
                    {.control = kNazFunkce, .form = F::Contains, .column = "Funkce.NazFunkce"}},
          .copies = {{kNazFunkce, "NazFunkce"},
                     {kNazOrgStrukt, "OrgStrukt.NazOrgStrukt"},
                     {kNazOrg, "Org.NazOrg"},
                     {kPrijmeni, ""},
                     {kIdeOsoby, ""}}}});
    decl.dependents = Joined(decl.dependents, {{kNazOrg, kNazOrgStrukt},
                                               {kNazOrg, kNazFunkce},
                                               {kNazOrg, kPrijmeni},
                                               {kNazOrg, kIdeOsoby},
                                               {kNazOrgStrukt, kNazFunkce},
                                               {kNazOrgStrukt, kPrijmeni},
                                               {kNazOrgStrukt, kIdeOsoby},
                                               {kNazFunkce, kPrijmeni},
                                               {kNazFunkce, kIdeOsoby},
                                               {kPrijmeni, kIdeOsoby}});
    return decl;
}

// ---- Means: the kind and the name of the means.

SWizQPageDecl ProstrDecl(const SWizQOwner& owner)
{
    SWizQPageDecl decl =
        SharedDecl(owner, owner.solver ? 8500 : 8482, owner.solver ? 3178 : 3192, kTplAnVystZdrojeProstrList);
    decl.controls =
        Joined(decl.controls, {{.id = kTypProstr,
                                .field = QelField<QS::NazTypuProstrQuery>,
                                .column = "nTypu",
                                .label = "Typ prostředku:",
                                .follows = kNodeControl,
                                .link = L::Linked},
                               {.id = kNazProstr, .field = ZyrEditField, .label = "Název prostředku:"},
                               {.id = kPickProstr, .field = QelPushButtonField, .label = "...", .row = kNazProstr}});
    decl.buffers.push_back({.create = QelListOf<CRsTypyProstr>, .controls = {kTypProstr}});
    decl.criteria = Joined(decl.criteria, {{.control = kTypProstr, .form = F::Key, .column = "Typy.nTypu = "},
                                           {.control = kNazProstr, .form = F::Contains, .column = "Prostr.NazProstr"}});
    decl.pickers.push_back({.command = kPickProstr,
                            .templateId = kTplProstrList,
                            .edit = kNazProstr,
                            .sort = "NazProstr",
                            .terms = {{.control = kNodeControl, .form = F::Node, .column = "Prostr.nUzlu = "},
                                      {.control = kTypProstr, .form = F::Exact, .column = "Typy.NazTypu"},
                                      {.control = kNazProstr, .form = F::Contains, .column = "Prostr.NazProstr"}},
                            .copies = {{kNazProstr, "NazProstr"}, {kTypProstr, "Typy.NazTypu"}}});
    decl.dependents.push_back({kTypProstr, kNazProstr});
    return decl;
}

const SWizQPageDecl kKpOpaSily = SilyDecl(Processor());
const SWizQPageDecl kMuResSily = SilyDecl(Solver());
const SWizQPageDecl kKpOpaProstr = ProstrDecl(Processor());
const SWizQPageDecl kMuResProstr = ProstrDecl(Solver());

} // namespace

CWizQKpOpaSily::CWizQKpOpaSily() : CWizQPage(kKpOpaSily) {}

CWizQMuResSily::CWizQMuResSily() : CWizQPage(kMuResSily) {}

CWizQKpOpaProstr::CWizQKpOpaProstr() : CWizQPage(kKpOpaProstr) {}

CWizQMuResProstr::CWizQMuResProstr() : CWizQPage(kMuResProstr) {}
