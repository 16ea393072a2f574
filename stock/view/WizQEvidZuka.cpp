/*
 * Builds the declarations of five search pages from one table of rows, each marked with the pages
 * that show it, and enters the stock and logistics pages into the search sheet. EvidZukaDecl runs
 * once per kind while the static data is initialised and turns the rows into controls, criteria
 * and buffers. A page's constructor then only picks its finished declaration by kind. When a
 * condition is built, the two request pages first add a term for the own node and then hand over
 * to the base class.
 */
#include "stock/view/WizQEvidZuka.h"

#include "product/core/QelParam.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/QelField.h"
#include "query/view/pages/WizQOpen.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/view/StockCb.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"
#include "stock/view/WizQEvidDokl.h"

#include <array>

namespace {

using F = EWizQForm;
using Z = CWizQEvidZuka;

// One bit per page kind, shifted by the enumerator's value, so that a row can name a set of pages.
// The kinds run from 0 to 4, which gives the bits 1, 2, 4, 8 and 16: O | V is 20 and kAll is 31. A
// new kind needs its bit here and in kAll.
enum : unsigned
{
    P = 1u << Z::kRequests,
    PP = 1u << Z::kRequestItems,
    O = 1u << Z::kTurnover,
    N = 1u << Z::kReceivedItems,
    V = 1u << Z::kDispatchedItems,
    kRequestPages = P | PP,
    kAll = P | PP | O | N | V,
};

// A control, the criterion it feeds and the pages that have both. A criterion with control 0 marks
// a control that is displayed but not searched by.
struct SCriterionRow
{
    CZyrControlDecl control;
    SWizQCriterion criterion;
    unsigned pages;
};

struct SMember
{
    int dialogId;
    int subtitleId;
    int listTemplate;
    const char* dateLabel;
    const char* identifierLabel;
};

// Indexed by EKind, so the lines must stay in the order of the enumerators. Being constexpr, the
// table is ready before kDecls is initialised from it.
constexpr std::array<SMember, 5> kMembers{{
    {8691, 3290, kTplEvidZukaPozList, "Datum pož. OSS od: ", "Ident. požad. OSS (; = nebo):"},
    {8692, 3291, kTplEvidZukaPozPolList, "Datum pož. OSS od: ", "Ident. požad. OSS (; = nebo):"},
    {8693, 3292, kTplEvidZukaObratyList, "Datum dokladu od: ", "Ident. dokladu (; = nebo):"},
    {8736, 3325, kTplEvidZukaNasklPolList, "Datum naskladn. od: ", "Ident. naskl. (; = nebo):"},
    {8737, 3326, kTplEvidZukaVysklPolList, "Datum vyskladn. od: ", "Ident. vyskl. (; = nebo):"},
}};

// Takes the ids and labels of the kind from kMembers, keeps the rows whose mask has the kind's bit
// and adds the buffers for the controls kept. The order of the rows becomes the order of the
// controls and of the criteria.
SWizQPageDecl EvidZukaDecl(Z::EKind kind)
{
    const SMember& member = kMembers[kind];
    const bool request = ((1u << kind) & kRequestPages) != 0;
    const CZyrControlDecl unit{
        .id = kNazOrgOss, .field = QelField<QS::NazOrgOss>, .column = "NazOrg1", .label = "OSS:"};
    const CZyrControlDecl branch{
        .id = kNazOrgStruktPob, .field = QelField<QS::NazOrgStruktPob>, .column = "NazOrgStrukt2", .label = "Pobočka:"};
    // The branch's organisation is only shown: no criterion.
    const CZyrControlDecl branchOrg{.id = kNazOrg2,
                                    .field = ZyrReadOnlyField,
                                    .column = "NazOrg2",
                                    .follows = kNazOrgStruktPob,
                                    .link = EZyrControlLink::Dependent};
    // The mask at the end of a row decides where it appears. The row of kCisloJednaci has P | PP |
    // O | N, which is 15, so kDispatchedItems with bit 16 leaves it out; the row of kCisloJednaci3
    // has 20 and stays there.
    const std::vector<SCriterionRow> rows = {
        {CWizQPage::NodeControl(),
         {.control = kNodeControl, .form = F::Node, .column = "EvidDokl.nUzlu = "},
         O | N | V},
        {{.id = kDatOd, .field = ZyrDateField, .column = "DatEvidDokl", .label = member.dateLabel},
         {.control = kDatOd, .form = F::DateBound, .column = " >= "},
         kAll},
        {{.id = kDatDo, .field = ZyrDateField, .column = "DatEvidDokl", .label = "do: "},
         {.control = kDatDo, .form = F::DateBound, .column = " <= "},
         kAll},
        {CWizQPage::EditControl(kIdeEvidDokl, member.identifierLabel),
         CWizQPage::ValueList(kIdeEvidDokl, F::PrefixUpper, "EvidDokl.IdeEvidDokl"), kAll},
        {CWizQPage::EditControl(kCisloJednaci,
                                request ? "Číslo jednací ZUKA (; = nebo):" : "Naskladňovací příkaz (; = nebo):"),
         CWizQPage::ValueList(kCisloJednaci, F::Contains, "EvidDokl.CisloJednaci"), P | PP | O | N},
        {CWizQPage::EditControl(kCisloJednaci3, "Vyskladňovací příkaz (; = nebo):"),
         CWizQPage::ValueList(kCisloJednaci3, F::Contains, "EvidDokl.CisloJednaci3"), O | V},
        {CWizQPage::EditControl(kCisloJednaci2, "Číslo jednací OSS (; = nebo):"),
         CWizQPage::ValueList(kCisloJednaci2, F::Contains, "EvidDokl.CisloJednaci2"), kAll},
        {{.id = kTypSluzby,
          .field = QelField<QelCodeListSpecs::KodUkonu>,
          .column = "KodUkonu",
          .label = "Stav úkonu:"},
         {.control = kTypSluzby, .form = F::Key, .column = " EvidDokl.KodUkonu = "},
         kRequestPages},
        {{.id = kKodPoz, .field = QelField<QelCodeListSpecs::KodPoz>, .column = "KodPoz", .label = "Stav požadavku:"},
         {.control = kKodPoz, .form = F::Key, .column = " EvidDokl.KodPoz = "},
         kRequestPages},
        {unit, {.control = kNazOrgOss, .form = F::Exact, .column = " EvidDokl.NazOrg1"}, kAll},
        {branch, {.control = kNazOrgStruktPob, .form = F::Exact, .column = " EvidDokl.NazOrgStrukt2"}, kAll},
        {branchOrg, {.control = 0, .form = F::Flag}, kAll},
        {CWizQPage::EditControl(kIdeAnZdroje, "Ident. zdroje (; = nebo):"),
         CWizQPage::ValueList(kIdeAnZdroje, F::PrefixUpper, "AnZdroje.IdeAnZdroje"), PP | O | N | V},
        {CWizQPage::EditControl(kIdeAnZdrojePoz, "Ident. zdroje pož. (; = nebo):"),
         CWizQPage::ValueList(kIdeAnZdrojePoz, F::PrefixUpper, "AnZdroje.IdeAnZdrojePoz"), O},
        {CWizQPage::EditControl(kNazProstr, "Název prostředku (; = nebo):"),
         CWizQPage::ValueList(kNazProstr, F::Contains, "Prostr.NazProstr"), PP | O | N | V},
    };
    SWizQPageDecl decl{
        .dialogId = member.dialogId,
        .subtitleId = member.subtitleId,
        .listTemplate = member.listTemplate,
        // The request pages search the own node's requests, whose list follows the own node.
        .allNodes = !request,
    };
    // For kRequests ten of the fifteen rows pass: the node, the dispatch order and the three rows
    // about resources and means drop out.
    for (const SCriterionRow& row : rows) {
        if ((row.pages & (1u << kind)) == 0)
            continue;
        decl.controls.push_back(row.control);
        // The row of the branch's organisation has control 0, so its control is added above but no
        // criterion follows.
        if (row.criterion.control != 0)
            decl.criteria.push_back(row.criterion);
    }
    // The node control's row is marked O | N | V, which are just the kinds that are not requests,
    // so the node's buffer goes with it.
    if (!request)
        decl.buffers.push_back(CWizQPage::NodeBuffer());
    // Both date controls name the column DatEvidDokl. Each bound has a buffer of its own, so the
    // two dates do not share one value.
    decl.buffers.push_back(EvidDoklQueryBuffer({kDatOd}));
    decl.buffers.push_back(EvidDoklQueryBuffer({kDatDo}));
    // The branch and the organisation that follows it belong in the same buffer, as the second is
    // shown by the choice of the first.
    std::vector<int> documentControls = {kNazOrgOss, kNazOrgStruktPob, kNazOrg2};
    if (request) {
        // On these pages the control kTypSluzby carries the column KodUkonu. Both state controls
        // have rows for the request pages only, so other pages must not list them in a buffer.
        documentControls.push_back(kTypSluzby);
        documentControls.push_back(kKodPoz);
    }
    decl.buffers.push_back(EvidDoklQueryBuffer(documentControls));
    return decl;
}

// Also indexed by EKind. The array is filled at run time during static initialisation, so a page
// may be constructed only after that has happened.
const std::array<SWizQPageDecl, 5> kDecls{EvidZukaDecl(Z::kRequests), EvidZukaDecl(Z::kRequestItems),
                                          EvidZukaDecl(Z::kTurnover), EvidZukaDecl(Z::kReceivedItems),
                                          EvidZukaDecl(Z::kDispatchedItems)};

} // namespace

