#include "framework/data/ZyrClock.h"
#include "framework/data/system/RsZyrSys.h"
#include "product/core/QelDbBase.h"
#include "product/core/testkit/ProductTestSupport.h"

#include <QSet>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The seeded database of the product, and a database of the next version that seeds the same rows.
class CNextVersionDb : public CQelDbBase
{
public:
    QString GetRequiredVersion() const override { return u"8.31"_s; }
    using CQelDbBase::SeedTime;
};

class CThisVersionDb : public CQelDbBase
{
public:
    using CQelDbBase::SeedTime;
};

using SeedTimeTest = SeededProductTest;

// The built-in rows share their GUIDs across installations: seeded at another moment, in another
// installation of the same version, they carry the same change time, so that no node's file
// rewrites them with the same content.
TEST_P(SeedTimeTest, SeededRowsCarryTheVersionsTimeWhenEverTheyWereSeeded)
{
    const QString query = u"SELECT gTypu, w_datupd FROM Typy WHERE w_upd = 'N' ORDER BY gTypu"_s;
    const QStringList before = Rows(query);
    ASSERT_FALSE(before.isEmpty());
    QSet<QString> times;
    for (const QString& row : before)
        times.insert(row.section(u'|', 1));
    EXPECT_EQ(times.size(), 1) << QStringList(times.begin(), times.end()).join(u' ').toStdString();

    auto* database = dynamic_cast<CQelDbBase*>(Product().GetDatabase());
    ASSERT_NE(database, nullptr);
    CZyrClock::System().WaitForNextSecond();
    ASSERT_TRUE(database->SeedDatabase());
    EXPECT_EQ(Rows(query), before);

    // A later version's seed is later, so that its changed rows travel.
    EXPECT_GT(CNextVersionDb().SeedTime(), CThisVersionDb().SeedTime());
}

ZYR_INSTANTIATE_DATABASE_TESTS(SeedTimeTest);

} // namespace ZYR_UNITY_ID
} // namespace
