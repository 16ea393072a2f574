#pragma once

#include <QString>

class QTreeWidgetItem;

// The captions below the item, each followed by its own in parentheses.
QString TreeOutline(const QTreeWidgetItem* item);
