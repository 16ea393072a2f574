#include "app/entity/testkit/EntityTestSupport.h"

#include <QComboBox>

void SeededEntityTest::SetUp()
{
    ZyrSetMessageBoxService(&m_boxes);
    SeededProductTest::SetUp();
}

void SeededEntityTest::TearDown()
{
    SeededProductTest::TearDown();
    ZyrSetMessageBoxService(nullptr);
}

QStringList ComboItems(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}
