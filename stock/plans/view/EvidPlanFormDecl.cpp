/*
 * Declares the controls of the receipt and issue plan forms and the fields that empty one another.
 * One list is built for both kinds: the receipt flag adds or drops controls, picks labels and
 * decides which fields can be typed in. A final pass gives the buttons their group, puts each
 * control on a tab and clears the resize rules of the later tabs. CEvidPlanForm passes the
 * declaration to its base class and then links the controls by the pairs from EvidPlanDependants,
 * so the ids in those pairs must belong to controls declared for the same kind.
 */
#include "stock/plans/view/EvidPlanFormDecl.h"

#include "codelists/view/classifications/CodeEd.h"
#include "framework/ui/controls/ZyrLinkedControls.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/structure/OrgStruktEd.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/resources/view/means/ZdrojeProstrEd.h"
#include "registers/services/view/SluzbyCb.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "stock/plans/view/EvidPlanEd.h"
#include "stock/plans/view/EvidPlanForm.h"
#include "stock/plans/view/NazUzluPlanGidCb.h"
#include "stock/view/InventoryCb.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockCodeCb.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockEd.h"
#include "stock/view/StockTemplateIds.h"

#include <algorithm>

namespace {

using R = EZyrResize;

// Turns a control class with a default constructor into a field factory. The declaration is
// ignored, and the control is returned without a parent, so the code that calls the factory has to
// give it an owner.
template <typename Control> QWidget* ClassField(const CZyrControlDecl&)
{
    return new Control;
}

// The register's materials are offered where central plans are written.
bool ShownOnGoverningNode(const CZyrRecordView& form)
{
    // The condition receives a general record view. A view that is not a plan form answers false,
    // which keeps the button hidden there.
    const auto* plan = dynamic_cast<const CEvidPlanForm*>(&form);
    return plan && plan->IsGoverningContext();
}

// Builds the "..." button of an edit: it sits in the edit's row and picks for it. Its group stays
// 0 on purpose, and the pass at the end of EvidPlanFormDecl replaces that with the group of the
// edit, so a button follows its field when the field moves to another box.
CZyrControlDecl Picker(int id, int edit)
{
    return {
        .id = id, .field = ZyrCommandButtonField, .label = "...", .row = edit, .resize = R::RightMove, .picks = edit};
}

} // namespace

