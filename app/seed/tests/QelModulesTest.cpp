#include "app/seed/QelModules.h"

#include "app/entity/QelEntityCaptionIds.h"
#include "framework/ui/ZyrUiStrings.h"

#include <gtest/gtest.h>

namespace {

// Every caption id belongs to one string table: a second table naming it would silently lose
// its text to whichever module registered first.
TEST(QelModulesTest, TheStringTablesOfTheModulesNameEveryIdOnce)
{
    QelRegisterModules();

    EXPECT_EQ(ZyrRepeatedStringIds(), QList<int>());
    EXPECT_EQ(ZyrUiString(kCapNazUzlu), QStringLiteral("Název uzlu"));
}

} // namespace
