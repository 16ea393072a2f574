/*
 * Shows the means resources of a node as a list, in one of several overview kinds: the plain rows,
 * the rows with their parameters, or grouped sums. The kind, kept in m_nOverviewKind, steers the
 * whole class: AcceptRecord joins the lookups and sets filters and sorting to suit it, and
 * DefineColumns then names columns of those joined tables, so the two must change together. The
 * node's role decides which columns a row list gets. Opening a group row leads to another list
 * filtered to that group, while other rows open as in the base class. A resource can also be
 * remembered by its key and copied later, and rows can be narrowed to those with a non-zero
 * MnoUct.
 */
#include "registers/resources/view/means/ZdrojeProstrList.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsCzNuts.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsOrp.h"
#include "codelists/RsSkp.h"
#include "codelists/RsUcelUziti.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrFrameToolBar.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/QelParam.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/bases/BaseForm.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsCaptionIds.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/TrCopyAnZdrojeProstr.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/ResourcesCommandIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/catalogue/TrQelWrdProstr.h"
#include "registers/resources/view/means/ResourcesLookups.h"
#include "registers/resources/view/means/ZdrojeProstrCopyDialog.h"
#include "registers/resources/view/means/ZdrojeProstrSums.h"
#include "registers/services/view/ServicesCaptionIds.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsSklady.h"
#include "registers/sites/view/SitesCaptionIds.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kCapObchNazAnZdroje = 5790;
constexpr int kCapHodnParNum = 4447;
constexpr int kCapHodnParText = 4537;
constexpr int kCapHodnParDat = 5797;
constexpr int kCapHodnParLog = 5798;
constexpr int kCapMnoUct = 5800;
constexpr int kCapMnoZPrikazu = 5801;
constexpr int kCapPlocha = 4648;
constexpr int kCapMnoPoc = 5807;
constexpr int kCapPoznAnZdroje = 5810;
constexpr int kCapMnoDodPoz = 5704;
constexpr int kCapMnoDodSml = 5705;
constexpr int kCapMnoNezaj = 5706;

// The first text belongs to the basic overview's export, the second to that of the sum by item;
// DefineColumns picks one along with switching the export on.
const QString kWordText = QStringLiteral("Vytvořit dokument katalog");
const QString kSumWordText = QStringLiteral("Vytvořit dokument MS Word");
// The kind of the means summary that writes the calculation of the means.
constexpr int kSumWordMode = 1;

} // namespace

// The kind comes from the context that the base class already holds when the members are
// initialised. The accounting condition is kept as one string because ShowAccountingRows adds and
// removes it by its text, so both calls must use identical wording.
CZdrojeProstrList::CZdrojeProstrList()
    : m_nOverviewKind(GetContext().OverviewKind), m_strAccountingFilter(QStringLiteral("AnZdroje.MnoUct <> 0"))
{
    SetNewTemplateId(kTplZdrojeProstrFormAdd);
    SetDetailTemplateId(kTplZdrojeProstrForm);
    SetSearchTemplateId(kQryDzZdrojeProstr);
    SetReportTemplateId(kRptZdrojeProstrReport);
    SetMemoryBar(true);
    const long treeItem = GetContext().MainTreeItem;
    // Settled once at construction: both the edition and the tree item must match. AcceptRecord
    // uses it to decide whether the toolbar for narrowing the rows is offered.
    m_bOpenedFromTreeItem = IsTpkvEdition() && std::ranges::find(kTreeItems, treeItem) != std::end(kTreeItems);
}

// The kind is fixed after the base took the caller's context.
CZdrojeProstrList::CZdrojeProstrList(long overviewKind) : CZdrojeProstrList()
{
    // The delegated constructor has already stored the context's kind, so this assignment replaces
    // it. Nothing in that constructor's body depends on the kind; the methods that do read it run
    // later.
    m_nOverviewKind = overviewKind;
}

