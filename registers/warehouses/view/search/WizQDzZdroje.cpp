/*
 * Three wizard pages search resources of forces, services and material means, each described by a
 * constant table that goes to the CWizQPage constructor. A table ties control ids to the lists
 * that fill them, to the columns they are compared with, and to the links that make one control
 * follow another, so the same id recurs in several of its members. The classes add what a table
 * can't say: a person term for forces, and for means the collected departments, a list that
 * depends on the kind of node, and the period. On the means page the overview kind steers which
 * fields show, which list opens and how the search finishes.
 */
#include "registers/warehouses/view/search/WizQDzZdroje.h"

#include "codelists/RsDruhZasob.h"
#include "codelists/RsRezorty.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/util/ZyrDateTime.h"
#include "product/core/CodeListRules.h"
#include "product/core/QelParam.h"
#include "product/core/RsTypyBranch.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelField.h"
#include "query/view/QueryControlIds.h"
#include "query/view/pages/KodPrehledu.h"
#include "registers/persons/view/search/WizQDzOsoby.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/catalogue/ProstrQueryCb.h"
#include "registers/services/view/SluzbyQueryCb.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "registers/warehouses/view/EvidSkladyQueryCb.h"
#include "registers/warehouses/view/NazEvidInventSkupQueryCb.h"
#include "registers/warehouses/view/WarehousesControlIds.h"

