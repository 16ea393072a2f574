/*
 * Binds a line number field to a recordset of lines, types a text into it and compares the keys
 * that its lookup finds. The seeded rows belong to two nodes or to none, so a slip in the node
 * filter and a slip in the prefix match both show up as wrong keys.
 */
#include "framework/ui/ZyrUiStrings.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/testkit/EntityTestSupport.h"
#include "product/entity/testkit/LookupKeys.h"
#include "registers/railway/infra/RsInfraTrate.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/TrateEd.h"

#include <QWidget>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Lines of node 1 (this one), of node 2 and shared ones.
class TrateMemberTest : public SeededEntityTest
{
protected:
    void SetUp() override
    {
        SeededEntityTest::SetUp();
        QelRegisterEntityCaptions();
        // A skip or a fatal failure in the base set-up does not leave this function by itself, so
        // it returns before touching the product and the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        Product().TestCore().TestParam().m_nOwnNode = 1;
        // The doubled quote stores the number 01'A.
        ZyrDb().ExecuteSQL(u"INSERT INTO InfraTrate (nInfraTrate, gInfraTrate, IdeTrate, NazTrate, nUzlu) VALUES "
                           "(1, 'T1', '010', 'Praha - Kolín', 1), (2, 'T2', '011', 'Kolín - Brno', 2), "
                           "(3, 'T3', '01''A', 'Vlečka', NULL), (4, 'T4', '100', 'Brno - Břeclav', 1)"_s);
    }
};

// A line field offers the lines of this node and the shared ones whose number begins with the
// typed text.
TEST_P(TrateMemberTest, ALineFieldFindsTheLinesOfItsNodeByTheirNumber)
{
    // Typing 1 finds 100 but not 010, because the match starts at the first character. 011 exists
    // at node 2 alone, so nothing is found.
    const std::vector<std::pair<QString, QList<long>>> cases = {
        {u"01"_s, {1, 3}},
        {u"01'"_s, {3}},
        {u"1"_s, {4}},
        {u"011"_s, {}},
    };
    for (const auto& [typed, keys] : cases) {
        QWidget form;
        CRsInfraTrate lines(&ZyrDb());
        // Declared after the form and the recordset it is bound to, the field is destroyed before
        // them.
        std::unique_ptr<CZyrEdit> edit(QelNewMember(QE::IdeTrate));
        auto* member = dynamic_cast<CQelEditMember*>(edit.get());
        ASSERT_NE(member, nullptr);
        ASSERT_TRUE(member->Bind(&form, 7501, &lines.m_strIdeTrate, &lines));
        member->setText(typed);
        EXPECT_EQ(LookupKeys(*member), keys) << typed.toStdString();
        EXPECT_EQ(member->GetColumnName(), u"IdeTrate"_s);
        EXPECT_EQ(ZyrUiString(member->GetCaptionId()), u"Číslo tratě"_s);
        EXPECT_EQ(member->GetLookupTargetId(), 0);
        EXPECT_EQ(member->GetLookupTemplateId(), kTplInfraTrateList);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrateMemberTest);

} // namespace ZYR_UNITY_ID
} // namespace
