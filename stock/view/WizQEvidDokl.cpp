/*
 * Describes seven query pages over stock documents from one common table of criterion rows. During
 * static initialisation EvidDoklDecl runs once per kind, keeps the rows whose page mask has that
 * kind's bit and leaves the finished declaration in kDecls, from which the constructor picks by
 * kind. Control ids tie the parts together: a control, its criterion, its buffer and the picker
 * all name the same id. When a page finishes, CompleteFinish reads the two date buffers and passes
 * filled dates on as the period of the parameter object.
 */
#include "stock/view/WizQEvidDokl.h"

#include "codelists/RsDruhZasob.h"
#include "codelists/RsRezorty.h"
#include "framework/ui/controls/ZyrControls.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/QelField.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "registers/warehouses/view/EvidSkladyQueryCb.h"
#include "registers/warehouses/view/NazEvidInventSkupQueryCb.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/view/StockCodeCb.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <array>

namespace {

using F = EWizQForm;
using D = CWizQEvidDokl;

// Which kinds of page offer a criterion.
enum : unsigned
{
    // Each letter is a set of page kinds with one bit per EKind value, so a kind of value 2 owns
    // the bit 4, and sets combine with a plain OR.
    R = 1u << D::kReceipts | 1u << D::kIssues,
    Q = 1u << D::kReserveReceipts | 1u << D::kReserveIssues,
    T = 1u << D::kTransfers,
    H = 1u << D::kProtocols,
    O = 1u << D::kReserveTurnover,
    // A new kind joins kAll only by being put into one of the sets above. Until then no row
    // matches it and its page would lack even the node control.
    kAll = R | Q | T | H | O,
};

// One row of the family's layout: the control, its label, its term and the pages that offer it.
struct SCriterionRow
{
    CZyrControlDecl control;
    // Must name the same id as the control in this row, since the term takes its value from that
    // control.
    SWizQCriterion criterion;
    unsigned pages;
};

// Makes a criterion from its id, form and column; the other members, such as the alternative
// columns, keep their defaults.
SWizQCriterion One(int id, F form, const char* column)
{
    return {.control = id, .form = form, .column = column};
}

// Has the shape of a field factory, so it can stand in a control's .field; the declaration is not
// needed. The widget is created without a parent, so the caller has to take it over.
QWidget* ReasonField(const CZyrControlDecl&)
{
    return new CKodDuvoduCb;
}

// What sets the pages apart: dialog, subtitle, list and the labels that differ.
struct SMember
{
    int dialogId;
    int subtitleId;
    int listTemplate;
    // Used in two places: by the date row of the document pages and by the dates inserted
    // separately on the turnover page.
    const char* dateLabel;
    // Empty for the turnover page, whose kind is not in the mask of the identifier row.
    const char* identifierLabel;
    const char* groupLabel;
};

// The position of a row is its EKind value, as kMembers[kind] is read without a range check; a row
// moved here gives pages each other's dialogs and labels. Being constexpr, the table is ready
// before kDecls is computed from it.
constexpr std::array<SMember, 7> kMembers{{
    {8718, 3310, kTplEvidDoklPolPriList, "Datum příjmu  od: ", "Ident. příjmu (; = nebo):", "Na invent. skup:"},
    {8719, 3311, kTplEvidDoklPolVydList, "Datum výdeje  od: ", "Ident. výdeje (; = nebo):", "Z invent. skup:"},
    {8720, 3312, kTplEvidDoklPolPodList, "Datum převodu  od: ", "Ident. převodu (; = nebo):", "Z invent. skup:"},
    {8721, 3313, kTplEvidDoklPolPreList, "Datum protok.  od: ", "Ident. protok. (; = nebo):", "Invent. skup:"},
    {1763, 3308, kTplEvidDoklPolPriQmtList, "Datum příjmu  od: ", "Ident. příjmu (; = nebo):", "Na invent. skup:"},
    {8717, 3309, kTplEvidDoklPolVydQmtList, "Datum výdeje  od: ", "Ident. výdeje (; = nebo):", "Z invent. skup:"},
    {8675, 3288, kTplEvidDoklPolStavyObratyList, "Datum obratů      od: ", "", "Invent. skup:"},
}};

// Builds every row for each kind, with the labels already chosen for that kind, and filters
// afterwards; the order of the rows becomes the order of controls and criteria. The two kNazOrg
// rows have masks that do not overlap (R | Q | T | H and O), so a page gets exactly one of them.
// An overlap would put the same id on a page twice.
SWizQPageDecl EvidDoklDecl(D::EKind kind)
{
    const SMember& member = kMembers[kind];
    // A transfer has a source and a target. The common store and source rows are then labelled as
    // the "from" side, and the rows masked T add the "to" side from the tables EvidSklady2,
    // EvidInventSkup2 and AnZdroje2.
    const bool transfer = kind == D::kTransfers;
    const std::vector<SCriterionRow> rows = {
        {CWizQPage::NodeControl(), {.control = kNodeControl, .form = F::Node, .column = "AnZdroje.nUzlu = "}, kAll},
        {{.id = kDatOd, .field = ZyrDateField, .column = "DatEvidDokl", .label = member.dateLabel},
         {.control = kDatOd, .form = F::DateBound, .column = " >= "},
         R | Q | T | H},
        {{.id = kDatDo, .field = ZyrDateField, .column = "DatEvidDokl", .label = "do: "},
         {.control = kDatDo, .form = F::DateBound, .column = " <= "},
         R | Q | T | H},
        {CWizQPage::EditControl(kIdeEvidDokl, member.identifierLabel),
         CWizQPage::ValueList(kIdeEvidDokl, F::PrefixUpper, "EvidDokl.IdeEvidDokl"), R | Q | T | H},
        // Either party of a document may be the organisation.
        {CWizQPage::EditControl(kNazOrg, "Název organizace (; = nebo): "),
         {.control = kNazOrg, .form = F::EitherColumn, .column = "NazOrg1", .alternatives = {"NazOrg2"}},
         R | Q | T | H},
        {CWizQPage::EditControl(kNazOrg, "Název organizace (; = nebo): "),
         CWizQPage::ValueList(kNazOrg, F::Contains, "Org.NazOrg"), O},
        {CWizQPage::NodeLinked(kEvidSklad, QelField<QS::IdeEvidSkladuQuery>, "IdeEvidSkladu",
                               transfer ? "Z evidenčního skladu:" : "Evidenční sklad:"),
         One(kEvidSklad, F::ExactUpper, "EvidSklady.IdeEvidSkladu"), kAll},
        {CWizQPage::NodeLinked(kInventSkup, QelField<QS::NazEvidInventSkupQuery>, "NazEvidInventSkup",
                               member.groupLabel),
         One(kInventSkup, F::ExactUpper, "EvidInventSkup.NazEvidInventSkup"), kAll},
        {CWizQPage::NodeLinked(kIdeEvidSkladu2, QelField<QS::IdeEvidSkladuQuery>, "IdeEvidSkladu",
                               "Na evidenční sklad:"),
         One(kIdeEvidSkladu2, F::ExactUpper, "EvidSklady2.IdeEvidSkladu"), T},
        {CWizQPage::NodeLinked(kNazEvidInventSkup2, QelField<QS::NazEvidInventSkupQuery>, "NazEvidInventSkup",
                               "Na invent. skup:"),
         One(kNazEvidInventSkup2, F::ExactUpper, "EvidInventSkup2.NazEvidInventSkup"), T},
        {CWizQPage::EditControl(kNazProstr, "Název prostředku (; = nebo):"),
         CWizQPage::ValueList(kNazProstr, F::Contains, "Prostr.NazProstr"), kAll},
        {CWizQPage::EditControl(kIdeAnZdroje, transfer ? "Ident. zdroje z (; = nebo):" : "Ident. zdroje (; = nebo):"),
         CWizQPage::ValueList(kIdeAnZdroje, F::PrefixUpper, "AnZdroje.IdeAnZdroje"), R | Q | T | H},
        {CWizQPage::EditControl(kIdeAnZdroje2, "Ident. zdroje na (; = nebo):"),
         CWizQPage::ValueList(kIdeAnZdroje2, F::PrefixUpper, "AnZdroje2.IdeAnZdroje"), T},
        {CWizQPage::EditControl(kIdeEvidUdal, "Evid.č.kriz.sit.:"),
         CWizQPage::ValueList(kIdeEvidUdal, F::PrefixUpper, "Udal.IdeEvidUdal"), R | Q | T | H},
        {CWizQPage::EditControl(kKodSkp, "SKP:"), One(kKodSkp, F::PrefixUpper, "Skp.KodSkp"), kAll},
        {CWizQPage::EditControl(kJkpov, "JKPOV:"), One(kJkpov, F::PrefixUpper, "Prostr.Jkpov"), kAll},
        {CWizQPage::EditControl(kIdeNd, "Kód CND (; = nebo):"),
         CWizQPage::ValueList(kIdeNd, F::PrefixUpper, "Nd.IdeNd"), kAll},
        {CWizQPage::EditControl(kIdeCzCpa, "Kód CZ-CPA (; = nebo):"),
         CWizQPage::ValueList(kIdeCzCpa, F::PrefixUpper, "CzCpa.IdeCzCpa"), kAll},
        {CWizQPage::EditControl(kIdeUcelUziti, "Kód PKW (; = nebo):"),
         CWizQPage::ValueList(kIdeUcelUziti, F::PrefixUpper, "UcelUziti.IdeUcelUziti"), kAll},
        {CWizQPage::NodeLinked(kIdeRezortu, QelField<QS::IdeRezortuQuery>, "IdeRezortu", "Rezort:"),
         One(kIdeRezortu, F::ExactUpper, "Rezorty.IdeRezortu"), kAll},
        {CWizQPage::NodeLinked(kIdeDruhZasob, QelField<QS::IdeDruhZasobQuery>, "IdeDruhZasob", "Druh zásob:"),
         One(kIdeDruhZasob, F::ExactUpper, "DruhZasob.IdeDruhZasob"), kAll},
        {CWizQPage::EditControl(kIdeNomen, "Nomenkl.:"),
         CWizQPage::ValueList(kIdeNomen, F::PrefixUpper, "Nomen.IdeNomen"), kAll},
        {CWizQPage::EditControl(kPodpol, "Podpoložka:"),
         CWizQPage::ValueList(kPodpol, F::PrefixUpper, "AnZdroje.Podpol"), Q | O},
        {CWizQPage::EditControl(kPartie, "Partie:"), CWizQPage::ValueList(kPartie, F::PrefixUpper, "AnZdroje.Partie"),
         Q | O},
        {CWizQPage::EditControl(kIdeVerKp, "Šarže:"), CWizQPage::ValueList(kIdeVerKp, F::PrefixUpper, "AnZdroje.Sarze"),
         Q | O},
        {CWizQPage::EditControl(kUmisteniText, "Umístění:"),
         CWizQPage::ValueList(kUmisteniText, F::PrefixUpper, "AnZdroje.Umisteni"), Q | O},
        {{.id = kKodDuvodu, .field = ReasonField, .column = "KodDuvodu", .label = "Typ důvodu:"},
         One(kKodDuvodu, F::Key, "EvidDokl.KodDuvodu = "),
         R | Q | T},
        {{.id = kHledatPrech, .field = ZyrCheckField, .label = "Doklad není na stavu?"},
         One(kHledatPrech, F::Flag, "EvidDokl.JeStavAkt <> 'A'"),
         R | Q | T},
        {{.id = kStavNeg, .field = ZyrCheckField, .label = "K dokladu není pdf?"},
         One(kStavNeg, F::Flag, "EvidDokl.nSoub IS NULL"),
         R | Q | T | H},
        {CWizQPage::EditControl(kIdeDudList, "Z příjemky/výdejky/převodky č. (; = nebo):"),
         CWizQPage::ValueList(kIdeDudList, F::PrefixUpper, "EvidDokl.IdeDud"), H},
        {CWizQPage::EditControl(kCisloJednaci, "Číslo jednací (; = nebo):"),
         CWizQPage::ValueList(kCisloJednaci, F::PrefixUpper, "EvidDokl.CisloJednaci"), H},
        {CWizQPage::EditControl(kNazMista, "Místo (; = nebo):"),
         CWizQPage::ValueList(kNazMista, F::Contains, "EvidDokl.NazMista"), H},
        {CWizQPage::EditControl(kZkrMista, "Zkratka místa:"), One(kZkrMista, F::PrefixUpper, "EvidDokl.ZkrMista"), H},
        {CWizQPage::EditControl(kIdeDud, "DÚD č.:"), One(kIdeDud, F::PrefixUpper, "EvidDokl.IdeDud"), R | Q | T},
        {CWizQPage::EditControl(kIdeSmlouvy, "Číslo smlouvy:"), One(kIdeSmlouvy, F::PrefixUpper, "Smlouvy.IdeSmlouvy"),
         Q},
        {CWizQPage::EditControl(kNazDuvodu, "Důvod:"), One(kNazDuvodu, F::Contains, "EvidDokl.NazDuvodu"), R | Q | T},
        {CWizQPage::EditControl(kPozn, "Poznámka (; = nebo):"),
         CWizQPage::ValueList(kPozn, F::Contains, "EvidDokl.Pozn"), R | Q | T},
    };
    SWizQPageDecl decl{
        .dialogId = member.dialogId,
        .subtitleId = member.subtitleId,
        .listTemplate = member.listTemplate,
    };
    for (const SCriterionRow& row : rows) {
        // On the protocols page, for example, the row masked R | Q | T gives zero and is skipped,
        // while one masked R | Q | T | H or kAll stays.
        if ((row.pages & (1u << kind)) == 0)
            continue;
        decl.controls.push_back(row.control);
        // The button is placed right after the name it fills in and has no criterion of its own.
        // As each kind keeps one kNazOrg row, the picker declared below has its button on every
        // page.
        if (row.control.id == kNazOrg)
            decl.controls.push_back({.id = kPickOrg, .field = QelPushButtonField, .label = "..."});
        decl.criteria.push_back(row.criterion);
        // Check boxes start as "N", unticked. The protocols page has one of them, kStavNeg, and
        // the turnover page none.
        if (row.criterion.form == F::Flag)
            decl.initial.push_back({row.control.id, "N"});
    }
    // The turnover page has its dates for the period alone.
    if (kind == D::kReserveTurnover) {
        // The node control is the first row and is offered to all kinds, so begin() + 1 puts the
        // dates right behind it, at positions 1 and 2. They get no criterion; their values leave
        // the page through CompleteFinish.
        decl.controls.insert(decl.controls.begin() + 1,
                             {{.id = kDatOd, .field = ZyrDateField, .column = "DatEvidDokl", .label = member.dateLabel},
                              {.id = kDatDo, .field = ZyrDateField, .column = "DatEvidDokl", .label = "do: "}});
    }
    // Looks into the controls collected so far, so it gives a right answer only after the loop and
    // the insertion above.
    const auto offers = [&decl](int id) {
        return std::any_of(decl.controls.begin(), decl.controls.end(), [id](const auto& c) { return c.id == id; });
    };
    // Both dates name the column DatEvidDokl, so each has a CRsEvidDokl buffer of its own; in a
    // shared one the "to" date would overwrite the "from" date. CompleteFinish relies on these two
    // buffers being present on every page.
    decl.buffers = {CWizQPage::NodeBuffer(),
                    EvidDoklQueryBuffer({kDatOd}),
                    EvidDoklQueryBuffer({kDatDo}),
                    {.create = QelListOf<CRsEvidSklady>, .controls = {kEvidSklad}, .nodeOwned = false},
                    {.create = QelListOf<CRsEvidInventSkup>, .controls = {kInventSkup}, .nodeOwned = false},
                    {.create = QelListOf<CRsRezorty>, .controls = {kIdeRezortu}, .nodeOwned = false},
                    {.create = QelListOf<CRsDruhZasob>, .controls = {kIdeDruhZasob}, .nodeOwned = false}};
    // The target store and group name the same columns as the source ones, so they too need
    // separate buffers, or both sides would hold one value.
    if (transfer) {
        decl.buffers.push_back({.create = QelListOf<CRsEvidSklady>, .controls = {kIdeEvidSkladu2}, .nodeOwned = false});
        decl.buffers.push_back(
            {.create = QelListOf<CRsEvidInventSkup>, .controls = {kNazEvidInventSkup2}, .nodeOwned = false});
    }
    // True for receipts, issues and transfers, reserve ones included. Protocols and turnover have
    // no reason control and so get no buffer for it.
    if (offers(kKodDuvodu))
        decl.buffers.push_back(EvidDoklQueryBuffer({kKodDuvodu}));
    // The organisation list opens for the chosen node and for names containing what is already
    // typed; the picked NazOrg is then copied back into the same edit.
    decl.pickers = {{.command = kPickOrg,
                     .templateId = kTplOrgExtList,
                     .edit = kNazOrg,
                     .sort = "Org.NazOrg",
                     .terms = {{.control = kNodeControl, .form = F::Node, .column = "Org.nUzlu = "},
                               {.control = kNazOrg, .form = F::Contains, .column = "Org.NazOrg"}},
                     .copies = {{kNazOrg, "NazOrg"}}}};
    return decl;
}

// Indexed by EKind like kMembers, so the calls must follow the order of the enumerators' values.
const std::array<SWizQPageDecl, 7> kDecls{EvidDoklDecl(D::kReceipts),        EvidDoklDecl(D::kIssues),
                                          EvidDoklDecl(D::kTransfers),       EvidDoklDecl(D::kProtocols),
                                          EvidDoklDecl(D::kReserveReceipts), EvidDoklDecl(D::kReserveIssues),
                                          EvidDoklDecl(D::kReserveTurnover)};

} // namespace