// Builds the query in layers: lookups first, then the context's filters, then the default sort,
// which the parameter and sum overviews set anew. The lookups have to cover every table that the
// filters, sort orders and columns name.
bool CZdrojeProstrList::AcceptRecord(CRsAnZdrojeProstr& means)
{
    means.Initialize();
    // The lookup pointers from here on are followed without null tests, so the record must have
    // them set once Initialize has run.
    ResourcesUseLookup(means.m_pSkupiny);
    ResourcesUseLookup(means.m_pOrgStrukt);
    CRsProstr& item = *means.m_pProstr;
    ResourcesUseLookup(&item);
    ResourcesUseLookup(item.m_pTypy);
    ResourcesUseLookup(item.m_pMJ);
    // The unit table is joined three times for one item. The main unit keeps the plain name, and
    // the aliases MJMan and MJPom keep the other two apart; DefineColumns names them as
    // MJMan.IdeMJ and MJPom.IdeMJ, so an alias can't be changed here alone.
    ResourcesUseLookup(item.m_pMJMan, QStringLiteral("MJMan"));
    ResourcesUseLookup(item.m_pMJPom, QStringLiteral("MJPom"));
    ResourcesUseLookup(item.m_pSkp);
    ResourcesUseLookup(item.m_pNd);
    ResourcesUseLookup(item.m_pCzCpa);
    ResourcesUseLookup(item.m_pNomen);
    ResourcesUseLookup(means.m_pUcelUziti);
    ResourcesUseLookup(means.m_pOrg);
    // The second organisation needs an alias for the same reason: Org.NazOrg is the supplier and
    // OrgZpr.NazOrg the processor.
    ResourcesUseLookup(means.m_pOrgZpr, QStringLiteral("OrgZpr"));
    CRsSklady& warehouse = *means.m_pSklady;
    ResourcesUseLookup(&warehouse);
    ResourcesUseLookup(warehouse.m_pBudovy);
    ResourcesUseLookup(warehouse.m_pBudovy->m_pAdresy);
    // The municipality is reached in steps, from warehouse to building to address, and each of
    // those is joined before the table that hangs on it. The columns NazOrp and Misto depend on
    // this chain.
    CRsOrp* municipality = warehouse.m_pBudovy->m_pAdresy->m_pOrp;
    ResourcesUseLookup(municipality);
    ResourcesUseLookup(municipality->m_pCzNuts3);
    ResourcesUseLookup(municipality->m_pCzNuts4);
    ResourcesUseLookup(means.m_pSmlouvy);

    const CQelParam::CContext& context = GetContext();
    // Each pair is the start of a condition and the key that completes it: with CurSkupiny 12 the
    // list gets the filter Skupiny.nSkupiny=12. Several scopes may apply at once, each adding its
    // own filter.
    const std::pair<const char*, long> scopes[] = {
        {"Sklady.nSkladu=", context.CurSklad},
        {"Prostr.nProstr=", context.CurProstr},
        {"Skupiny.nSkupiny=", context.CurSkupiny},
        {"Smlouvy.nSmlouvy=", context.CurSmlouvy},
        {"Org.nOrg=", context.CurOrg},
        {"OrgStrukt.nOrgStrukt=", context.CurOrgStrukt},
    };
    // The frame's context narrows only a list of its own; a list inside a form follows the form.
    if (!IsEmbedded()) {
        for (const auto& [term, key] : scopes) {
            // A key of zero or less means that the context sets no such scope, so no filter is
            // added for it.
            if (key > 0)
                means.AddFilter(QLatin1String(term) + QString::number(key));
        }
    }
    means.SetOrderBy(QStringLiteral("AnZdroje.nUzlu, NazProstr, IdeSkupiny, Org.NazOrg, NazOrgStrukt"));
    // The column named here must remain a term of the sort order set above, and likewise for the
    // three break columns below; a change of the order has to be carried over to these calls.
    means.ReadSortThrough(item, {QStringLiteral("NazProstr")}, CRsAnZdroje::kItemSortIndex);
    // The resources without an item come first, by group, organisation and unit, each read from its name's index.
    means.ReadBreakThrough(*means.m_pSkupiny, {QStringLiteral("IdeSkupiny")}, CRsAnZdroje::kNoItemSortIndex);
    means.ReadBreakThrough(*means.m_pOrg, {QStringLiteral("NazOrg")}, CRsAnZdroje::kNoItemSortIndex);
    means.ReadBreakThrough(*means.m_pOrgStrukt, {QStringLiteral("NazOrgStrukt")}, CRsAnZdroje::kNoItemSortIndex);
    if (m_nOverviewKind == kOverviewParameters) {
        // Ownership of the parameter record passes into AddDetail. The pointer that comes back is
        // only borrowed, to finish setting up the record.
        auto* parameters = means.AddDetail(QStringLiteral("nAnZdroje"), QStringLiteral("AnZdroje_nAnZdroje_Mf"),
                                           std::make_unique<CRsAnZdrojePar>(means.GetDatabase()));
        parameters->Initialize();
        // The alias separates the parameter's type from the item's type, which is already joined
        // as Typy; the order below sorts by both, Typy.NazTypu before TypyPar.NazTypu.
        ResourcesUseLookup(parameters->m_pTypyPar, QStringLiteral("TypyPar"));
        means.SetOrderBy(
            QStringLiteral("AnZdroje.nUzlu, Typy.NazTypu, NazProstr, TypyPar.NazTypu, IdeSkupiny, Org.NazOrg"));
        means.ReadSortThrough({{&item, CRsAnZdroje::kItemSortIndex}, {item.m_pTypy, CRsProstr::kItemsOfTypeSortIndex}},
                              {QStringLiteral("NazTypu")});
    }
    // A sum overview selects only its groups and sums: no key, grouped and sorted by its texts.
    if (const SZdrojeProstrSum* sum = FindZdrojeProstrSum(m_nOverviewKind)) {
        // A null result from FindZdrojeProstrSum marks a list that is no sum, a test that
        // DefineColumns, CanOpenDetail and OpenDetail repeat. The lookups and filters set above
        // stay in force, so the sums cover just the rows that the context lets through.
        means.SetSelectListOnly(true);
        means.SetGroupBy(QLatin1String(sum->groupBy));
        means.SetOrderBy(QLatin1String(sum->sort));
    }
    // The same flag guards the varNazSmluvniUrovne and Smlouvy.KodSmluvniUrovne columns in
    // DefineColumns, so the two tests must stay alike.
    if (GetExtraColumnsFlag())
        means.UseSmluvniUrovne();
    // The list starts with all rows, so the toolbar offered first is the one that narrows them;
    // ShowAccountingRows swaps it for its counterpart.
    if (m_bOpenedFromTreeItem)
        ZyrShowFrameToolBar(GetParentFrame(), kToolBarShowAccountingRowsOnly, true);
    return true;
}