namespace {

using F = EWizQForm;
using K = CWizQDzOsoby;
using P = CWizQDzZdrojeProstr;

// Overview kinds, as GetOverviewKind() returns them and as the tables of kProstr use them for
// keys. Kinds 22, 25 and 26 stand in overviewTemplates as plain numbers, so a change of numbering
// has to be made there as well.
constexpr long kParametryZdroje = 10;
constexpr long kUcetniPolozky = 7;
constexpr long kVydanePkw = 21;
constexpr long kStavySObraty = 27;
constexpr long kStavySPohyby = 28;

// The first criterion of all three pages. What a column text holds depends on the form: Node and
// Key columns end with their own "= ", the prefix, contains and exact forms take the bare column
// name, and a Flag holds a whole condition such as "AnZdroje.MnoStav <> 0".
const SWizQCriterion kNode{.control = kNodeControl, .form = F::Node, .column = "AnZdroje.nUzlu = "};

// ---- Forces.

const SWizQPageDecl kSily{
    .dialogId = 8473,
    .subtitleId = 3215,
    .controls =
        WizQJoined<CZyrControlDecl>({{CWizQPage::NodeControl(),
                                      {.id = kIdeSkupiny, .field = ZyrEditField, .label = "Ident. skupiny:"},
                                      {.id = kIdeAnZdroje, .field = ZyrEditField, .label = "Ident. zdroje:"},
                                      {.id = kNazAnZdroje, .field = ZyrEditField, .label = "Název zdroje:"},
                                      {.id = kNazOrg, .field = ZyrEditField, .label = "Název organizace: "},
                                      {.id = kPickOrg, .field = QelPushButtonField, .label = "..."},
                                      {.id = kNazOrgStrukt, .field = ZyrEditField, .label = "Název org. jednotky:"},
                                      {.id = kPickOrgStrukt, .field = QelPushButtonField, .label = "..."}},
                                     CWizQPage::RegionControls(),
                                     {{.id = kPrijmeni, .field = ZyrEditField, .label = "Příjmení osoby:"},
                                      {.id = kPickOsoby, .field = QelPushButtonField, .label = "..."},
                                      {.id = kIdeOsoby, .field = ZyrReadOnlyField, .label = "Ident. osoby:"},
                                      {.id = kNazOrgZpr, .field = ZyrEditField, .label = "Organizace zpracovatele:"}}}),
    .buffers = {CWizQPage::NodeBuffer(), CWizQPage::RegionBuffer()},
    .criteria = WizQJoined<SWizQCriterion>(
        {{kNode,
          {.control = kIdeAnZdroje, .form = F::PrefixUpper, .column = "AnZdroje.IdeAnZdroje"},
          {.control = kNazAnZdroje, .form = F::Contains, .column = "AnZdroje.NazAnZdroje"},
          {.control = kIdeSkupiny, .form = F::PrefixTyped, .column = "Skupiny.IdeSkupiny"},
          {.control = kNazOrg, .form = F::Contains, .column = "Org.NazOrg"},
          {.control = kNazOrgStrukt, .form = F::Contains, .column = "OrgStrukt.NazOrgStrukt"}},
         CWizQPage::RegionCriteria(),
         {{.control = kNazOrgZpr, .form = F::Contains, .column = "OrgZpr.NazOrg"}}}),
    .pickers = K::OrgPickers(),
    .dependents = K::OrgDependents(),
    .links = CWizQPage::RegionLinks(),
    .listTemplate = kTplZdrojeSilyList,
};

// ---- Services.

const SWizQPageDecl kSluzby{
    .dialogId = 8474,
    .subtitleId = 3216,
    .controls = WizQJoined<CZyrControlDecl>(
        {{CWizQPage::NodeControl(),
          {.id = kNazAnZdroje, .field = ZyrEditField, .label = "Název zdroje:"},
          {.id = kIdeSkupiny, .field = ZyrEditField, .label = "Ident. skupiny:"},
          {.id = kTypSluzby, .field = QelField<QS::NazTypuSluzbyQuery>, .column = "nTypu", .label = "Typ služby:"}},
         CWizQPage::RegionControls()}),
    .buffers = {CWizQPage::NodeBuffer(),
                {.create = QelListOf<CRsTypySluzby>, .controls = {kTypSluzby}},
                CWizQPage::RegionBuffer()},
    .criteria = WizQJoined<SWizQCriterion>(
        {{kNode,
          {.control = kNazAnZdroje, .form = F::Contains, .column = "AnZdroje.NazAnZdroje"},
          {.control = kTypSluzby, .form = F::Key, .column = "Typy.nTypu = "}},
         CWizQPage::RegionCriteria(),
         {{.control = kIdeSkupiny, .form = F::PrefixTyped, .column = "Skupiny.IdeSkupiny"}}}),
    .links = WizQJoined<SWizQLink>({{{kNodeControl, kTypSluzby}}, CWizQPage::RegionLinks()}),
    .listTemplate = kTplZdrojeSluzbyList,
};

// ---- Means.

bool IsTpkv(const CWizQPage&)
{
    // The answer depends on the edition alone. The page parameter is there because the function is
    // used as the .applies member of a criterion.
    return CCodeListRules::IsTpkvEdition();
}

// The exact opposite of IsTpkv. The two kMnozstvi criteria use one each, so a single check box
// always leads to one quantity column, never to both and never to none.
bool IsNotTpkv(const CWizQPage&)
{
    return !CCodeListRules::IsTpkvEdition();
}

// A value list of the form on the column.
SWizQCriterion List(int control, EWizQForm form, const char* column)
{
    // orList lets one field carry several alternatives. Labels with "; = nebo" tell the user so:
    // "Deka;Stan" in the name of the means asks for either of them. Fields declared without this
    // helper, such as kKodSkp and kJkpov, take their text as one value.
    return {.control = control, .form = form, .column = column, .orList = true};
}

// The controls of the means page in the order of their declaration, with the region controls of
// the base class spliced in the middle. A .row names a control declared earlier in the same list,
// so keep that order when moving entries: kIdeVerKp and kUmisteniText both refer to kPartie. A
// field with a .column shows that column of a list, and kProstr.buffers must name the same control
// id beside the recordset that supplies it.
std::vector<CZyrControlDecl> ProstrControls()
{
    return WizQJoined<CZyrControlDecl>(
        {{CWizQPage::NodeControl(),
          {.id = kNazAnZdroje, .field = ZyrEditField, .label = "Název zdroje (; = nebo):"},
          {.id = kIdeSkupiny, .field = ZyrEditField, .label = "Ident. skupiny (; = nebo):"},
          {.id = kIdeAnZdroje, .field = ZyrEditField, .label = "Ident. zdroje (; = nebo):", .row = kIdeSkupiny},
          {.id = kNazOrg, .field = ZyrEditField, .label = "Název organizace (; = nebo): "},
          {.id = kPickOrg, .field = QelPushButtonField, .label = "..."},
          {.id = kNazOrgStrukt, .field = ZyrEditField, .label = "Název org. jedn. (; = nebo):"},
          {.id = kPickOrgStrukt, .field = QelPushButtonField, .label = "..."},
          {.id = kTypProstr, .field = QelField<QS::NazTypuProstrQuery>, .column = "nTypu", .label = "Typ prostředku:"},
          {.id = kNazProstr, .field = ZyrEditField, .label = "Název prostředku (; = nebo):"},
          {.id = kUzivRozlis, .field = ZyrEditField, .label = "Uživ. rozlišení (; = nebo):", .row = kNazProstr},
          {.id = kKodSkp, .field = ZyrEditField, .label = "SKP:"},
          {.id = kJkpov, .field = ZyrEditField, .label = "JKPOV:", .row = kKodSkp},
          {.id = kIdeNd, .field = ZyrEditField, .label = "Kód CND (; = nebo):"},
          {.id = kNazNd, .field = ZyrEditField, .label = "Název CND (; = nebo):", .row = kIdeNd},
          {.id = kIdeCzCpa, .field = ZyrEditField, .label = "Kód CZ-CPA (; = nebo):"},
          {.id = kNazCzCpa, .field = ZyrEditField, .label = "Název CZ-CPA (; = nebo):", .row = kIdeCzCpa}},
         CWizQPage::RegionControls(),
         {{.id = kNazOrgZpr, .field = ZyrEditField, .label = "Organizace zpracovatele (; = nebo):"},
          {.id = kIdeUcelUziti, .field = ZyrEditField, .label = "Kód PKW (; = nebo):"},
          {.id = kNazUcelUziti, .field = ZyrEditField, .label = "Název PKW (; = nebo):", .row = kIdeUcelUziti},
          {.id = kIdeRezortu, .field = QelField<QS::IdeRezortuQuery>, .column = "IdeRezortu", .label = "Rezort:"},
          {.id = kRezorty, .field = ZyrReadOnlyField, .label = "Vybrané rezorty:"},
          {.id = kIdeDruhZasob,
           .field = QelField<QS::IdeDruhZasobQuery>,
           .column = "IdeDruhZasob",
           .label = "Druh zásob:"},
          {.id = kInventSkup,
           .field = QelField<QS::NazEvidInventSkupQuery>,
           .column = "NazEvidInventSkup",
           .label = "Inventurní skupina:"},
          {.id = kEvidSklad,
           .field = QelField<QS::IdeEvidSkladuQuery>,
           .column = "IdeEvidSkladu",
           .label = "Evidenční sklad:"},
          {.id = kMnozstvi, .field = ZyrCheckField, .label = "Aktuální množství <> 0?"},
          {.id = kZajTech, .field = ZyrCheckField, .label = "Je vozidlo nebo zájmová technika?", .row = kMnozstvi},
          {.id = kNazTypuPar, .field = QelField<QS::NazTypuZdrojePar>, .column = "nTypu", .label = "Parametr zdroje:"},
          {.id = kIdeNomen, .field = ZyrEditField, .label = "Nomenkl.:"},
          {.id = kPodpol, .field = ZyrEditField, .label = "Podpoložka:", .row = kIdeNomen},
          {.id = kPartie, .field = ZyrEditField, .label = "Partie:"},
          {.id = kIdeVerKp, .field = ZyrEditField, .label = "Šarže:", .row = kPartie},
          {.id = kUmisteniText, .field = ZyrEditField, .label = "Umístění:", .row = kPartie},
          {.id = kDatOd, .field = ZyrDateField, .label = "Datum dokladu od: "},
          {.id = kDatDo, .field = ZyrDateField, .label = "do: ", .row = kDatOd},
          {.id = kInsertPdf, .field = ZyrCheckField, .label = "Bez vnitřních účetních pohybů?"},
          {.id = kOverview, .field = KodPrehleduField, .label = "Výběr přehledu:"}}});
}

// Pairs the controls of the means page with columns. Some controls are left out on purpose of the
// search condition: kIdeRezortu only feeds kRezorty, which is the field compared, and kDatOd,
// kDatDo and kInsertPdf reach the context in CompleteFinish. kNazTypuPar is bound to overview kind
// 10, the same kind that shows the control in kProstr.shownWithOverview, so the two entries have
// to change together.
std::vector<SWizQCriterion> ProstrCriteria()
{
    return WizQJoined<SWizQCriterion>(
        {{kNode,
          List(kIdeAnZdroje, F::PrefixUpper, "AnZdroje.IdeAnZdroje"),
          List(kNazAnZdroje, F::Contains, "AnZdroje.NazAnZdroje"),
          List(kNazProstr, F::Contains, "Prostr.NazProstr"),
          List(kUzivRozlis, F::Contains, "Prostr.UzivRozlis"),
          List(kIdeSkupiny, F::PrefixTyped, "Skupiny.IdeSkupiny"),
          {.control = kTypProstr, .form = F::Key, .column = "Typy.nTypu = "}},
         CWizQPage::RegionCriteria(),
         {List(kNazOrg, F::Contains, "Org.NazOrg"),
          List(kNazOrgStrukt, F::Contains, "OrgStrukt.NazOrgStrukt"),
          {.control = kKodSkp, .form = F::PrefixUpper, .column = "Skp.KodSkp"},
          {.control = kJkpov, .form = F::PrefixUpper, .column = "Prostr.Jkpov"},
          List(kIdeNd, F::PrefixUpper, "Nd.IdeNd"),
          List(kNazNd, F::Contains, "Nd.NazNd"),
          List(kIdeCzCpa, F::PrefixUpper, "CzCpa.IdeCzCpa"),
          List(kNazCzCpa, F::Contains, "CzCpa.NazCzCpa"),
          List(kIdeUcelUziti, F::PrefixUpper, "UcelUziti.IdeUcelUziti"),
          List(kNazUcelUziti, F::Contains, "UcelUziti.NazUcelUziti"),
          List(kNazOrgZpr, F::Contains, "OrgZpr.NazOrg"),
          // The departments chosen stand as their codes are.
          List(kRezorty, F::Exact, "Rezorty.IdeRezortu"),
          {.control = kIdeDruhZasob, .form = F::ExactUpper, .column = "DruhZasob.IdeDruhZasob"},
          {.control = kInventSkup, .form = F::ExactUpper, .column = "EvidInventSkup.NazEvidInventSkup"},
          {.control = kEvidSklad, .form = F::ExactUpper, .column = "EvidSklady.IdeEvidSkladu"},
          // The TPKV edition keeps the accounting quantity, the others the stock quantity.
          {.control = kMnozstvi, .form = F::Flag, .column = "AnZdroje.MnoUct <> 0", .applies = IsTpkv},
          {.control = kMnozstvi, .form = F::Flag, .column = "AnZdroje.MnoStav <> 0", .applies = IsNotTpkv},
          {.control = kZajTech, .form = F::Flag, .column = "Prostr.JeZajTech = 'A'"},
          List(kIdeNomen, F::PrefixUpper, "Nomen.IdeNomen"),
          List(kPodpol, F::PrefixUpper, "AnZdroje.Podpol"),
          List(kPartie, F::PrefixUpper, "AnZdroje.Partie"),
          List(kIdeVerKp, F::PrefixUpper, "AnZdroje.Sarze"),
          List(kUmisteniText, F::PrefixUpper, "AnZdroje.Umisteni"),
          {.control = kNazTypuPar, .form = F::Key, .column = "TypyPar.nTypu = ", .overviewKind = kParametryZdroje}}});
}

// The tables of the means page work together by control id and overview kind. With kind 27 or 28
// the two dates and kInsertPdf are shown, with kind 10 the parameter combo. The links tie six
// combos to the node control, so that their lists follow the node chosen. An overview with a list
// of its own has an entry in overviewTemplates, for example 21 with kTplEvidDoklPolOrgDList. Kind
// 7 has none, because ChooseTemplate settles it before the table is asked.
const SWizQPageDecl kProstr{
    .dialogId = P::kDialog,
    .subtitleId = 3214,
    .controls = ProstrControls(),
    .buffers = {CWizQPage::NodeBuffer(),
                {.create = QelListOf<CRsTypyProstr>, .controls = {kTypProstr}},
                CWizQPage::RegionBuffer(),
                {.create = QelListOf<CRsRezorty>, .controls = {kIdeRezortu}},
                {.create = QelListOf<CRsDruhZasob>, .controls = {kIdeDruhZasob}},
                {.create = QelListOf<CRsEvidInventSkup>, .controls = {kInventSkup}},
                {.create = QelListOf<CRsEvidSklady>, .controls = {kEvidSklad}},
                {.create = QelListOf<CRsTypyZdrojePar>, .controls = {kNazTypuPar}}},
    .criteria = ProstrCriteria(),
    .pickers = K::OrgPickers(),
    .dependents = K::OrgDependents(),
    .links = WizQJoined<SWizQLink>({{{kNodeControl, kTypProstr},
                                     {kNodeControl, kIdeRezortu},
                                     {kNodeControl, kIdeDruhZasob},
                                     {kNodeControl, kInventSkup},
                                     {kNodeControl, kEvidSklad},
                                     {kNodeControl, kNazTypuPar}},
                                    CWizQPage::RegionLinks()}),
    .shownWithOverview = {{kNazTypuPar, kParametryZdroje},
                          {kDatOd, kStavySObraty},
                          {kDatDo, kStavySObraty},
                          {kInsertPdf, kStavySObraty},
                          {kDatOd, kStavySPohyby},
                          {kDatDo, kStavySPohyby},
                          {kInsertPdf, kStavySPohyby}},
    .initial = {{kMnozstvi, "N"}, {kZajTech, "N"}, {kInsertPdf, "A"}},
    .listTemplate = kTplZdrojeProstrList,
    .overviewTemplates = {{kStavySObraty, kTplEvidStavPohShrList},
                          {kStavySPohyby, kTplEvidStavSPohShrList},
                          {kVydanePkw, kTplEvidDoklPolOrgDList},
                          {22, kTplZdrojeProstrZajTechList},
                          {25, kTplZdrojeProstrObmenyParList},
                          {26, kTplZdrojeProstrObmenyParSlList}},
    .overviewDialog = P::kDialog,
};

// The date of an edit's text; the empty date for an empty or unreadable text.
CZyrDateTime DateOf(const QString& text)
{
    // Empty and unreadable text end in the same null date, so a caller needs the one test
    // IsNullDate() to know that there is nothing to hand over. Emptiness is checked first, and the
    // parser is given only a text with something in it.
    CZyrDateTime date;
    if (text.isEmpty() || !date.ParseText(text, true))
        return CZyrDateTime::NullDate();
    return date;
}

} // namespace

