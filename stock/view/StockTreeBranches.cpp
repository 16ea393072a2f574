/*
 * Fills the stock-related branches of the main tree. QelRegisterStockTreeBranches ties a filling
 * function to each branch id; such a function gets the item to fill and the key of its node and
 * appends children in display order. The designation, the edition and whether the node is the
 * client's own decide which items appear. The year folders are the one part that reads the
 * database: AddStockYearItems gets a recordset from DocumentsOfKind, and it runs both as a branch
 * of its own and from within AddStockItems.
 */
#include "stock/view/StockTreeBranches.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelParam.h"
#include "product/core/QelShellApp.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelTreeItemIds.h"
#include "product/entity/QelTreeBranches.h"
#include "product/entity/QelTreeItem.h"
#include "stock/view/StockTreeItemIds.h"

#include <QTreeWidgetItem>
#include <memory>

namespace {

// The files, the requests and the document years of a node are managed on that node only.
bool IsOwnNode(long node)
{
    // A missing shell or context counts as "not own", so the items that depend on this check are
    // left out rather than failing.
    CQelShellApp* app = QelGetShellApp();
    CQelShellContext* context = app ? app->GetContext() : nullptr;
    return context && node == context->GetOwnNode();
}

// The documents of the kind that the kind's item stands for, all documents for another item: of the class as
// registered, so that where the class stands in as none (a database without the stock's tables) no years are read.
std::unique_ptr<CZyrRecordset> DocumentsOfKind(long kindItem)
{
    QString className = QStringLiteral("CRsEvidDokl");
    switch (kindItem) {
    case kItemPredavaciProtokoly:
        className = QStringLiteral("CRsEvidDoklPre");
        break;
    case kItemPrijmy:
    // The QMT item shares the class of the plain one: kItemPrijmy and kItemPrijmyQmt both read
    // CRsEvidDoklPri, and issues do the same with CRsEvidDoklVyd.
    case kItemPrijmyQmt:
        className = QStringLiteral("CRsEvidDoklPri");
        break;
    case kItemVydeje:
    case kItemVydejeQmt:
        className = QStringLiteral("CRsEvidDoklVyd");
        break;
    case kItemPrevody:
        className = QStringLiteral("CRsEvidDoklPod");
        break;
    default:
        break;
    }
    CQelShellApp* app = QelGetShellApp();
    // Without a shell the database passed is null. The result may be null too, and the caller
    // tests it before use.
    return ZyrCreateRecordsetOfClass(className, app ? app->GetDatabase() : nullptr);
}

// A folder item per year of the node's documents of the kind, newest first; "Bez datumu" for the undated ones.
void AddStockYearItems(QTreeWidgetItem* item, const SQelTreeBranchKey& node)
{
    if (!IsOwnNode(node.key))
        return;
    // The item's own data says which kind to read, so the item passed in must carry a kind's id;
    // any other id reads the years of all documents. The unique_ptr frees the recordset also when
    // the open below throws.
    const std::unique_ptr<CZyrRecordset> years = DocumentsOfKind(QelTreeItemData(item));
    if (!years)
        return;
    years->InitializeWithoutLookups();
    // DISTINCT works on whole rows, so it gives one row per year only because the select list is
    // cut down to the year expression. Documents dated 2023, 2023 and 2024 come back as two rows,
    // 2024 and 2023; with further fields selected, a year would repeat.
    years->SetSelectPrefix(QStringLiteral("DISTINCT"));
    years->SetSelectListOnly(true);
    // The escape is rendered in each database's own words.
    years->SetMultiFetch(15, QStringLiteral("{fn YEAR(DatEvidDokl)} AS YEAR"));
    years->AddFilter(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), node.key));
    // The sort repeats the selected expression, since SQL lets a DISTINCT query be ordered only by
    // what it selects. Where the row of undated documents lands, first or last, depends on how the
    // database sorts NULL.
    years->SetSort(QStringLiteral("{fn YEAR(DatEvidDokl)} DESC"));
    // A failed read is thrown to the tree's fill, which shows it once.
    years->OpenOrThrow();
    while (!years->IsEOF()) {
        // Read by the alias given in the select list, so the two names must stay equal. Undated
        // documents collapse into a single row with a NULL year, whose empty text becomes the "Bez
        // datumu" folder.
        const QString year = years->GetFieldTextByName(QStringLiteral("YEAR"), true, true);
        // The folder is given the data of its parent: a folder "2024" under kItemVydeje carries
        // kItemVydeje as well, and the year itself is told by the text alone.
        QelAddTreeItem(item, year.isEmpty() ? QStringLiteral("Bez datumu") : year, kTreeFolder, QelTreeItemData(item));
        years->MoveNextRow();
    }
    years->Close();
}

