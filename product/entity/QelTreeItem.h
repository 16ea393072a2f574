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

// An item appended as the last child of the parent, with its kind, the kind's image and item data.
QTreeWidgetItem* QelAddTreeItem(QTreeWidgetItem* parent, const QString& caption, int kind, long data = 0);
// The fixed items appended in their order.
void QelAddTreeItems(QTreeWidgetItem* parent, std::initializer_list<SQelTreeEntry> entries);
int QelTreeItemKind(const QTreeWidgetItem* item);
// The parts of the item and its ancestors that the context reads, the item first.
QList<CQelShellContext::CTreeItem> QelTreeItemChain(const QTreeWidgetItem* item);
long QelTreeItemData(const QTreeWidgetItem* item);
