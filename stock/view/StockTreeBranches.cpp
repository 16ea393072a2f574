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

#include <QTreeWidgetItem>
#include <memory>

namespace {

// The files, the requests and the document years of a node are managed on that node only.
bool IsOwnNode(long node)
{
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
    return ZyrCreateRecordsetOfClass(className, app ? app->GetDatabase() : nullptr);
}

// A folder item per year of the node's documents of the kind, newest first; "Bez datumu" for the undated ones.
void AddStockYearItems(QTreeWidgetItem* item, const SQelTreeBranchKey& node)
{
    if (!IsOwnNode(node.key))
        return;
    const std::unique_ptr<CZyrRecordset> years = DocumentsOfKind(QelTreeItemData(item));
    if (!years)
        return;
    years->InitializeWithoutLookups();
    years->SetSelectPrefix(QStringLiteral("DISTINCT"));
    years->SetSelectListOnly(true);
    // The escape is rendered in each database's own words.
    years->SetMultiFetch(15, QStringLiteral("{fn YEAR(DatEvidDokl)} AS YEAR"));
    years->AddFilter(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), node.key));
    years->SetSort(QStringLiteral("{fn YEAR(DatEvidDokl)} DESC"));
    // A failed read is thrown to the tree's fill, which shows it once.
    years->OpenOrThrow();
    while (!years->IsEOF()) {
        const QString year = years->GetFieldTextByName(QStringLiteral("YEAR"), true, true);
        QelAddTreeItem(item, year.isEmpty() ? QStringLiteral("Bez datumu") : year, kTreeFolder, QelTreeItemData(item));
        years->MoveNextRow();
    }
    years->Close();
}

void AddStockItems(QTreeWidgetItem* item, const SQelTreeBranchKey& node)
{
    auto withDocuments = [&](long id, const char16_t* caption, long documentsId, const char16_t* documentsCaption) {
        QTreeWidgetItem* kind = QelAddTreeItem(item, QString::fromUtf16(caption), kTreeRegister, id);
        QelAddTreeItem(kind, QString::fromUtf16(documentsCaption), kTreeRegister, documentsId);
        AddStockYearItems(kind, node);
    };
    if (CQelParam::IsQmtDesignation(node.designation)) {
        QelAddTreeItems(item, {{kItemUcetniPolozkyQmt, u"Účetní položky QMT", kTreeRegister}});
        QTreeWidgetItem* plans = QelAddTreeItem(item, QStringLiteral("Plány QMT"), kTreeRegister, kItemPlany);
        QelAddTreeItems(plans, {{kItemPlanPrijmu, u"Plán příjmů QMT", kTreeRegister},
                                {kItemPlanVydeju, u"Plán výdejů QMT", kTreeRegister}});
        withDocuments(kItemPrijmyQmt, u"Příjmy QMT", kItemPrijmyQmtPoDokladech, u"Příjmy QMT po dokladech");
        withDocuments(kItemVydejeQmt, u"Výdeje QMT", kItemVydejeQmtPoDokladech, u"Výdeje QMT po dokladech");
        QelAddTreeItems(item, {{kItemObratyQmt, u"Obraty QMT", kTreeRegister}});
    } else {
        QelAddTreeItems(item, {{kItemUcetniPolozky, u"Účetní položky", kTreeRegister}});
        if (node.edition->IsTpkvEdition()) {
            QTreeWidgetItem* plans = QelAddTreeItem(item, QStringLiteral("Plány"), kTreeRegister, kItemPlany);
            QelAddTreeItems(plans, {{kItemPlanPrijmu, u"Plán příjmů", kTreeRegister},
                                    {kItemPlanVydeju, u"Plán výdejů", kTreeRegister}});
        }
        withDocuments(kItemPrijmy, u"Příjmy", kItemPrijmyPoDokladech, u"Příjmy po dokladech");
        withDocuments(kItemVydeje, u"Výdeje", kItemVydejePoDokladech, u"Výdeje po dokladech");
        withDocuments(kItemPrevody, u"Převody", kItemPrevodyPoDokladech, u"Převody po dokladech");
        withDocuments(kItemPredavaciProtokoly, u"Předávací protokoly", kItemPredavaciProtokolyPoDokladech,
                      u"Předávací protokoly po dokladech");
    }
    QelAddTreeItems(item, {{kItemInventury, u"Inventury", kTreeRegister},
                           {kItemDruhyZasob, u"Druhy zásob", kTreeCodeList},
                           {kItemRezorty, u"Rezorty", kTreeCodeList}});
    if (CQelParam::IsQmtDesignation(node.designation))
        QelAddTreeItems(item, {{kItemEvidencniSkladyQmt, u"Evidenční sklady QMT", kTreeCodeList}});
    else
        QelAddTreeItems(item, {{kItemEvidencniSklady, u"Evidenční sklady", kTreeCodeList}});
    QelAddTreeItems(item, {{kItemInventurniSkupiny, u"Inventurní skupiny", kTreeCodeList},
                           {kItemKrizoveSituace, u"Krizové situace", kTreeCodeList}});
    if (IsOwnNode(node.key))
        QelAddTreeItems(item, {{kItemSoubory, u"Soubory", kTreeRegister}});
}