// Builds the stock group in three parts: the entries that depend on the designation, the lists
// common to all nodes, and the files for the own node. Items appear in the order of the calls,
// which is why some neighbouring calls are not merged.
void AddStockItems(QTreeWidgetItem* item, const SQelTreeBranchKey& node)
{
    // Adds one document kind: the kind's item, under it the list by documents, then the year
    // folders beside that list. On a node that is not the client's own the year step returns at
    // once and just the list remains. On the own node each call costs one database read, two for a
    // QMT node and four for another.
    auto withDocuments = [&](long id, long documentsId) {
        QTreeWidgetItem* kind = QelAddOpeningTreeItem(item, id, kTreeRegister);
        QelAddOpeningTreeItem(kind, documentsId, kTreeRegister);
        AddStockYearItems(kind, node);
    };
    if (CQelParam::IsQmtDesignation(node.designation)) {
        QelAddOpeningTreeItem(item, kItemUcetniPolozkyQmt, kTreeRegister);
        // The parent has to exist before its children, so its pointer is kept. The plan items use
        // the same ids as outside QMT, but here their QMT captions are passed explicitly.
        QTreeWidgetItem* plans = QelAddTreeItem(item, QStringLiteral("Plány QMT"), kTreeRegister, kItemPlany);
        QelAddTreeItems(plans, {{kItemPlanPrijmu, u"Plán příjmů QMT", kTreeRegister},
                                {kItemPlanVydeju, u"Plán výdejů QMT", kTreeRegister}});
        withDocuments(kItemPrijmyQmt, kItemPrijmyQmtPoDokladech);
        withDocuments(kItemVydejeQmt, kItemVydejeQmtPoDokladech);
        QelAddOpeningTreeItem(item, kItemObratyQmt, kTreeRegister);
    } else {
        QelAddOpeningTreeItem(item, kItemUcetniPolozky, kTreeRegister);
        // Outside QMT the plans are offered in the TPKV edition alone. The edition is dereferenced
        // here, so it must be set for every node that is not QMT.
        if (node.edition->IsTpkvEdition()) {
            QTreeWidgetItem* plans = QelAddTreeItem(item, QStringLiteral("Plány"), kTreeRegister, kItemPlany);
            QelAddOpeningTreeItems(plans, {{kItemPlanPrijmu, kTreeRegister}, {kItemPlanVydeju, kTreeRegister}});
        }
        withDocuments(kItemPrijmy, kItemPrijmyPoDokladech);
        withDocuments(kItemVydeje, kItemVydejePoDokladech);
        withDocuments(kItemPrevody, kItemPrevodyPoDokladech);
        withDocuments(kItemPredavaciProtokoly, kItemPredavaciProtokolyPoDokladech);
    }
    QelAddOpeningTreeItems(
        item, {{kItemInventury, kTreeRegister}, {kItemDruhyZasob, kTreeCodeList}, {kItemRezorty, kTreeCodeList}});
    // The store list differs by designation but keeps its place between the departments and the
    // inventory groups, so the common lists are added in two calls around it.
    if (CQelParam::IsQmtDesignation(node.designation))
        QelAddOpeningTreeItem(item, kItemEvidencniSkladyQmt, kTreeCodeList);
    else
        QelAddOpeningTreeItem(item, kItemEvidencniSklady, kTreeCodeList);
    QelAddOpeningTreeItems(item, {{kItemInventurniSkupiny, kTreeCodeList}, {kItemKrizoveSituace, kTreeCodeList}});
    if (IsOwnNode(node.key))
        QelAddOpeningTreeItem(item, kItemSoubory, kTreeRegister);
}

// The headquarters (designation 5) and a branch (4) of the logistics department.
void AddZukaStockItems(QTreeWidgetItem* item, const SQelTreeBranchKey& node)
{
    // A designation other than 5 or 4 adds nothing and leaves the item as it was. At the
    // headquarters the requests come first, and just on the own node.
    if (node.designation == 5) {
        if (IsOwnNode(node.key))
            QelAddOpeningTreeItems(item,
                                   {{kItemPozadavkyOss, kTreeRegister}, {kItemPolozkyPozadavkuOss, kTreeRegister}});
        QelAddOpeningTreeItems(item, {{kItemNaskladnovaciPrikazy, kTreeRegister},
                                      {kItemVyskladnovaciPrikazy, kTreeRegister},
                                      {kItemPovoleniVstupu, kTreeRegister}});
        // Qt ignores this call for an item outside a tree widget, so the item must already be
        // attached to one when the branch is filled.
        item->setExpanded(true);
    } else if (node.designation == 4) {
        // The orders and the entry permits have the same ids as at the headquarters, but are added
        // here as kTreeCodeList instead of kTreeRegister.
        QelAddOpeningTreeItems(item, {{kItemNaskladneni, kTreeRegister},
                                      {kItemNaskladnenePolozky, kTreeRegister},
                                      {kItemVyskladneni, kTreeRegister},
                                      {kItemVyskladnenePolozky, kTreeRegister},
                                      {kItemSkladoveObraty, kTreeRegister},
                                      {kItemInventuryZuka, kTreeRegister},
                                      {kItemNaskladnovaciPrikazy, kTreeCodeList},
                                      {kItemVyskladnovaciPrikazy, kTreeCodeList},
                                      {kItemPovoleniVstupu, kTreeCodeList}});
        item->setExpanded(true);
    }
}