// Builds the whole declaration for one kind of plan. Controls are appended section by section,
// with the parts that only one kind has placed between the shared ones.
CZyrFormDecl EvidPlanFormDecl(bool receipt)
{
    const int plan = kGrpPlan;
    const int means = kGrpPlanProstr;
    const int source = kGrpPlanZdroj;
    const int document = kGrpPlanDoklad;
    // On the issue plan the resource fills these; they show what it gave.
    const auto filled = [receipt](CZyrFieldFactory own) { return receipt ? own : ZyrReadOnlyField; };
    std::vector<CZyrControlDecl> controls = {
        {.id = kIdeEvidPlan, .field = ZyrEditField, .column = "IdeEvidPlan", .label = "Ident. plánu:", .group = plan},
        {.id = kTypEvidPlan, .field = ZyrReadOnlyField, .column = "varTyp", .label = "Typ plánu:", .group = plan},
        {.id = kDatEvidPlan,
         .field = ZyrDateField,
         .column = "DatEvidPlan",
         .label = "Datum plánu:",
         .group = plan,
         .row = kIdeEvidPlan,
         .resize = R::RightMove},
    };
    // The decision and its request number belong to the issue plan only. The JeBortek flag is
    // shown disabled, and CEvidPlanForm::IsEditable reads the same flag to close such plans on
    // ordinary nodes.
    if (!receipt) {
        controls.insert(
            controls.end(),
            {
                {.id = kJeBortek,
                 .field = ZyrDisabledCheckField,
                 .column = "JeBortek",
                 .label = "Je z Bortek?",
                 .group = plan},
                {.id = kIdePoz, .field = ZyrEditField, .column = "IdePoz", .label = "Číslo požadavku:", .group = plan},
                {.id = kIdeRozh,
                 .field = ZyrEditField,
                 .column = "IdeRozh",
                 .label = "Číslo rozhodnutí:",
                 .group = plan},
                {.id = kDatRozh,
                 .field = ZyrDateField,
                 .column = "DatRozh",
                 .label = "Datum rozhodnutí:",
                 .group = plan,
                 .row = kIdeRozh,
                 .resize = R::RightMove},
            });
    }
    // The sent flag cannot be ticked by hand. The form itself sets it back to "N" when editing
    // begins.
    controls.insert(
        controls.end(),
        {
            {.id = kJeZasl, .field = ZyrDisabledCheckField, .column = "JeZasl", .label = "Je zaslán?", .group = plan},
            {.id = kNazNst,
             .field = ZyrReadOnlyField,
             .column = "NazNst",
             .label = "Název zaslan. nst:",
             .group = plan,
             .resize = R::Right},
        });
    if (!receipt) {
        controls.push_back({.id = kJeAutZasl,
                            .field = ZyrDisabledCheckField,
                            .column = "JeAutZasl",
                            .label = "Zaslat aut.?",
                            .group = plan});
    }
    // On the issue plan the required entry names the caption of the field, and on the receipt plan
    // it is 0. The same choice is made further down for the resource's identifier and name and for
    // the quantity.
    controls.insert(controls.end(), {
                                        {.id = kGidUzlu,
                                         .field = ClassField<CNazUzluPlanGidCb>,
                                         .column = "GidUzlu",
                                         .label = "Pro uzel:",
                                         .required = receipt ? 0 : kCapGidUzluPlan,
                                         .group = plan,
                                         .resize = R::Right},
                                        {.id = kNazProstr,
                                         .field = QelField<QE::NazProstrPlan>,
                                         .column = "NazProstr",
                                         .label = "Název prostředku:",
                                         .required = receipt ? 0 : kCapNazProstr,
                                         .group = means,
                                         .resize = R::Right},
                                        Picker(kPickProstr, kNazProstr),
                                    });
    // This button shares the row of the means' name with the "..." button. It is written out
    // instead of built by Picker because it has a label and a show condition of its own and no
    // edit it picks for.
    if (receipt) {
        controls.push_back({.id = kPickZepoPlan,
                            .field = ZyrCommandButtonField,
                            .label = "Zepo",
                            .group = means,
                            .row = kNazProstr,
                            .resize = R::RightMove,
                            .shown = ShownOnGoverningNode});
    }
    // The type can be changed on both kinds, and EvidPlanDependants makes it a leader just like
    // the name.
    controls.push_back({.id = kTypProstr,
                        .field = QelField<QS::NazTypuProstrPlan>,
                        .column = "NazTypuProstr",
                        .label = "Typ prostředku:",
                        .group = means,
                        .resize = R::Right});
    // Adds one code of the means. On a receipt plan the field can be edited and gets a button when
    // a picker id is given; on an issue plan it is read-only and has no button. The five calls
    // below thus add eight controls to a receipt plan, five fields and three buttons, and five
    // controls to an issue plan.
    const auto code = [&](int id, CZyrFieldFactory field, const char* column, const char* label, int picker) {
        controls.push_back({.id = id, .field = filled(field), .column = column, .label = label, .group = means});
        if (receipt && picker)
            controls.push_back(Picker(picker, id));
    };
    code(kIdeNd, QelField<QE::IdeNdPlan>, "IdeNd", "Kód CND:", kPickNd);
    code(kIdeNomen, QelField<QE::IdeNomenPlan>, "IdeNomen", "Nomenklatura:", kPickNomen);
    code(kIdeCzCpa, QelField<QE::IdeCzCpaPlan>, "IdeCzCpa", "CZ-CPA:", kPickCzCpa);
    // The 0 means that the field has no picker on either kind.
    code(kKodSkp, QelField<QE::KodSkp>, "KodSkp", "SKP:", 0);
    code(kJkpov, ZyrEditField, "Jkpov", "JKPOV:", 0);
    // The resource can be edited and picked on both kinds, for it is what fills the read-only
    // fields of the issue plan. Its identifier and its name each have a button, and the form
    // treats both picks alike.
    controls.insert(controls.end(), {
                                        {.id = kIdeAnZdroje,
                                         .field = QelField<QE::IdeAnZdrojeProstrPlan>,
                                         .column = "IdeAnZdroje",
                                         .label = "Ident. zdroje:",
                                         .required = receipt ? 0 : kCapIdeAnZdroje,
                                         .group = source},
                                        Picker(kPickIdeProstr, kIdeAnZdroje),
                                        {.id = kNazAnZdroje,
                                         .field = QelField<QE::NazAnZdrojeProstrPlan>,
                                         .column = "NazAnZdroje",
                                         .label = "Název zdroje:",
                                         .required = receipt ? 0 : kCapNazAnZdroje,
                                         .group = source,
                                         .resize = R::Right},
                                        Picker(kPickNazProstr, kNazAnZdroje),
                                        {.id = kIdeUcelUziti,
                                         .field = filled(QelField<QE::IdeUcelUzitiPlan>),
                                         .column = "IdeUcelUziti",
                                         .label = "Kód PKW:",
                                         .group = source},
                                    });
    // A button is added only where its field can be edited. The same test guards the pickers of
    // the store, the source organisation, its unit and the unit of measure below.
    if (receipt)
        controls.push_back(Picker(kPickUcelUziti, kIdeUcelUziti));
    // The control kIdeVerKp shows the column Sarze. Code that sets the plan's m_strSarze has to
    // show kIdeVerKp, as TakeResource does, and the dependent pairs use that id too.
    controls.insert(controls.end(), {
                                        {.id = kPodpol,
                                         .field = filled(QelField<QE::Podpol>),
                                         .column = "Podpol",
                                         .label = "Podpoložka:",
                                         .group = source},
                                        {.id = kPartie,
                                         .field = filled(QelField<QE::Partie>),
                                         .column = "Partie",
                                         .label = "Partie:",
                                         .group = source},
                                        {.id = kIdeVerKp,
                                         .field = filled(QelField<QE::Sarze>),
                                         .column = "Sarze",
                                         .label = "Šarže:",
                                         .group = source},
                                        {.id = kInventSkup,
                                         .field = receipt ? ClassField<CNazEvidInventSkupCisCb> : ZyrReadOnlyField,
                                         .column = "NazEvidInventSkup",
                                         .label = "Název inventurní skupiny:",
                                         .group = source,
                                         .resize = R::Right},
                                        {.id = kEvidSklad,
                                         .field = filled(QelField<QE::IdeEvidSkladuPlan>),
                                         .column = "IdeEvidSkladu",
                                         .label = "Ident. evid. skladu:",
                                         .group = source},
                                    });
    if (receipt)
        controls.push_back(Picker(kPickEvidSkladuPlan, kEvidSklad));
    // The price index is a number, so its read-only form is the long variant and not the text
    // field that the other filled controls use. It shares the row of the store.
    controls.insert(controls.end(), {
                                        {.id = kCenIndex,
                                         .field = receipt ? ZyrLongField : ZyrReadOnlyLongField,
                                         .column = "CenIndex",
                                         .label = "Cenový index:",
                                         .group = source,
                                         .row = kEvidSklad},
                                        {.id = kIdeSmlouvy,
                                         .field = QelField<QE::IdeSmlouvyPlan>,
                                         .column = "IdeSmlouvy",
                                         .label = "Číslo smlouvy:",
                                         .group = source},
                                        Picker(kPickSmlouvy, kIdeSmlouvy),
                                        {.id = kNazOrgZdrPlan,
                                         .field = filled(QelField<QE::NazOrgZdrPlan>),
                                         .column = "NazOrgZdr",
                                         .label = "Název org. zdroje:",
                                         .group = source,
                                         .resize = R::Right},
                                    });
    if (receipt)
        controls.push_back(Picker(kPickNazOrgZdr, kNazOrgZdrPlan));
    // The unit comes right after its organisation. Picking a unit fills both fields, while a
    // change of the organisation empties the unit.
    controls.push_back({.id = kNazOrgStruktZdrPlan,
                        .field = filled(QelField<QE::NazOrgStruktZdrPlan>),
                        .column = "NazOrgStruktZdr",
                        .label = "Název org. jedn. zdroje:",
                        .group = source,
                        .resize = R::Right});
    if (receipt)
        controls.push_back(Picker(kPickNazOrgStruktZdr, kNazOrgStruktZdrPlan));
    // The event is declared for the issue plan alone. Its name is read-only, since it comes with
    // the pick, and it is emptied when the number changes.
    if (!receipt) {
        controls.insert(controls.end(), {
                                            {.id = kIdeEvidUdal,
                                             .field = QelField<QE::IdeEvidUdalPlan>,
                                             .column = "IdeEvidUdal",
                                             .label = "Evid.č.kriz.sit.:",
                                             .group = source},
                                            Picker(kPickEvidUdalPlan, kIdeEvidUdal),
                                            {.id = kNazEvidUdal,
                                             .field = ZyrReadOnlyField,
                                             .column = "NazEvidUdal",
                                             .label = "Evid.název kriz.sit.:",
                                             .group = source,
                                             .resize = R::Right},
                                        });
    }
    // The document's fields are shared, and only some labels and field kinds differ. The column
    // NazOrgDokl is labelled as the supplier on a receipt plan, which agrees with TakeContract
    // putting the contract's provider there.
    controls.insert(
        controls.end(),
        {
            {.id = kKodDuvodu,
             .field = ClassField<CKodDuvoduCb>,
             .column = "KodDuvodu",
             .label = "Typ důvodu:",
             .group = document},
            {.id = kNazDuvodu,
             .field = ZyrEditField,
             .column = "NazDuvodu",
             .label = "Důvod:",
             .group = document,
             .resize = R::Right},
            {.id = kNazOrgOchrPlan,
             .field = QelField<QE::NazOrgOchrPlan>,
             .column = "NazOrgOchr",
             .label = "Název org. ochraňovatele:",
             .group = document,
             .resize = R::Right},
            Picker(kPickNazOrgOchr, kNazOrgOchrPlan),
            {.id = kNazOrgDoklPlan,
             .field = QelField<QE::NazOrgDoklPlan>,
             .column = "NazOrgDokl",
             .label = receipt ? "Název org. dodavatele:" : "Název org. na dokladu:",
             .group = document,
             .resize = R::Right},
            Picker(kPickNazOrgDokl, kNazOrgDoklPlan),
            {.id = kNazOsoby1,
             .field = QelField<QE::NazOsoby1Plan>,
             .column = "NazOsoby1",
             .label = receipt ? "Přijal:" : "Vydal:",
             .group = document},
            Picker(kPickNazOsoby1, kNazOsoby1),
            {.id = kNazFunkce1, .field = ZyrEditField, .column = "NazFunkce1", .label = "Funkce:", .group = document},
            {.id = kNazOsoby3,
             .field = QelField<QE::NazOsoby3Plan>,
             .column = "NazOsoby3",
             .label = "Vyhotovil:",
             .group = document},
            Picker(kPickNazOsoby3, kNazOsoby3),
            {.id = kNazOsoby4,
             .field = QelField<QE::NazOsoby4Plan>,
             .column = "NazOsoby4",
             .label = "Schválil:",
             .group = document},
            Picker(kPickNazOsoby4, kNazOsoby4),
            {.id = kMnoPlan,
             .field = QelField<QE::MnoPlan>,
             .column = "Mno",
             .label = "Množství:",
             .required = receipt ? 0 : kCapMno,
             .group = document},
            {.id = kIdeMJ,
             .field = receipt ? QelField<QE::IdeMJPlan> : ZyrReadOnlyField,
             .column = "IdeMJ",
             .label = "MJ:",
             .group = document},
        });
    // The unit of measure stands beside the quantity in the document box, though its value comes
    // from the means. TakeMeans therefore shows a control that lies on another tab than the rest
    // of the means' codes.
    if (receipt)
        controls.push_back(Picker(kPickMJPlan, kIdeMJ));
    // On an issue plan neither price can be typed. A new quantity reaches the total through the
    // recalculation in OnControlCommitted.
    controls.insert(controls.end(),
                    {
                        {.id = kCenJednPresn,
                         .field = filled(QelField<QE::CenJednPresnPlan>),
                         .column = "CenJednPresn",
                         .label = "Cena / MJ přesná:",
                         .group = document},
                        // The issue plan's total follows its quantity and price, shown as money.
                        {.id = kCenCelkPol,
                         .field = receipt ? QelField<QE::CenCelkPlan> : QelReadOnlyMember<QE::CenCelkPlan>,
                         .column = "CenCelk",
                         .label = "Cena celkem:",
                         .group = document},
                    });
    // A "..." button lies in the box of the field it picks for; each box fills a tab, so that the form fits the
    // screen.
    // The plan and its means share the first tab.
    const int boxes[] = {plan, source, document};
    // Settles group, tab and resize for each control, in this order, since the tab is derived from
    // the group and the resize rule from the tab.
    for (CZyrControlDecl& control : controls) {
        // A control with group 0 takes the group of the control whose row it shares. The button
        // for the contract names kIdeSmlouvy as its row, so it gets the source group and then tab
        // 1. The whole list is searched, so the head may stand before or after the button, but it
        // needs a group of its own by then.
        for (const CZyrControlDecl& head : controls) {
            if (control.group == 0 && head.id == control.row)
                control.group = head.group;
        }
        // The means' box has no entry in boxes and is counted as the plan's, which gives tab 0.
        // The source gives 1 and the document 2. A new group must be added to boxes or mapped
        // here, because a group that is not found would give 3, one past the last tab.
        const int box = control.group == means ? plan : control.group;
        control.tab = int(std::ranges::find(boxes, box) - std::begin(boxes));
        // The resize rules take their places when the form first shows, which lays out the first tab only.
        if (control.tab != 0)
            control.resize = R::None;
    }
    // The tabs stand in the same order as boxes above, because a control's tab number is its index
    // there; reordering one means reordering the other. There are four groups but three tabs, as
    // the plan and its means share one. The source and document groups have no resize rule, in
    // line with the controls on their tabs.
    return {
        .templateId = receipt ? kTplEvidPlanPriForm : kTplEvidPlanVydForm,
        .newTemplateId = receipt ? kTplEvidPlanPriFormAdd : kTplEvidPlanVydFormAdd,
        .focusId = kNazProstr,
        .controls = std::move(controls),
        .groups = {{.id = plan, .caption = receipt ? "Plán příjmu" : "Plán výdeje", .resize = R::Right},
                   {.id = means, .caption = "Prostředek", .resize = R::Right},
                   {.id = source, .caption = "Zdroj"},
                   {.id = document, .caption = "Doklad"}},
        .tabs = {{.caption = receipt ? "Plán příjmu" : "Plán výdeje"}, {.caption = "Zdroj"}, {.caption = "Doklad"}},
    };
}

