/*
 * Builds the navigation tree from the node records and turns a chosen item into a command for the
 * tree view. FillMainTree reads the nodes and gives each visible one its branches through
 * AddNodeBranches, which picks them by edition and designation and leaves the items themselves to
 * the registered branches and sections. On the way back, OpenTreeItem maps an item to a template
 * id and OpenTemplateFromTree passes it to the view that FillMainTree remembered. The
 * registrations must therefore be complete before the first lookup, and the tree filled before an
 * item can open anything.
 */
#include "app/QelMainTreeContent.h"

#include "app/MainTreeView.h"
#include "app/QelTemplateRegistration.h"
#include "app/ShellCommandIds.h"
#include "app/ShellTreeItemIds.h"
#include "exchange/view/ExchangeTemplateIds.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsUzle.h"
#include "plan/view/PlanTemplateIds.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelParam.h"
#include "product/core/QelShellApp.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelTreeBranches.h"
#include "product/entity/QelTreeSectionItems.h"

#include <QHash>
#include <QTreeWidgetItem>

namespace {

// The fixed items of the main tree and the command each sends: the sections' items name what they open, the templates
// and the modules' routed commands name the item of a branch that opens them, the other commands are the shell's.
const QHash<long, int>& ItemTemplates()
{
    // Built on the first lookup and kept for the life of the process, so a row registered after
    // that is not found.
    static const QHash<long, int> table = [] {
        QHash<long, int> items = {
#include "app/QelTreeItemCommands.inc"
        };
        // QHash::insert replaces an existing value, so the order of these steps is a precedence: a
        // routed command overrides the included table, a template row overrides both, and a
        // section item overrides them all. Zero in treeItem or opens means that the entry claims
        // no item.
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
        for (std::span<const SQelTreeSectionItem> entries : QelRegisteredTreeSectionItems()) {
            for (const SQelTreeSectionItem& entry : entries) {
                if (entry.opens)
                    items.insert(entry.id, entry.opens);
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
    // The lambdas below capture this key by reference. They run before the function returns, so
    // the reference stays valid; a builder stored for later would outlive it.
    const SQelTreeBranchKey node = NodeBranchKey(nodeKey, designation);
    QTreeWidgetItem* dataItem = nullptr;
    // A ZUKA node carries its data groups directly and has no planning or solver branch. In that
    // case dataItem stays null, which the expansion at the end has to allow for.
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
    auto addDispatcher = [&](bool expand) {
        addBranch(kItemDispecer, QStringLiteral("Dispečer"), expand,
                  [this, &node](QTreeWidgetItem* i) { AddDispatcherItems(i, node); });
    };
    // In the TPKV edition the designation decides: 0 and 3 get all four branches, 5 gets only the
    // dispatcher, and another value such as 4 gets none. In the other editions the designation
    // plays no part; the dispatcher appears, collapsed, when the edition has either feature.
    if (m_edition.IsTpkvEdition()) {
        if (designation == 0 || designation == 3) {
            addBranch(kItemZepo, QStringLiteral("Zepo"), true, fill(kBranchZepo));
            addBranch(kItemBortek, QStringLiteral("Bortek"), true, fill(kBranchBortek));
            addBranch(kItemReferencniKatalogy, QStringLiteral("Referenční katalogy"), true,
                      fill(kBranchReferenceCatalogues));
            addDispatcher(true);
        } else if (designation == 5) {
            addDispatcher(true);
        }
    } else if (m_edition.HasDispatcherBranch() || m_edition.HasActivationFeatures()) {
        addDispatcher(false);
    }

    // For the own node this opens the level at which its data groups sit: the node itself for
    // ZUKA, otherwise the data branch, which stays closed for designations 0 and 3. Another
    // installation's node is opened only for designation 5.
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
    const SQelTreeBranchKey node = NodeBranchKey(nodeKey, designation);
    AddSection(item, QStringLiteral("Kontakty"), kSectionContacts, node);
    AddSection(item, QStringLiteral("Prostory"), kSectionPremises, node);
    AddSection(item, QStringLiteral("Katalogy"), kSectionCatalogues, node);
    // AddSection returns null when the group turned out empty, so the pointer has to be tested
    // before the group is expanded.
    if (QTreeWidgetItem* resources = AddSection(item, QStringLiteral("Zdroje"), kSectionResources, node);
        resources && CQelParam::IsZukaDesignation(designation))
        resources->setExpanded(true);

    // The QMT test comes first and wins over the numeric ones; a designation that matches none
    // keeps the plain caption. The caption and the branch that fills the group are chosen
    // separately, so a new kind of node may need a change in both places.
    QString stockCaption = QStringLiteral("Evidence");
    if (CQelParam::IsQmtDesignation(designation))
        stockCaption = QStringLiteral("Evidence QMT");
    else if (designation == 5)
        stockCaption = QStringLiteral("Evidence ústředí ZUKA");
    else if (designation == 4)
        stockCaption = QStringLiteral("Evidence pobočky ZUKA");
    // Unlike the sections, this group is added without a check for children, so it stays in the
    // tree even when nothing fills it.
    QelFillTreeBranch(CQelParam::IsZukaDesignation(designation) ? kBranchZukaStock : kBranchStock,
                      QelAddTreeItem(item, stockCaption, kTreeGroup), node);

    AddSection(item, QStringLiteral("Železnice"), kSectionRailway, node);
    AddSection(item, QStringLiteral("Rizika"), kSectionRisks, node);
    AddSection(item, QStringLiteral("Mapy"), kSectionMaps, node);
    AddSection(item, QStringLiteral("Hlášení"), kSectionReports, node);
}

void CQelMainTreeContent::AddDispatcherItems(QTreeWidgetItem* item, const SQelTreeBranchKey& node)
{
    AddSection(item, QStringLiteral("Zprávy"), kSectionMessages, node, kItemZpravy);
    AddSection(item, QStringLiteral("Aktivace"), kSectionActivation, node);
    AddSection(item, QStringLiteral("Vzdálené řízení"), kSectionRemoteControl, node);
    AddSection(item, QStringLiteral("Server"), kSectionServer, node);
}

QTreeWidgetItem* CQelMainTreeContent::AddSection(QTreeWidgetItem* parent, const QString& caption,
                                                 EQelTreeSection section, const SQelTreeBranchKey& node, long id)
{
    // The group has to hang in the tree before it is filled, because the fill adds its items below
    // it. Whether it was needed shows only afterwards, by its child count; deleting a
    // QTreeWidgetItem also takes it out of its parent, so an empty group leaves no trace.
    auto* group = QelAddTreeItem(parent, caption, kTreeGroup, id);
    QelFillTreeSection(section, group, node);
    if (group->childCount() != 0)
        return group;
    // No register gives the node an item of the group.
    delete group;
    return nullptr;
}

void CQelMainTreeContent::AddPlanChapters(QTreeWidgetItem* item, const QString& planKey)
{
    // Only the key is set here; the designation and the edition keep their defaults, so a
    // contributor of chapters can't rely on them. A plan key that is not a number becomes 0.
    QelFillTreeBranch(kBranchPlanChapters, item, {.key = planKey.toLong()});
}

SQelTreeBranchKey CQelMainTreeContent::NodeBranchKey(const QString& nodeKey, int designation) const
{
    // The key points to the edition object that the constructor was given and does not own it, so
    // that object must outlive both this one and every use of the key.
    return {.key = nodeKey.toLong(), .designation = designation, .edition = &m_edition};
}

int CQelMainTreeContent::GetItemTemplate(long nItemData)
{
    return ItemTemplates().value(nItemData, 0);
}

void CQelMainTreeContent::OpenTreeItem(QTreeWidgetItem* item, long* pResult)
{
    // The root, a plan and the planning branch are recognised by their kind, whatever their item
    // data; other items are looked up by that data. An item without an entry gives 0, so nothing
    // is run and pResult is not touched.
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
    // The view is null until FillMainTree has run; before that the request is dropped silently.
    if (m_pTreeView)
        m_pTreeView->ExecuteItemCommand(nTemplateId, pResult);
}

void CQelMainTreeContent::FillMainTree(CMainTreeView* treeView, QTreeWidgetItem* rootItem)
{
    // Set before the nodes are read, so that items can send commands even when the reading breaks
    // off.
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
            // Both passes read the same open recordset, so each must rewind it. With rows A, B and
            // C, where B is the own node, the first pass adds B and the second A and C.
            nodes.MoveFirstRow();
            while (!nodes.IsEOF()) {
                const bool hidden = nodes.GetFieldTextByName(QStringLiteral("JeSkryt"), true, true) == u"A";
                const bool own = nodes.GetFieldTextByName(QStringLiteral("gUzlu"), true, true) == ownGuid;
                // A hidden node is left out of both passes, even when it is this installation's
                // own. The comparison with ownPass lets each remaining row through in exactly one
                // pass, so no node appears twice.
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
                // Outside the condition on purpose: a skipped row must advance the cursor too, or
                // the loop would never end.
                nodes.MoveNextRow();
            }
        }
    } catch (const CDBException& e) {
        // A branch that failed ends the fill, so that one failure gives one message; the tree keeps what was read.
        ZyrShowDbFailure(QStringLiteral("Strom se nepodařilo načíst celý"), e);
    }
    // Reached after a caught database error as well, because the handler does not return.
    nodes.Close();
}
