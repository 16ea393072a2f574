#include "product/entity/bases/RtQel.h"

#include "framework/data/recordset/ZyrRecordset.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// A recordset that notes what its report took over.
class CPlanRows : public CZyrRecordset
{
public:
    using CZyrRecordset::CZyrRecordset;
    bool m_bComputed = false;
};

constexpr int kAdjustedTitle = 9301;
constexpr int kOtherTitle = 9302;

TEST(RtQelTest, OnlyTheTitleWithARegisteredAdjustmentChangesTheReportRecordset)
{
    CRtQel::RegisterAdjustment(kAdjustedTitle, [](CZyrRecordset& report, const CZyrRecordset& list) {
        auto* rows = dynamic_cast<CPlanRows*>(&report);
        const auto* listRows = dynamic_cast<const CPlanRows*>(&list);
        if (rows && listRows && listRows->m_bComputed)
            rows->m_bComputed = true;
    });
    CPlanRows list(nullptr);
    list.m_bComputed = true;
    struct SCase
    {
        int titleId;
        bool listComputes;
        bool expected;
    };
    for (const SCase& test : {SCase{kAdjustedTitle, true, true}, SCase{kAdjustedTitle, false, false},
                              SCase{kOtherTitle, true, false}, SCase{2001, true, false}}) {
        list.m_bComputed = test.listComputes;
        CPlanRows report(nullptr);
        CRtQel(test.titleId).AdjustRecordset(&report, &list);
        EXPECT_EQ(report.m_bComputed, test.expected) << test.titleId;
    }
    CPlanRows report(nullptr);
    CRtQel(kAdjustedTitle).AdjustRecordset(&report, nullptr);
    EXPECT_FALSE(report.m_bComputed) << "no list, nothing taken over";
    EXPECT_EQ(CRtQel(kOtherTitle).GetProductWord(), QStringLiteral("QELZYR"));
}

} // namespace ZYR_UNITY_ID
} // namespace
