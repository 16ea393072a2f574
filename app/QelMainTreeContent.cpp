#include "app/QelMainTreeContent.h"

#include "app/MainTreeView.h"
#include "app/QelTemplateRegistration.h"
#include "app/ShellCommandIds.h"
#include "exchange/view/ExchangeTemplateIds.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsUzle.h"
#include "plan/view/PlanTemplateIds.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelShellApp.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelTreeItemIds.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelTreeBranches.h"

#include <QHash>
#include <QTreeWidgetItem>
#include <functional>
#include <memory>

namespace {

// The fixed items of the main tree and the command each sends: the templates and the modules' routed commands name
// their item themselves, the other commands are the shell's.
const QHash<long, int>& ItemTemplates()
{
    static const QHash<long, int> table = [] {
        QHash<long, int> items = {
#include "app/QelTreeItemCommands.inc"
        };
        for (const CQelRoutedCommand& command : QelRegisteredRoutedCommands()) {
            if (command.treeItem)
                items.insert(command.treeItem, command.id);
        }
        for (std::span<const SQelTemplateRow> rows : QelTemplateRows()) {
            for (const SQelTemplateRow& row : rows) {
                if (row.treeItem)
                    items.insert(row.treeItem, row.id);
            }
        }
        return items;
    }();
    return table;
}

bool IsQmt(int designation)
{
    return designation == 2 || designation == 3;
}

bool IsZuka(int designation)
{
    return designation == 4 || designation == 5;
}

struct Entry
{
    long id;
    const char16_t* caption;
    int kind;
};

void AddEntries(QTreeWidgetItem* parent, std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries)
        QelAddTreeItem(parent, QString::fromUtf16(entry.caption), entry.kind, entry.id);
}

CZyrDatabase* ShellDatabase()
{
    CQelShellApp* app = QelGetShellApp();
    return app ? app->GetDatabase() : nullptr;
}

// A recordset of a class that a register subsystem registers; null while it is not built.
std::unique_ptr<CZyrRecordset> CreateByName(const char16_t* className)
{
    const CZyrRecordsetClass* runtimeClass = ZyrFindRecordsetClass(QString::fromUtf16(className));
    return runtimeClass ? runtimeClass->CreateObject(ShellDatabase()) : nullptr;
}

// Processors and solvers: one item per row, "NazOrg" followed by ", " and the own name. A failed read is thrown to
// the tree's fill, which shows it once.
void AddOwnerItems(QTreeWidgetItem* parent, const char16_t* className, const QString& nameColumn,
                   const QString& orderColumn, const QString& table, const QString& nodeKey, int kind,
                   const std::function<void(QTreeWidgetItem*, const QString&)>& addChildren)
{
    std::unique_ptr<CZyrRecordset> set = CreateByName(className);
    if (!set)
        return;
    set->SetMultiFetch(10, QStringLiteral("NazOrg, ") + nameColumn);
    set->SetSort(orderColumn + QStringLiteral(", NazOrg, ") + nameColumn);
    set->SetFilter(table + QStringLiteral(".nUzlu = ") + nodeKey);
    set->OpenOrThrow();
    while (!set->IsEOF()) {
        QString caption = set->GetFieldTextByName(QStringLiteral("NazOrg"), true, true);
        const QString name = set->GetFieldTextByName(nameColumn, true, true);
        if (!name.isEmpty())
            caption += QStringLiteral(", ") + name;
        const QString key = set->GetFieldText(0, true, true);
        QTreeWidgetItem* item = QelAddTreeItem(parent, caption, kind, key.toLong());
        addChildren(item, key);
        set->MoveNextRow();
    }
    set->Close();
}

} // namespace