// Adds three groups, import, check and export, whatever the node is, as the key is not used. Items
// with a caption written here go through QelAddTreeItems, the others through
// QelAddOpeningTreeItems; the check group alternates between the two to keep its order.
void AddZepoItems(QTreeWidgetItem* item, const SQelTreeBranchKey&)
{
    QTreeWidgetItem* import = QelAddTreeItem(item, QStringLiteral("Import z Zepo"), kTreeGroup, kItemImportZepo);
    QelAddTreeItems(import, {{kItemProvestImportDatZepo, u"Provést import dat z Zepo", kTreeRegister}});
    QelAddOpeningTreeItems(import, {{kItemUcetniPolozkyZepo, kTreeRegister},
                                    {kItemProstredkyZepo, kTreeRegister},
                                    {kItemProstredkyPlanPrijmu, kTreeRegister}});
    QTreeWidgetItem* check = QelAddTreeItem(item, QStringLiteral("Kontrola na Zepo"), kTreeGroup, kItemKontrolaZepo);
    QelAddTreeItems(check, {{kItemProvestKontroluDatZepo, u"Provést kontrolu dat na Zepo", kTreeRegister}});
    QelAddOpeningTreeItems(check, {{kItemStatistikaChyb, kTreeRegister},
                                   {kItemChybyKataloguZepo, kTreeRegister},
                                   {kItemChybyEvidencnichSkladech, kTreeRegister},
                                   {kItemChybyKataloguProstredku, kTreeRegister},
                                   {kItemChybyUcetnichStavech, kTreeRegister},
                                   {kItemChybyPodleOchranovatelu, kTreeRegister}});
    QelAddTreeItems(check, {{kItemProtokolyChybOchranovatele, u"Protokoly chyb pro ochraňovatele", kTreeRegister}});
    // The inner call runs first and returns the new group, which then serves as the parent of the
    // document lists.
    QelAddOpeningTreeItems(QelAddTreeItem(item, QStringLiteral("Export do Zepo"), kTreeGroup, kItemExportZepo),
                           {{kItemPripraveneDoklady, kTreeRegister},
                            {kItemNezpusobileDoklady, kTreeRegister},
                            {kItemOdeslaneDoklady, kTreeRegister},
                            {kItemVsechnyDoklady, kTreeRegister}});
}

// Two groups with one item each; the nested call creates the group and the outer one hangs the
// item under it.
void AddBortekItems(QTreeWidgetItem* item, const SQelTreeBranchKey&)
{
    QelAddOpeningTreeItem(QelAddTreeItem(item, QStringLiteral("Import z Bortek"), kTreeGroup, kItemImportBortek),
                          kItemRozhodnutiBortek, kTreeRegister);
    QelAddOpeningTreeItem(QelAddTreeItem(item, QStringLiteral("Export do Bortek"), kTreeGroup, kItemExportBortek),
                          kItemDenniZmenyMnozstvi, kTreeRegister);
}

// Adds the TPKV group and the protectors' group. The latter's pointer is kept because its two
// items need different helpers: one caption is given here, the other is not.
void AddReferenceCatalogueItems(QTreeWidgetItem* item, const SQelTreeBranchKey&)
{
    QelAddOpeningTreeItems(
        QelAddTreeItem(item, QStringLiteral("Referenční katalogy TPKV"), kTreeGroup, kItemReferencniKatalogyTpkv),
        {{kItemReferencniEvidencniSklady, kTreeRegister},
         {kItemReferencniKatalogProstredku, kTreeRegister},
         {kItemVazebniKatalogZepoProstredku, kTreeRegister}});
    QTreeWidgetItem* protectors = QelAddTreeItem(item, QStringLiteral("Referenční katalogy ochraňovatelů"), kTreeGroup,
                                                 kItemReferencniKatalogyOchranovatelu);
    QelAddOpeningTreeItem(protectors, kItemRefKatalogProstredkuOchranovatelu, kTreeRegister);
    QelAddTreeItems(protectors, {{kItemVytvoritXlsKatalogyOchranovatele, u"Vytvořit XLS katalogy pro ochraňovatele",
                                  kTreeRegister}});
}

} // namespace

void QelRegisterStockTreeBranches()
{
    // The functions are passed as they are, so all of them must keep the same parameters, even
    // those that ignore the node.
    QelRegisterTreeBranch(kBranchStock, AddStockItems);
    QelRegisterTreeBranch(kBranchStockYears, AddStockYearItems);
    QelRegisterTreeBranch(kBranchZukaStock, AddZukaStockItems);
    QelRegisterTreeBranch(kBranchZepo, AddZepoItems);
    QelRegisterTreeBranch(kBranchBortek, AddBortekItems);
    QelRegisterTreeBranch(kBranchReferenceCatalogues, AddReferenceCatalogueItems);
}
