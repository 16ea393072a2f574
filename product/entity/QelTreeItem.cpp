#include "product/entity/QelTreeItem.h"

#include "product/entity/ZyrIcons.h"

#include <QTreeWidgetItem>

namespace {

constexpr int kKindRole = Qt::UserRole;
constexpr int kDataRole = Qt::UserRole + 1;

} // namespace

QTreeWidgetItem* QelAddTreeItem(QTreeWidgetItem* parent, const QString& caption, int kind, long data)
{
    auto* item = new QTreeWidgetItem(parent, QStringList(caption));
    item->setData(0, kKindRole, kind);
    item->setData(0, kDataRole, static_cast<qlonglong>(data));
    item->setIcon(0, ZyrTreeKindIcon(kind));
    return item;
}

void QelAddTreeItems(QTreeWidgetItem* parent, std::initializer_list<SQelTreeEntry> entries)
{
    for (const SQelTreeEntry& entry : entries)
        QelAddTreeItem(parent, QString::fromUtf16(entry.caption), entry.kind, entry.id);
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
