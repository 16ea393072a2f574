#pragma once

#include "product/entity/QelTreeBranches.h"

#include <span>
#include <vector>

class CZyrRegistrants;

// The groups of a node's items below which the registers place their items; the shell makes the group item, the
// registers give its items. A group no register gives an item for the node is left out.
enum EQelTreeSection : int
{
    kSectionNone = 0,
    kSectionContacts,
    kSectionPremises,
    kSectionCatalogues,
    kSectionResources,
    // Below the means resources' item of a node that is neither a logistics nor a material-reserve node.
    kSectionMeans,
    kSectionRailway,
    kSectionRisks,
    kSectionMaps,
    kSectionReports,
    // The dispatcher's groups.
    kSectionMessages,
    kSectionActivation,
    kSectionRemoteControl,
    kSectionServer,
};

// A register's item of a section, declared once: its place among the section's items (lowest first, whichever
// register gives them), its item data, caption and kind, the template or routed command it opens (whose table the
// caption names too), whether the node shows it (null: always), and a section filled below the item.
struct SQelTreeSectionItem
{
    EQelTreeSection section;
    int order;
    long id;
    const char16_t* caption;
    int kind;
    int opens;
    bool (*shown)(const SQelTreeBranchKey& node) = nullptr;
    EQelTreeSection below = kSectionNone;
};

// A module's items, registered once by its entry point. An item data that a main-tree item has already (a section's
// or a template row's), or a place of a section that an item has already, throws, naming both registrants; the items
// before it stand.
void QelRegisterTreeSectionItems(std::span<const SQelTreeSectionItem> items);
// The items of every module, in the order they were registered.
const std::vector<std::span<const SQelTreeSectionItem>>& QelRegisteredTreeSectionItems();
// The caption of the section's item that opens the template or routed command; null when none does.
const char16_t* QelTreeSectionCaptionOf(int opens);
// The registrants of the main tree's item data, which the template rows claim too.
CZyrRegistrants& QelTreeItemRegistrants();
// Appends the section's items that the node shows, in their order, each with the section below it.
void QelFillTreeSection(EQelTreeSection section, QTreeWidgetItem* item, const SQelTreeBranchKey& node);

// The conditions the registers' items share.
bool QelShownOutsideTpkv(const SQelTreeBranchKey& node);
bool QelShownOnTpkv(const SQelTreeBranchKey& node);
bool QelShownOnExtendedEdition(const SQelTreeBranchKey& node);
bool QelShownOutsideZuka(const SQelTreeBranchKey& node);
// Neither a logistics (ZUKA) nor a material-reserve (QMT) node.
bool QelShownOnGeneralNode(const SQelTreeBranchKey& node);