void CQelMainTreeContent::AddNodeBranches(QTreeWidgetItem* nodeItem, const QString& nodeKey, bool isOwnNode,
                                          int designation)
{
    QTreeWidgetItem* dataItem = nullptr;
    if (IsZuka(designation)) {
        AddNodeDataItems(nodeItem, nodeKey, designation);
    } else {
        dataItem = QelAddTreeItem(nodeItem, QStringLiteral("Datová základna uzlu"), kTreeEditionBranch);
        AddNodeDataItems(dataItem, nodeKey, designation);
        QTreeWidgetItem* planning = QelAddTreeItem(nodeItem, QStringLiteral("Krizové plánování"), kTreePlanning);
        AddProcessorItems(planning, nodeKey);
        if (!m_edition.IsTpkvEdition())
            planning->setExpanded(true);
        QTreeWidgetItem* solvers = QelAddTreeItem(nodeItem, QStringLiteral("Řešení krizových situací"), kTreeSolvers);
        AddSolverItems(solvers, nodeKey);
        if (!m_edition.IsTpkvEdition())
            solvers->setExpanded(true);
    }

    auto addBranch = [nodeItem](long id, const QString& caption, bool expand, auto builder) {
        QTreeWidgetItem* branch = QelAddTreeItem(nodeItem, caption, kTreeEditionBranch, id);
        builder(branch);
        if (expand)
            branch->setExpanded(true);
    };
    if (m_edition.IsTpkvEdition()) {
        if (designation == 0 || designation == 3) {
            addBranch(kItemZepo, QStringLiteral("Zepo"), true, [this](QTreeWidgetItem* i) { AddZepoItems(i); });
            addBranch(kItemBortek, QStringLiteral("Bortek"), true, [this](QTreeWidgetItem* i) { AddBortekItems(i); });
            addBranch(kItemReferencniKatalogy, QStringLiteral("Referenční katalogy"), true,
                      [this](QTreeWidgetItem* i) { AddReferenceCatalogueItems(i); });
            addBranch(kItemDispecer, QStringLiteral("Dispečer"), true,
                      [this](QTreeWidgetItem* i) { AddDispatcherItems(i); });
        } else if (designation == 5) {
            addBranch(kItemDispecer, QStringLiteral("Dispečer"), true,
                      [this](QTreeWidgetItem* i) { AddDispatcherItems(i); });
        }
    } else if (m_edition.HasDispatcherBranch() || m_edition.HasActivationFeatures()) {
        addBranch(kItemDispecer, QStringLiteral("Dispečer"), false,
                  [this](QTreeWidgetItem* i) { AddDispatcherItems(i); });
    }

    if (isOwnNode) {
        if (IsZuka(designation))
            nodeItem->setExpanded(true);
        else if (designation != 0 && designation != 3 && dataItem)
            dataItem->setExpanded(true);
    } else if (designation == 5) {
        nodeItem->setExpanded(true);
    }
}

