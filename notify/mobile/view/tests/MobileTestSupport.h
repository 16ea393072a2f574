#pragma once

#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

#include <QStringList>

// The own node's organisation "Hasiči" (1) with its root unit (4) and the unit "Směna A" (5) under it and function
// "Velitel" (6), the person Jan Novák (2) who holds the function, the means "Radiostanice" (8), and the mobile resource
// "Hlídka 1" (10, IMEI "IMEI-1") owned by all of them.
class MobileViewTest : public EntityBaseTest
{
protected:
    void SetUp() override;
    // Runs the statement with # for the own node and $ for the other node.
    void Sql(QString statement);
    // The cells of the columns, joined by "|", for every row of the list in its order.
    static QStringList Rows(CZyrListView* list, std::initializer_list<const char*> columns);
    // The rows of the query, with # for the own node and $ for the other node.
    QStringList Query(QString sql);
};
