/*
 * Renders the captions below a tree item as one line by recursion: a holding b and c, then d,
 * gives "a(b, c), d".
 */
#include "product/entity/testkit/TreeOutline.h"

#include <QStringList>
#include <QTreeWidgetItem>

QString TreeOutline(const QTreeWidgetItem* item)
{
    QStringList children;
    for (int i = 0; i < item->childCount(); ++i) {
        const QTreeWidgetItem* child = item->child(i);
        children << child->text(0) +
                        (child->childCount() ? QLatin1Char('(') + TreeOutline(child) + QLatin1Char(')') : QString());
    }
    return children.join(QStringLiteral(", "));
}
