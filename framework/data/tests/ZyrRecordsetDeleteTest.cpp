/*
 * Deletes rows through recordsets and checks three things: which rows remain, what the user is
 * asked, and in which order the delete hooks run. The test recordsets wrap their base in a
 * recording layer that appends to one shared list, so a cascade through several tables reads as a
 * single sequence. What takes part in a delete is decided in InitForDelete, which reads the
 * dependants mode and static switches, so a test sets those before the delete starts. The fixture
 * clears the list and one of the switches before each test. The cases cover the offered cascade,
 * detaching, missing rights, a refusing hook, a repeated delete and the modes a master hands to
 * its dependants.
 */
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/data/testkit/ZyrFixtureRecordsets.h"

namespace {
namespace ZYR_UNITY_ID {

// Every delete that the hooks of the test recordsets see, as "table key".
QStringList g_deletes;

// A layer put between a recordset and its base, so that any table can record its hooks. It changes
// nothing about the delete unless m_bAllowed is cleared.
template <typename Base> class CRecordingDeletes : public Base
{
public:
    using Base::Base;

protected:
    bool BeforeDelete() override
    {
        // The base depends on the template parameter, so its members are found only through
        // this->.
        g_deletes << this->GetDefaultSQL() + QLatin1Char(' ') + QString::number(this->GetKey());
        return m_bAllowed;
    }
    // A delete that ends in a database exception adds neither word, so a "table key" entry without
    // a partner marks a failed attempt.
    void AfterDelete(bool ok) override { g_deletes << (ok ? QStringLiteral("after") : QStringLiteral("refused")); }

public:
    bool m_bAllowed = true;
};

class CRsSpojeDeleted : public CZyrDynCreate<CRsSpojeDeleted, CRecordingDeletes<CRsFixSpoje>>
{
public:
    using CZyrDynCreate::CZyrDynCreate;
};

class CRsOrgDeleted : public CZyrDynCreate<CRsOrgDeleted, CRecordingDeletes<CRsFixOrg>>
{
public:
    using CZyrDynCreate::CZyrDynCreate;
};

// Persons that own their organisation and whose contacts are deleted with them on request (or
// detached, in OM-key mode).
class CRsOsobyDeleted : public CZyrDynCreate<CRsOsobyDeleted, CRecordingDeletes<CZyrRecordset>>
{
public:
    explicit CRsOsobyDeleted(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Osoby"));
        AddKeyColumn(QStringLiteral("nOsoby"), &m_nOsoby);
        AddColumn(QStringLiteral("Prijmeni"), &m_strPrijmeni, 50);
        AddColumn(QStringLiteral("nOrg"), &m_nOrg);
        AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrgDeleted>(pDatabase));
    }
    void InitForDelete() override
    {
        CZyrRecordset::InitForDelete();
        // Index 0 is the organisation, the single lookup that the constructor adds. Marked as
        // used, it takes part in the delete, and the tests expect its row to go after the
        // person's.
        GetLookups()[0]->SetUsed();
        // In the plain mode no child is attached, so a contact that still refers to the person
        // makes the database refuse the delete. That refusal is what leads to the question.
        if (IsDeleteDependants() || s_bDetachContacts) {
            AddChild(QStringLiteral("nOsoby"), QStringLiteral("Spoje_nOsoby_Mf"),
                     std::make_unique<CRsSpojeDeleted>(GetDatabase()))
                ->SetOmKeyMode(s_bDetachContacts);
        }
    }
    QString GetDeleteErrorText() const override { return QStringLiteral("Osobu nelze vymazat:\n"); }
    QString GetDeleteQuestion() const override { return QStringLiteral("Vymazat i její spojení?"); }

