#include "product/core/testkit/ProductTestSupport.h"

#include "product/core/QelDbBase.h"
#include "product/core/QelParam.h"

#include <QTemporaryDir>
#include <algorithm>
#include <stdexcept>

namespace {

// The product application on the database, in the product's global context or the test's.
void UseProductDatabase(CTestDataApp& app, bool productContext)
{
    app.TestCore().m_createDatabase = [] { return std::make_unique<CQelDbBase>(); };
    if (productContext)
        app.TestCore().m_createParamGlobal = [] { return std::make_unique<CQelParam>(); };
}

// What the product's tables declare is worked out once in the ready-database run, not again in the
// process of each suite.
[[maybe_unused]] const bool g_declaredOnce = AddReadyRunPreparation([] { CQelDbBase().GetTableSchemas(); });

} // namespace

const CReadyDatabase* SeededProductTest::ReadyDatabase()
{
    // What the seed writes follows the tables registered by the time the case starts (a fixture
    // may register a module of its own) and the context.
    CQelDbBase declared;
    const QByteArray key = (m_bProductContext ? "seeded in the product context" : "seeded in the test context") +
                           DeclaredTablesKey(declared, Dialect());
    const bool productContext = m_bProductContext;
    m_ready = {key, [productContext](const QString& connect) {
                   const QTemporaryDir folder;
                   const CTestConnection connection = ConnectionSettings(connect);
                   const std::unique_ptr<CTestDataApp> app =
                       ConnectingApp(WriteSettings(folder, connection.entries),
                                     folder.filePath(QStringLiteral("QelZyr.log")), connection);
                   UseProductDatabase(*app, productContext);
                   if (!app->GetCore()->OpenDatabase())
                       throw std::runtime_error(app->m_messages.Texts().join(u'\n').toStdString());
               }};
    return &m_ready;
}

void SeededProductTest::SetUp()
{
    ZyrDataTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    m_pProduct = ProductApp();
    UseProductDatabase(*m_pProduct, m_bProductContext);
    ASSERT_TRUE(m_pProduct->GetCore()->OpenDatabase()) << m_pProduct->m_messages.Texts().join(u'\n').toStdString();
}

void SeededProductTest::TearDown()
{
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
