/*
 * Builds the walk test cases from a fixed list of module names and leads a running case back to
 * its module. Each name yields a block of one case per database kind, and the case's index alone
 * tells which name it belongs to, so the kinds and the names must be laid out in the same order. A
 * running case knows its module only by its own name, which is matched against the modules read
 * from the template registry.
 */
#include "app/tests/walks/WalkModules.h"

#include "app/QelTemplateRegistration.h"
#include "framework/util/testkit/RegistrationRefusal.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

constexpr TestDbKind kKinds[] = {TestDbKind::Sqlite, TestDbKind::PostgreSql};

// The module's name as a part of a case's name.
std::string CaseNameOf(const QString& module)
{
    static const QRegularExpression notAllowed(u"[^A-Za-z0-9]"_s);
    // Works on a copy, so the caller's name stays as it is: "registers/persons" becomes
    // "registers_persons".
    return QString(module).replace(notAllowed, u"_"_s).toStdString();
}

// The registrant of a registered template: the template registry names it where it refuses the id again.
QString RegistrantOf(const SQelTemplateRow& row)
{
    const QString again = u"walks"_s;
    const QString refusal = RegistrationRefusal(again, [&row] { QelRegisterTemplateRows({&row, 1}, {}); });
    // "Dvojí registrace šablony 1150: codelists a walks."
    const QString end = u" a "_s + again + u'.';
    // Cuts off what stands up to the first ": " and then the nine characters of " a walks.", which
    // leaves "codelists" in the example. A refusal with another ending gives an empty name.
    return refusal.endsWith(end) ? refusal.section(u": "_s, 1).chopped(end.size()) : QString();
}

} // namespace

const QStringList& WalkModuleNames()
{
    static const QStringList names = {
        u"app"_s,
        u"registers/organisations"_s,
        u"registers/persons"_s,
        u"registers/processors"_s,
        u"registers/sites"_s,
        u"registers/warehouses"_s,
        u"registers/contracts"_s,
        u"registers/services"_s,
        u"registers/resources"_s,
        u"codelists"_s,
        u"registers/railway"_s,
        u"risk"_s,
        u"measures"_s,
        u"plan"_s,
        u"maps"_s,
        u"notify"_s,
        u"exchange"_s,
        u"stock"_s,
    };
    return names;
}

const QStringList& WalkModulesWithoutForms()
{
    static const QStringList names = {};
    return names;
}

std::vector<SWalkModule> WalkRegisteredModules()
{
    std::vector<SWalkModule> modules;
    for (const std::span<const SQelTemplateRow> rows : QelTemplateRows()) {
        if (rows.empty())
            continue;
        // Only the first row is asked for its registrant, so a span counts as the rows of one
        // module. The skip above keeps front() off an empty span.
        SWalkModule module{.name = RegistrantOf(rows.front()), .templates = {}};
        for (const SQelTemplateRow& row : rows)
            module.templates.insert(row.id);
        modules.push_back(std::move(module));
    }
    return modules;
}

std::vector<TestDbKind> WalkCaseKinds()
{
    std::vector<TestDbKind> kinds;
    for (qsizetype module = 0; module < WalkModuleNames().size(); ++module)
        kinds.insert(kinds.end(), std::begin(kKinds), std::end(kKinds));
    return kinds;
}

std::string WalkCaseName(const testing::TestParamInfo<TestDbKind>& info)
{
    // With two kinds, index 4 gives 4 / 2 = 2, the third name, "registers/persons"; index 5 is the
    // same module on the second kind.
    return TestDbKindName(info) + '_' + CaseNameOf(WalkModuleNames().at(qsizetype(info.index / std::size(kKinds))));
}

SWalkModule WalkCaseModule()
{
    // "EveryViewOpensClean/Sqlite_registers_persons": the module's part follows the kind's.
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // The search starts behind the last slash, so an underscore in the test's own name does not
    // count.
    const std::string module = test.substr(test.find('_', test.rfind('/') + 1) + 1);
    for (SWalkModule& registered : WalkRegisteredModules()) {
        if (CaseNameOf(registered.name) == module)
            return registered;
    }
    return {};
}

void WalkExpectCount(const SWalkModule& module, const char* what, long count, const QStringList& modulesWithNone)
{
    for (const QString& listed : modulesWithNone)
        EXPECT_TRUE(WalkModuleNames().contains(listed)) << listed.toStdString() << " is no module of the walks";
    if (modulesWithNone.contains(module.name))
        EXPECT_EQ(count, 0) << module.name.toStdString() << " has " << what << " now: it leaves the list";
    else
        EXPECT_GT(count, 0) << module.name.toStdString() << " has no " << what;
}
