/*
 * Describes two search pages as data, one for material means and one for services, and leaves the
 * work on them to CWizQPage. A declaration names the controls, the buffers that fill the combo
 * boxes, and the criteria that turn control values into conditions, all tied together by control
 * id. On the material means page the chosen overview also takes part: it switches criteria on,
 * decides which columns the name is sought in, shows one more control and, for one overview,
 * changes the parameter at the finish.
 */
#include "registers/resources/view/search/WizQDzProstr.h"

#include "product/core/RsTypyBranch.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelField.h"
#include "query/view/QueryControlIds.h"
#include "query/view/pages/KodPrehledu.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/catalogue/ProstrQueryCb.h"
#include "registers/services/view/SluzbyQueryCb.h"

namespace {

using F = EWizQForm;
using P = CWizQDzProstr;

// Used as the applies test of the name criterion over two columns. NotSets is its exact
// complement, so for whatever overview is chosen just one of the two name criteria applies and the
// name is not tested twice.
bool Sets(const CWizQPage& page)
{
    return page.GetOverviewKind() == P::kSoupravy;
}

bool NotSets(const CWizQPage& page)
{
    return !Sets(page);
}

// Shorthand for a criterion on one column whose field takes alternatives. The orList flag goes
// with the fields whose label announces the semicolon as "nebo" (or), so label and flag have to be
// changed together.
SWizQCriterion List(int control, EWizQForm form, const char* column)
{
    return {.control = control, .form = form, .column = column, .orList = true};
}

// The form of a criterion decides what its column text must hold. Node and Key texts end in " = "
// and wait for a key, so type 5 gives Typy.nTypu = 5; Contains and PrefixUpper take a bare column
// name; Flag carries a whole condition. A criterion with overviewKind counts only under that
// overview, which is why the sets condition can do without a control. The parameter type is bound
// to kParametry twice, in its criterion and in shownWithOverview, so a hidden field adds no
// condition. The three check boxes start at "N", unticked.
const SWizQPageDecl kProstr{
    .dialogId = 8467,
    .subtitleId = 3165,
    .controls =
        {CWizQPage::NodeControl(),
         {.id = kTypProstr, .field = QelField<QS::NazTypuProstrQuery>, .column = "nTypu", .label = "Typ prostředku:"},
         {.id = kNazProstr, .field = ZyrEditField, .label = "Název prostředku (; = nebo):"},
         {.id = kUzivRozlis, .field = ZyrEditField, .label = "Uživatelské rozlišení (; = nebo):"},
         {.id = kIdeNd, .field = ZyrEditField, .label = "Kód CND (; = nebo):"},
         {.id = kNazNd, .field = ZyrEditField, .label = "Název CND (; = nebo):"},
         {.id = kIdeCzCpa, .field = ZyrEditField, .label = "Kód CZ-CPA (; = nebo):"},
         {.id = kNazCzCpa, .field = ZyrEditField, .label = "Název CZ-CPA (; = nebo):"},
         {.id = kKodSkp, .field = ZyrEditField, .label = "SKP:"},
         {.id = kJkpov, .field = ZyrEditField, .label = "JKPOV:"},
         {.id = kJeTpkv, .field = ZyrCheckField, .label = "Je TPKV ?"},
         {.id = kNeniTpkv, .field = ZyrCheckField, .label = "Není TPKV ?"},
         {.id = kZajTech, .field = ZyrCheckField, .label = "Je vozidlo nebo zájmová technika ?"},
         {.id = kNazTypuPar, .field = QelField<QS::NazTypuPar>, .column = "nTypu", .label = "Parametr prostředku:"},
         {.id = kOverview, .field = KodPrehleduField, .label = "Výběr přehledu:"}},
    .buffers = {CWizQPage::NodeBuffer(),
                {.create = QelListOf<CRsTypyProstr>, .controls = {kTypProstr}},
                {.create = QelListOf<CRsTypyPar>, .controls = {kNazTypuPar}}},
    .criteria =
        {{.control = kNodeControl, .form = F::Node, .column = "Prostr.nUzlu = "},
         {.control = kTypProstr, .form = F::Key, .column = "Typy.nTypu = "},
         // A set lists its components: only sets, and the name in the set or in a component.
         {.form = F::Flag, .column = "ProstrNiz.NazProstr IS NOT NULL", .overviewKind = P::kSoupravy},
         {.control = kNazProstr,
          .form = F::Contains,
          .orList = true,
          .applies = Sets,
          .columns = {"Prostr.NazProstr", "ProstrNiz.NazProstr"}},
         {.control = kNazProstr, .form = F::Contains, .column = "Prostr.NazProstr", .orList = true, .applies = NotSets},
         List(kUzivRozlis, F::Contains, "Prostr.UzivRozlis"),
         {.control = kKodSkp, .form = F::PrefixUpper, .column = "Skp.KodSkp"},
         {.control = kJkpov, .form = F::PrefixUpper, .column = "Prostr.Jkpov"},
         List(kIdeNd, F::PrefixUpper, "Nd.IdeNd"),
         List(kNazNd, F::Contains, "Nd.NazNd"),
         List(kIdeCzCpa, F::PrefixUpper, "CzCpa.IdeCzCpa"),
         List(kNazCzCpa, F::Contains, "CzCpa.NazCzCpa"),
         {.control = kJeTpkv, .form = F::Flag, .column = "Prostr.JeTpkv = 'A'"},
         {.control = kNeniTpkv, .form = F::Flag, .column = "Prostr.JeTpkv = 'N'"},
         {.control = kZajTech, .form = F::Flag, .column = "Prostr.JeZajTech = 'A'"},
         {.control = kNazTypuPar, .form = F::Key, .column = "TypyPar.nTypu = ", .overviewKind = P::kParametry}},
    .links = {{kNodeControl, kTypProstr}},
    .shownWithOverview = {{kNazTypuPar, P::kParametry}},
    .initial = {{kJeTpkv, "N"}, {kNeniTpkv, "N"}, {kZajTech, "N"}},
    .listTemplate = kTplProstrList,
    .overviewDialog = 8467,
};

// The name criterion here has no orList, matching a label that promises no alternatives. There is
// no overview control either, so the criteria depend on the field values alone. The link from the
// node to the type control is there because the types offered depend on the node.
const SWizQPageDecl kSluzby{
    .dialogId = 8470,
    .subtitleId = 3187,
    .controls =
        {CWizQPage::NodeControl(),
         {.id = kTypSluzby, .field = QelField<QS::NazTypuSluzbyQuery>, .column = "nTypu", .label = "Typ služby:"},
         {.id = kNazSluzby, .field = ZyrEditField, .label = "Název služby:"}},
    .buffers = {CWizQPage::NodeBuffer(), {.create = QelListOf<CRsTypySluzby>, .controls = {kTypSluzby}}},
    .criteria = {{.control = kNodeControl, .form = F::Node, .column = "Sluzby.nUzlu = "},
                 {.control = kTypSluzby, .form = F::Key, .column = "Typy.nTypu = "},
                 {.control = kNazSluzby, .form = F::Contains, .column = "Sluzby.NazSluzby"}},
    .links = {{kNodeControl, kTypSluzby}},
    .listTemplate = kTplSluzbyList,
};

} // namespace

CWizQDzProstr::CWizQDzProstr() : CWizQPage(kProstr) {}

// Under the other overviews the search-result mark stays as the caller set it. The template id is
// left unnamed because this page does not change it.
void CWizQDzProstr::CompleteFinish(CQelParamCreate& param, int&)
{
    // The catalogue of names keeps the list's own node scope.
    if (GetOverviewKind() == kKatalogNazvu)
        param.m_bSearchResult = false;
}

CWizQDzSluzby::CWizQDzSluzby() : CWizQPage(kSluzby) {}