// Sum overviews get their grouping and sum columns and leave early. Other kinds start from the
// base columns and then follow the node's role: a QMT node is tested first, then a ZUKA node, and
// the last branch serves the rest, including TPKV nodes. The order of the calls is the order in
// which the columns are added.
void CZdrojeProstrList::DefineColumns()
{
    const CNodeRole& role = GetNodeRole();
    // The edition is asked of the program and the role of the node, so tpkvEdition and
    // role.m_bTpkvNode are separate tests and can't stand in for each other.
    const bool tpkvEdition = IsTpkvEdition();
    const bool parameters = m_nOverviewKind == kOverviewParameters;
    if (const SZdrojeProstrSum* sum = FindZdrojeProstrSum(m_nOverviewKind)) {
        // ExportToWord tests for this same kind to choose its writer. The other sum overviews
        // don't switch the export on here.
        if (m_nOverviewKind == kOverviewSumNazProstr) {
            SetWordExport(true);
            SetWordText(kSumWordText);
        }
        // Grouped rows carry no record id.
        SetKeyColumn(QString());
        AddColumns(sum->grouping);
        for (const SZdrojeProstrSumColumn& column : ZdrojeProstrSumColumns(m_nOverviewKind, tpkvEdition))
            AddExpressionColumn(QLatin1String(column.expression), QLatin1String(column.alias), column.captionId,
                                kColumnRight, column.width);
        // The columns below describe single resources and are not part of a sum's grouping, so a
        // sum must not reach them, nor the base class's columns.
        return;
    }
    if (m_nOverviewKind == kOverviewBasic) {
        SetWordExport(true);
        SetWordText(kWordText);
    }
    CEntityList::DefineColumns();
    const auto text = [this](const char* name, int caption, int width) {
        AddColumn(QLatin1String(name), caption, kColumnLeft, width);
    };
    const auto number = [this](const char* name, int caption, int width) {
        AddColumn(QLatin1String(name), caption, kColumnRight, width);
    };
    // The handling and auxiliary units, each with the quantity converted into it.
    const auto furtherUnits = [&](const QString& handled, const QString& auxiliary) {
        // The names of the computed columns come from the caller because the converted quantity
        // differs: ZUKA nodes pass varMnoStavPozMan and varMnoStavPozPom, the general branch
        // varMnoStavMan and varMnoStavPom.
        text("MJMan.IdeMJ", kCapMJMan, 50);
        AddComputedColumn(handled, kCapMnoManip, kColumnRight, 85);
        text("MJPom.IdeMJ", kCapMJPom, 50);
        AddComputedColumn(auxiliary, kCapMnoPom, kColumnRight, 85);
    };
    // Where the resource lies.
    const auto place = [&] {
        text("Budovy.IdeBudovy", kCapIdeBudovy, 85);
        text("Budovy.NazBudovy", kCapNazBudovy, 200);
        text("NazOrp", kCapNazOrp, 100);
        text("Misto", kCapMisto, 120);
    };
    text("IdeAnZdroje", kCapIdeAnZdroje, 110);
    if (!role.m_bZukaNode)
        text("NazAnZdroje", kCapNazAnZdroje, 300);
    if (!tpkvEdition)
        text("ObchNazAnZdroje", kCapObchNazAnZdroje, 150);
    if (role.m_bQmtNode) {
        text("AnZdroje.Podpol", kCapPodpol, 60);
        text("AnZdroje.Partie", kCapPartie, 60);
        text("AnZdroje.Sarze", kCapSarze, 60);
        text("AnZdroje.Umisteni", kCapUmisteni, 60);
        text("Nomen.IdeNomen", kCapNomenklatura, 100);
    }
    text("NazProstr", kCapNazProstr, 300);
    if (parameters) {
        text("TypyPar.NazTypu", kCapParametr, 200);
        AddComputedColumn(QStringLiteral("varHodnPar"), kCapHodnota, kColumnLeft, 125);
        text("AnZdrojePar.Pozn", kCapPoznamka, 200);
    }
    // The three branches share many fields but not their order, widths or captions. Org.NazOrg,
    // for example, is headed kCapNazOrg in two of them and kCapOrgOss for a ZUKA node, so a change
    // to a shared field has to be considered in each branch.
    if (role.m_bQmtNode) {
        text("MJ.IdeMJ", kCapIdeMJ, 30);
        number("CenJedn", kCapCenJedn, 90);
        number("MnoUct", kCapMnoUct, 80);
        text("Typy.NazTypu", kCapTypProstr, 100);
        text("Org.NazOrg", kCapNazOrg, 100);
        text("NazOrgStrukt", kCapNazOrgStrukt, 100);
        text("IdeSmlouvy", kCapIdeSmlouvy, 130);
    } else if (role.m_bZukaNode) {
        text("Typy.NazTypu", kCapTypProstr, 100);
        AddColumn(QStringLiteral("JeObr"), kCapJeObr, kColumnCentre, 50);
        text("PoznAnZdroje", kCapPoznamka, 100);
        text("Org.NazOrg", kCapOrgOss, 100);
        text("NazOrgStrukt", kCapOrgStruktOss, 100);
        text("IdeSkladu", kCapIdeSkladu, 60);
        text("NazSkladu", kCapNazSkladu, 150);
        text("MJ.IdeMJ", kCapIdeMJ, 30);
        number("MnoUct", kCapMnoUct, 80);
        if (role.m_nDesignation == 5) {
            // MnoStavPoz and the delivery quantities also appear in the general branch under other
            // captions: MnoStavPoz is headed kCapMnoZPrikazu here and kCapMnoAktPoz there.
            number("MnoStavPoz", kCapMnoZPrikazu, 85);
            number("MnoDod", kCapMnoNprik, 80);
            number("MnoDodPoz", kCapMnoVprik, 80);
            number("MnoDodSml", kCapMnoOss, 80);
        }
        number("AnZdroje.Plocha", kCapPlocha, 95);
        text("IdeAnZdrojePoz", kCapIdeAnZdrojePoz, 110);
        number("MnoStav", kCapMnoAkt, 80);
        number("MnoPoc", kCapMnoPoc, 80);
        furtherUnits(QStringLiteral("varMnoStavPozMan"), QStringLiteral("varMnoStavPozPom"));
        place();
    } else {
        text("Typy.NazTypu", kCapTypProstr, 100);
        if (!tpkvEdition)
            text("PoznAnZdroje", kCapPoznAnZdroje, 150);
        text("IdeSkupiny", kCapIdeSkupiny, 100);
        text("Org.NazOrg", kCapNazOrg, 100);
        text("NazOrgStrukt", kCapNazOrgStrukt, 100);
        text("IdeSkladu", kCapIdeSkladu, 60);
        text("NazSkladu", kCapNazSkladu, 150);
        text("MJ.IdeMJ", kCapIdeMJ, 30);
        // A TPKV node sees MnoUct in place of the current quantity and its conversions, and
        // further down it also goes without the requested and delivery quantities.
        if (role.m_bTpkvNode) {
            number("MnoUct", kCapMnoUct, 80);
        } else {
            number("MnoStav", kCapMnoAkt, 80);
            furtherUnits(QStringLiteral("varMnoStavMan"), QStringLiteral("varMnoStavPom"));
        }
        place();
        if (!role.m_bTpkvNode) {
            number("MnoStavPoz", kCapMnoAktPoz, 80);
            number("MnoDod", kCapMnoKDod, 80);
            number("MnoDodPoz", kCapMnoDodPoz, 85);
            number("MnoDodSml", kCapMnoDodSml, 80);
            // Worked out per row rather than stored: with MnoDodPoz 10 and MnoDodSml 4 the column
            // shows 6. The alias gives the expression a column name.
            AddExpressionColumn(QStringLiteral("MnoDodPoz-MnoDodSml"), QStringLiteral("MnoDodNez"), kCapMnoNezaj,
                                kColumnRight, 80);
        }
        number("AnZdroje.Plocha", kCapPlocha, 95);
        text("AnZdroje.Sarze", kCapSarze, 60);
        text("IdeSmlouvy", kCapIdeSmlouvy, 130);
    }
    if (!role.m_bZukaNode) {
        text("OrgZpr.NazOrg", kCapOrgZpracovatele, 150);
        text("Prostr.UzivRozlis", kCapUzivRozlis, 150);
        text("CzCpa.IdeCzCpa", kCapCzCpa, 100);
        text("Skp.KodSkp", kCapKodSkp, 100);
        text("Jkpov", kCapJkpov, 100);
        text("IdeNd", kCapIdeNd, 100);
        text("NazNd", kCapNazNd, 300);
    }
    // A QMT node has already received Nomen.IdeNomen in its own block above, so leaving it out
    // here also keeps that column from being added twice.
    if (!role.m_bQmtNode && !role.m_bZukaNode) {
        text("IdeUcelUziti", kCapIdeUcelUziti, 100);
        text("NazUcelUziti", kCapNazUcelUziti, 300);
        AddColumn(QStringLiteral("Prostr.JeZajTech"), kCapJeZajTech, kColumnCentre, 80);
        text("Nomen.IdeNomen", kCapNomenklatura, 100);
    }
    text("AnZdroje.w_datupd", kCapDatUpd, 120);
    text("AnZdroje.w_osoupd", kCapOsoUpd, 120);
    if (parameters) {
        // The raw value fields of a parameter go in as key columns, beside the computed varHodnPar
        // that was added as an ordinary column earlier.
        for (const auto& [name, caption] :
             {std::pair{"HodnParNum", kCapHodnParNum}, std::pair{"HodnParText", kCapHodnParText},
              std::pair{"HodnParDat", kCapHodnParDat}, std::pair{"HodnParLog", kCapHodnParLog}})
            AddKeyColumn(QLatin1String(name), caption, kColumnLeft, 125);
    }
    if (GetExtraColumnsFlag()) {
        AddComputedColumn(QStringLiteral("varNazSmluvniUrovne"), kCapSmluvniUroven, kColumnLeft, 200);
        AddKeyColumn(QStringLiteral("Smlouvy.KodSmluvniUrovne"));
    }
    // These fields of the further units are added whatever the role, even where the branch above
    // shows no converted quantity.
    for (const char* name : {"KoefMJMan", "KoefMJPom", "JeZaokrMJMan", "JeZaokrMJPom"})
        AddKeyColumn(QLatin1String(name));
    // Only the basic overview, whose Word export hands the list's recordset to CTrQelWrdProstr,
    // also carries the item's key.
    if (m_nOverviewKind == kOverviewBasic)
        AddKeyColumn(QStringLiteral("Prostr.nProstr"));
}

