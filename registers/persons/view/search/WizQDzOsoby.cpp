/*
 * Describes the persons search page as data and hands it to the generic page class, which works
 * from the declared controls, criteria, pickers and templates. CompleteFinish then steps in for a
 * search by unit, where it replaces the list that the chosen overview would open. The static
 * functions at the end are pieces for other pages that search by organisation, unit and person;
 * they work on the control ids and not on this page's own declaration. The registration function
 * has to run before the search sheet can offer the page.
 */
#include "registers/persons/view/search/WizQDzOsoby.h"

#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/fields/QelField.h"
#include "query/view/QueryControlIds.h"
#include "query/view/pages/KodPrehledu.h"
#include "query/view/pages/WizQOpen.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/search/WizQDzOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/addressbook/DatNarozeniEd.h"

namespace {

using F = EWizQForm;
using S = CWizQDzOrgStrukt;

std::vector<CZyrControlDecl> Controls()
{
    // The node control comes first, then the unit controls, then the page's own fields. The two
    // birth dates share field type and column, so their ids alone tell the lower bound from the
    // upper.
    std::vector<CZyrControlDecl> controls = {CWizQPage::NodeControl()};
    for (CZyrControlDecl& control : S::UnitControls())
        controls.push_back(std::move(control));
    const std::vector<CZyrControlDecl> rest = {
        {.id = kPrijmeni, .field = ZyrEditField, .label = "Příjmení:"},
        {.id = kSubunits, .field = ZyrCheckField, .label = "I podřízené organizační jednotky ?"},
        {.id = kIdeOsoby, .field = ZyrEditField, .label = "Ident. osoby:"},
        {.id = kMisto, .field = ZyrEditField, .label = "Město, obec trv.bydliště:"},
        {.id = kPSC, .field = ZyrEditField, .label = "PSČ:"},
        {.id = kDatNarozeniOd,
         .field = QelField<QE::DatNarozeni>,
         .column = "DatNarozeni",
         .label = "Datum narození / od:"},
        {.id = kDatNarozeniDo, .field = QelField<QE::DatNarozeni>, .column = "DatNarozeni", .label = "do:"},
        {.id = kJeStatutar, .field = ZyrCheckField, .label = "Je statutárním orgánem?"},
        {.id = kNoBuilding, .field = ZyrCheckField, .label = "Pro adresu není budova ?"},
        {.id = kOverview, .field = KodPrehleduField, .label = "Výběr přehledu:"}};
    controls.insert(controls.end(), rest.begin(), rest.end());
    return controls;
}

// The column text has to suit its form: Node leaves a condition open after the equals sign,
// Contains and the prefix forms name a bare column, Flag holds a whole condition and DateBound
// just the operator. Changing a form therefore means changing its text. The building alternatives
// test each address apart: a permanent address without a building name matches even if the
// temporary one has a building, while a person with neither address matches neither. Both birth
// dates have a buffer of their own, so the two bounds can differ.
const SWizQPageDecl kOsoby{
    .dialogId = 8464,
    .subtitleId = 3163,
    .controls = Controls(),
    .buffers = {CWizQPage::NodeBuffer(),
                {.create = QelListOf<CRsOsoby>, .controls = {kDatNarozeniOd}},
                {.create = QelListOf<CRsOsoby>, .controls = {kDatNarozeniDo}}},
    .criteria = {{.control = kNodeControl, .form = F::Node, .column = "Osoby.nUzlu = "},
                 {.control = kPrijmeni, .form = F::Contains, .column = "Osoby.Prijmeni"},
                 {.control = kIdeOsoby, .form = F::PrefixUpper, .column = "Osoby.IdeOsoby"},
                 {.control = kMisto, .form = F::Contains, .column = "Adresy.Misto"},
                 {.control = kPSC, .form = F::PrefixTyped, .column = "Adresy.PSC"},
                 {.control = kJeStatutar, .form = F::Flag, .column = "Osoby.JeStatutar = 'A'"},
                 {.control = kNoBuilding,
                  .form = F::OrGroup,
                  .overviewKind = CKodPrehledu::kPersonsBuilding,
                  .alternatives = {"(AdresyTrv.nAdresy IS NOT NULL AND TrvBud.NazBudovy IS NULL)",
                                   "(AdresyPrech.nAdresy IS NOT NULL AND PrechBud.NazBudovy IS NULL)"}},
                 {.control = kDatNarozeniOd, .form = F::DateBound, .column = " >= "},
                 {.control = kDatNarozeniDo, .form = F::DateBound, .column = " <= "}},
    .pickers = S::UnitPickers(CKodPrehledu::kPersonsFunctions),
    .dependents = {{kNazOrg, kNazOrgStrukt}, {kNazOrg, S::kWbsOrgStrukt}},
    .shownWithOverview = {{kNoBuilding, CKodPrehledu::kPersonsBuilding}},
    .initial = {{kSubunits, ""}, {kJeStatutar, "N"}, {kNoBuilding, "N"}},
    .listTemplate = kTplOsobyList,
    .overviewTemplates = {{CKodPrehledu::kPersonsContacts, kTplOsobySpojeList},
                          {CKodPrehledu::kPersonsFunctions, kTplOsobyFunkceOrgJednList},
                          {CKodPrehledu::kPersonsBuilding, kTplOsobyBudList}},
    .overviewDialog = 8464,
};

} // namespace