CWizQDzZdrojeSily::CWizQDzZdrojeSily() : CWizQPage(kSily) {}

// The base class must run first: it builds the filter from the criteria of kSily, and the person
// term is then appended to that same string. The surname and the person's identifier have no
// criterion in the table, so without the second call they would not narrow the search.
void CWizQDzZdrojeSily::BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode)
{
    CWizQPage::BuildQueryCondition(pParam, bWithNode);
    K::AppendPersonTerm(*this, pParam->m_strFilter);
}

CWizQDzZdrojeSluzby::CWizQDzZdrojeSluzby() : CWizQPage(kSluzby) {}

CWizQDzZdrojeProstr::CWizQDzZdrojeProstr() : CWizQPage(kProstr)
{
    // The criterion for departments reads kRezorty, a read-only field the user can't type in, so
    // the combo has to know it as its target. CollectChoice puts the latest choice first and keeps
    // each once: choosing A, B, A, AB and B gives "B;AB;A", which fits the semicolon list of that
    // criterion. If the control is missing or of another class, the cast gives null and nothing is
    // set.
    if (auto* departments = dynamic_cast<CIdeRezortuQueryCb*>(ZyrFindControl(this, kIdeRezortu)))
        departments->m_nTargetCtrlId = kRezorty;
}