void CQelMainTreeContent::AddNodeDataItems(QTreeWidgetItem* item, const QString& nodeKey, int designation)
{
    QTreeWidgetItem* contacts = QelAddTreeItem(item, QStringLiteral("Kontakty"), kTreeGroup);
    AddEntries(contacts, {{kItemAdresarOrganizaci, u"Adresář organizací", kTreeRegister},
                          {kItemPersonalniAdresar, u"Personální adresář", kTreeRegister},
                          {kItemOrganizaceVSoucinnosti, u"Organizace v součinnosti", kTreeRegister},
                          {kItemCinnostiOrganizaci, u"Činnosti organizací", kTreeCodeList}});
    AddPremisesItems(QelAddTreeItem(item, QStringLiteral("Prostory"), kTreeGroup), designation);
    AddCatalogueItems(QelAddTreeItem(item, QStringLiteral("Katalogy"), kTreeGroup), designation);
    AddResourceItems(QelAddTreeItem(item, QStringLiteral("Zdroje"), kTreeGroup), designation);

    QString stockCaption = QStringLiteral("Evidence");
    if (IsQmt(designation))
        stockCaption = QStringLiteral("Evidence QMT");
    else if (designation == 5)
        stockCaption = QStringLiteral("Evidence ústředí ZUKA");
    else if (designation == 4)
        stockCaption = QStringLiteral("Evidence pobočky ZUKA");
    QTreeWidgetItem* stock = QelAddTreeItem(item, stockCaption, kTreeGroup);
    if (IsZuka(designation))
        AddZukaStockItems(stock, nodeKey, designation);
    else
        AddStockItems(stock, nodeKey, designation);

    if (!m_edition.IsTpkvEdition() && !m_edition.IsPkltEdition()) {
        AddEntries(QelAddTreeItem(item, QStringLiteral("Železnice"), kTreeGroup),
                   {{kItemDopravny, u"Dopravny", kTreeRegister},
                    {kItemTratoveUseky, u"Traťové úseky", kTreeRegister},
                    {kItemZeleznicniTunely, u"Železniční tunely", kTreeRegister},
                    {kItemZeleznicniMosty, u"Železniční mosty", kTreeRegister},
                    {kItemTrate, u"Tratě", kTreeRegister},
                    {kItemVlecky, u"Vlečky", kTreeRegister},
                    {kItemPrehledVlaku, u"Přehled vlaků", kTreeRegister},
                    {kItemHnaciVozidla, u"Hnací vozidla", kTreeCodeList},
                    {kItemVozy, u"Vozy", kTreeCodeList},
                    {kItemTypyVozu, u"Typy vozů", kTreeCodeList},
                    {kItemDrziteleVozu, u"Držitelé vozů", kTreeCodeList}});
    }
    if (!m_edition.IsTpkvEdition()) {
        AddEntries(QelAddTreeItem(item, QStringLiteral("Rizika"), kTreeGroup),
                   {{kItemMistaVznikuMU, u"Místa vzniku mimořádných událostí", kTreeRegister},
                    {kItemPricinyMU, u"Příčiny mimořádných událostí", kTreeRegister},
                    {kItemDusledkyMU, u"Důsledky mimořádných událostí", kTreeRegister},
                    {kItemHodnoceniRizik, u"Hodnocení rizik", kTreeRegister},
                    {kItemUlozeniNebezpecnychLatek, u"Uložení nebezpečných látek", kTreeRegister},
                    {kItemNebezpecneLatky, u"Nebezpečné látky", kTreeCodeList},
                    {kItemSkupinyMistVzniku, u"Skupiny míst vzniku", kTreeCodeList},
                    {kItemSkupinyDusledku, u"Skupiny důsledků", kTreeCodeList},
                    {kItemRocniCetnosti, u"Roční četnosti", kTreeCodeList},
                    {kItemKoeficientyDopadu, u"Koeficienty dopadů", kTreeCodeList},
                    {kItemSkupinyKoeficientu, u"Skupiny koeficientů", kTreeCodeList},
                    {kItemSkupinyOhrozeni, u"Skupiny ohrožení", kTreeCodeList},
                    {kItemSkupinyOpatreni, u"Skupiny opatření", kTreeCodeList}});
        AddEntries(QelAddTreeItem(item, QStringLiteral("Mapy"), kTreeGroup),
                   {{kItemMapoveProfily, u"Mapové profily", kTreeRegister},
                    {kItemBody, u"Body", kTreeRegister},
                    {kItemUseky, u"Úseky", kTreeRegister},
                    {kItemPlochy, u"Plochy", kTreeRegister},
                    {kItemZakresy, u"Zákresy", kTreeRegister},
                    {kItemIkony, u"Ikony", kTreeRegister},
                    {kItemPoziceMobilnichZdroju, u"Pozice mobilních zdrojů", kTreeRegister},
                    {kItemSkupinyMapovychObjektu, u"Skupiny mapových objektů", kTreeCodeList},
                    {kItemSkupinyZakresu, u"Skupiny zákresů", kTreeCodeList},
                    {kItemSkupinyMobilnichZdroju, u"Skupiny mobilních zdrojů", kTreeCodeList}});
        AddEntries(QelAddTreeItem(item, QStringLiteral("Hlášení"), kTreeGroup),
                   {{kItemSituacniSablony, u"Situační šablony", kTreeRegister},
                    {kItemSituacniParametry, u"Situační parametry", kTreeCodeList}});
    }
}

void CQelMainTreeContent::AddPremisesItems(QTreeWidgetItem* item, int designation)
{
    AddEntries(item, {{kItemBudovyArealy, u"Budovy a areály", kTreeRegister}});
    if (!IsQmt(designation))
        AddEntries(item, {{kItemSklady, u"Sklady", kTreeRegister}});
    if (!m_edition.IsTpkvEdition() || IsZuka(designation))
        AddEntries(item, {{kItemPracoviste, u"Pracoviště", kTreeRegister}});
    AddEntries(item, {{kItemObceRozsirenouPusobnosti, u"Obce s rozšířenou působností", kTreeCodeList}});
    if (!IsQmt(designation) && !IsZuka(designation))
        AddEntries(item, {{kItemObce, u"Obce", kTreeCodeList}});
}