// The test relies on the numeric order of the kinds: those above kOverviewBasic refuse deleting
// here and adding in CanAddNew. A new kind's number therefore also decides whether its rows can be
// edited this way.
bool CZdrojeProstrList::CanDelete()
{
    return CEntityList::CanDelete() && m_nOverviewKind <= kOverviewBasic;
}

bool CZdrojeProstrList::CanAddNew()
{
    return CEntityList::CanAddNew() && m_nOverviewKind <= kOverviewBasic;
}

// Remembers just the key, not the record's contents, so a later copy starts from the key alone.
// When the current row has no positive key, the key stored earlier stays in place.
void CZdrojeProstrList::StoreRecord()
{
    if (CQelParam* param = QelGetParam(); param && GetCurrentKey() > 0)
        param->SetMemoryZdrojeProstr(GetCurrentKey());
}

bool CZdrojeProstrList::CanAddFromStored()
{
    CQelParam* param = QelGetParam();
    return CEntityList::CanAddFromStored() && param && param->GetMemoryZdrojeProstr() > 0;
}

// Copies the remembered resource and shows the result in this list. The stored key is tested again
// here, so a call made without asking CanAddFromStored first does nothing when no key is stored.
void CZdrojeProstrList::AddFromStored()
{
    const CQelParam* param = QelGetParam();
    if (!param || param->GetMemoryZdrojeProstr() <= 0)
        return;
    CTrCopyAnZdrojeProstr copy(param->GetMemoryZdrojeProstr(), this, &CZdrojeProstrCopyDialog::Ask);
    // A logistics node's copy is numbered without asking and takes no name, organisation or unit.
    if (GetNodeRole().m_bZukaNode) {
        copy.SetShowDialog(false);
        copy.SetNameRule(false);
        copy.SetKeepOrganisation(false);
        copy.SetKeepUnit(false);
    }
    // When the copy reports no success, the list is left as it is, without a reload.
    if (!copy.Execute())
        return;
    // The copy is written on the command's connection: wait until this one sees it.
    if (const long key = copy.GetNewKey(); key > 0) {
        CRsAnZdroje copied(GetRecordset() ? GetRecordset()->GetDatabase() : nullptr, false);
        copied.OpenWaitForRows(key);
    }
    // The reload must follow the wait above, or the list could be read before the new row is
    // visible to it. If the copy gave no positive key, there is nothing to wait for and the list
    // is simply reloaded.
    ZyrSendCommand(this, kCmdReload);
}