// The headquarters (designation 5) and a branch (4) of the logistics department.
void AddZukaStockItems(QTreeWidgetItem* item, const SQelTreeBranchKey& node)
{
    if (node.designation == 5) {
        if (IsOwnNode(node.key))
            QelAddTreeItems(item, {{kItemPozadavkyOss, u"Požadavky OSS", kTreeRegister},
                                   {kItemPolozkyPozadavkuOss, u"Položky požadavků OSS", kTreeRegister}});
        QelAddTreeItems(item, {{kItemNaskladnovaciPrikazy, u"Naskladňovací příkazy", kTreeRegister},
                               {kItemVyskladnovaciPrikazy, u"Vyskladňovací příkazy", kTreeRegister},
                               {kItemPovoleniVstupu, u"Povolení ke vstupu", kTreeRegister}});
        item->setExpanded(true);
    } else if (node.designation == 4) {
        QelAddTreeItems(item, {{kItemNaskladneni, u"Naskladnění", kTreeRegister},
                               {kItemNaskladnenePolozky, u"Naskladněné položky", kTreeRegister},
                               {kItemVyskladneni, u"Vyskladnění", kTreeRegister},
                               {kItemVyskladnenePolozky, u"Vyskladněné položky", kTreeRegister},
                               {kItemSkladoveObraty, u"Skladové obraty", kTreeRegister},
                               {kItemInventuryZuka, u"Inventury ZUKA", kTreeRegister},
                               {kItemNaskladnovaciPrikazy, u"Naskladňovací příkazy", kTreeCodeList},
                               {kItemVyskladnovaciPrikazy, u"Vyskladňovací příkazy", kTreeCodeList},
                               {kItemPovoleniVstupu, u"Povolení ke vstupu", kTreeCodeList}});
        item->setExpanded(true);
    }
}

void AddZepoItems(QTreeWidgetItem* item, const SQelTreeBranchKey&)
{
    QelAddTreeItems(QelAddTreeItem(item, QStringLiteral("Import z Zepo"), kTreeGroup, kItemImportZepo),
                    {{kItemProvestImportDatZepo, u"Provést import dat z Zepo", kTreeRegister},
                     {kItemUcetniPolozkyZepo, u"Účetní položky Zepo", kTreeRegister},
                     {kItemProstredkyZepo, u"Prostředky Zepo", kTreeRegister},
                     {kItemProstredkyPlanPrijmu, u"Prostředky pro plán příjmů", kTreeRegister}});
    QelAddTreeItems(QelAddTreeItem(item, QStringLiteral("Kontrola na Zepo"), kTreeGroup, kItemKontrolaZepo),
                    {{kItemProvestKontroluDatZepo, u"Provést kontrolu dat na Zepo", kTreeRegister},
                     {kItemStatistikaChyb, u"Statistika chyb", kTreeRegister},
                     {kItemChybyKataloguZepo, u"Chyby v katalogu Zepo", kTreeRegister},
                     {kItemChybyEvidencnichSkladech, u"Chyby v evidenčních skladech", kTreeRegister},
                     {kItemChybyKataloguProstredku, u"Chyby v katalogu prostředků", kTreeRegister},
                     {kItemChybyUcetnichStavech, u"Chyby v účetních stavech", kTreeRegister},
                     {kItemChybyPodleOchranovatelu, u"Chyby podle ochraňovatelů", kTreeRegister},
                     {kItemProtokolyChybOchranovatele, u"Protokoly chyb pro ochraňovatele", kTreeRegister}});
    QelAddTreeItems(QelAddTreeItem(item, QStringLiteral("Export do Zepo"), kTreeGroup, kItemExportZepo),
                    {{kItemPripraveneDoklady, u"Připravené doklady", kTreeRegister},
                     {kItemNezpusobileDoklady, u"Nezpůsobilé doklady", kTreeRegister},
                     {kItemOdeslaneDoklady, u"Odeslané doklady", kTreeRegister},
                     {kItemVsechnyDoklady, u"Všechny doklady", kTreeRegister}});
}

void AddBortekItems(QTreeWidgetItem* item, const SQelTreeBranchKey&)
{
    QelAddTreeItems(QelAddTreeItem(item, QStringLiteral("Import z Bortek"), kTreeGroup, kItemImportBortek),
                    {{kItemRozhodnutiBortek, u"Rozhodnutí z Bortek", kTreeRegister}});
    QelAddTreeItems(QelAddTreeItem(item, QStringLiteral("Export do Bortek"), kTreeGroup, kItemExportBortek),
                    {{kItemDenniZmenyMnozstvi, u"Denní změny množství", kTreeRegister}});
}

void AddReferenceCatalogueItems(QTreeWidgetItem* item, const SQelTreeBranchKey&)
{
    QelAddTreeItems(
        QelAddTreeItem(item, QStringLiteral("Referenční katalogy TPKV"), kTreeGroup, kItemReferencniKatalogyTpkv),
        {{kItemReferencniEvidencniSklady, u"Referenční evidenční sklady", kTreeRegister},
         {kItemReferencniKatalogProstredku, u"Referenční katalog prostředků", kTreeRegister},
         {kItemVazebniKatalogZepoProstredku, u"Vazební katalog Zepo prostředků", kTreeRegister}});
    QelAddTreeItems(
        QelAddTreeItem(item, QStringLiteral("Referenční katalogy ochraňovatelů"), kTreeGroup,
                       kItemReferencniKatalogyOchranovatelu),
        {{kItemRefKatalogProstredkuOchranovatelu, u"Referenční katalog prostředků ochraňovatelů", kTreeRegister},
         {kItemVytvoritXlsKatalogyOchranovatele, u"Vytvořit XLS katalogy pro ochraňovatele", kTreeRegister}});
}

} // namespace

void QelRegisterStockTreeBranches()
{
    QelRegisterTreeBranch(kBranchStock, AddStockItems);
    QelRegisterTreeBranch(kBranchStockYears, AddStockYearItems);
    QelRegisterTreeBranch(kBranchZukaStock, AddZukaStockItems);
    QelRegisterTreeBranch(kBranchZepo, AddZepoItems);
    QelRegisterTreeBranch(kBranchBortek, AddBortekItems);
    QelRegisterTreeBranch(kBranchReferenceCatalogues, AddReferenceCatalogueItems);
}
