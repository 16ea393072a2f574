/*
 * Fills a user object in memory and checks what it answers from the rights it holds: refusal by
 * function and record in the first test, role queries and a right's record in the second.
 * SetNameAndPassword has to come before AddRight, because setting a name drops the rights added so
 * far.
 */
#include "product/core/QelZyrUser.h"

#include "app/tests/AppTestSupport.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

TEST(QelZyrUser, TheRightsDecideWhatIsRefused)
{
    using R = CZyrUser;
    struct Case
    {
        const char* title;
        // Pairs of a right's code and the record it is bound to, with -1 for no particular record.
        std::vector<std::pair<int, long>> rights;
        long function;
        long record;
        bool denied;
    };
    // The numbers asked for matter as much as the right: a reader is refused function -1 but not
    // -2, and processor 7 is refused record 8 but not 7 or -1. An empty list refuses nothing here.
    const Case cases[] = {
        {"reader, any function", {{R::kRead, -1}}, -1, -1, true},
        {"reader, viewing", {{R::kRead, -1}}, -2, -1, false},
        {"reader and writer", {{R::kRead, -1}, {R::kWrite, -1}}, 9, -1, false},
        {"dispatcher, own kind", {{R::kDispatcher, -1}}, 10, 5, false},
        {"dispatcher, basic data", {{R::kDispatcher, -1}}, 9, -1, true},
        {"processor 7, own record", {{R::kProcessor, 7}}, 11, 7, false},
        {"processor 7, other record", {{R::kProcessor, 7}}, 11, 8, true},
        {"processor 7, no record", {{R::kProcessor, 7}}, 11, -1, false},
        {"node role only", {{R::kNodeQmt, -1}}, 9, -1, false},
        {"manager", {{R::kManager, -1}, {R::kRead, -1}}, -1, -1, false},
        {"no rights", {}, 12, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CQelZyrUser user;
        user.SetNameAndPassword(QStringLiteral("u"), QString());
        for (const auto& [code, record] : c.rights)
            user.AddRight(code, record);
        EXPECT_EQ(user.IsAccessDenied(c.function, c.record), c.denied);
    }
}

TEST(QelZyrUser, RightsAreKeptOnceWithTheirRecordsAndDroppedWithANewName)
{
    CQelZyrUser user;
    user.SetNameAndPassword(QStringLiteral("novak"), QStringLiteral("h"));
    user.AddRight(CZyrUser::kSolver, 4);
    // A repeated right keeps its first record, so the lookup below gives 4, not 9.
    user.AddRight(CZyrUser::kSolver, 9);
    user.AddRight(CZyrUser::kAdmin, -1);
    EXPECT_EQ(user.GetRightRecord(CZyrUser::kSolver), 4);
    // kWrite was never added, hence -1, yet CanWrite is true below: the role queries look at more
    // than the right of the same name.
    EXPECT_EQ(user.GetRightRecord(CZyrUser::kWrite), -1);
    EXPECT_TRUE(user.IsAdmin() && user.IsManager() && user.CanWrite() && user.CanView());
    EXPECT_FALSE(user.HasNodeRight());
    // The object is reused for another name, which must not inherit even the administrator's
    // right.
    user.SetNameAndPassword(QStringLiteral("jiny"), QString());
    EXPECT_FALSE(user.HasAnyRight());
    EXPECT_FALSE(user.CanView());
}

} // namespace ZYR_UNITY_ID
} // namespace