void CZdrojeProstrList::ExportToWord()
{
    // The calculation of the means is written by the stock module, when the program has it.
    if (m_nOverviewKind == kOverviewSumNazProstr) {
        CQelCommandParam request;
        request.m_pCallerView = this;
        request.m_nExportMode = kSumWordMode;
        // The writer is requested by its class name as text, so nothing here depends on its
        // header. If that class is renamed, this string has to follow, as the compiler will not
        // notice.
        QelRunCommandClass(u"CTrQelWrdZdroje", u"Vytvořit dokument MS Word", &request);
        return;
    }
    CTrQelWrdProstr word(this);
    // The writer works on the list's own recordset, not on a query built for it here.
    word.SetResourceList(m_pSet);
    if (GetNodeRole().m_bQmtNode)
        word.SetQmtNode();
    if (GetNodeRole().m_bZukaNode)
        word.SetZukaNode();
    word.Execute();
}

// For a sum, the base class's test is replaced altogether. Two selected group rows are refused,
// since the filter built in OpenDetail describes one group; where the sum doesn't need a
// drill-down value, a single selected row is enough.
bool CZdrojeProstrList::CanOpenDetail()
{
    const SZdrojeProstrSum* sum = FindZdrojeProstrSum(m_nOverviewKind);
    if (!sum)
        return CEntityList::CanOpenDetail();
    // A group row has no key: exactly one row, and the value it names its items by.
    return GetSelectedCount() == 1 && (!sum->needsDrillDownValue || IsColumnReadable(QLatin1String(sum->drillDown)));
}

