#include "app/QelMainTreeContent.h"

#include "app/MainTreeView.h"
#include "app/QelTemplateRegistration.h"
#include "app/ShellCommandIds.h"
#include "exchange/view/ExchangeTemplateIds.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsUzle.h"
#include "plan/view/PlanTemplateIds.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelParam.h"
#include "product/core/QelShellApp.h"
#include "product/core/ids/QelTreeItemIds.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelTreeBranches.h"

#include <QHash>
#include <QTreeWidgetItem>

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

} // namespace

void CQelMainTreeContent::AddNodeBranches(QTreeWidgetItem* nodeItem, const QString& nodeKey, bool isOwnNode,
                                          int designation)
{
    const SQelTreeBranchKey node = NodeBranchKey(nodeKey, designation);
    QTreeWidgetItem* dataItem = nullptr;
    if (CQelParam::IsZukaDesignation(designation)) {
        AddNodeDataItems(nodeItem, nodeKey, designation);
    } else {
        dataItem = QelAddTreeItem(nodeItem, QStringLiteral("Datová základna uzlu"), kTreeEditionBranch);
        AddNodeDataItems(dataItem, nodeKey, designation);
        QTreeWidgetItem* planning = QelAddTreeItem(nodeItem, QStringLiteral("Krizové plánování"), kTreePlanning);
        QelFillTreeBranch(kBranchProcessors, planning, node);
        if (!m_edition.IsTpkvEdition())
            planning->setExpanded(true);
        QTreeWidgetItem* solvers = QelAddTreeItem(nodeItem, QStringLiteral("Řešení krizových situací"), kTreeSolvers);
        QelFillTreeBranch(kBranchSolvers, solvers, node);
        if (!m_edition.IsTpkvEdition())
            solvers->setExpanded(true);
    }

    auto addBranch = [nodeItem](long id, const QString& caption, bool expand, auto builder) {
        QTreeWidgetItem* branch = QelAddTreeItem(nodeItem, caption, kTreeEditionBranch, id);
        builder(branch);
        if (expand)
            branch->setExpanded(true);
    };
    auto fill = [&node](EQelTreeBranch place) {
        return [place, &node](QTreeWidgetItem* branch) { QelFillTreeBranch(place, branch, node); };
    };
    if (m_edition.IsTpkvEdition()) {
        if (designation == 0 || designation == 3) {
            addBranch(kItemZepo, QStringLiteral("Zepo"), true, fill(kBranchZepo));
            addBranch(kItemBortek, QStringLiteral("Bortek"), true, fill(kBranchBortek));
            addBranch(kItemReferencniKatalogy, QStringLiteral("Referenční katalogy"), true,
                      fill(kBranchReferenceCatalogues));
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
        if (CQelParam::IsZukaDesignation(designation))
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
    QelAddTreeItems(contacts, {{kItemAdresarOrganizaci, u"Adresář organizací", kTreeRegister},
                               {kItemPersonalniAdresar, u"Personální adresář", kTreeRegister},
                               {kItemOrganizaceVSoucinnosti, u"Organizace v součinnosti", kTreeRegister},
                               {kItemCinnostiOrganizaci, u"Činnosti organizací", kTreeCodeList}});
    AddPremisesItems(QelAddTreeItem(item, QStringLiteral("Prostory"), kTreeGroup), designation);
    AddCatalogueItems(QelAddTreeItem(item, QStringLiteral("Katalogy"), kTreeGroup), designation);
    AddResourceItems(QelAddTreeItem(item, QStringLiteral("Zdroje"), kTreeGroup), designation);

    QString stockCaption = QStringLiteral("Evidence");
    if (CQelParam::IsQmtDesignation(designation))
        stockCaption = QStringLiteral("Evidence QMT");
    else if (designation == 5)
        stockCaption = QStringLiteral("Evidence ústředí ZUKA");
    else if (designation == 4)
        stockCaption = QStringLiteral("Evidence pobočky ZUKA");
    QelFillTreeBranch(CQelParam::IsZukaDesignation(designation) ? kBranchZukaStock : kBranchStock,
                      QelAddTreeItem(item, stockCaption, kTreeGroup), NodeBranchKey(nodeKey, designation));

    if (!m_edition.IsTpkvEdition() && !m_edition.IsPkltEdition()) {
        QelAddTreeItems(QelAddTreeItem(item, QStringLiteral("Železnice"), kTreeGroup),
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
        QelAddTreeItems(QelAddTreeItem(item, QStringLiteral("Rizika"), kTreeGroup),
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
        QelAddTreeItems(QelAddTreeItem(item, QStringLiteral("Mapy"), kTreeGroup),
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
        QelAddTreeItems(QelAddTreeItem(item, QStringLiteral("Hlášení"), kTreeGroup),
                        {{kItemSituacniSablony, u"Situační šablony", kTreeRegister},
                         {kItemSituacniParametry, u"Situační parametry", kTreeCodeList}});
    }
}

void CQelMainTreeContent::AddPremisesItems(QTreeWidgetItem* item, int designation)
{
    QelAddTreeItems(item, {{kItemBudovyArealy, u"Budovy a areály", kTreeRegister}});
    if (!CQelParam::IsQmtDesignation(designation))
        QelAddTreeItems(item, {{kItemSklady, u"Sklady", kTreeRegister}});
    if (!m_edition.IsTpkvEdition() || CQelParam::IsZukaDesignation(designation))
        QelAddTreeItems(item, {{kItemPracoviste, u"Pracoviště", kTreeRegister}});
    QelAddTreeItems(item, {{kItemObceRozsirenouPusobnosti, u"Obce s rozšířenou působností", kTreeCodeList}});
    if (!CQelParam::IsQmtDesignation(designation) && !CQelParam::IsZukaDesignation(designation))
        QelAddTreeItems(item, {{kItemObce, u"Obce", kTreeCodeList}});
}

void CQelMainTreeContent::AddCatalogueItems(QTreeWidgetItem* item, int designation)
{
    QelAddTreeItems(item, {{kItemKatalogObrazku, u"Katalog obrázků", kTreeRegister},
                           {kItemKatalogVecnychProstredku, u"Katalog věcných prostředků", kTreeRegister}});
    if (m_edition.IsTpkvEdition()) {
        if (!CQelParam::IsZukaDesignation(designation))
            QelAddTreeItems(item, {{kItemKatalogSmluv, u"Katalog smluv", kTreeRegister}});
    } else {
        QelAddTreeItems(
            item, {{kItemKatalogSluzeb, u"Katalog služeb", kTreeRegister},
                   {kItemKatalogSmluv, u"Katalog smluv", kTreeRegister},
                   {kItemSeznamOpatreniNsrk, u"Seznam opatření pro Národní systém reakce na krize", kTreeRegister},
                   {kItemZkratky, u"Zkratky", kTreeCodeList}});
    }
    QelAddTreeItems(item, {{kItemSkupinyObrazku, u"Skupiny obrázků", kTreeCodeList},
                           {kItemMerneJednotky, u"Měrné jednotky", kTreeCodeList}});
    if (!CQelParam::IsZukaDesignation(designation)) {
        QelAddTreeItems(item, {{kItemCiselnikNezbytnychDodavek, u"Číselník nezbytných dodávek", kTreeCodeList},
                               {kItemKlasifikaceProdukceCzCpa, u"Klasifikace produkce CZ-CPA", kTreeCodeList},
                               {kItemNomenklatura, u"Nomenklatura", kTreeCodeList}});
    }
}

void CQelMainTreeContent::AddResourceItems(QTreeWidgetItem* item, int designation)
{
    if (!m_edition.IsTpkvEdition())
        QelAddTreeItems(item, {{kItemZdrojeSil, u"Zdroje sil", kTreeRegister}});
    if (CQelParam::IsZukaDesignation(designation)) {
        QelAddTreeItems(item, {{kItemZdrojeVecnychProstredkuZuka, u"Zdroje věcných prostředků ZUKA", kTreeRegister}});
        item->setExpanded(true);
    } else if (CQelParam::IsQmtDesignation(designation)) {
        QelAddTreeItems(item, {{kItemZdrojeVecnychProstredkuQmt, u"Zdroje věcných prostředků QMT", kTreeRegister}});
    } else {
        QTreeWidgetItem* means = QelAddTreeItem(item, QStringLiteral("Zdroje věcných prostředků"), kTreeRegister,
                                                kItemZdrojeVecnychProstredku);
        if (m_edition.IsTpkvEdition())
            QelAddTreeItems(means, {{kItemVozidlaZajmovaTechnika, u"Vozidla a zájmová technika", kTreeCodeList}});
        if (!m_edition.IsTpkvEdition())
            QelAddTreeItems(item, {{kItemZdrojeSluzeb, u"Zdroje služeb", kTreeRegister}});
        QelAddTreeItems(item,
                        {{kItemCiselnikStatnichHmotnychRezerv, u"Číselník státních hmotných rezerv", kTreeCodeList}});
        if (!m_edition.IsTpkvEdition())
            QelAddTreeItems(item, {{kItemSkupinyKrizovehoRizeni, u"Skupiny krizového řízení", kTreeCodeList}});
    }
}

void CQelMainTreeContent::AddDispatcherItems(QTreeWidgetItem* item)
{
    QTreeWidgetItem* messages = QelAddTreeItem(item, QStringLiteral("Zprávy"), kTreeGroup, kItemZpravy);
    if (m_edition.IsTpkvEdition()) {
        QelAddTreeItems(messages,
                        {{kItemPrehledVyrozumeni, u"Přehled vyrozumění", kTreeRegister},
                         {kItemStatistikaZpravPodleKontaktu, u"Statistika zpráv podle kontaktů", kTreeRegister}});
    } else {
        QelAddTreeItems(messages,
                        {{kItemVytvoritVyrozumeni, u"Vytvořit vyrozumění", kTreeWizard},
                         {kItemPrehledVyrozumeni, u"Přehled vyrozumění", kTreeRegister},
                         {kItemPrehledHlaseni, u"Přehled hlášení", kTreeRegister},
                         {kItemSpojenyPrehledZprav, u"Spojený přehled zpráv", kTreeRegister},
                         {kItemStatistikaZpravPodleKontaktu, u"Statistika zpráv podle kontaktů", kTreeRegister}});
        if (m_edition.HasActivationFeatures()) {
            QelAddTreeItems(QelAddTreeItem(item, QStringLiteral("Aktivace"), kTreeGroup),
                            {{kItemAktivacniKodyVyrozumeni, u"Aktivační kódy pro vyrozumění", kTreeRegister},
                             {kItemAktivacniKodyReseni, u"Aktivační kódy pro řešení", kTreeRegister},
                             {kItemProvedeneAktivace, u"Provedené aktivace", kTreeRegister}});
        }
        QTreeWidgetItem* remote = QelAddTreeItem(item, QStringLiteral("Vzdálené řízení"), kTreeGroup);
        QelAddTreeItems(remote, {{kItemMobilniZdroje, u"Mobilní zdroje", kTreeRegister}});
        if (m_edition.IsExtendedEdition()) {
            QelAddTreeItems(remote, {{kItemPodrizeneZdrojeSil, u"Podřízené zdroje sil", kTreeRegister},
                                     {kItemUkolyZaslaneZdrojumSil, u"Úkoly zaslané zdrojům sil", kTreeRegister},
                                     {kItemPlneniUkoluZdrojuSil, u"Plnění úkolů od zdrojů sil", kTreeRegister}});
        }
    }
    QTreeWidgetItem* server = QelAddTreeItem(item, QStringLiteral("Server"), kTreeGroup);
    QelAddTreeItems(server, {{kItemZpravyServeru, u"Zprávy z komunikačního serveru", kTreeRegister}});
    if (m_edition.IsTpkvEdition())
        QelAddTreeItems(server, {{kItemArchivniNst, u"Archivní nst", kTreeRegister},
                                 {kItemAktualizacniNst, u"Aktualizační nst", kTreeRegister}});
}

void CQelMainTreeContent::AddPlanChapters(QTreeWidgetItem* item, const QString& planKey)
{
    QelFillTreeBranch(kBranchPlanChapters, item, {.key = planKey.toLong()});
}

SQelTreeBranchKey CQelMainTreeContent::NodeBranchKey(const QString& nodeKey, int designation) const
{
    return {.key = nodeKey.toLong(), .designation = designation, .edition = &m_edition};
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