// Gives a buffer of CRsEvidDokl that serves the given controls. Its callback blanks the dates and
// codes of an added record, so that a field nobody filled in is not taken for an entered value.
// The cast is valid only while .create makes a CRsEvidDokl.
SWizQBuffer EvidDoklQueryBuffer(std::vector<int> controls)
{
    return {.create = QelListOf<CRsEvidDokl>,
            .controls = std::move(controls),
            .nodeOwned = false,
            .added = [](CZyrRecordset& buffer) {
                auto& document = static_cast<CRsEvidDokl&>(buffer);
                // Both steps count: the null date is what code reading the member directly sees,
                // as CompleteFinish does with IsNullDate, while SetFieldNull marks the field as
                // null in the recordset.
                for (CZyrDateTime* date : {&document.m_DatEvidDokl, &document.m_Dat1, &document.m_Dat2,
                                           &document.m_Dat3, &document.m_Dat4}) {
                    *date = CZyrDateTime::NullDate();
                    document.SetFieldNull(date);
                }
                // A long has no null of its own, so kPseudoNullLong stands for it in the member,
                // again together with the recordset's mark.
                for (long* state :
                     {&document.m_nKodUkonu, &document.m_nKodPoz, &document.m_nKodSkladu, &document.m_nKodCdk}) {
                    *state = kPseudoNullLong;
                    document.SetFieldNull(state);
                }
            }};
}

// The kind is not checked against the size of kDecls. As kDecls is filled during static
// initialisation, a page must not be created from another file's static object.
CWizQEvidDokl::CWizQEvidDokl(EKind kind) : CWizQPage(kDecls[kind]) {}

// Hands the dates to the parameter object as its period and leaves both arguments untouched. On
// the turnover page this is the only use of the dates; on the others they also serve as criteria.
void CWizQEvidDokl::CompleteFinish(CQelParamCreate&, int&)
{
    CQelParam* context = QelGetParam();
    if (!context)
        return;
    // Only a filled date becomes a bound of the period.
    if (const auto* from = dynamic_cast<const CRsEvidDokl*>(BufferOf(kDatOd));
        from && !from->m_DatEvidDokl.IsNullDate())
        context->SetPeriodFrom(from->m_DatEvidDokl);
    // Each bound is set on its own: with just the "to" date filled, the period's start keeps its
    // earlier value. A missing buffer is passed over too, since dynamic_cast of a null pointer
    // gives null.
    if (const auto* to = dynamic_cast<const CRsEvidDokl*>(BufferOf(kDatDo)); to && !to->m_DatEvidDokl.IsNullDate())
        context->SetPeriodTo(to->m_DatEvidDokl);
}