void CZdrojeProstrList::OpenDetail()
{
    const SZdrojeProstrSum* sum = FindZdrojeProstrSum(m_nOverviewKind);
    if (!sum) {
        CEntityList::OpenDetail();
        return;
    }
    if (!CanOpenDetail() || !m_pSet)
        return;
    CQelParamCreate request;
    request.m_pCallerFrame = GetParentFrame();
    // The condition joins three things: the value that names the group, the filter this list is
    // under, and the row's unit. Without the list's filter the opened list could show resources
    // that the sum never counted.
    request.m_strFilter =
        ZdrojeProstrSumCondition(*sum, GetSelectedColumnValue(QLatin1String(sum->drillDown)), m_pSet->GetFilter(),
                                 GetSelectedColumnValue(QStringLiteral("MJ.IdeMJ")));
    request.m_bSearchResult = IsAllNodes();
    OpenDocument(kTplEvidUctList, &request);
}

// The group is written on every opening, even when this list has none, so that a group left by an
// earlier list doesn't carry over. It has to be set before the base class opens the document.
void CZdrojeProstrList::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    // A resource added from a group's list starts in that group.
    if (CQelParam* param = QelGetParam())
        param->SetCurSkupiny(GetContext().CurSkupiny);
    CEntityList::OpenDocument(nTemplateId, pParam);
}

