/*
 * Describes two search pages as data (controls, criteria, pickers, list templates) and adds in
 * code what the data can't express. The organisations page is almost wholly declared. The
 * structure page declares only its node criterion: the unit term is appended to the filter after
 * the base class has built it, and the list template depends on a check box. Its unit controls,
 * pickers and term are static functions, and the term takes the page as an argument, so that
 * another page can use them too. The last function enters both pages under their command ids.
 */
#include "registers/organisations/view/search/WizQDzOrg.h"

#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/QelField.h"
#include "query/view/QueryControlIds.h"
#include "query/view/pages/KodPrehledu.h"
#include "query/view/pages/WizQOpen.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgExtList.h"
#include "registers/organisations/view/addressbook/OrgQueryCb.h"

namespace {

using F = EWizQForm;

using S = CWizQDzOrgStrukt;

// The ids tie each control to its criterion in kOrg. Only kOverview has no criterion there, since
// it selects a list and does not filter.
std::vector<CZyrControlDecl> OrgControls()
{
    return {
        CWizQPage::NodeControl(),
        {.id = kNazOrg, .field = ZyrEditField, .label = "Název organizace (; = nebo):"},
        {.id = kIdeOrg, .field = ZyrEditField, .label = "Zkratka:"},
        {.id = kMisto, .field = ZyrEditField, .label = "Město, obec (; = nebo):"},
        {.id = kPSC, .field = ZyrEditField, .label = "PSČ:"},
        {.id = kIco, .field = ZyrEditField, .label = "IČO:"},
        {.id = kDic, .field = ZyrEditField, .label = "DIČ:"},
        {.id = kNazCinnosti, .field = QelField<QS::NazCinnostiQuery>, .column = "nCinnosti", .label = "Typ činnosti:"},
        {.id = kUzivRozlis, .field = ZyrEditField, .label = "Uživatelské rozlišení (; = nebo):"},
        {.id = kNoBuilding, .field = ZyrCheckField, .label = "Pro adresu není budova ?"},
        {.id = kOverview, .field = KodPrehleduField, .label = "Výběr přehledu:"}};
}

// The criteria with orList are those whose labels tell the user that a semicolon means or:
// "Brno;Praha" in kMisto asks for either town. Label and flag have to change together. The
// building check box is tied to the kOrgBuilding overview twice, by overviewKind for its condition
// and by shownWithOverview for its display, and it starts at "N".
const SWizQPageDecl kOrg{
    .dialogId = 8462,
    .subtitleId = 3161,
    .controls = OrgControls(),
    .buffers = {CWizQPage::NodeBuffer(), {.create = QelListOf<CRsCinnosti>, .controls = {kNazCinnosti}}},
    .criteria = {{.control = kNodeControl, .form = F::Node, .column = "Org.nUzlu = "},
                 {.control = kNazOrg, .form = F::Contains, .column = "Org.NazOrg", .orList = true},
                 {.control = kIdeOrg, .form = F::PrefixTyped, .column = "Org.IdeOrg"},
                 {.control = kMisto, .form = F::Contains, .column = "Adresy.Misto", .orList = true},
                 {.control = kPSC, .form = F::PrefixTyped, .column = "Adresy.PSC"},
                 {.control = kIco, .form = F::PrefixTyped, .column = "Org.Ico"},
                 {.control = kDic, .form = F::PrefixTyped, .column = "Org.Dic"},
                 {.control = kNazCinnosti, .form = F::Key, .column = "Cinnosti.nCinnosti = "},
                 {.control = kUzivRozlis, .form = F::PrefixTyped, .column = "Org.UzivRozlis", .orList = true},
                 {.control = kNoBuilding,
                  .form = F::Flag,
                  .column = "(Adresy.nAdresy IS NOT NULL AND OrgBud.NazBudovy IS NULL)",
                  .overviewKind = CKodPrehledu::kOrgBuilding}},
    .shownWithOverview = {{kNoBuilding, CKodPrehledu::kOrgBuilding}},
    .initial = {{kNoBuilding, "N"}},
    .listTemplate = kTplOrgExtList,
    .overviewTemplates = {{CKodPrehledu::kOrgContacts, kTplOrgExtSpojeList},
                          {CKodPrehledu::kOrgBuilding, kTplOrgExtBudList}},
    .overviewDialog = 8462,
    .mapCapable = true,
};

std::vector<CZyrControlDecl> OrgStruktControls()
{
    std::vector<CZyrControlDecl> controls = {CWizQPage::NodeControl()};
    // UnitControls returns a fresh vector that lives as long as the loop, so its elements can be
    // moved out instead of copied.
    for (CZyrControlDecl& control : S::UnitControls())
        controls.push_back(std::move(control));
    controls.push_back({.id = kSubunits, .field = ZyrCheckField, .label = "I podřízené organizační jednotky ?"});
    controls.push_back({.id = kAllFunctions, .field = ZyrCheckField, .label = "I všechny funkce ?"});
    return controls;
}

// Only the node is a declared criterion. The organisation, unit and subunit values are read by
// AppendUnitTerm and the functions flag by ChooseTemplate, so a control added here has no effect
// on the search until one of them, or a criterion, uses it. The unit's name and its outline number
// both depend on kNazOrg. Left untouched, the check boxes mean a unit with everything below it,
// shown in the list without functions.
const SWizQPageDecl kOrgStrukt{
    .dialogId = 8463,
    .subtitleId = 3197,
    .controls = OrgStruktControls(),
    .buffers = {CWizQPage::NodeBuffer()},
    .criteria = {{.control = kNodeControl, .form = F::Node, .column = "OrgStrukt.nUzlu = "}},
    .pickers = S::UnitPickers(-1),
    .dependents = {{kNazOrg, kNazOrgStrukt}, {kNazOrg, S::kWbsOrgStrukt}},
    .initial = {{kSubunits, "A"}, {kAllFunctions, "N"}},
    .listTemplate = kTplOrgStruktList,
    .sort = "WbsOrgStrukt",
};

} // namespace

