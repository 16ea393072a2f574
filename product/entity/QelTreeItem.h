#pragma once

#include "product/core/QelShellApp.h"

#include <QList>
#include <QString>
#include <initializer_list>

class QTreeWidgetItem;

// The kinds of main-tree items, which are also their image indices.
enum EQelTreeKind
{
    kTreeRoot = 0,
    kTreeProcessor = 1,
    kTreePlan = 2,
    kTreeRegister = 3,
    kTreeFolder = 4,
    kTreeWizard = 5,
    kTreeEditionBranch = 6,
    kTreeGroup = 8,
    kTreeOwnNode = 9,
    kTreeChapter = 11,
    kTreeChapterItem = 12,
    kTreeDocuments = 13,
    kTreeOtherNode = 14,
    kTreePlanning = 16,
    kTreeSolver = 17,
    kTreeSimulatedEvents = 18,
    kTreeRealEvents = 19,
    kTreeSolvers = 20,
    kTreeCodeList = 21,
};

// Chapter items carry this offset plus the chapter key as their item data.
inline constexpr long kTreeChapterDataBase = 25000;

// A fixed item of the main tree: its item data, caption and kind.
struct SQelTreeEntry
{
    long id;
    const char16_t* caption;
    int kind;
};

// A fixed item that opens a template: its item data and kind. The template's row declares the item's caption (its
// caption, with the item as its treeItem), which is also the title of the windows it opens.
struct SQelOpeningTreeEntry
{
    long id;
    int kind;
};

// An item appended as the last child of the parent, with its kind, the kind's image and item data.
QTreeWidgetItem* QelAddTreeItem(QTreeWidgetItem* parent, const QString& caption, int kind, long data = 0);
// The fixed items appended in their order.
void QelAddTreeItems(QTreeWidgetItem* parent, std::initializer_list<SQelTreeEntry> entries);
// The items that open templates appended in their order, each with the caption its template's row declares; an item
// that no registered row opens with a caption throws the framework's error (std::runtime_error), naming the item.
QTreeWidgetItem* QelAddOpeningTreeItem(QTreeWidgetItem* parent, long id, int kind);
void QelAddOpeningTreeItems(QTreeWidgetItem* parent, std::initializer_list<SQelOpeningTreeEntry> entries);
int QelTreeItemKind(const QTreeWidgetItem* item);
// The parts of the item and its ancestors that the context reads, the item first.
QList<CQelShellContext::CTreeItem> QelTreeItemChain(const QTreeWidgetItem* item);
long QelTreeItemData(const QTreeWidgetItem* item);