    static inline bool s_bDetachContacts = false;
    long m_nOsoby = 0;
    QString m_strPrijmeni;
    long m_nOrg = 0;
};

// Persons whose contacts go with them as the organisation's delete hands them over.
class CRsOsobyWithContacts : public CZyrDynCreate<CRsOsobyWithContacts, CRecordingDeletes<CZyrRecordset>>
{
public:
    explicit CRsOsobyWithContacts(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Osoby"));
        AddKeyColumn(QStringLiteral("nOsoby"), &m_nOsoby);
        AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    }
    void InitForDelete() override
    {
        CZyrRecordset::InitForDelete();
        // The mode comes from the organisation's delete: contacts are attached only when the
        // persons are deleted in the extended mode.
        if (IsDeleteDependants())
            AddDeleteDependant<CRsSpojeDeleted>(QStringLiteral("nOsoby"), QStringLiteral("Spoje_nOsoby"));
    }
    long m_nOsoby = 0;
    long m_nOrg = 0;
};

// An organisation whose persons take part in its delete as the case says.
class CRsOrgWithPersons : public CZyrDynCreate<CRsOrgWithPersons, CRecordingDeletes<CRsFixOrg>>
{
public:
    using CZyrDynCreate::CZyrDynCreate;
    void InitForDelete() override
    {
        CZyrRecordset::InitForDelete();
        // s_how is read here, so it has to be set before InitForDelete runs.
        AddDeleteDependant<CRsOsobyWithContacts>(QStringLiteral("nOrg"), QStringLiteral("Osoby_nOrg"), s_how);
    }
    static inline EZyrDependant s_how = EZyrDependant::Delete;
};

class ZyrRecordsetDeleteTest : public ZyrFixtureTest
{
protected:
    void SetUp() override
    {
        ZyrFixtureTest::SetUp();
        g_deletes.clear();
        CRsOsobyDeleted::s_bDetachContacts = false;
    }
    // Person 2 as a form shows it, allowed to offer the cascade.
    std::unique_ptr<CRsOsobyDeleted> OpenPerson(long key)
    {
        auto rs = std::make_unique<CRsOsobyDeleted>(&ZyrDb());
        rs->InitializeWithoutLookups();
        rs->SetKeyFilter(key);
        // ASSERT_TRUE cannot be used here, because it returns without a value and this method
        // returns a pointer.
        EXPECT_TRUE(rs->Open());
        rs->SetMayOfferDependants(true);
        return rs;
    }
};

TEST_P(ZyrRecordsetDeleteTest, AFailedDeleteOffersTheCascadeWhichDeletesChildrenRowAndOwnedLookupInOrder)
{
    // The answer No has to come first: it leaves person 2 in place for the second pass, while Yes
    // deletes the row.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        g_deletes.clear();
        App().m_messages.m_questions.clear();
        App().m_messages.m_answers = {yes};
        std::unique_ptr<CRsOsobyDeleted> rs = OpenPerson(2);
        // This start value tells a delete that threw nothing from one that threw an exception with
        // an empty text, which is what the answer No gives.
        QString error = QStringLiteral("no exception");
        try {
            rs->DeleteRecord();
        } catch (const CDBException& e) {
            error = e.m_strError;
        }
        // The plain delete fails on the contact that refers to the person.
        ASSERT_EQ(App().m_messages.m_questions.size(), 1);
        const QString question = App().m_messages.m_questions[0];
        EXPECT_TRUE(question.startsWith(QStringLiteral("Osobu nelze vymazat:\n"))) << question.toStdString();
        EXPECT_TRUE(question.endsWith(QStringLiteral("\nVymazat i její spojení?"))) << question.toStdString();
        // Longer than the heading and the question together, so the database's own text stands
        // between them.
        EXPECT_GT(question.size(), QStringLiteral("Osobu nelze vymazat:\n\nVymazat i její spojení?").size());
        if (!yes) {
            EXPECT_TRUE(error.isEmpty()); // No: nothing to show, nothing deleted
            EXPECT_EQ(Rows(QStringLiteral("SELECT nOsoby FROM Osoby WHERE nOsoby = 2")), QStringList({"2"}));
            EXPECT_FALSE(rs->IsDeleteDependants());
            continue;
        }
        EXPECT_EQ(error, QStringLiteral("no exception"));
        EXPECT_TRUE(rs->IsDeleteDependants());
        // The first "Osoby 2" is the plain attempt that failed. The second opens the cascade:
        // contact 3 is deleted, then organisation 2, each with its "after", and the last "after"
        // closes the person.
        EXPECT_EQ(g_deletes, QStringList({"Osoby 2", "Osoby 2", "Spoje 3", "after", "Org 2", "after", "after"}));
        EXPECT_TRUE(Rows(QStringLiteral("SELECT nOsoby FROM Osoby WHERE nOsoby = 2")).isEmpty());
        EXPECT_TRUE(Rows(QStringLiteral("SELECT nSpoje FROM Spoje WHERE nOsoby = 2")).isEmpty());
        EXPECT_EQ(Rows(QStringLiteral("SELECT nOrg FROM Org")), QStringList({"1"}));
        // The recordset was opened again on its filter.
        EXPECT_TRUE(rs->IsOpen());
        // The filter still asks for key 2, which no longer exists.
        EXPECT_TRUE(rs->IsEOF());
    }
}