CWizQDzOrg::CWizQDzOrg() : CWizQPage(kOrg) {}

// The temporary list exists only for its AcceptRecordset: the search's recordset gets the same
// preparation as the organisations list gives its own, so the two need not be kept alike by hand.
void CWizQDzOrg::PrepareListRecordset(CZyrRecordset* pSet)
{
    COrgExtList list;
    list.AcceptRecordset(pSet);
}

CWizQDzOrgStrukt::CWizQDzOrgStrukt() : CWizQPage(kOrgStrukt) {}

std::vector<CZyrControlDecl> CWizQDzOrgStrukt::UnitControls()
{
    return {{.id = kNazOrg, .field = ZyrEditField, .label = "Název organizace: "},
            {.id = kPickOrg, .field = QelPushButtonField, .label = "..."},
            {.id = kNazOrgStrukt, .field = ZyrReadOnlyField, .label = "Název org. jednotky:"},
            {.id = kPickOrgStrukt, .field = QelPushButtonField, .label = "..."}};
}

// Both pickers narrow their list by the node and by the organisation name already typed. The unit
// picker adds a fixed condition that leaves out the top of each structure, which has no superior
// unit. It copies the unit's name, organisation and outline number from one row, so that the three
// values belong together. The given overview kind goes to the unit picker alone.
std::vector<SWizQPicker> CWizQDzOrgStrukt::UnitPickers(long unitOverview)
{
    // The node is matched on the organisation's column here, even for the unit picker, while the
    // page's own criterion matches it on OrgStrukt.
    const SWizQCriterion node{.control = kNodeControl, .form = F::Node, .column = "Org.nUzlu = "};
    const SWizQCriterion name{.control = kNazOrg, .form = F::Contains, .column = "Org.NazOrg"};
    return {{.command = kPickOrg,
             .templateId = kTplOrgExtList,
             .edit = kNazOrg,
             .sort = "Org.NazOrg",
             .terms = {node, name},
             .copies = {{kNazOrg, "NazOrg"}, {kNazOrgStrukt, ""}, {kWbsOrgStrukt, ""}}},
            {.command = kPickOrgStrukt,
             .templateId = kTplOrgStruktList,
             .edit = kNazOrgStrukt,
             .sort = "OrgStrukt.NazOrgStrukt",
             .terms = {node, name, {.form = F::Flag, .column = "OrgStrukt.nOrgStruktVys IS NOT NULL"}},
             .copies = {{kNazOrgStrukt, "NazOrgStrukt"}, {kNazOrg, "Org.NazOrg"}, {kWbsOrgStrukt, "WbsOrgStrukt"}},
             .overviewKind = unitOverview}};
}

bool CWizQDzOrgStrukt::AppendUnitTerm(const CWizQPage& page, QString& filter)
{
    // A named unit takes precedence: the organisation's name is searched only when the unit field
    // is empty, and adds nothing when it is empty as well.
    if (page.GetValue(kNazOrgStrukt).isEmpty()) {
        if (const QString name = page.GetValue(kNazOrg); !name.isEmpty())
            CWizQTerms::Append(filter, CWizQTerms::Term(F::Contains, "Org.NazOrg", name));
        return false;
    }
    const QString outline = page.GetValue(kWbsOrgStrukt);
    if (!outline.isEmpty()) {
        // A unit's outline number starts with that of its superior, so a prefix search finds the
        // whole branch. For outline 1.2 the flag "A" also finds 1.2.1, while another value finds
        // 1.2 alone.
        const bool below = page.GetValue(kSubunits) == QLatin1String("A");
        CWizQTerms::Append(filter,
                           CWizQTerms::Term(below ? F::PrefixTyped : F::Exact, "OrgStrukt.WbsOrgStrukt", outline));
    }
    return true;
}

void CWizQDzOrgStrukt::BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode)
{
    // The base class builds the filter from the declared criteria first; the unit term is then
    // appended to the same string. The returned flag is not needed here.
    CWizQPage::BuildQueryCondition(pParam, bWithNode);
    AppendUnitTerm(*this, pParam->m_strFilter);
}

int CWizQDzOrgStrukt::ChooseTemplate() const
{
    // Only "A" opens the list with functions; another value, such as the initial "N", opens the
    // plain list of units.
    return GetValue(kAllFunctions) == QLatin1String("A") ? kTplOrgStruktFunkceList : kTplOrgStruktList;
}

void QelRegisterOrganisationsSearchPages()
{
    // Each page is entered with a factory under its command id, so this has to run before the
    // search sheet is asked for either page.
    CWizQOpen::RegisterPage(kQryDzOrg, WizQPageOf<CWizQDzOrg>);
    CWizQOpen::RegisterPage(kQryDzOrgStrukt, WizQPageOf<CWizQDzOrgStrukt>);
}
