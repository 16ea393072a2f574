#include "framework/util/ZyrRegistrant.h"

#include "framework/util/testkit/RegistrationRefusal.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

CZyrRegistrants& Ids()
{
    static CZyrRegistrants ids(QStringLiteral("šablony"));
    return ids;
}

// Two entry points of two modules that both register id 7, and one that registers id 8 under a nested scope.
void RegisterPersons()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/persons"));
    if (registrant.IsRepeated())
        return;
    Ids().Claim(7);
}

void RegisterSites()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/sites"));
    if (registrant.IsRepeated())
        return;
    Ids().Claim(7);
}

void RegisterRegisters()
{
    const CZyrRegistrant registrant(QStringLiteral("registers"));
    if (registrant.IsRepeated())
        return;
    RegisterPersons();
    Ids().Claim(8);
}

TEST(ZyrRegistrantTest, ScopesNestAndTheInnermostIsTheRegistrant)
{
    QStringList seen{CZyrRegistrant::Current()};
    {
        const CZyrRegistrant outer(QStringLiteral("registers"));
        seen << CZyrRegistrant::Current();
        {
            const CZyrRegistrant inner(QStringLiteral("registers/persons"));
            seen << CZyrRegistrant::Current();
        }
        seen << CZyrRegistrant::Current();
    }
    seen << CZyrRegistrant::Current();
    EXPECT_EQ(seen, QStringList({QString(), u"registers"_s, u"registers/persons"_s, u"registers"_s, QString()}));
}

TEST(ZyrRegistrantTest, AnEntryPointRegistersOnceAndAnIdRegisteredByOtherCodeIsRefusedNamingBoth)
{
    // The module's entry point, its register's again (from a test's fixture) and its own again register nothing
    // twice; the sites register's id 7 is the persons register's.
    struct Case
    {
        const char* step;
        std::function<void()> registration;
        QString refusal;
    };
    const Case cases[] = {
        {"the module", RegisterRegisters, QString()},
        {"its register again", RegisterPersons, QString()},
        {"the module again", RegisterRegisters, QString()},
        {"another register", RegisterSites, u"Dvojí registrace šablony 7: registers/persons a registers/sites."_s},
        {"code outside every scope", [] { Ids().Claim(8); },
         u"Dvojí registrace šablony 8: registers a neznámý registrující."_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegistrationRefusal(QString(), c.registration), c.refusal) << c.step;
    EXPECT_EQ(CZyrRegistrant::Current(), QString());
}

} // namespace ZYR_UNITY_ID
} // namespace
