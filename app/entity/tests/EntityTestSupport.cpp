/*
 * Runs each test on a product application that has opened its database, with the boxes collected
 * from before the opening until after the application is gone.
 */
#include "app/entity/tests/EntityTestSupport.h"

#include "app/seed/QelDb.h"

#include <QComboBox>
#include <algorithm>

void SeededEntityTest::SetUp()
{
    ZyrDataTest::SetUp();
    // A skip or fatal failure in the base SetUp ends only that function, so it is tested here.
    if (IsSkipped() || HasFatalFailure())
        return;
    ZyrSetMessageBoxService(&m_boxes);
    m_pProduct = ProductApp([] { return std::make_unique<CQelDb>(); });
    ASSERT_TRUE(m_pProduct->GetCore()->OpenDatabase()) << m_pProduct->m_messages.Texts().join(u'\n').toStdString();
}

void SeededEntityTest::TearDown()
{
    // The application goes first, while the box service and the base class's setup still stand.
    m_pProduct.reset();
    ZyrSetMessageBoxService(nullptr);
    ZyrDataTest::TearDown();
}

long SeededEntityTest::TypeKey(const QString& guid) const
{
    return m_pProduct->GetDatabase()->GetTypeKey(guid);
}

QList<long> SeededEntityTest::Keys(const QString& sql)
{
    QList<long> keys;
    for (const QString& row : Rows(sql))
        keys << row.toLong();
    std::sort(keys.begin(), keys.end());
    return keys;
}

QStringList ComboItems(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}
