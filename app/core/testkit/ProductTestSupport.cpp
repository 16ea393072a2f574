/*
 * Gives a test a product application with its database open, on top of the base fixture's data,
 * and helpers that read keys from it.
 */
#include "app/core/testkit/ProductTestSupport.h"

#include "app/core/QelDbBase.h"
#include "app/core/QelParam.h"

#include <algorithm>

void SeededProductTest::SetUp()
{
    ZyrDataTest::SetUp();
    // A skip or fatal failure in the base set-up does not leave this method by itself.
    if (IsSkipped() || HasFatalFailure())
        return;
    m_pProduct = ProductApp([] { return std::make_unique<CQelDbBase>(); });
    if (m_bProductContext)
        m_pProduct->TestCore().m_createParamGlobal = [] { return std::make_unique<CQelParam>(); };
    ASSERT_TRUE(m_pProduct->GetCore()->OpenDatabase()) << m_pProduct->m_messages.Texts().join(u'\n').toStdString();
}

void SeededProductTest::TearDown()
{
    // The application goes before the base fixture tears down.
    m_pProduct.reset();
    ZyrDataTest::TearDown();
}

long SeededProductTest::TypeKey(const QString& guid) const
{
    return m_pProduct->GetDatabase()->GetTypeKey(guid);
}

QList<long> SeededProductTest::Keys(const QString& sql)
{
    QList<long> keys;
    for (const QString& row : Rows(sql))
        keys << row.toLong();
    std::sort(keys.begin(), keys.end());
    return keys;
}
