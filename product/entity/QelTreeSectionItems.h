#pragma once

#include "product/entity/QelTreeBranches.h"

#include <span>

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

// A register's item of a section: its place among the section's items (lowest first, whichever register gives
// them), whether the node shows it (null: always), and a section filled below the item.
struct SQelTreeSectionItem
{
    EQelTreeSection section;
    int order;
    long id;
    const char16_t* caption;
    int kind;
    bool (*shown)(const SQelTreeBranchKey& node) = nullptr;
    EQelTreeSection below = kSectionNone;
};

// A module's items, registered once by its entry point.
void QelRegisterTreeSectionItems(std::span<const SQelTreeSectionItem> items);
// Appends the section's items that the node shows, in their order, each with the section below it.
void QelFillTreeSection(EQelTreeSection section, QTreeWidgetItem* item, const SQelTreeBranchKey& node);

// The conditions the registers' items share.
bool QelShownOutsideTpkv(const SQelTreeBranchKey& node);
bool QelShownOnTpkv(const SQelTreeBranchKey& node);
bool QelShownOnExtendedEdition(const SQelTreeBranchKey& node);
bool QelShownOutsideZuka(const SQelTreeBranchKey& node);
// Neither a logistics (ZUKA) nor a material-reserve (QMT) node.
bool QelShownOnGeneralNode(const SQelTreeBranchKey& node);