// Changes the filter, reloads, and then swaps the toolbars so that the opposite choice is on
// offer: with bOnly true, the one for all rows appears and the one for accounting rows goes.
// Without a recordset nothing changes, the toolbars included.
void CZdrojeProstrList::ShowAccountingRows(bool bOnly)
{
    if (!m_pSet)
        return;
    if (bOnly)
        Record().AddFilter(m_strAccountingFilter);
    else
        Record().RemoveFilter(m_strAccountingFilter);
    ZyrSendCommand(this, kCmdReload);
    ZyrShowFrameToolBar(GetParentFrame(), kToolBarShowAllRows, bOnly);
    ZyrShowFrameToolBar(GetParentFrame(), kToolBarShowAccountingRowsOnly, !bOnly);
}

bool CZdrojeProstrList::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCmdShowAccountingRowsOnly:
        ShowAccountingRows(true);
        return true;
    case kCmdShowAllRows:
        ShowAccountingRows(false);
        return true;
    default:
        return CEntityList::OnCommand(nId, argument);
    }
}

bool CZdrojeProstrList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    switch (cmdUI.m_nID) {
    case kCmdShowAccountingRowsOnly:
    case kCmdShowAllRows:
        // Both commands stay enabled whatever row is selected; which of the two the user is
        // offered depends on the toolbar that ShowAccountingRows leaves visible.
        cmdUI.Enable(true);
        return true;
    case kCmdStoreRecord:
        // Only a resource of this installation's node can be copied.
        cmdUI.Enable(GetCurrentRow() >= 0 && CanShowDetail() && IsOwnNodeList());
        return true;
    default:
        return CEntityList::OnUpdateCommand(cmdUI);
    }
}