TEST_P(ZyrRecordsetDeleteTest, WithoutTheOfferTheFailureComesBackAsTheDatabaseError)
{
    std::unique_ptr<CRsOsobyDeleted> rs = OpenPerson(2);
    rs->SetMayOfferDependants(false);
    try {
        rs->DeleteRecord();
        ADD_FAILURE() << "no exception";
    } catch (const CDBException& e) {
        // The tests run on more than one database, so only the presence of a text is checked, not
        // its wording.
        EXPECT_FALSE(e.m_strError.isEmpty());
    }
    EXPECT_TRUE(App().m_messages.m_questions.isEmpty());
    EXPECT_TRUE(App().m_messages.m_messages.empty()); // the command is quiet
    EXPECT_EQ(Rows(QStringLiteral("SELECT nOsoby FROM Osoby WHERE nOsoby = 2")), QStringList({"2"}));
}

TEST_P(ZyrRecordsetDeleteTest, AUserWithoutTheRightDeletesNothing)
{
    App().m_nDeniedRight = 3;
    App().TestCore().SetUser(QStringLiteral("dispecer"));
    std::unique_ptr<CRsOsobyDeleted> rs = OpenPerson(3);
    rs->SetRight(3, -1);
    try {
        rs->DeleteRecord();
        ADD_FAILURE() << "no exception";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_strError, QStringLiteral("Uživatel 'dispecer' nemá k této funkci přístupové právo!"));
    }
    // The right is checked before BeforeDelete, so not even the first hook has run.
    EXPECT_TRUE(g_deletes.isEmpty());
    EXPECT_EQ(Rows(QStringLiteral("SELECT nOsoby FROM Osoby WHERE nOsoby = 3")), QStringList({"3"}));
}

TEST_P(ZyrRecordsetDeleteTest, AChildInOmKeyModeIsDetachedAndKeepsItsRow)
{
    CRsOsobyDeleted::s_bDetachContacts = true;
    std::unique_ptr<CRsOsobyDeleted> rs = OpenPerson(2);
    // With the contact detached nothing refers to the person any more, so the first attempt
    // succeeds and no question is needed.
    rs->DeleteRecord();
    EXPECT_TRUE(Rows(QStringLiteral("SELECT nOsoby FROM Osoby WHERE nOsoby = 2")).isEmpty());
    EXPECT_EQ(Rows(QStringLiteral("SELECT nSpoje, nOsoby FROM Spoje WHERE nSpoje = 3")), QStringList({"3|<NULL>"}));
    // No hooks run for the detached contact.
    EXPECT_EQ(g_deletes, QStringList({"Osoby 2", "Org 2", "after", "after"}));
}

