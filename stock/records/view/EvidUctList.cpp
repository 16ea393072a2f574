/*
 * Lists the stock cards of a material means in two column layouts, chosen by flags that the
 * constructors set once and DefineColumns reads. AcceptRecord prepares the recordset first:
 * UseCardLookups picks the joined tables, then the keys of the current context narrow the rows.
 * The same context feeds ScopeText, which puts the narrowing into words for the selection bar, so
 * a change to the filters usually needs a matching change there. The two exports fill a command
 * request with this list as the caller and hand it on, one for the Word document and one for the
 * selected rows.
 */
#include "stock/records/view/EvidUctList.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsDruhZasob.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsRezorty.h"
#include "codelists/RsSkp.h"
#include "codelists/RsUcelUziti.h"
#include "codelists/view/CodeListsCaptionIds.h"
#include "exchange/transfer/TrWizPren.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/QelParam.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/QelParamCreate.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsCaptionIds.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/means/ResourcesLookups.h"
#include "registers/services/view/ServicesCaptionIds.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/RsSklady.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QItemSelectionModel>
#include <algorithm>
#include <span>
#include <vector>

namespace {

// The Word document of the cards: the balance of the means.
constexpr int kWordBalanceMode = 2;

// The columns declared singly stand at different places in the two layouts of DefineColumns, so
// each is declared once here and placed there. A changed width or caption therefore shows in both
// layouts.
constexpr CZyrColumnDecl kColNazEvidInventSkup{
    .column = "NazEvidInventSkup", .captionId = kCapEvidInventSkup, .align = kColumnLeft, .width = 120};
constexpr CZyrColumnDecl kColIdeDruhZasob{
    .column = "IdeDruhZasob", .captionId = kCapDruhZasob, .align = kColumnLeft, .width = 80};
constexpr CZyrColumnDecl kColIdeRezortu{
    .column = "IdeRezortu", .captionId = kCapRezort, .align = kColumnLeft, .width = 50};
constexpr CZyrColumnDecl kColIdeEvidSkladu{
    .column = "IdeEvidSkladu", .captionId = kCapEvidSklad, .align = kColumnLeft, .width = 100};
constexpr CZyrColumnDecl kColIdeAnZdroje{
    .column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 110};
constexpr CZyrColumnDecl kColNazAnZdroje{
    .column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .align = kColumnLeft, .width = 300};
constexpr CZyrColumnDecl kColNazProstr{
    .column = "NazProstr", .captionId = kCapNazProstr, .align = kColumnLeft, .width = 300};
constexpr CZyrColumnDecl kColCenIndex{
    .column = "CenIndex", .captionId = kCapCenIndexSml, .align = kColumnRight, .width = 60};
constexpr CZyrColumnDecl kColPodpol{
    .column = "AnZdroje.Podpol", .captionId = kCapPodpolList, .align = kColumnLeft, .width = 60};
constexpr CZyrColumnDecl kColPartie{
    .column = "AnZdroje.Partie", .captionId = kCapPartieList, .align = kColumnLeft, .width = 60};
constexpr CZyrColumnDecl kColSarze{
    .column = "AnZdroje.Sarze", .captionId = kCapSarze, .align = kColumnLeft, .width = 60};
constexpr CZyrColumnDecl kColUmisteni{
    .column = "AnZdroje.Umisteni", .captionId = kCapUmisteniList, .align = kColumnLeft, .width = 60};

// The unit, the prices and the accounting quantity and total.
constexpr CZyrColumnDecl kColAccounting[] = {
    {.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 30},
    {.column = "CenJedn", .captionId = kCapCenJednList, .align = kColumnRight, .width = 90},
    {.column = "CenJednPresn", .captionId = kCapCenJednPresn, .align = kColumnRight, .width = 130},
    {.column = "MnoUct", .captionId = kCapMnoUct, .align = kColumnRight, .width = 80},
    {.column = "CenUctCelk", .captionId = kCapCenUctCelk, .align = kColumnRight, .width = 90},
};
// Columns grouped in an array keep the same order and stay side by side in both layouts; to part
// them in one layout, take them out of the array.
constexpr CZyrColumnDecl kColClassification[] = {
    {.column = "CzCpa.IdeCzCpa", .captionId = kCapCzCpaList, .align = kColumnLeft, .width = 100},
    {.column = "Skp.KodSkp", .captionId = kCapKodSkp, .align = kColumnLeft, .width = 100},
    {.column = "Jkpov", .captionId = kCapJkpov, .align = kColumnLeft, .width = 100},
};
constexpr CZyrColumnDecl kColUzivRozlis{
    .column = "Prostr.UzivRozlis", .captionId = kCapUzivRozlis, .align = kColumnLeft, .width = 60};
constexpr CZyrColumnDecl kColNd[] = {
    {.column = "IdeNd", .captionId = kCapIdeNd, .align = kColumnLeft, .width = 100},
    {.column = "NazNd", .captionId = kCapNazNd, .align = kColumnLeft, .width = 300},
};
constexpr CZyrColumnDecl kColUzivKod{
    .column = "Prostr.UzivKod", .captionId = kCapUzivKod, .align = kColumnLeft, .width = 80};
constexpr CZyrColumnDecl kColIdeSmlouvy{
    .column = "IdeSmlouvy", .captionId = kCapIdeSmlouvy, .align = kColumnLeft, .width = 130};
constexpr CZyrColumnDecl kColAudit[] = {
    {.column = "AnZdroje.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "AnZdroje.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// The noun after the number of records in a question.
QString RecordsNoun(int count)
{
    // Czech has three forms here: 1 gives "záznam", 2 to 4 give "záznamy", and 5 or more give
    // "záznamů", as 0 also would. The leading space belongs to the result, so the caller joins it
    // straight to the number.
    if (count == 1)
        return QStringLiteral(" záznam");
    return count >= 2 && count <= 4 ? QStringLiteral(" záznamy") : QStringLiteral(" záznamů");
}

} // namespace

CEvidUctList::CEvidUctList() : CEvidUctList(false, false) {}

// The second flag takes effect only together with the first, because DefineColumns looks at it
// just in the QMT layout.
CEvidUctList::CEvidUctList(bool qmt, bool withRegister) : m_bQmt(qmt), m_bRegister(withRegister)
{
    SetDetailTemplateId(qmt ? kTplEvidUctQmtForm : kTplEvidUctForm);
    SetNewTemplateId(qmt ? kTplEvidUctQmtFormAdd : kTplEvidUctFormAdd);
    SetReportTemplateId(qmt ? kRptEvidUctQmtReport : kRptEvidUctReport);
    // Both kinds of list share one search template, unlike the detail, new record and report
    // templates above.
    SetSearchTemplateId(kQryDzZdrojeProstrUct);
    SetWordExport(true);
}

CEvidUctQmtList::CEvidUctQmtList() : CEvidUctList(true, false) {}

CEvidZepoQmtList::CEvidZepoQmtList() : CEvidUctQmtList(true, true) {}

// Marks the lookups that the columns, filters and sorting of the list draw on, then drops the
// rest. The work goes level by level: a joined table is marked, then its own lookups, and its
// unused ones are removed once that marking is done. A new column from another table needs its
// lookup marked here, before the removal call of the table that owns it.
void CEvidUctList::UseCardLookups(CRsAnZdrojeProstr& cards)
{
    // Comes first, since the lookup pointers of the cards are dereferenced from here on.
    cards.Initialize();
    // The inventory group is the one lookup tested for null; the others are dereferenced or passed
    // on as they are.
    if (cards.m_pEvidInventSkup)
        cards.m_pEvidInventSkup->SetUsed();
    CRsEvidSklady& store = *cards.m_pEvidSklady;
    ResourcesUseLookup(&store);
    ResourcesUseLookup(store.m_pRezorty);
    ResourcesUseLookup(store.m_pDruhZasob);
    store.RemoveUnusedLookups();
    ResourcesUseLookup(cards.m_pSkupiny);
    ResourcesUseLookup(cards.m_pOrgStrukt);
    cards.m_pOrgStrukt->RemoveUnusedLookups();
    ResourcesUseLookup(cards.m_pUcelUziti);
    CRsProstr& means = *cards.m_pProstr;
    ResourcesUseLookup(&means);
    ResourcesUseLookup(means.m_pTypy);
    // A second lookup into a table that is already joined gets a name of its own. The units below
    // show it: the plain one stays reachable as MJ in the column MJ.IdeMJ, while the two further
    // units go under MJPom and MJMan.
    ResourcesUseLookup(means.m_pTypyUrceniKD, QStringLiteral("UrceniKD"));
    ResourcesUseLookup(means.m_pNd);
    ResourcesUseLookup(means.m_pCzCpa);
    ResourcesUseLookup(means.m_pMJ);
    ResourcesUseLookup(means.m_pMJPom, QStringLiteral("MJPom"));
    ResourcesUseLookup(means.m_pMJMan, QStringLiteral("MJMan"));
    ResourcesUseLookup(means.m_pNomen);
    ResourcesUseLookup(means.m_pSkp);
    means.RemoveUnusedLookups();
    ResourcesUseLookup(cards.m_pOrg);
    cards.m_pOrg->RemoveUnusedLookups();
    ResourcesUseLookup(cards.m_pOrgZpr, QStringLiteral("OrgZpr"));
    cards.m_pOrgZpr->RemoveUnusedLookups();
    CRsSklady& warehouse = *cards.m_pSklady;
    ResourcesUseLookup(&warehouse);
    ResourcesUseLookup(warehouse.m_pBudovy);
    warehouse.m_pBudovy->RemoveUnusedLookups();
    warehouse.RemoveUnusedLookups();
    CRsSmlouvy& contract = *cards.m_pSmlouvy;
    ResourcesUseLookup(&contract);
    // Organisations are joined for the fourth time by the next two lines, after Org and OrgZpr of
    // the card, so both parties of the contract carry separate names too.
    ResourcesUseLookup(contract.m_pOrgPosk, QStringLiteral("SmlPosk"));
    ResourcesUseLookup(contract.m_pOrgPrij, QStringLiteral("SmlPrij"));
    contract.RemoveUnusedLookups();
    // Has to stay last: the card's own lookups are marked all through this method, and one marked
    // after this call would come too late.
    cards.RemoveUnusedLookups();
}

// The lookups are set up before the filters, because the filter terms name joined tables such as
// EvidSklady and EvidInventSkup.
bool CEvidUctList::AcceptRecord(CRsAnZdrojeProstr& cards)
{
    UseCardLookups(cards);
    const CQelParam::CContext& context = GetContext();
    // Opened from the main tree, the list leaves out the cards that nothing is accounted on.
    if (context.TreeItemFlag)
        cards.AddFilter(QStringLiteral("AnZdroje.MnoUct <> 0"));
    // A key of zero or less means no narrowing by that term. With CurEvidSklad 12 and the other
    // two keys 0, the single filter added is "EvidSklady.nEvidSkladu=12"; with several keys set,
    // each adds a filter of its own.
    const std::pair<const char*, long> scopes[] = {
        {"Prostr.nProstr=", context.CurProstr},
        {"EvidSklady.nEvidSkladu=", context.CurEvidSklad},
        {"EvidInventSkup.nEvidInventSkup=", context.CurInventSkup},
    };
    for (const auto& [term, key] : scopes) {
        if (key > 0)
            cards.AddFilter(QLatin1String(term) + QString::number(key));
    }
    cards.SetOrderBy(QStringLiteral("AnZdroje.nUzlu, NazProstr"));
    cards.ReadSortThrough(*cards.m_pProstr, {QStringLiteral("NazProstr")}, CRsAnZdroje::kItemSortIndex);
    return true;
}

// Collects the columns in display order and adds them after those of the base class. The plain
// layout goes in as one batch. The QMT layout needs two, since the computed difference columns are
// added directly to the list and must fall between them.
void CEvidUctList::DefineColumns()
{
    CEntityList::DefineColumns();
    std::vector<CZyrColumnDecl> columns;
    // Two helpers are needed for the two sources: this one takes columns written out in braces,
    // the next one takes the declared arrays.
    const auto add = [&columns](std::initializer_list<CZyrColumnDecl> more) {
        columns.insert(columns.end(), more.begin(), more.end());
    };
    const auto addAll = [&columns](std::span<const CZyrColumnDecl> more) {
        columns.insert(columns.end(), more.begin(), more.end());
    };
    // The layout follows the kind of list, not the node: a plain list opened on a QMT node keeps
    // this layout and merely gains the sub-item, consignment and location columns further down.
    if (!m_bQmt) {
        add({kColNazEvidInventSkup,
             kColIdeDruhZasob,
             kColIdeRezortu,
             kColIdeEvidSkladu,
             {.column = "NazEvidSkladu", .captionId = kCapNazEvidSkladu, .align = kColumnLeft, .width = 120},
             {.column = "IdeSkladu", .captionId = kCapIdeSkladuFyz, .align = kColumnLeft, .width = 90},
             {.column = "NazSkladu", .captionId = kCapNazSkladuFyz, .align = kColumnLeft, .width = 120},
             kColIdeAnZdroje,
             kColNazProstr});
        addAll(kColAccounting);
        add({kColNazAnZdroje, kColUzivRozlis, kColCenIndex});
        addAll(kColClassification);
        addAll(kColNd);
        add({{.column = "IdeUcelUziti", .captionId = kCapIdeUcelUziti, .align = kColumnLeft, .width = 100},
             {.column = "NazUcelUziti", .captionId = kCapNazUcelUziti, .align = kColumnLeft, .width = 300},
             kColUzivKod});
        // The sub-item, consignment and location belong to the cards of a QMT node.
        if (GetNodeRole().m_bQmtNode)
            add({kColPodpol, kColPartie, kColSarze, kColUmisteni});
        else
            add({kColSarze});
        add({kColIdeSmlouvy,
             {.column = "Prostr.JeZajTech", .captionId = kCapJeZajTech, .align = kColumnCentre, .width = 80}});
    } else {
        add({kColIdeEvidSkladu,
             kColIdeDruhZasob,
             kColIdeRezortu,
             kColIdeAnZdroje,
             kColNazAnZdroje,
             kColPodpol,
             kColPartie,
             kColSarze,
             kColUmisteni,
             kColCenIndex,
             {.column = "Nomen.IdeNomen", .captionId = kCapNomenList, .align = kColumnLeft, .width = 100},
             kColNazProstr});
        addAll(kColAccounting);
        if (m_bRegister)
            add({{.column = "CenJednZepo", .captionId = kCapCenJednZepoList, .align = kColumnRight, .width = 130},
                 {.column = "MnoZepo", .captionId = kCapMnoZepoList, .align = kColumnRight, .width = 90},
                 {.column = "CenZepoCelk", .captionId = kCapCenZepoCelk, .align = kColumnRight, .width = 90}});
    }
    AddColumns(columns);
    if (m_bQmt) {
        // The first batch has already been added; without the clearing it would be added a second
        // time with the rest.
        columns.clear();
        if (m_bRegister) {
            // The differences come from the database, on its NUMERIC columns.
            AddExpressionColumn(QStringLiteral("MnoZepo-MnoUct"), QStringLiteral("MnoRozZepo"), kCapMnoRozZepo,
                                kColumnRight, 100);
            // Both differences are register minus accounting: a register total of 900 against an
            // accounting total of 1000 shows -100, so a negative value means that the register has
            // less.
            AddExpressionColumn(QStringLiteral("CenZepoCelk-CenUctCelk"), QStringLiteral("CenRozZepo"), kCapCenRozZepo,
                                kColumnRight, 95);
        }
        add({kColUzivRozlis});
        addAll(kColClassification);
        add({kColNazEvidInventSkup});
        addAll(kColNd);
        add({kColUzivKod,
             {.column = "Org.NazOrg", .captionId = kCapNazOrg, .align = kColumnLeft, .width = 190},
             kColIdeSmlouvy});
        AddColumns(columns);
    }
    AddColumns(kColAudit);
    // Fetched for the conversions into the further units.
    for (const char* hidden : {"KoefMJMan", "KoefMJPom", "JeZaokrMJMan", "JeZaokrMJPom"})
        AddKeyColumn(QLatin1String(hidden));
    // The printed list ends with the totals of these two.
    for (const char* summed : {"MnoUct", "CenUctCelk"})
        SetColumnAttribute(QLatin1String(summed), 4);
}

// Sends no record keys, so the selection plays no part here, unlike in ExportSelected. The command
// class is named by a string, which the compiler can't check when the class is renamed.
void CEvidUctList::ExportToWord()
{
    CQelCommandParam request;
    request.m_pCallerView = this;
    request.m_nExportMode = kWordBalanceMode;
    QelRunCommandClass(u"CTrQelWrdZdroje", u"Vytvořit dokument MS Word", &request);
}

void CEvidUctList::ExportSelected()
{
    // Qt returns here the rows selected across all their columns. The list is a copy, so sorting
    // it below leaves the selection on screen alone.
    QModelIndexList selected = selectionModel()->selectedRows();
    const int count = int(selected.size());
    if (count == 0) {
        ZyrWarn(QStringLiteral("Není vybrán žádný záznam !"));
        return;
    }
    const QString question = QStringLiteral("Přejete si opravdu ") + QString::number(count) + RecordsNoun(count) +
                             QStringLiteral(" exportovat ?");
    // No is the default button, and any answer other than Yes ends the export before a request is
    // built.
    if (ZyrAsk(EZyrMessage::Question, question, EZyrButtons::YesNo, EZyrAnswer::No) != EZyrAnswer::Yes)
        return;
    CQelCommandParam request;
    request.m_pCallerView = this;
    request.m_nExportMode = CTrWizPren::kModeStockItems;
    // Qt doesn't promise an order for the selected rows. Sorting by row number makes the keys
    // follow the list as displayed: rows picked as 7, 2, 5 are sent as 2, 5, 7.
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& index : selected)
        request.m_recordKeys.push_back(GetRowKey(index.row()));
    // The request is a local object passed by address, so it is valid just until this method
    // returns.
    OpenDocument(kCmdTransfer, &request);
}

bool CEvidUctList::OnCommand(int nId, qintptr argument)
{
    if (nId != kCmdTransfer)
        return CEntityList::OnCommand(nId, argument);
    // The command counts as handled even when nothing was selected or the user declined, so it
    // isn't passed on to the base class.
    ExportSelected();
    return true;
}

bool CEvidUctList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdTransfer)
        return CEntityList::OnUpdateCommand(cmdUI);
    // Stays enabled with an empty selection too; ExportSelected then answers with a warning.
    cmdUI.Enable(true);
    return true;
}