// Settles the list in three steps: the accounting items first, then the choice of the base class
// from the tables, and last the variant of the plain list for the kind of node. A new overview
// with its own list needs only an entry in overviewTemplates, unless it too has to differ by node.
int CWizQDzZdrojeProstr::ChooseTemplate() const
{
    // Without a context the node is 0 and both node tests below are false, so the common lists are
    // used.
    CQelParam* context = QelGetParam();
    const long node = context ? context->GetCurNode() : 0;
    // The accounting items and the plain overviews have lists of their own on QMT and ZUKA nodes.
    const bool qmt = context && context->IsQmtNode(node);
    // QMT is asked first and wins, so the two flags are never both true and the order of the
    // conditional expressions below doesn't matter.
    const bool zuka = !qmt && context && context->IsZukaNode(node);
    const long kind = GetOverviewKind();
    // On a ZUKA node the accounting items open the same list as the plain search does there; only
    // QMT and the remaining nodes have an accounting list.
    if (kind == kUcetniPolozky)
        return qmt ? kTplEvidUctQmtList : zuka ? kTplZdrojeProstrListZuka : kTplEvidUctList;
    const int templateId = CWizQPage::ChooseTemplate();
    // Anything but the plain list is final, whatever the node: kind 21 gives
    // kTplEvidDoklPolOrgDList on a QMT node as well.
    if (templateId != kTplZdrojeProstrList)
        return templateId;
    return qmt ? kTplZdrojeProstrListQmt : zuka ? kTplZdrojeProstrListZuka : templateId;
}

// Runs the page's last step before its list is opened with param. The template is left as chosen,
// hence the unnamed second parameter.
void CWizQDzZdrojeProstr::CompleteFinish(CQelParamCreate& param, int&)
{
    // This stands ahead of the context test, so the flag is cleared even when there is no context
    // to take the period.
    if (GetOverviewKind() == kVydanePkw)
        param.m_bSearchResult = false;
    CQelParam* context = QelGetParam();
    if (!context)
        return;
    // A date that is empty or can't be read leaves the context's value as it was. With only the
    // first date filled in, the start is replaced and the end stays from before.
    if (const CZyrDateTime from = DateOf(GetValue(kDatOd)); !from.IsNullDate())
        context->SetPeriodFrom(from);
    if (const CZyrDateTime to = DateOf(GetValue(kDatDo)); !to.IsNullDate())
        context->SetPeriodTo(to);
    // Unlike the dates, the option is written every time: "A" turns it on and any other value
    // turns it off. The check box starts at "A" by the initial values of kProstr.
    context->SetPeriodOption(GetValue(kInsertPdf) == QLatin1String("A"));
}