TEST_P(ZyrRecordsetDeleteTest, ARefusingBeforeDeleteKeepsTheRow)
{
    CRsOsobyDeleted rs(&ZyrDb());
    rs.InitializeWithoutLookups();
    rs.SetKeyFilter(3);
    ASSERT_TRUE(rs.Open());
    rs.m_bAllowed = false;
    // A refusal by the hook is no error: Delete returns without an exception, and AfterDelete is
    // still called, with false.
    rs.Delete();
    EXPECT_EQ(g_deletes, QStringList({"Osoby 3", "refused"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT nOsoby FROM Osoby WHERE nOsoby = 3")), QStringList({"3"}));
}

TEST_P(ZyrRecordsetDeleteTest, OnAnImportDatabaseARowReachedTwiceIsDeletedOnce)
{
    std::unique_ptr<CZyrDatabase> import = OtherConnection();
    CRsSpojeDeleted first(import.get());
    CRsSpojeDeleted second(import.get());
    // Both recordsets are opened before the first delete, so the second still stands on a row that
    // is gone by the time it deletes.
    for (CRsSpojeDeleted* rs : {&first, &second}) {
        rs->InitializeWithoutLookups();
        rs->SetKeyFilter(1);
        ASSERT_TRUE(rs->Open());
    }
    first.Delete();
    EXPECT_NO_THROW(second.Delete());
    // The second delete ends before its hooks, so the list holds one pair only.
    EXPECT_EQ(g_deletes, QStringList({"Spoje 1", "after"}));
    // Deleted keys are remembered per connection: the import database knows key 1, the main one
    // does not.
    EXPECT_NE(import->FindDeletedKey(QStringLiteral("Spoje"), 1), nullptr);
    EXPECT_EQ(ZyrDb().FindDeletedKey(QStringLiteral("Spoje"), 1), nullptr);
    EXPECT_EQ(Rows(QStringLiteral("SELECT nSpoje FROM Spoje ORDER BY nSpoje")), QStringList({"2", "3"}));
}

TEST_P(ZyrRecordsetDeleteTest, ADependantIsDeletedInTheMastersModeDetachedOrTakenAlongWithoutItsOwnDependants)
{
    struct Case
    {
        const char* name;
        EZyrDependant how;
        bool extended;
        bool contactsAttached;
        bool deleted;
        QStringList persons; // "key|nOrg" of persons 1 and 2 afterwards
    };
    // Organisation 2 owns person 2, to whom contact 3 refers. The delete succeeds when the contact
    // goes too, or when the person is merely detached and keeps a NULL nOrg. In the other two
    // cases the contact blocks it and both persons stay as they were.
    const Case cases[] = {
        {"deleted in the extended mode, with its contacts", EZyrDependant::Delete, true, true, true, {"1|1"}},
        {"deleted in the plain mode, without them", EZyrDependant::Delete, false, false, false, {"1|1", "2|2"}},
        {"detached", EZyrDependant::Detach, true, false, true, {"1|1", "2|<NULL>"}},
        {"taken along", EZyrDependant::Cascade, true, false, false, {"1|1", "2|2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case undoes its delete; a refused one also its failed statement.
        ZyrDb().BeginTrans();
        // PostgreSQL refuses further statements in a transaction after a failed one until it is
        // rolled back to a savepoint, and the queries below still have to run.
        const QString savepoint = ZyrDb().SetSavepoint();
        CRsOrgWithPersons::s_how = c.how;
        CRsOrgWithPersons org(&ZyrDb());
        // The mode must be set before InitForDelete, which passes it on to the persons and through
        // them decides about the contacts.
        org.SetDeleteDependants(c.extended);
        org.InitForDelete();
        org.RemoveUnusedLookups();
        const CZyrRecordset* persons = org.FindChild(QStringLiteral("Osoby_nOrg"));
        ASSERT_NE(persons, nullptr);
        EXPECT_EQ(persons->IsOmKeyMode(), c.how == EZyrDependant::Detach);
        EXPECT_EQ(persons->IsCascadeChild(), c.how == EZyrDependant::Cascade);
        EXPECT_EQ(persons->FindChild(QStringLiteral("Spoje_nOsoby")) != nullptr, c.contactsAttached);
        org.SetKeyFilter(2);
        ASSERT_TRUE(org.Open());
        bool deleted = true;
        try {
            org.Delete();
        } catch (const CDBException&) {
            deleted = false; // the person's contact still refers to the person
            ZyrDb().RollbackToSavepoint(savepoint);
        }
        org.Close();
        EXPECT_EQ(deleted, c.deleted);
        if (deleted) {
            EXPECT_TRUE(Rows(QStringLiteral("SELECT nOrg FROM Org WHERE nOrg = 2")).isEmpty());
        }
        EXPECT_EQ(Rows(QStringLiteral("SELECT nOsoby, nOrg FROM Osoby WHERE nOsoby < 3 ORDER BY nOsoby")), c.persons);
        // Brings back organisation 2 and its person, so each case starts from the same rows.
        ZyrDb().Rollback();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrRecordsetDeleteTest);

} // namespace ZYR_UNITY_ID
} // namespace
