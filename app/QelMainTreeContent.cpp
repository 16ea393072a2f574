#include "app/QelMainTreeContent.h"

#include "app/MainTreeView.h"
#include "app/QelTemplateRegistration.h"
#include "app/core/QelClientVersion.h"
#include "app/core/QelCommandIds.h"
#include "app/core/QelShellApp.h"
#include "app/core/QelTemplateIds.h"
#include "app/core/ZyrClassRegistry.h"
#include "exchange/view/ExchangeTemplateIds.h"
#include "framework/data/RsUzle.h"
#include "framework/data/ZyrRecordset.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/DbException.h"
#include "maps/view/MapsTemplateIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "plan/view/PlanTemplateIds.h"
#include "registers/codes/view/CodeListsTemplateIds.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/services/view/ServicesTemplateIds.h"
#include "registers/sites/view/SitesTemplateIds.h"
#include "registers/warehouses/view/WarehousesTemplateIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QHash>
#include <QTreeWidgetItem>
#include <functional>
#include <memory>

namespace {

constexpr int kKindRole = Qt::UserRole;
constexpr int kDataRole = Qt::UserRole + 1;

// The fixed items of the main tree and the command each sends: the templates name their item
// themselves, the other commands are the shell's.
const QHash<long, int>& ItemTemplates()
{
    static const QHash<long, int> table = [] {
        QHash<long, int> items = {
#include "app/QelTreeItemCommands.inc"
        };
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

// Processors and solvers: one item per row, "NazOrg" followed by ", " and the own name.
void AddOwnerItems(QTreeWidgetItem* parent, const char16_t* className, const QString& nameColumn,
                   const QString& orderColumn, const QString& table, const QString& nodeKey, int kind,
                   const std::function<void(QTreeWidgetItem*, const QString&)>& addChildren)
{
    std::unique_ptr<CZyrRecordset> set = CreateByName(className);
    if (!set)
        return;
    set->SetMultiFetch(10, QStringLiteral("NazOrg, ") + nameColumn);
    set->SetSort(orderColumn + QStringLiteral(", NazOrg, ") + nameColumn);
    set->m_strFilter = table + QStringLiteral(".nUzlu = ") + nodeKey;
    try {
        if (!set->Open())
            return;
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
    } catch (const CDBException&) {
        // Reported by the recordset layer; the branch stays as far as it was read.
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
            addBranch(2632, QStringLiteral("Zepo"), true, [this](QTreeWidgetItem* i) { AddZepoItems(i); });
            addBranch(2706, QStringLiteral("Bortek"), true, [this](QTreeWidgetItem* i) { AddBortekItems(i); });
            addBranch(2646, QStringLiteral("Referenční katalogy"), true,
                      [this](QTreeWidgetItem* i) { AddReferenceCatalogueItems(i); });
            addBranch(2620, QStringLiteral("Dispečer"), true, [this](QTreeWidgetItem* i) { AddDispatcherItems(i); });
        } else if (designation == 5) {
            addBranch(2620, QStringLiteral("Dispečer"), true, [this](QTreeWidgetItem* i) { AddDispatcherItems(i); });
        }
    } else if (m_edition.HasDispatcherBranch() || m_edition.HasActivationFeatures()) {
        addBranch(2620, QStringLiteral("Dispečer"), false, [this](QTreeWidgetItem* i) { AddDispatcherItems(i); });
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
    AddEntries(contacts, {{2541, u"Adresář organizací", kTreeRegister},
                          {2544, u"Personální adresář", kTreeRegister},
                          {2502, u"Činnosti organizací", kTreeCodeList}});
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
                   {{2507, u"Dopravny", kTreeRegister},
                    {2577, u"Traťové úseky", kTreeRegister},
                    {2571, u"Železniční tunely", kTreeRegister},
                    {2532, u"Železniční mosty", kTreeRegister},
                    {2570, u"Tratě", kTreeRegister},
                    {2584, u"Vlečky", kTreeRegister},
                    {2580, u"Hnací vozidla", kTreeCodeList},
                    {2581, u"Vozy", kTreeCodeList},
                    {2583, u"Typy vozů", kTreeCodeList},
                    {2582, u"Držitelé vozů", kTreeCodeList}});
    }
    if (!m_edition.IsTpkvEdition()) {
        AddEntries(QelAddTreeItem(item, QStringLiteral("Rizika"), kTreeGroup),
                   {{2561, u"Místa vzniku mimořádných událostí", kTreeRegister},
                    {2549, u"Příčiny mimořádných událostí", kTreeRegister},
                    {2511, u"Důsledky mimořádných událostí", kTreeRegister},
                    {2618, u"Hodnoceni rizik", kTreeRegister},
                    {2576, u"Uložení nebezpečných látek", kTreeRegister},
                    {2534, u"Nebezpečné látky", kTreeCodeList},
                    {2661, u"Skupiny míst vzniku", kTreeCodeList},
                    {2510, u"Skupiny důsledků", kTreeCodeList},
                    {2619, u"Roční četnosti", kTreeCodeList},
                    {2615, u"Koeficienty dopadů", kTreeCodeList},
                    {2689, u"Skupiny koeficientů", kTreeCodeList},
                    {2588, u"Skupiny ohrožení", kTreeCodeList},
                    {2538, u"Skupiny opatření", kTreeCodeList}});
        AddEntries(QelAddTreeItem(item, QStringLiteral("Mapy"), kTreeGroup),
                   {{2543, u"Mapové profily", kTreeRegister},
                    {2524, u"Body", kTreeRegister},
                    {2527, u"Úseky", kTreeRegister},
                    {2525, u"Plochy", kTreeRegister},
                    {2529, u"Zákresy", kTreeRegister},
                    {2715, u"Ikony", kTreeRegister},
                    {2614, u"Pozice mobilních zdrojů", kTreeRegister},
                    {2526, u"Skupiny mapových objektů", kTreeCodeList},
                    {2530, u"Skupiny zákresů", kTreeCodeList},
                    {2613, u"Skupiny mobilních zdrojů", kTreeCodeList}});
        AddEntries(QelAddTreeItem(item, QStringLiteral("Hlášení"), kTreeGroup),
                   {{2684, u"Situační šablony", kTreeRegister}, {2685, u"Situační parametry", kTreeCodeList}});
    }
}

void CQelMainTreeContent::AddPremisesItems(QTreeWidgetItem* item, int designation)
{
    AddEntries(item, {{2501, u"Budovy a areály", kTreeRegister}});
    if (!IsQmt(designation))
        AddEntries(item, {{2562, u"Sklady", kTreeRegister}});
    if (!m_edition.IsTpkvEdition() || IsZuka(designation))
        AddEntries(item, {{2548, u"Pracoviště", kTreeRegister}});
    AddEntries(item, {{2542, u"Obce s rozšířenou působností", kTreeCodeList}});
    if (!IsQmt(designation) && !IsZuka(designation))
        AddEntries(item, {{2535, u"Obce", kTreeCodeList}});
}

void CQelMainTreeContent::AddCatalogueItems(QTreeWidgetItem* item, int designation)
{
    AddEntries(item, {{2536, u"Katalog obrázků", kTreeRegister}, {2551, u"Katalog věcných prostředků", kTreeRegister}});
    if (m_edition.IsTpkvEdition()) {
        if (!IsZuka(designation))
            AddEntries(item, {{2565, u"Katalog smluv", kTreeRegister}});
    } else {
        AddEntries(item, {{2564, u"Katalog služeb", kTreeRegister},
                          {2565, u"Katalog smluv", kTreeRegister},
                          {2568, u"Seznam opatření pro Národní systém reakce na krize", kTreeRegister},
                          {2593, u"Zkratky", kTreeCodeList}});
    }
    AddEntries(item, {{2617, u"Skupiny obrázků", kTreeCodeList}, {2531, u"Měrné jednotky", kTreeCodeList}});
    if (!IsZuka(designation)) {
        AddEntries(item, {{2533, u"Číselník nezbytných dodávek", kTreeCodeList},
                          {2616, u"Klasifikace produkce CZ-CPA", kTreeCodeList},
                          {2667, u"Nomenklatura", kTreeCodeList}});
    }
}

void CQelMainTreeContent::AddResourceItems(QTreeWidgetItem* item, int designation)
{
    if (!m_edition.IsTpkvEdition())
        AddEntries(item, {{2591, u"Zdroje sil", kTreeRegister}});
    if (IsZuka(designation)) {
        AddEntries(item, {{2696, u"Zdroje věcných prostředků ZUKA", kTreeRegister}});
        item->setExpanded(true);
    } else if (IsQmt(designation)) {
        AddEntries(item, {{2669, u"Zdroje věcných prostředků QMT", kTreeRegister}});
    } else {
        QTreeWidgetItem* means = QelAddTreeItem(item, QStringLiteral("Zdroje věcných prostředků"), kTreeRegister, 2590);
        if (m_edition.IsTpkvEdition())
            AddEntries(means, {{2631, u"Vozidla a zájmová technika", kTreeCodeList}});
        if (!m_edition.IsTpkvEdition())
            AddEntries(item, {{2592, u"Zdroje služeb", kTreeRegister}});
        AddEntries(item, {{2572, u"Číselník státních hmotných rezerv", kTreeCodeList}});
        if (!m_edition.IsTpkvEdition())
            AddEntries(item, {{2563, u"Skupiny krizového řízení", kTreeCodeList}});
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
        AddEntries(item, {{2666, u"Účetní položky QMT", kTreeRegister}});
        QTreeWidgetItem* plans = QelAddTreeItem(item, QStringLiteral("Plány QMT"), kTreeRegister, 2701);
        AddEntries(plans, {{2699, u"Plán příjmů QMT", kTreeRegister}, {2700, u"Plán výdejů QMT", kTreeRegister}});
        withDocuments(2664, u"Příjmy QMT", 2693, u"Příjmy QMT po dokladech");
        withDocuments(2665, u"Výdeje QMT", 2695, u"Výdeje QMT po dokladech");
        AddEntries(item, {{2663, u"Obraty QMT", kTreeRegister}});
    } else {
        AddEntries(item, {{2519, u"Účetní položky", kTreeRegister}});
        if (m_edition.IsTpkvEdition()) {
            QTreeWidgetItem* plans = QelAddTreeItem(item, QStringLiteral("Plány"), kTreeRegister, 2701);
            AddEntries(plans, {{2699, u"Plán příjmů", kTreeRegister}, {2700, u"Plán výdejů", kTreeRegister}});
        }
        withDocuments(2514, u"Příjmy", 2692, u"Příjmy po dokladech");
        withDocuments(2515, u"Výdeje", 2694, u"Výdeje po dokladech");
        withDocuments(2626, u"Převody", 2690, u"Převody po dokladech");
        withDocuments(2513, u"Předávací protokoly", 2691, u"Předávací protokoly po dokladech");
    }
    AddEntries(item, {{2516, u"Inventury", kTreeRegister},
                      {2509, u"Druhy zásob", kTreeCodeList},
                      {2559, u"Rezorty", kTreeCodeList}});
    if (IsQmt(designation))
        AddEntries(item, {{2668, u"Evidenční sklady QMT", kTreeCodeList}});
    else
        AddEntries(item, {{2518, u"Evidenční sklady", kTreeCodeList}});
    AddEntries(item, {{2517, u"Inventurní skupiny", kTreeCodeList}, {2566, u"Krizové situace", kTreeCodeList}});
}

void CQelMainTreeContent::AddStockYearItems(QTreeWidgetItem* item, const QString& nodeKey)
{
    CQelShellApp* app = QelGetShellApp();
    CQelShellContext* context = app ? app->GetContext() : nullptr;
    if (!context || nodeKey.toLong() != context->GetOwnNode())
        return;
    const char16_t* className = u"CRsEvidDokl";
    switch (QelTreeItemData(item)) {
    case 2513:
        className = u"CRsEvidDoklPre";
        break;
    case 2514:
    case 2664:
        className = u"CRsEvidDoklPri";
        break;
    case 2515:
    case 2665:
        className = u"CRsEvidDoklVyd";
        break;
    case 2626:
        className = u"CRsEvidDoklPod";
        break;
    default:
        break;
    }
    std::unique_ptr<CZyrRecordset> years = CreateByName(className);
    if (!years)
        return;
    years->SetSelectPrefix(QStringLiteral("DISTINCT"));
    years->SetSelectListOnly(true);
    years->SetMultiFetch(15, QStringLiteral("YEAR(DatEvidDokl) AS YEAR"));
    years->AddFilter(QStringLiteral("nUzlu = ") + nodeKey);
    years->SetSort(QStringLiteral("YEAR(DatEvidDokl) DESC"));
    try {
        if (!years->Open())
            return;
        while (!years->IsEOF()) {
            const QString year = years->GetFieldText(0, true, true);
            QelAddTreeItem(item, year.isEmpty() ? QStringLiteral("Bez datumu") : year, kTreeFolder,
                           QelTreeItemData(item));
            years->MoveNextRow();
        }
    } catch (const CDBException&) {
        // Reported by the recordset layer.
    }
    years->Close();
}

void CQelMainTreeContent::AddZukaStockItems(QTreeWidgetItem* item, const QString& nodeKey, int designation)
{
    if (designation == 5) {
        CQelShellApp* app = QelGetShellApp();
        CQelShellContext* context = app ? app->GetContext() : nullptr;
        if (context && nodeKey.toLong() == context->GetOwnNode())
            AddEntries(item,
                       {{2672, u"Požadavky OSS", kTreeRegister}, {2682, u"Položky požadavků OSS", kTreeRegister}});
        AddEntries(item, {{2673, u"Naskladňovací příkazy", kTreeRegister},
                          {2674, u"Vyskladňovací příkazy", kTreeRegister},
                          {2679, u"Povolení ke vstupu", kTreeRegister}});
        item->setExpanded(true);
    } else if (designation == 4) {
        AddEntries(item, {{2675, u"Naskladnění", kTreeRegister},
                          {2677, u"Naskladněné položky", kTreeRegister},
                          {2676, u"Vyskladnění", kTreeRegister},
                          {2678, u"Vyskladněné položky", kTreeRegister},
                          {2680, u"Skladové obraty", kTreeRegister},
                          {2681, u"Inventury ZUKA", kTreeRegister},
                          {2673, u"Naskladňovací příkazy", kTreeCodeList},
                          {2674, u"Vyskladňovací příkazy", kTreeCodeList},
                          {2679, u"Povolení ke vstupu", kTreeCodeList}});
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
    // The plan documents under it come from the crisis-plan documents' recordsets.
    QelAddTreeItem(item, QStringLiteral("Dokumenty"), kTreeDocuments, 2506);
}

void CQelMainTreeContent::AddProcessorBaseItems(QTreeWidgetItem* item, const QString&)
{
    AddEntries(item, {{2610, u"Zpracovatel", kTreeRegister}});
    if (!m_edition.IsTpkvEdition()) {
        AddEntries(item, {{2537, u"Ohrožení", kTreeRegister},
                          {2540, u"Opatření", kTreeRegister},
                          {2539, u"Proveditelnost opatření", kTreeRegister}});
    }
}

void CQelMainTreeContent::AddSolverItems(QTreeWidgetItem* item, const QString& nodeKey)
{
    AddOwnerItems(item, u"CRsRes", QStringLiteral("NazRes"), QStringLiteral("PorRes"), QStringLiteral("Res"), nodeKey,
                  kTreeSolver, [this](QTreeWidgetItem* solver, const QString&) {
                      AddEntries(solver, {{2552, u"Řešitel", kTreeRegister}});
                      if (!m_edition.IsTpkvEdition()) {
                          AddEntries(solver, {{2574, u"Simulované mimořádné události", kTreeSimulatedEvents},
                                              {2575, u"Skutečné mimořádné události", kTreeRealEvents}});
                      }
                  });
}

void CQelMainTreeContent::AddZepoItems(QTreeWidgetItem* item)
{
    AddEntries(QelAddTreeItem(item, QStringLiteral("Import z Zepo"), kTreeGroup, 2633),
               {{2634, u"Provést import dat z Zepo", kTreeRegister},
                {2636, u"Účetní položky Zepo", kTreeRegister},
                {2635, u"Prostředky Zepo", kTreeRegister},
                {2698, u"Prostředky pro plán příjmů", kTreeRegister}});
    AddEntries(QelAddTreeItem(item, QStringLiteral("Kontrola na Zepo"), kTreeGroup, 2637),
               {{2638, u"Provést kontrolu dat na Zepo", kTreeRegister},
                {2639, u"Statistika chyb", kTreeRegister},
                {2656, u"Chyby v katalogu Zepo", kTreeRegister},
                {2655, u"Chyby v evidenčních skladech", kTreeRegister},
                {2657, u"Chyby v katalogu prostředků", kTreeRegister},
                {2658, u"Chyby v účetních stavech", kTreeRegister},
                {2640, u"Chyby podle ochraňovatelů", kTreeRegister},
                {2641, u"Protokoly chyb pro ochraňovatele", kTreeRegister}});
    AddEntries(QelAddTreeItem(item, QStringLiteral("Export do Zepo"), kTreeGroup, 2642),
               {{2643, u"Připravené doklady", kTreeRegister},
                {2644, u"Nezpůsobilé doklady", kTreeRegister},
                {2645, u"Odeslané doklady", kTreeRegister},
                {2654, u"Všechny doklady", kTreeRegister}});
}

void CQelMainTreeContent::AddBortekItems(QTreeWidgetItem* item)
{
    AddEntries(QelAddTreeItem(item, QStringLiteral("Import z Bortek"), kTreeGroup, 2708),
               {{2710, u"Rozhodnutí z Bortek", kTreeRegister}});
    AddEntries(QelAddTreeItem(item, QStringLiteral("Export do Bortek"), kTreeGroup, 2707),
               {{2709, u"Denní změny množství", kTreeRegister}});
}

void CQelMainTreeContent::AddReferenceCatalogueItems(QTreeWidgetItem* item)
{
    AddEntries(QelAddTreeItem(item, QStringLiteral("Referenční katalogy TPKV"), kTreeGroup, 2647),
               {{2648, u"Referenční evidenční sklady", kTreeRegister},
                {2649, u"Referenční katalog prostředků", kTreeRegister},
                {2650, u"Vazební katalog Zepo prostředků", kTreeRegister}});
    AddEntries(QelAddTreeItem(item, QStringLiteral("Referenční katalogy ochraňovatelů"), kTreeGroup, 2651),
               {{2652, u"Referenční katalog prostředků ochraňovatelů", kTreeRegister},
                {2653, u"Vytvořit XLS katalogy pro ochraňovatele", kTreeRegister}});
}

void CQelMainTreeContent::AddDispatcherItems(QTreeWidgetItem* item)
{
    QTreeWidgetItem* messages = QelAddTreeItem(item, QStringLiteral("Zprávy"), kTreeGroup, 2630);
    if (m_edition.IsTpkvEdition()) {
        AddEntries(messages, {{2597, u"Přehled vyrozumění", kTreeRegister},
                              {2660, u"Statistika zpráv podle kontaktů", kTreeRegister}});
    } else {
        AddEntries(messages, {{2596, u"Vytvořit vyrozumění", kTreeWizard},
                              {2597, u"Přehled vyrozumění", kTreeRegister},
                              {2599, u"Přehled hlášení", kTreeRegister},
                              {2659, u"Spojený přehled zpráv", kTreeRegister},
                              {2660, u"Statistika zpráv podle kontaktů", kTreeRegister}});
        if (m_edition.HasActivationFeatures()) {
            AddEntries(QelAddTreeItem(item, QStringLiteral("Aktivace"), kTreeGroup),
                       {{2621, u"Aktivační kódy pro vyrozumění", kTreeRegister},
                        {2622, u"Aktivační kódy pro řešení", kTreeRegister},
                        {2623, u"Provedené aktivace", kTreeRegister}});
        }
        QTreeWidgetItem* remote = QelAddTreeItem(item, QStringLiteral("Vzdálené řízení"), kTreeGroup);
        AddEntries(remote, {{2612, u"Mobilní zdroje", kTreeRegister}});
        if (m_edition.HasActivationFeatures()) {
            AddEntries(remote, {{2683, u"Podřízené zdroje sil", kTreeRegister},
                                {2624, u"Úkoly zaslané zdrojům sil", kTreeRegister},
                                {2625, u"Plnění úkolů od zdrojů sil", kTreeRegister}});
        }
    }
    QTreeWidgetItem* server = QelAddTreeItem(item, QStringLiteral("Server"), kTreeGroup);
    AddEntries(server, {{2598, u"Zprávy z komunikačního serveru", kTreeRegister}});
    if (m_edition.IsTpkvEdition())
        AddEntries(server, {{2688, u"Archivní nst", kTreeRegister}, {2697, u"Aktualizační nst", kTreeRegister}});
}

void CQelMainTreeContent::AddCodeListItems(QTreeWidgetItem* item)
{
    AddEntries(item, {{2502, u"Činnosti organizací", kTreeRegister},
                      {2549, u"Příčiny mimořádných událostí", kTreeRegister},
                      {2511, u"Důsledky mimořádných událostí", kTreeRegister},
                      {2534, u"Nebezpečné látky", kTreeRegister},
                      {2531, u"Měrné jednotky", kTreeRegister},
                      {2542, u"Obce s rozšířenou působností", kTreeRegister},
                      {2533, u"Číselník nezbytných dodávek", kTreeRegister}});
}

void CQelMainTreeContent::AddMessageItems(QTreeWidgetItem* item)
{
    AddEntries(item, {{2596, u"Vytvořit vyrozumění", kTreeWizard},
                      {2597, u"Přehled vyrozumění", kTreeRegister},
                      {2599, u"Přehled hlášení", kTreeRegister},
                      {2598, u"Zprávy z komunikačního serveru", kTreeRegister}});
}

void CQelMainTreeContent::AddPlanTextItem(QTreeWidgetItem* item, const QString&)
{
    AddEntries(item, {{2547, u"Textová část plánu", kTreeRegister}});
}

QTreeWidgetItem* QelAddTreeItem(QTreeWidgetItem* parent, const QString& caption, int kind, long data)
{
    auto* item = new QTreeWidgetItem(parent, QStringList(caption));
    item->setData(0, kKindRole, kind);
    item->setData(0, kDataRole, static_cast<qlonglong>(data));
    item->setIcon(0, CMainTreeView::ImageOfKind(kind));
    return item;
}

QList<CQelShellContext::CTreeItem> QelTreeItemChain(const QTreeWidgetItem* item)
{
    QList<CQelShellContext::CTreeItem> chain;
    for (const QTreeWidgetItem* at = item; at; at = at->parent())
        chain.append({QelTreeItemKind(at), QelTreeItemData(at), at->text(0)});
    return chain;
}

int QelTreeItemKind(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kKindRole).toInt() : -1;
}

long QelTreeItemData(const QTreeWidgetItem* item)
{
    return item ? static_cast<long>(item->data(0, kDataRole).toLongLong()) : 0;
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
                                       own ? kTreeOwnNode : kTreeOtherNode);
                    AddNodeBranches(item, key, own, designation);
                    if (own)
                        item->setExpanded(true);
                    item->setData(0, kDataRole, key.toLongLong());
                }
                nodes.MoveNextRow();
            }
        }
    } catch (const CDBException&) {
        // The recordset layer has reported it; the tree shows what was read.
    }
    nodes.Close();
}
