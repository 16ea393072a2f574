/*
 * Builds the items of the main tree and reads their kind and data back. Items made here go through
 * QelAddTreeItem, which stores both values in column 0. Items that open a template take their
 * caption from the registered rows, so the modules have to register before the tree is filled.
 */
#include "product/entity/QelTreeItem.h"

#include "product/entity/QelTemplateRow.h"
#include "product/entity/ZyrIcons.h"

#include <QTreeWidgetItem>
#include <stdexcept>

namespace {

constexpr int kKindRole = Qt::UserRole;
constexpr int kDataRole = Qt::UserRole + 1;

} // namespace

QTreeWidgetItem* QelAddTreeItem(QTreeWidgetItem* parent, const QString& caption, int kind, long data)
{
    auto* item = new QTreeWidgetItem(parent, QStringList(caption));
    item->setData(0, kKindRole, kind);
    // QVariant has no constructor for long, so the value goes in as qlonglong and QelTreeItemData
    // casts it back.
    item->setData(0, kDataRole, static_cast<qlonglong>(data));
    item->setIcon(0, ZyrTreeKindIcon(kind));
    return item;
}

void QelAddTreeItems(QTreeWidgetItem* parent, std::initializer_list<SQelTreeEntry> entries)
{
    for (const SQelTreeEntry& entry : entries)
        QelAddTreeItem(parent, QString::fromUtf16(entry.caption), entry.kind, entry.id);
}

QTreeWidgetItem* QelAddOpeningTreeItem(QTreeWidgetItem* parent, long id, int kind)
{
    for (const SQelModuleTemplates& module : QelRegisteredTemplateRows()) {
        for (const SQelTemplateRow& row : module.templates) {
            // A row that names the item but has no caption is passed over. The id must not be 0,
            // which in a row means no item.
            if (row.treeItem == id && row.caption)
                return QelAddTreeItem(parent, QString::fromUtf16(row.caption), kind, id);
        }
    }
    throw std::runtime_error(
        QStringLiteral("Položku %1 hlavního stromu neotevírá žádná šablona s popiskem.").arg(id).toStdString());
}

void QelAddOpeningTreeItems(QTreeWidgetItem* parent, std::initializer_list<SQelOpeningTreeEntry> entries)
{
    for (const SQelOpeningTreeEntry& entry : entries)
        QelAddOpeningTreeItem(parent, entry.id, entry.kind);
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
    // Null gives -1 because 0 is a real kind, the root's.
    return item ? item->data(0, kKindRole).toInt() : -1;
}

long QelTreeItemData(const QTreeWidgetItem* item)
{
    return item ? static_cast<long>(item->data(0, kDataRole).toLongLong()) : 0;
}
