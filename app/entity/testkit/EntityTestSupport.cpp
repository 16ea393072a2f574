/*
 * Puts the fixture's box collector in place as the product's message service for a test, and gives
 * the product its own recorder back before the base class tears down.
 */
#include "app/entity/testkit/EntityTestSupport.h"

#include <QComboBox>

void SeededEntityTest::SetUp()
{
    SeededProductTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    m_boxes.m_pRecorder = &Product().m_messages;
    Product().SetMessageService(&m_boxes);
}

void SeededEntityTest::TearDown()
{
    if (m_boxes.m_pRecorder)
        Product().SetMessageService(&Product().m_messages);
    SeededProductTest::TearDown();
}

QStringList ComboItems(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}