void CQelMainTreeContent::AddCatalogueItems(QTreeWidgetItem* item, int designation)
{
    AddEntries(item, {{kItemKatalogObrazku, u"Katalog obrázků", kTreeRegister},
                      {kItemKatalogVecnychProstredku, u"Katalog věcných prostředků", kTreeRegister}});
    if (m_edition.IsTpkvEdition()) {
        if (!IsZuka(designation))
            AddEntries(item, {{kItemKatalogSmluv, u"Katalog smluv", kTreeRegister}});
    } else {
        AddEntries(item,
                   {{kItemKatalogSluzeb, u"Katalog služeb", kTreeRegister},
                    {kItemKatalogSmluv, u"Katalog smluv", kTreeRegister},
                    {kItemSeznamOpatreniNsrk, u"Seznam opatření pro Národní systém reakce na krize", kTreeRegister},
                    {kItemZkratky, u"Zkratky", kTreeCodeList}});
    }
    AddEntries(item, {{kItemSkupinyObrazku, u"Skupiny obrázků", kTreeCodeList},
                      {kItemMerneJednotky, u"Měrné jednotky", kTreeCodeList}});
    if (!IsZuka(designation)) {
        AddEntries(item, {{kItemCiselnikNezbytnychDodavek, u"Číselník nezbytných dodávek", kTreeCodeList},
                          {kItemKlasifikaceProdukceCzCpa, u"Klasifikace produkce CZ-CPA", kTreeCodeList},
                          {kItemNomenklatura, u"Nomenklatura", kTreeCodeList}});
    }
}

void CQelMainTreeContent::AddResourceItems(QTreeWidgetItem* item, int designation)
{
    if (!m_edition.IsTpkvEdition())
        AddEntries(item, {{kItemZdrojeSil, u"Zdroje sil", kTreeRegister}});
    if (IsZuka(designation)) {
        AddEntries(item, {{kItemZdrojeVecnychProstredkuZuka, u"Zdroje věcných prostředků ZUKA", kTreeRegister}});
        item->setExpanded(true);
    } else if (IsQmt(designation)) {
        AddEntries(item, {{kItemZdrojeVecnychProstredkuQmt, u"Zdroje věcných prostředků QMT", kTreeRegister}});
    } else {
        QTreeWidgetItem* means = QelAddTreeItem(item, QStringLiteral("Zdroje věcných prostředků"), kTreeRegister,
                                                kItemZdrojeVecnychProstredku);
        if (m_edition.IsTpkvEdition())
            AddEntries(means, {{kItemVozidlaZajmovaTechnika, u"Vozidla a zájmová technika", kTreeCodeList}});
        if (!m_edition.IsTpkvEdition())
            AddEntries(item, {{kItemZdrojeSluzeb, u"Zdroje služeb", kTreeRegister}});
        AddEntries(item, {{kItemCiselnikStatnichHmotnychRezerv, u"Číselník státních hmotných rezerv", kTreeCodeList}});
        if (!m_edition.IsTpkvEdition())
            AddEntries(item, {{kItemSkupinyKrizovehoRizeni, u"Skupiny krizového řízení", kTreeCodeList}});
    }
}

void CQelMainTreeContent::AddStockItems(QTreeWidgetItem* item, const QString& nodeKey, int designation)
{
    auto withDocuments = [&](long id, const char16_t* caption, long documentsId, const char16_t* documentsCaption) {
        QTreeWidgetItem* kind = QelAddTreeItem(item, QString::fromUtf16(caption), kTreeRegister, id);
        QelAddTreeItem(kind, QString::fromUtf16(documentsCaption), kTreeRegister, documentsId);
        AddStockYearItems(kind, nodeKey);
    };
    if (IsQmt(designation)) {
        AddEntries(item, {{kItemUcetniPolozkyQmt, u"Účetní položky QMT", kTreeRegister}});
        QTreeWidgetItem* plans = QelAddTreeItem(item, QStringLiteral("Plány QMT"), kTreeRegister, kItemPlany);
        AddEntries(plans, {{kItemPlanPrijmu, u"Plán příjmů QMT", kTreeRegister},
                           {kItemPlanVydeju, u"Plán výdejů QMT", kTreeRegister}});
        withDocuments(kItemPrijmyQmt, u"Příjmy QMT", kItemPrijmyQmtPoDokladech, u"Příjmy QMT po dokladech");
        withDocuments(kItemVydejeQmt, u"Výdeje QMT", kItemVydejeQmtPoDokladech, u"Výdeje QMT po dokladech");
        AddEntries(item, {{kItemObratyQmt, u"Obraty QMT", kTreeRegister}});
    } else {
        AddEntries(item, {{kItemUcetniPolozky, u"Účetní položky", kTreeRegister}});
        if (m_edition.IsTpkvEdition()) {
            QTreeWidgetItem* plans = QelAddTreeItem(item, QStringLiteral("Plány"), kTreeRegister, kItemPlany);
            AddEntries(plans, {{kItemPlanPrijmu, u"Plán příjmů", kTreeRegister},
                               {kItemPlanVydeju, u"Plán výdejů", kTreeRegister}});
        }
        withDocuments(kItemPrijmy, u"Příjmy", kItemPrijmyPoDokladech, u"Příjmy po dokladech");
        withDocuments(kItemVydeje, u"Výdeje", kItemVydejePoDokladech, u"Výdeje po dokladech");
        withDocuments(kItemPrevody, u"Převody", kItemPrevodyPoDokladech, u"Převody po dokladech");
        withDocuments(kItemPredavaciProtokoly, u"Předávací protokoly", kItemPredavaciProtokolyPoDokladech,
                      u"Předávací protokoly po dokladech");
    }
    AddEntries(item, {{kItemInventury, u"Inventury", kTreeRegister},
                      {kItemDruhyZasob, u"Druhy zásob", kTreeCodeList},
                      {kItemRezorty, u"Rezorty", kTreeCodeList}});
    if (IsQmt(designation))
        AddEntries(item, {{kItemEvidencniSkladyQmt, u"Evidenční sklady QMT", kTreeCodeList}});
    else
        AddEntries(item, {{kItemEvidencniSklady, u"Evidenční sklady", kTreeCodeList}});
    AddEntries(item, {{kItemInventurniSkupiny, u"Inventurní skupiny", kTreeCodeList},
                      {kItemKrizoveSituace, u"Krizové situace", kTreeCodeList}});
    // The files a node stores are managed on that node only.
    CQelShellApp* app = QelGetShellApp();
    CQelShellContext* context = app ? app->GetContext() : nullptr;
    if (context && nodeKey.toLong() == context->GetOwnNode())
        AddEntries(item, {{kItemSoubory, u"Soubory", kTreeRegister}});
}

