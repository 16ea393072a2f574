#pragma once

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// A position in a tree: an item of a tree widget, the root position (no item: a new item becomes
// a top-level one) or the insert-last position. Each item keeps its record's key and its image
// index; image filters of the counting helpers take -1 for "any image".
class CTreeCursor
{
public:
    CTreeCursor() = default;
    CTreeCursor(QTreeWidgetItem* item, QTreeWidget* tree) : m_pItem(item), m_pTree(tree) {}
    static CTreeCursor InsertLast(QTreeWidget* tree);

    QTreeWidgetItem* GetItem() const { return m_pItem; }
    QTreeWidget* GetTree() const { return m_pTree; }
    bool IsEmpty() const { return m_pItem == nullptr; }
    bool IsInsertLast() const { return m_bInsertLast; }
    explicit operator bool() const { return m_pItem != nullptr; }
    bool operator==(const CTreeCursor& other) const { return m_pItem == other.m_pItem; }

    // A new item under this one (under the root position: a top-level item), after the sibling
    // (an empty cursor: last; a cursor on no item of the tree with insertFirst: first).
    CTreeCursor InsertItem(const QString& text, int image, const CTreeCursor& after, bool insertFirst) const;
    CTreeCursor AddChild(const QString& text, int image) const;

    long GetData() const;
    void SetData(long key) const;
    int GetImage() const;
    void SetImage(int image) const;
    QString GetText() const;
    void SetText(const QString& text) const;

    CTreeCursor GetChild() const;
    CTreeCursor GetNextSibling() const;
    CTreeCursor GetPrevSibling() const;
    CTreeCursor GetParent() const;
    CTreeCursor GetNextVisible() const;
    CTreeCursor GetPrevVisible() const;
    CTreeCursor GetRoot() const;
    int CountChildren(int imageA = -1, int imageB = -1) const;
    CTreeCursor GetLastChild(int imageA = -1, int imageB = -1) const;
    // 1-based among the siblings of the images.
    int GetSiblingPosition(int imageA = -1, int imageB = -1) const;
    // The number of ancestors.
    int GetLevel() const;

private:
    QTreeWidgetItem* m_pItem = nullptr;
    QTreeWidget* m_pTree = nullptr;
    bool m_bInsertLast = false;
};
