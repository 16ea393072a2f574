/*
 * Wraps an item and its tree as a small value that is copied freely and owns neither. Key and
 * image live in the item's data, so two cursors on one item read the same values. Navigation
 * answers with a new cursor, empty where nothing follows, which is why loops can run until the
 * cursor turns false. A cursor is not told when its item is deleted, so none may be used after the
 * tree is cleared.
 */
#include "framework/ui/trees/TreeCursor.h"

#include <QTreeWidget>

namespace {

// Both values sit in column 0. The tree view keeps a value of its own under Qt::UserRole + 2, so a
// further role here has to avoid that number.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

bool HasImage(const QTreeWidgetItem* item, int imageA, int imageB)
{
    // imageA alone switches the filter off: with 5 and -1, an item of image 3 is refused.
    if (imageA < 0)
        return true;
    const int image = item->data(0, kImageRole).toInt();
    return image == imageA || image == imageB;
}

} // namespace

CTreeCursor CTreeCursor::InsertLast(QTreeWidget* tree)
{
    CTreeCursor cursor(nullptr, tree);
    cursor.m_bInsertLast = true;
    return cursor;
}

CTreeCursor CTreeCursor::InsertItem(const QString& text, int image, const CTreeCursor& after, bool insertFirst) const
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kImageRole, image);
    // -1 stands for appending. A sibling at index 2 gives 3; an item that is not a child here is
    // looked up as -1 and gives 0, the first place. A given sibling outranks insertFirst.
    int index = -1;
    if (after.m_pItem)
        index = (m_pItem ? m_pItem->indexOfChild(after.m_pItem) : m_pTree->indexOfTopLevelItem(after.m_pItem)) + 1;
    else if (insertFirst)
        index = 0;
    if (m_pItem) {
        m_pItem->insertChild(index < 0 ? m_pItem->childCount() : index, item);
    } else {
        m_pTree->insertTopLevelItem(index < 0 ? m_pTree->topLevelItemCount() : index, item);
    }
    return CTreeCursor(item, m_pTree);
}

CTreeCursor CTreeCursor::AddChild(const QString& text, int image) const
{
    return InsertItem(text, image, CTreeCursor(), false);
}

long CTreeCursor::GetData() const
{
    // Zero means no item as well as an item whose key was never set.
    return m_pItem ? long(m_pItem->data(0, kKeyRole).toLongLong()) : 0;
}

void CTreeCursor::SetData(long key) const
{
    if (m_pItem)
        m_pItem->setData(0, kKeyRole, qlonglong(key));
}

int CTreeCursor::GetImage() const
{
    return m_pItem ? m_pItem->data(0, kImageRole).toInt() : -1;
}

void CTreeCursor::SetImage(int image) const
{
    if (m_pItem)
        m_pItem->setData(0, kImageRole, image);
}

QString CTreeCursor::GetText() const
{
    return m_pItem ? m_pItem->text(0) : QString();
}

void CTreeCursor::SetText(const QString& text) const
{
    if (m_pItem)
        m_pItem->setText(0, text);
}

CTreeCursor CTreeCursor::GetChild() const
{
    if (!m_pItem)
        return CTreeCursor(m_pTree && m_pTree->topLevelItemCount() ? m_pTree->topLevelItem(0) : nullptr, m_pTree);
    return CTreeCursor(m_pItem->childCount() ? m_pItem->child(0) : nullptr, m_pTree);
}

CTreeCursor CTreeCursor::GetNextSibling() const
{
    if (!m_pItem)
        return {};
    QTreeWidgetItem* parent = m_pItem->parent();
    const int index = parent ? parent->indexOfChild(m_pItem) : m_pTree->indexOfTopLevelItem(m_pItem);
    // Past the last sibling Qt answers null for the index, which gives an empty cursor.
    return CTreeCursor(parent ? parent->child(index + 1) : m_pTree->topLevelItem(index + 1), m_pTree);
}

CTreeCursor CTreeCursor::GetPrevSibling() const
{
    if (!m_pItem)
        return {};
    QTreeWidgetItem* parent = m_pItem->parent();
    const int index = parent ? parent->indexOfChild(m_pItem) : m_pTree->indexOfTopLevelItem(m_pItem);
    if (index <= 0)
        return CTreeCursor(nullptr, m_pTree);
    return CTreeCursor(parent ? parent->child(index - 1) : m_pTree->topLevelItem(index - 1), m_pTree);
}

CTreeCursor CTreeCursor::GetParent() const
{
    // A top-level item leads to the root position, which keeps the tree, so GetChild on the result
    // finds the first top-level item.
    return CTreeCursor(m_pItem ? m_pItem->parent() : nullptr, m_pTree);
}

CTreeCursor CTreeCursor::GetNextVisible() const
{
    return CTreeCursor(m_pItem ? m_pTree->itemBelow(m_pItem) : nullptr, m_pTree);
}

CTreeCursor CTreeCursor::GetPrevVisible() const
{
    return CTreeCursor(m_pItem ? m_pTree->itemAbove(m_pItem) : nullptr, m_pTree);
}

CTreeCursor CTreeCursor::GetRoot() const
{
    return CTreeCursor(m_pTree && m_pTree->topLevelItemCount() ? m_pTree->topLevelItem(0) : nullptr, m_pTree);
}

int CTreeCursor::CountChildren(int imageA, int imageB) const
{
    int count = 0;
    for (CTreeCursor child = GetChild(); child; child = child.GetNextSibling())
        count += HasImage(child.m_pItem, imageA, imageB) ? 1 : 0;
    return count;
}

CTreeCursor CTreeCursor::GetLastChild(int imageA, int imageB) const
{
    CTreeCursor last(nullptr, m_pTree);
    for (CTreeCursor child = GetChild(); child; child = child.GetNextSibling()) {
        if (HasImage(child.m_pItem, imageA, imageB))
            last = child;
    }
    return last;
}

int CTreeCursor::GetSiblingPosition(int imageA, int imageB) const
{
    if (!m_pItem)
        return 0;
    // Counts matches up to and including this item: among images 5, 3, 5 filtered by 5, the third
    // item gets 2, and the second, itself no match, gets 1.
    int position = 0;
    for (CTreeCursor sibling = GetParent().GetChild(); sibling; sibling = sibling.GetNextSibling()) {
        if (HasImage(sibling.m_pItem, imageA, imageB))
            ++position;
        if (sibling.m_pItem == m_pItem)
            break;
    }
    return position;
}

int CTreeCursor::GetLevel() const
{
    int level = 0;
    for (QTreeWidgetItem* parent = m_pItem ? m_pItem->parent() : nullptr; parent; parent = parent->parent())
        ++level;
    return level;
}
