/*
 * Describes two search pages as data: a declaration holds the controls, the buffers behind the
 * bound fields, the criteria made from what is typed, and the template of the result list. The
 * page classes add nothing but their declaration, which CWizQPage gets in its constructor. Control
 * ids tie the parts of a declaration together, so an id changed in one part has to be changed in
 * the others as well. The registering function at the end enters both pages into CWizQOpen under
 * their query ids.
 */
#include "registers/contracts/view/search/WizQDzSmlouvy.h"

#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/QelField.h"
#include "query/view/pages/WizQOpen.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/view/ContractsControlIds.h"
#include "registers/contracts/view/SmlouvyEd.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"

namespace {

using F = EWizQForm;

// These two criteria have to stand above the page that uses them: objects of one source file are
// initialised in the order they are written, and the pickers of the page take copies.
const SWizQCriterion kOrgNode{.control = kNodeControl, .form = F::Node, .column = "Org.nUzlu = "};
// Serves both pickers and looks at Org alone, while the page's own criterion for the same control
// also looks at OrgPrij, the other side of the contract.
const SWizQCriterion kOrgName{.control = kNazOrg, .form = F::Contains, .column = "Org.NazOrg"};

// The two fields of a date pair name the same column, so each sits on a buffer of its own and the
// pair can hold two different days. Their criteria give just the comparison: the closing dates ask
// for DatUzavreni >= the first day and <= the second, both days included. Person and organisation
// list two columns each, one for either side of the contract. The organisation button searches by
// node and typed name, the person button by the typed surname too, and the name picked is copied
// back into the edit.
const SWizQPageDecl kSmlouvy{
    .dialogId = 8471,
    .subtitleId = 3188,
    .controls = {CWizQPage::NodeControl(),
                 {.id = kIdeSmlouvy, .field = ZyrEditField, .label = "Číslo smlouvy:"},
                 {.id = kMistoUzavreni, .field = ZyrEditField, .label = "Místo uzavření:"},
                 {.id = kNazSmlouvy, .field = ZyrEditField, .label = "Název smlouvy:"},
                 {.id = kDatUzavreniOd,
                  .field = QelField<QE::DatUzavreni>,
                  .column = "DatUzavreni",
                  .label = "Datum uzavření od:"},
                 {.id = kDatUzavreniDo,
                  .field = QelField<QE::DatUzavreni>,
                  .column = "DatUzavreni",
                  .label = "do:",
                  .row = kDatUzavreniOd},
                 {.id = kDatUkonceniOd,
                  .field = QelField<QE::DatUkonceni>,
                  .column = "DatUkonceni",
                  .label = "Datum ukončení od :"},
                 {.id = kDatUkonceniDo,
                  .field = QelField<QE::DatUkonceni>,
                  .column = "DatUkonceni",
                  .label = "do:",
                  .row = kDatUkonceniOd},
                 {.id = kPredmet, .field = ZyrEditField, .label = "Předmět smlouvy:"},
                 {.id = kAnotaceSmlouvy, .field = ZyrEditField, .label = "Poznámka:"},
                 {.id = kNazOrg, .field = ZyrEditField, .label = "Název organizace:"},
                 {.id = kPickOrg, .field = QelPushButtonField, .label = "...", .row = kNazOrg},
                 {.id = kPrijmeni, .field = ZyrEditField, .label = "Příjmení odp.osoby:"},
                 {.id = kPickOsoby, .field = QelPushButtonField, .label = "...", .row = kPrijmeni}},
    // The lower bounds on the first contract buffer, the upper on the second.
    .buffers = {CWizQPage::NodeBuffer(),
                {.create = QelListOf<CRsSmlouvy>, .controls = {kDatUzavreniOd, kDatUkonceniOd}},
                {.create = QelListOf<CRsSmlouvy>, .controls = {kDatUzavreniDo, kDatUkonceniDo}}},
    .criteria = {{.control = kNodeControl, .form = F::Node, .column = "Smlouvy.nUzlu = "},
                 {.control = kIdeSmlouvy, .form = F::PrefixTyped, .column = "Smlouvy.IdeSmlouvy"},
                 {.control = kNazSmlouvy, .form = F::Contains, .column = "Smlouvy.NazSmlouvy"},
                 {.control = kMistoUzavreni, .form = F::Contains, .column = "Smlouvy.MistoUzavreni"},
                 {.control = kPrijmeni, .form = F::PrefixTyped, .columns = {"Osoby.Prijmeni", "OsobyPrij.Prijmeni"}},
                 {.control = kNazOrg, .form = F::Contains, .columns = {"Org.NazOrg", "OrgPrij.NazOrg"}},
                 {.control = kPredmet, .form = F::Contains, .column = "Smlouvy.PredmetSmlouvy"},
                 {.control = kAnotaceSmlouvy, .form = F::Contains, .column = "Smlouvy.AnotaceSmlouvy"},
                 {.control = kDatUzavreniOd, .form = F::DateBound, .column = " >= "},
                 {.control = kDatUzavreniDo, .form = F::DateBound, .column = " <= "},
                 {.control = kDatUkonceniOd, .form = F::DateBound, .column = " >= "},
                 {.control = kDatUkonceniDo, .form = F::DateBound, .column = " <= "}},
    // A person is picked among the persons of the organisation typed.
    .pickers = {{.command = kPickOrg,
                 .templateId = kTplOrgExtList,
                 .edit = kNazOrg,
                 .sort = "Org.NazOrg",
                 .terms = {kOrgNode, kOrgName},
                 .copies = {{kNazOrg, "NazOrg"}}},
                {.command = kPickOsoby,
                 .templateId = kTplOsobyList,
                 .edit = kPrijmeni,
                 .sort = "Osoby.Prijmeni",
                 .terms = {kOrgNode, kOrgName, {.control = kPrijmeni, .form = F::Contains, .column = "Osoby.Prijmeni"}},
                 .copies = {{kPrijmeni, "Prijmeni"}}}},
    .listTemplate = kTplSmlouvyList,
};

// The control kMnoOsobBydl is labelled "Kategorie:" and matched against Cinnosti.Kategorie, so go
// by its criterion and not by the name of the id. None of the controls written out here names a
// column or is bound to a contract field, which is why the node buffer is enough.
const SWizQPageDecl kCinnosti{
    .dialogId = 8457,
    .subtitleId = 3156,
    .controls = {CWizQPage::NodeControl(),
                 {.id = kNazCinnosti, .field = ZyrEditField, .label = "Název činnosti:"},
                 {.id = kMnoOsobBydl, .field = ZyrEditField, .label = "Kategorie:"},
                 {.id = kOddil, .field = ZyrEditField, .label = "Oddíl:"}},
    .buffers = {CWizQPage::NodeBuffer()},
    .criteria = {{.control = kNodeControl, .form = F::Node, .column = "Cinnosti.nUzlu = "},
                 {.control = kNazCinnosti, .form = F::Contains, .column = "Cinnosti.NazCinnosti"},
                 {.control = kMnoOsobBydl, .form = F::PatternTyped, .column = "Cinnosti.Kategorie"},
                 {.control = kOddil, .form = F::PatternTyped, .column = "Cinnosti.Oddil"}},
    .listTemplate = kTplCinnostiList,
};

} // namespace

CWizQDzSmlouvy::CWizQDzSmlouvy() : CWizQPage(kSmlouvy) {}

CWizQDzCinnosti::CWizQDzCinnosti() : CWizQPage(kCinnosti) {}

// A further page needs three things: a declaration, a class that passes it to CWizQPage, and a
// line here that ties its query id to the function making the page.
void QelRegisterContractsSearchPages()
{
    CWizQOpen::RegisterPage(kQryDzSmlouvy, WizQPageOf<CWizQDzSmlouvy>);
    CWizQOpen::RegisterPage(kQryDzCinnosti, WizQPageOf<CWizQDzCinnosti>);
}