// The kind indexes the array without a check and must be one of the five enumerators.
CWizQEvidZuka::CWizQEvidZuka(EKind kind) : CWizQPage(kDecls[kind]), m_kind(kind) {}

// The request pages have no node control, so their restriction to the own node is added here,
// before the base class works on the same parameter.
void CWizQEvidZuka::BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode)
{
    if (m_kind == kRequests || m_kind == kRequestItems) {
        // Without a context the node goes into the term as 0.
        CQelParam* context = QelGetParam();
        CWizQTerms::Append(pParam->m_strFilter, CWizQTerms::KeyTerm(QStringLiteral("EvidDokl.nUzlu = "),
                                                                    context ? context->GetOwnNode() : 0));
    }
    CWizQPage::BuildQueryCondition(pParam, bWithNode);
}

// Ties each query id to the factory of its page class, for the seven document pages as well as the
// five declared here. The pairing is by hand, so a new page needs its own line.
void QelRegisterStockSearchPages()
{
    CWizQOpen::RegisterPage(kQryEvidDoklPrijmy, WizQPageOf<CWizQEvidDoklPrijmy>);
    CWizQOpen::RegisterPage(kQryEvidDoklVydeje, WizQPageOf<CWizQEvidDoklVydeje>);
    CWizQOpen::RegisterPage(kQryEvidDoklPrevody, WizQPageOf<CWizQEvidDoklPrevody>);
    CWizQOpen::RegisterPage(kQryEvidDoklProtokoly, WizQPageOf<CWizQEvidDoklProtokoly>);
    CWizQOpen::RegisterPage(kQryEvidDoklPrijmyQmt, WizQPageOf<CWizQEvidDoklPrijmyQmt>);
    CWizQOpen::RegisterPage(kQryEvidDoklVydejeQmt, WizQPageOf<CWizQEvidDoklVydejeQmt>);
    CWizQOpen::RegisterPage(kQryEvidDoklObratyQmt, WizQPageOf<CWizQEvidDoklObratyQmt>);
    CWizQOpen::RegisterPage(kQryEvidZukaPoz, WizQPageOf<CWizQEvidZukaPoz>);
    CWizQOpen::RegisterPage(kQryEvidZukaPozPol, WizQPageOf<CWizQEvidZukaPozPol>);
    CWizQOpen::RegisterPage(kQryEvidZukaObraty, WizQPageOf<CWizQEvidZukaObraty>);
    CWizQOpen::RegisterPage(kQryEvidZukaNaskl, WizQPageOf<CWizQEvidZukaNaskl>);
    CWizQOpen::RegisterPage(kQryEvidZukaVyskl, WizQPageOf<CWizQEvidZukaVyskl>);
}
