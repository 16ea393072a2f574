#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

constexpr int kNazOrg = 7301;

// An organisation that counts how often its shown texts were emptied; as a lookup it is found
// by its name or added, never renamed from the person's form.
class CRsOrgShown : public CZyrDynCreate<CRsOrgShown, CRsFixOrg>
{
public:
    explicit CRsOrgShown(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    }
    void ClearLookupText() override { ++m_nCleared; }
    int m_nCleared = 0;
};

class CRsOsobyOrgShown : public CZyrDynCreate<CRsOsobyOrgShown>
{
public:
    explicit CRsOsobyOrgShown(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Osoby"));
        AddKeyColumn(QStringLiteral("nOsoby"), &m_nOsoby);
        AddColumn(QStringLiteral("nOrg"), &m_nOrg);
        m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrgShown>(pDatabase));
    }
    long m_nOsoby = 0;
    long m_nOrg = 0;
    CRsOrgShown* m_pOrg;
};

using ZyrEditLookupTest = UiDatabaseTest;

TEST_P(ZyrEditLookupTest, TypingIntoTheFieldThatNamesAnEditedLookupEmptiesItsTextsAndRelinksIt)
{
    CreateFixture(1);
    for (const bool startsEdit : {false, true}) {
        SCOPED_TRACE(startsEdit);
        CRsOsobyOrgShown person(&ZyrDb());
        person.Initialize();
        person.m_pOrg->SetUsed();
        person.SetKeyFilter(1);
        ASSERT_TRUE(person.Open() && !person.IsEOF());
        person.Edit();
        ASSERT_TRUE(person.m_pOrg->IsEditing());
        QWidget form;
        CZyrEdit name(QStringLiteral("NazOrg"), &form);
        ASSERT_TRUE(name.Bind(&form, kNazOrg, &person.m_pOrg->m_strNazOrg, person.m_pOrg));
        name.SetStartsEdit(startsEdit);
        TypeInto(&name, QStringLiteral("X"));
        EXPECT_EQ(person.m_pOrg->m_nCleared > 0, startsEdit);
        EXPECT_EQ(person.m_pOrg->m_nOrg == kPseudoNullLong, startsEdit) << "the save finds the named row";
        person.CancelUpdate();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrEditLookupTest);

} // namespace ZYR_UNITY_ID
} // namespace