void CQelMainTreeContent::AddStockYearItems(QTreeWidgetItem* item, const QString& nodeKey)
{
    CQelShellApp* app = QelGetShellApp();
    CQelShellContext* context = app ? app->GetContext() : nullptr;
    if (!context || nodeKey.toLong() != context->GetOwnNode())
        return;
    const char16_t* className = u"CRsEvidDokl";
    switch (QelTreeItemData(item)) {
    case kItemPredavaciProtokoly:
        className = u"CRsEvidDoklPre";
        break;
    case kItemPrijmy:
    case kItemPrijmyQmt:
        className = u"CRsEvidDoklPri";
        break;
    case kItemVydeje:
    case kItemVydejeQmt:
        className = u"CRsEvidDoklVyd";
        break;
    case kItemPrevody:
        className = u"CRsEvidDoklPod";
        break;
    default:
        break;
    }
    std::unique_ptr<CZyrRecordset> years = CreateByName(className);
    if (!years)
        return;
    years->InitializeWithoutLookups();
    years->SetSelectPrefix(QStringLiteral("DISTINCT"));
    years->SetSelectListOnly(true);
    // The escape is rendered in each database's own words.
    years->SetMultiFetch(15, QStringLiteral("{fn YEAR(DatEvidDokl)} AS YEAR"));
    years->AddFilter(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), nodeKey.toLong()));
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

