#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <span>

// The two flags of a built-in code-tree row: JePosledni (a leaf that pickers offer) and
// JePlatny (a valid code).
enum class ESeedKind
{
    Node,        // "N", "A"
    Leaf,        // "A", "A"
    InvalidNode, // "N", "N"
    InvalidLeaf, // "A", "N"
};

// One built-in row of the code tree Typy as the seeding writes it. A table of them lists a tree
// in the order of writing: each row's parent is the nearest row above it one level higher.
struct CSeedType
{
    int level; // 0 for a root
    QStringView name;
    QStringView guid;
    ESeedKind kind = ESeedKind::Node;
    QStringView description = {};

    bool IsLeaf() const { return kind == ESeedKind::Leaf || kind == ESeedKind::InvalidLeaf; }
    bool IsValid() const { return kind == ESeedKind::Node || kind == ESeedKind::Leaf; }
};

// Writes one row under the parent's key (0 for a root) and gives the row's key, or -1 when the
// row could not be written.
using SeedTypeWriter = std::function<long(const CSeedType& row, long parentKey)>;

// Writes the rows of a table in their order; the rows below a row are written only when that
// row's own write gave a key, so a failed row skips its subtree and the next row of its level
// follows.
void SeedTypeTree(std::span<const CSeedType> rows, const SeedTypeWriter& write);

// The GUID of the one row of the table with this name; empty when none or several have it.
QString FindSeedTypeGuid(std::span<const CSeedType> rows, QStringView name);