CWizQDzOsoby::CWizQDzOsoby() : CWizQPage(kOsoby) {}

// Without a unit term the method returns at once, and the template and sort stay as the caller
// passed them.
void CWizQDzOsoby::CompleteFinish(CQelParamCreate& param, int& templateId)
{
    if (!S::AppendUnitTerm(*this, param.m_strFilter))
        return;
    // The unit list is sorted by this column just when the page holds a value for it; a unit given
    // otherwise keeps the sort already set.
    if (!GetValue(S::kWbsOrgStrukt).isEmpty())
        param.m_strSort = QStringLiteral("WbsOrgStrukt");
    // Set last and without a condition, so a unit search wins over the template of any overview
    // chosen beside it.
    templateId = kTplOsobyOrgStruktList;
}

std::vector<SWizQPicker> CWizQDzOsoby::OrgPickers()
{
    // In the unit and person pickers the organisation is already chosen, so its name must match in
    // full. The organisation's own picker matches a part: there "Krajský" is enough to offer
    // "Krajský úřad".
    const SWizQCriterion org{.control = kNazOrg, .form = F::Exact, .column = "Org.NazOrg"};
    // The copies name a column of the listed table bare and one of a joined table with its table,
    // as in Prijmeni beside Org.NazOrg. The person picker filters by the person's node but brings
    // back the organisation's, so that node and organisation agree on the page.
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

// The pairs run from the changed control to the one let go. The last pair matters for
// AppendPersonTerm: an identifier left over from an earlier pick would outrank the surname typed
// after it.
std::vector<std::pair<int, int>> CWizQDzOsoby::OrgDependents()
{
    return {{kNazOrg, kNazOrgStrukt}, {kNazOrg, kPrijmeni}, {kNazOrg, kIdeOsoby}, {kPrijmeni, kIdeOsoby}};
}

// With identifier NOV1 and surname Novák the filter gets the identifier term alone; with no
// identifier, Nov finds Novák and Novotný alike. If both are empty the filter stays as it was.
void CWizQDzOsoby::AppendPersonTerm(const CWizQPage& page, QString& filter)
{
    // A picked person is sought exactly, never by the surname beside it.
    if (const QString person = page.GetValue(kIdeOsoby); !person.isEmpty())
        CWizQTerms::Append(filter, CWizQTerms::Term(F::Exact, QStringLiteral("Osoby.IdeOsoby"), person));
    else if (const QString surname = page.GetValue(kPrijmeni); !surname.isEmpty())
        CWizQTerms::Append(filter, CWizQTerms::Term(F::Contains, QStringLiteral("Osoby.Prijmeni"), surname));
}

void QelRegisterPersonsSearchPages()
{
    CWizQOpen::RegisterPage(kQryDzOsoby, WizQPageOf<CWizQDzOsoby>);
}