void CQelMainTreeContent::AddZukaStockItems(QTreeWidgetItem* item, const QString& nodeKey, int designation)
{
    if (designation == 5) {
        CQelShellApp* app = QelGetShellApp();
        CQelShellContext* context = app ? app->GetContext() : nullptr;
        if (context && nodeKey.toLong() == context->GetOwnNode())
            AddEntries(item, {{kItemPozadavkyOss, u"Požadavky OSS", kTreeRegister},
                              {kItemPolozkyPozadavkuOss, u"Položky požadavků OSS", kTreeRegister}});
        AddEntries(item, {{kItemNaskladnovaciPrikazy, u"Naskladňovací příkazy", kTreeRegister},
                          {kItemVyskladnovaciPrikazy, u"Vyskladňovací příkazy", kTreeRegister},
                          {kItemPovoleniVstupu, u"Povolení ke vstupu", kTreeRegister}});
        item->setExpanded(true);
    } else if (designation == 4) {
        AddEntries(item, {{kItemNaskladneni, u"Naskladnění", kTreeRegister},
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

void CQelMainTreeContent::AddProcessorItems(QTreeWidgetItem* item, const QString& nodeKey)
{
    AddOwnerItems(item, u"CRsZpr", QStringLiteral("NazZpr"), QStringLiteral("PorZpr"), QStringLiteral("Zpr"), nodeKey,
                  kTreeProcessor,
                  [this](QTreeWidgetItem* processor, const QString& key) { AddPlanItems(processor, key); });
}

void CQelMainTreeContent::AddPlanItems(QTreeWidgetItem* item, const QString& processorKey)
{
    AddProcessorBaseItems(item, processorKey);
    if (m_edition.IsTpkvEdition())
        return;
    QelFillTreeBranch(kBranchProcessorDocuments,
                      QelAddTreeItem(item, QStringLiteral("Dokumenty"), kTreeDocuments, kItemDokumenty),
                      processorKey.toLong());
}

void CQelMainTreeContent::AddProcessorBaseItems(QTreeWidgetItem* item, const QString&)
{
    AddEntries(item, {{kItemZpracovatel, u"Zpracovatel", kTreeRegister}});
    if (!m_edition.IsTpkvEdition()) {
        AddEntries(item, {{kItemOhrozeni, u"Ohrožení", kTreeRegister},
                          {kItemOpatreni, u"Opatření", kTreeRegister},
                          {kItemProveditelnostOpatreni, u"Proveditelnost opatření", kTreeRegister}});
    }
}

void CQelMainTreeContent::AddSolverItems(QTreeWidgetItem* item, const QString& nodeKey)
{
    AddOwnerItems(item, u"CRsRes", QStringLiteral("NazRes"), QStringLiteral("PorRes"), QStringLiteral("Res"), nodeKey,
                  kTreeSolver, [this](QTreeWidgetItem* solver, const QString&) {
                      AddEntries(solver, {{kItemResitel, u"Řešitel", kTreeRegister}});
                      if (!m_edition.IsTpkvEdition()) {
                          AddEntries(solver,
                                     {{kItemSimulovaneMU, u"Simulované mimořádné události", kTreeSimulatedEvents},
                                      {kItemSkutecneMU, u"Skutečné mimořádné události", kTreeRealEvents}});
                      }
                  });
}

void CQelMainTreeContent::AddZepoItems(QTreeWidgetItem* item)
{
    AddEntries(QelAddTreeItem(item, QStringLiteral("Import z Zepo"), kTreeGroup, kItemImportZepo),
               {{kItemProvestImportDatZepo, u"Provést import dat z Zepo", kTreeRegister},
                {kItemUcetniPolozkyZepo, u"Účetní položky Zepo", kTreeRegister},
                {kItemProstredkyZepo, u"Prostředky Zepo", kTreeRegister},
                {kItemProstredkyPlanPrijmu, u"Prostředky pro plán příjmů", kTreeRegister}});
    AddEntries(QelAddTreeItem(item, QStringLiteral("Kontrola na Zepo"), kTreeGroup, kItemKontrolaZepo),
               {{kItemProvestKontroluDatZepo, u"Provést kontrolu dat na Zepo", kTreeRegister},
                {kItemStatistikaChyb, u"Statistika chyb", kTreeRegister},
                {kItemChybyKataloguZepo, u"Chyby v katalogu Zepo", kTreeRegister},
                {kItemChybyEvidencnichSkladech, u"Chyby v evidenčních skladech", kTreeRegister},
                {kItemChybyKataloguProstredku, u"Chyby v katalogu prostředků", kTreeRegister},
                {kItemChybyUcetnichStavech, u"Chyby v účetních stavech", kTreeRegister},
                {kItemChybyPodleOchranovatelu, u"Chyby podle ochraňovatelů", kTreeRegister},
                {kItemProtokolyChybOchranovatele, u"Protokoly chyb pro ochraňovatele", kTreeRegister}});
    AddEntries(QelAddTreeItem(item, QStringLiteral("Export do Zepo"), kTreeGroup, kItemExportZepo),
               {{kItemPripraveneDoklady, u"Připravené doklady", kTreeRegister},
                {kItemNezpusobileDoklady, u"Nezpůsobilé doklady", kTreeRegister},
                {kItemOdeslaneDoklady, u"Odeslané doklady", kTreeRegister},
                {kItemVsechnyDoklady, u"Všechny doklady", kTreeRegister}});
}

void CQelMainTreeContent::AddBortekItems(QTreeWidgetItem* item)
{
    AddEntries(QelAddTreeItem(item, QStringLiteral("Import z Bortek"), kTreeGroup, kItemImportBortek),
               {{kItemRozhodnutiBortek, u"Rozhodnutí z Bortek", kTreeRegister}});
    AddEntries(QelAddTreeItem(item, QStringLiteral("Export do Bortek"), kTreeGroup, kItemExportBortek),
               {{kItemDenniZmenyMnozstvi, u"Denní změny množství", kTreeRegister}});
}

void CQelMainTreeContent::AddReferenceCatalogueItems(QTreeWidgetItem* item)
{
    AddEntries(
        QelAddTreeItem(item, QStringLiteral("Referenční katalogy TPKV"), kTreeGroup, kItemReferencniKatalogyTpkv),
        {{kItemReferencniEvidencniSklady, u"Referenční evidenční sklady", kTreeRegister},
         {kItemReferencniKatalogProstredku, u"Referenční katalog prostředků", kTreeRegister},
         {kItemVazebniKatalogZepoProstredku, u"Vazební katalog Zepo prostředků", kTreeRegister}});
    AddEntries(QelAddTreeItem(item, QStringLiteral("Referenční katalogy ochraňovatelů"), kTreeGroup,
                              kItemReferencniKatalogyOchranovatelu),
               {{kItemRefKatalogProstredkuOchranovatelu, u"Referenční katalog prostředků ochraňovatelů", kTreeRegister},
                {kItemVytvoritXlsKatalogyOchranovatele, u"Vytvořit XLS katalogy pro ochraňovatele", kTreeRegister}});
}

void CQelMainTreeContent::AddDispatcherItems(QTreeWidgetItem* item)
{
    QTreeWidgetItem* messages = QelAddTreeItem(item, QStringLiteral("Zprávy"), kTreeGroup, kItemZpravy);
    if (m_edition.IsTpkvEdition()) {
        AddEntries(messages, {{kItemPrehledVyrozumeni, u"Přehled vyrozumění", kTreeRegister},
                              {kItemStatistikaZpravPodleKontaktu, u"Statistika zpráv podle kontaktů", kTreeRegister}});
    } else {
        AddEntries(messages, {{kItemVytvoritVyrozumeni, u"Vytvořit vyrozumění", kTreeWizard},
                              {kItemPrehledVyrozumeni, u"Přehled vyrozumění", kTreeRegister},
                              {kItemPrehledHlaseni, u"Přehled hlášení", kTreeRegister},
                              {kItemSpojenyPrehledZprav, u"Spojený přehled zpráv", kTreeRegister},
                              {kItemStatistikaZpravPodleKontaktu, u"Statistika zpráv podle kontaktů", kTreeRegister}});
        if (m_edition.HasActivationFeatures()) {
            AddEntries(QelAddTreeItem(item, QStringLiteral("Aktivace"), kTreeGroup),
                       {{kItemAktivacniKodyVyrozumeni, u"Aktivační kódy pro vyrozumění", kTreeRegister},
                        {kItemAktivacniKodyReseni, u"Aktivační kódy pro řešení", kTreeRegister},
                        {kItemProvedeneAktivace, u"Provedené aktivace", kTreeRegister}});
        }
        QTreeWidgetItem* remote = QelAddTreeItem(item, QStringLiteral("Vzdálené řízení"), kTreeGroup);
        AddEntries(remote, {{kItemMobilniZdroje, u"Mobilní zdroje", kTreeRegister}});
        if (m_edition.IsExtendedEdition()) {
            AddEntries(remote, {{kItemPodrizeneZdrojeSil, u"Podřízené zdroje sil", kTreeRegister},
                                {kItemUkolyZaslaneZdrojumSil, u"Úkoly zaslané zdrojům sil", kTreeRegister},
                                {kItemPlneniUkoluZdrojuSil, u"Plnění úkolů od zdrojů sil", kTreeRegister}});
        }
    }
    QTreeWidgetItem* server = QelAddTreeItem(item, QStringLiteral("Server"), kTreeGroup);
    AddEntries(server, {{kItemZpravyServeru, u"Zprávy z komunikačního serveru", kTreeRegister}});
    if (m_edition.IsTpkvEdition())
        AddEntries(server, {{kItemArchivniNst, u"Archivní nst", kTreeRegister},
                            {kItemAktualizacniNst, u"Aktualizační nst", kTreeRegister}});
}

void CQelMainTreeContent::AddCodeListItems(QTreeWidgetItem* item)
{
    AddEntries(item, {{kItemCinnostiOrganizaci, u"Činnosti organizací", kTreeRegister},
                      {kItemPricinyMU, u"Příčiny mimořádných událostí", kTreeRegister},
                      {kItemDusledkyMU, u"Důsledky mimořádných událostí", kTreeRegister},
                      {kItemNebezpecneLatky, u"Nebezpečné látky", kTreeRegister},
                      {kItemMerneJednotky, u"Měrné jednotky", kTreeRegister},
                      {kItemObceRozsirenouPusobnosti, u"Obce s rozšířenou působností", kTreeRegister},
                      {kItemCiselnikNezbytnychDodavek, u"Číselník nezbytných dodávek", kTreeRegister}});
}

void CQelMainTreeContent::AddMessageItems(QTreeWidgetItem* item)
{
    AddEntries(item, {{kItemVytvoritVyrozumeni, u"Vytvořit vyrozumění", kTreeWizard},
                      {kItemPrehledVyrozumeni, u"Přehled vyrozumění", kTreeRegister},
                      {kItemPrehledHlaseni, u"Přehled hlášení", kTreeRegister},
                      {kItemZpravyServeru, u"Zprávy z komunikačního serveru", kTreeRegister}});
}

void CQelMainTreeContent::AddPlanTextItem(QTreeWidgetItem* item, const QString&)
{
    AddEntries(item, {{kItemTextovaCastPlanu, u"Textová část plánu", kTreeRegister}});
}

void CQelMainTreeContent::AddPlanChapters(QTreeWidgetItem* item, const QString& planKey)
{
    QelFillTreeBranch(kBranchPlanChapters, item, planKey.toLong());
}

int CQelMainTreeContent::GetItemTemplate(long nItemData)
{
    return ItemTemplates().value(nItemData, 0);
}

void CQelMainTreeContent::OpenTreeItem(QTreeWidgetItem* item, long* pResult)
{
    int templateId = 0;
    switch (QelTreeItemKind(item)) {
    case kTreeRoot:
        templateId = kTplUzleList;
        break;
    case kTreePlan:
        templateId = kTplKpObjTreeZpr;
        break;
    case kTreePlanning:
        templateId = kTplKpList;
        break;
    default:
        templateId = GetItemTemplate(QelTreeItemData(item));
        break;
    }
    if (templateId != 0)
        OpenTemplateFromTree(templateId, pResult);
}

void CQelMainTreeContent::OpenTemplateFromTree(int nTemplateId, long* pResult)
{
    if (m_pTreeView)
        m_pTreeView->ExecuteItemCommand(nTemplateId, pResult);
}

void CQelMainTreeContent::FillMainTree(CMainTreeView* treeView, QTreeWidgetItem* rootItem)
{
    m_pTreeView = treeView;
    CQelShellApp* app = QelGetShellApp();
    CQelShellContext* context = app ? app->GetContext() : nullptr;
    const QString ownGuid = context ? context->GetOwnNodeGuid() : QString();

    CRsUzle nodes(app ? app->GetDatabase() : nullptr);
    nodes.SetMultiFetch(10, QStringLiteral("NazUzlu,gUzlu,JeSkryt,KodUrceniTpkv"));
    nodes.SetSort(QStringLiteral("PorUzlu, nUzlu"));
    try {
        if (!nodes.Open())
            return;
        // This installation's node first, then the others in their order.
        for (bool ownPass : {true, false}) {
            nodes.MoveFirstRow();
            while (!nodes.IsEOF()) {
                const bool hidden = nodes.GetFieldTextByName(QStringLiteral("JeSkryt"), true, true) == u"A";
                const bool own = nodes.GetFieldTextByName(QStringLiteral("gUzlu"), true, true) == ownGuid;
                if (!hidden && own == ownPass) {
                    const QString key = nodes.GetFieldText(0, true, true);
                    const int designation =
                        nodes.GetFieldTextByName(QStringLiteral("KodUrceniTpkv"), true, true).toInt();
                    QTreeWidgetItem* item =
                        QelAddTreeItem(rootItem, nodes.GetFieldTextByName(QStringLiteral("NazUzlu"), true, true),
                                       own ? kTreeOwnNode : kTreeOtherNode, key.toLong());
                    AddNodeBranches(item, key, own, designation);
                    if (own)
                        item->setExpanded(true);
                }
                nodes.MoveNextRow();
            }
        }
    } catch (const CDBException& e) {
        // A branch that failed ends the fill, so that one failure gives one message; the tree keeps what was read.
        ZyrShowDbFailure(QStringLiteral("Strom se nepodařilo načíst celý"), e);
    }
    nodes.Close();
}
