#include "framework/data/database/ZyrTableDdl.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/UserTyping.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

constexpr int kNazOrg = 7301;
constexpr int kPrijmeni = 7302;
constexpr int kJmeno = 7303;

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

// A task with the person it is given to, found by surname and first name or added.
class CRsUkol : public CZyrDynCreate<CRsUkol>
{
public:
    explicit CRsUkol(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Ukol"));
        AddKeyColumn(QStringLiteral("nUkol"), &m_nUkol);
        AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
        m_pOsoba = AddLookup(&m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsFixOsoby>(pDatabase));
        m_pOsoba->SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    }
    long m_nUkol = 0;
    long m_nOsoby = 0;
    CRsFixOsoby* m_pOsoba;
};

// The task's person by surname, and the first name, which the surname's change empties as a text of the row the
// surname named.
class CUkolForm : public CZyrRecordView
{
public:
    CUkolForm()
    {
        SetLayout({
            {.id = kPrijmeni, .field = ZyrEditField, .column = "Osoby.Prijmeni", .label = "Příjmení:"},
            {.id = kJmeno,
             .field = ZyrEditField,
             .column = "Osoby.Jmeno",
             .label = "Jméno:",
             .follows = kPrijmeni,
             .link = EZyrControlLink::Dependent},
        });
    }
    bool PrepareRecordset(CZyrRecordset* pSet) override
    {
        static_cast<CRsUkol*>(pSet)->Initialize();
        static_cast<CRsUkol*>(pSet)->m_pOsoba->SetUsed();
        return true;
    }
    CZyrEdit* Edit(int nId) const { return dynamic_cast<CZyrEdit*>(GetControl(nId)); }
};

TEST_P(ZyrEditLookupTest, AFirstNameTypedBeforeTheSurnameIsSavedWithTheNewPerson)
{
    // The user gives the task to a person the register lacks, the first name typed first: the surname's change
    // relinks the person and leaves the first name as typed, committed by leaving its field or not yet.
    CreateFixture(4);
    ZyrDb().ExecuteSQL(
        CreateTableStatement(CRsUkol(&ZyrDb()), IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql));
    // The task's person has no first name: the field's text alone holds what is typed before it is committed.
    ZyrDb().ExecuteSQL(QStringLiteral("UPDATE Osoby SET Jmeno = NULL WHERE nOsoby = 2"));
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Ukol VALUES (1, 2)"));
    std::vector<std::unique_ptr<CZyrFrameWnd>> frames;
    CUkolForm* form = OpenInFrame<CRsUkol>(frames, new CUkolForm, 0, QStringLiteral("Ukol.nUkol=1"));
    ASSERT_TRUE(form);
    CZyrEdit* surname = form->Edit(kPrijmeni);
    CZyrEdit* first = form->Edit(kJmeno);
    ASSERT_EQ(first->text(), QString());
    const struct
    {
        bool committed;
        const char* surname;
        const char* first;
    } cases[] = {{false, "Malá", "Věra"}, {true, "Nová", "Olga"}};
    for (const auto& typed : cases) {
        SCOPED_TRACE(typed.committed ? "committed" : "not committed");
        const QString name = QString::fromUtf8(typed.first);
        first->setFocus();
        first->selectAll();
        TypeInto(first, name);
        // Left for the surname, the first name commits; typed into without the focus, it holds it uncommitted.
        if (typed.committed)
            surname->setFocus();
        surname->selectAll();
        TypeInto(surname, QString::fromUtf8(typed.surname));
        EXPECT_EQ(first->text(), name);
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        EXPECT_EQ(Rows(QStringLiteral("SELECT o.Prijmeni, o.Jmeno FROM Ukol u JOIN Osoby o ON o.nOsoby = u.nOsoby")),
                  QStringList({QString::fromUtf8(typed.surname) + u'|' + name}));
    }
    // A first name the user did not type is the row's that the surname named: it goes with it.
    surname->setFocus();
    surname->selectAll();
    TypeInto(surname, QStringLiteral("Jiná"));
    EXPECT_EQ(first->text(), QString());
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrEditLookupTest);

} // namespace ZYR_UNITY_ID
} // namespace