// Builds the Czech sentence from the keys in the context, reading the store and the group from the
// database on every call to get their names.
QString CEvidUctList::ScopeText()
{
    const CQelParam::CContext& context = GetContext();
    CZyrDatabase* database = GetRecordset() ? GetRecordset()->GetDatabase() : nullptr;
    // Gives true only when a row was really found. A key of zero or less, a missing database, a
    // failed opening and an empty result all give false, and the caller then doesn't touch the
    // fields of the row.
    const auto read = [database](CZyrRecordset& rows, long key) {
        if (key <= 0 || !database)
            return false;
        rows.SetKeyFilter(key);
        return rows.Open() && !rows.IsEOF();
    };
    CRsEvidSklady store(database);
    // Kept in a variable because it decides twice: on the opening words here and on the closing
    // hint about showing a single store.
    const bool oneStore = read(store, context.CurEvidSklad);
    QString text = oneStore ? QStringLiteral("Účetní položky evidenčního skladu '") + store.m_strIdeEvidSkladu + u'\''
                            : QStringLiteral("Účetní položky všech evidenčních skladů");
    CRsEvidInventSkup group(database);
    if (read(group, context.CurInventSkup))
        text += QStringLiteral(" v inventurní skupině '") + group.m_strNazEvidInventSkup + u'\'';
    // Mirrors the filter on a non-zero MnoUct in AcceptRecord, which hangs on the same flag; the
    // two have to change together.
    if (context.TreeItemFlag)
        text += QStringLiteral(" s nenulovým účetním množstvím");
    text += u'.';
    if (!oneStore)
        text += QStringLiteral(" Položky jednoho skladu ukáže tlačítko 'Účetní položky' v okně 'Evidenční sklady'.");
    return text;
}

void CEvidUctList::UpdateSelectionBar()
{
    CEntityList::UpdateSelectionBar();
    CZyrFrameWnd* frame = GetParentFrame();
    // With two or more rows selected, what the base class put in the bar stays. With none or one,
    // the scope text replaces it, which is why the base call comes first.
    if (!frame || !frame->IsListFrame() || GetSelectedCount() >= 2)
        return;
    frame->ShowSelectionBar(ScopeText());
}
