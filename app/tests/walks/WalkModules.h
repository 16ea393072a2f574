#pragma once

#include "framework/platform/tests/support/TestDatabase.h"

#include <QString>
#include <QStringList>
#include <set>
#include <string>
#include <vector>

// The view templates that one module registered, under the name its entry point registers with.
struct SWalkModule
{
    QString name;
    std::set<int> templates;
};

// The modules that the walks over every template take a case each for, in the order they register. The cases are
// listed before any test runs, and a registration stands for the rest of the test program, whose other tests register
// ids of the modules themselves: so the names are kept here, and WalkModulesTest holds them to the registries.
const QStringList& WalkModuleNames();
// The modules whose templates open lists only: no form of theirs is built yet.
const QStringList& WalkModulesWithoutForms();

// Every module that registered view templates, in the order they register; registers them first.
std::vector<SWalkModule> WalkRegisteredModules();

// The walk cases, one for each module on each kind. The database fixture's parameter is the kind alone, so the module
// of a case comes with its name ("Sqlite_registers_persons").
std::vector<TestDbKind> WalkCaseKinds();
std::string WalkCaseName(const testing::TestParamInfo<TestDbKind>& info);
// The module of the running walk case; without a name when the case is not a walk case.
SWalkModule WalkCaseModule();

// What a walk counted in the case's module: above 0, or 0 in the modules listed as having none of it. Such a list is
// exact, as the lists of known faults are: a module that comes to have some must leave it.
void WalkExpectCount(const SWalkModule& module, const char* what, long count, const QStringList& modulesWithNone);

#define ZYR_INSTANTIATE_WALK_TESTS(Suite)                                                                              \
    INSTANTIATE_TEST_SUITE_P(Db, Suite, testing::ValuesIn(WalkCaseKinds()), WalkCaseName)