// Returns pairs of leader and follower, where a change of the leader empties the follower. The
// kinds differ in direction: on a receipt plan the properties lead and the resource follows, while
// on an issue plan the resource leads and its properties follow.
std::vector<std::pair<int, int>> EvidPlanDependants(bool receipt)
{
    std::vector<std::pair<int, int>> links;
    // Writes one pair for each follower, so a call with one leader and four followers adds four
    // links.
    const auto empties = [&links](int leader, std::initializer_list<int> followers) {
        for (const int follower : followers)
            links.emplace_back(leader, follower);
    };
    // The twelve properties give 24 pairs, two each. The quantity is not among them, so changing
    // how much is received keeps the resource named.
    if (receipt) {
        // The resource names an accounting item whose properties these are: changing one leaves no item named.
        for (const int property : {kNazProstr, kTypProstr, kIdeUcelUziti, kPodpol, kPartie, kIdeVerKp, kInventSkup,
                                   kEvidSklad, kCenIndex, kNazOrgStruktZdrPlan, kCenJednPresn, kCenCelkPol})
            empties(property, {kIdeAnZdroje, kNazAnZdroje});
        // The identifier and the name empty each other, so after one is typed the other cannot go
        // on naming a different resource.
        empties(kIdeAnZdroje, {kNazAnZdroje});
        empties(kNazAnZdroje, {kIdeAnZdroje});
        // The source organisation is kept out of the list above because it has one follower more:
        // its unit, which would belong to the former organisation.
        empties(kNazOrgZdrPlan, {kNazOrgStruktZdrPlan, kIdeAnZdroje, kNazAnZdroje});
    } else {
        // The resource fills these: another resource, or none, leaves none of them.
        const std::initializer_list<int> filled = {kIdeMJ,     kIdeNd,        kIdeNomen,      kIdeCzCpa,
                                                   kKodSkp,    kJkpov,        kIdeUcelUziti,  kInventSkup,
                                                   kEvidSklad, kIdeSmlouvy,   kNazOrgZdrPlan, kNazOrgStruktZdrPlan,
                                                   kPodpol,    kPartie,       kIdeVerKp,      kCenIndex,
                                                   kMnoPlan,   kCenJednPresn, kCenCelkPol};
        // A different means drops the resource and the codes copied with the means. The reverse is
        // not listed: a change of the resource does not empty the means' name or type, and
        // TakeResource overwrites them when the resource brings a means.
        for (const int means : {kNazProstr, kTypProstr})
            empties(means, {kIdeAnZdroje, kNazAnZdroje, kIdeMJ, kIdeNd, kIdeNomen, kIdeCzCpa, kKodSkp, kJkpov});
        empties(kIdeAnZdroje, {kNazAnZdroje});
        empties(kNazAnZdroje, {kIdeAnZdroje});
        // Both names of the resource lead the same 19 fields, which gives 38 pairs. The list
        // follows what TakeResource, TakeContract and TakeMeans write on an issue plan, so a new
        // field filled from the resource belongs in it too.
        for (const int resource : {kIdeAnZdroje, kNazAnZdroje})
            empties(resource, filled);
        // The link runs one way: a new organisation empties the unit, but a new unit leaves the
        // organisation in place.
        empties(kNazOrgZdrPlan, {kNazOrgStruktZdrPlan});
        empties(kIdeEvidUdal, {kNazEvidUdal});
    }
    // On both kinds the three persons and the first one's function depend on the keeper
    // organisation, so a change of keeper leaves none of the earlier names on the document.
    empties(kNazOrgOchrPlan, {kNazOsoby1, kNazFunkce1, kNazOsoby3, kNazOsoby4});
    return links;
}
