#include "framework/data/ZyrStrings.h"
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/data/testkit/ZyrFixtureRecordsets.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The fixture's tables with the save settings of the domain recordsets: generated keys and, for
// persons, the duplicate check of the unique key.
class CRsOrgSaved : public CZyrDynCreate<CRsOrgSaved, CRsFixOrg>
{
public:
    explicit CRsOrgSaved(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) { SetGenerateKey(); }
    long InsertAsLookupRow() override
    {
        if (m_beforeInsert)
            m_beforeInsert();
        return CRsFixOrg::InsertAsLookupRow();
    }
    // What another user does after the lookup's search missed the row and before it inserts one.
    std::function<void()> m_beforeInsert;
};

// The supplement row of a person, identified by its person.
class CRsOsobyDoplSaved : public CZyrDynCreate<CRsOsobyDoplSaved, CRsOsobyDopl>
{
public:
    explicit CRsOsobyDoplSaved(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) { SetGenerateKey(); }
    void DefineUniqueKey() override
    {
        CZyrUniqFilter person(this);
        person.AddKey(&m_nOsoby, QStringLiteral("nOsoby"));
        AddUniqueFilter(person);
    }
};

class CRsSpojeSaved : public CZyrDynCreate<CRsSpojeSaved, CRsFixSpoje>
{
public:
    explicit CRsSpojeSaved(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) { SetGenerateKey(); }
};

class CRsOsobySaved : public CZyrDynCreate<CRsOsobySaved>
{
public:
    explicit CRsOsobySaved(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Osoby"));
        SetGenerateKey();
        SetCheckUnique(true);
        AddKeyColumn(QStringLiteral("nOsoby"), &m_nOsoby);
        AddGuidColumn(QStringLiteral("gOsoby"), &m_gOsoby, 36);
        AddColumn(QStringLiteral("IdeOsoby"), &m_strIdeOsoby, 20);
        AddColumn(QStringLiteral("Prijmeni"), &m_strPrijmeni, 50);
        AddColumn(QStringLiteral("nOrg"), &m_nOrg);
        m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrgSaved>(pDatabase));
        auto dopl = std::make_unique<CRsOsobyDoplSaved>(pDatabase);
        long* doplPerson = &dopl->m_nOsoby;
        m_pDopl = AddDetailWithKeyMember(QStringLiteral("nOsoby"), QStringLiteral("Osoby_nOsoby_Mf"), std::move(dopl),
                                         doplPerson);
        m_pSpoje = AddChild(QStringLiteral("nOsoby"), QStringLiteral("Spoje_nOsoby_Mf"),
                            std::make_unique<CRsFixSpoje>(pDatabase));
        auto spoj = std::make_unique<CRsSpojeSaved>(pDatabase);
        long* spojPerson = &spoj->m_nOsoby;
        m_pSpoj = AddSubRecord(m_pSpoje, std::move(spoj), spojPerson, 1001);
    }
    void DefineUniqueKey() override
    {
        CZyrUniqFilter code(this);
        code.AddText(&m_strIdeOsoby, QStringLiteral("IdeOsoby"));
        AddUniqueFilter(code);
    }
    // Opened for the form: the organisation lookup used.
    bool OpenFor(long key)
    {
        Initialize();
        m_pOrg->SetUsed();
        RemoveUnusedLookups();
        SetKeyFilter(key);
        return Open();
    }

    long m_nOsoby = 0;
    QString m_gOsoby;
    QString m_strIdeOsoby;
    QString m_strPrijmeni;
    long m_nOrg = 0;
    CZyrLookup<CRsOrgSaved> m_pOrg;
    CRsOsobyDoplSaved* m_pDopl;
    CRsFixSpoje* m_pSpoje;
    CRsSpojeSaved* m_pSpoj;
};

class ZyrRecordsetSaveTest : public ZyrFixtureTest
{
};

TEST_P(ZyrRecordsetSaveTest, ANewRowIsWrittenWithItsLookupDetailAndSubRecord)
{
    CRsOsobySaved rs(&ZyrDb());
    ASSERT_TRUE(rs.OpenFor(0));
    ASSERT_TRUE(rs.IsEOF());
    rs.AddNew();
    EXPECT_TRUE(rs.m_pOrg->IsAdding());
    EXPECT_TRUE(rs.m_pDopl->IsAdding());
    rs.m_strIdeOsoby = QStringLiteral("OS004");
    rs.m_strPrijmeni = QStringLiteral("Dvořák");
    rs.m_pOrg->m_strIdeOrg = QStringLiteral("ORG3");
    rs.m_pOrg->m_strNazOrg = QStringLiteral("Obecní úřad");
    rs.m_pDopl->m_strPoznOsoby = QStringLiteral("nový");
    rs.m_pSpoj->m_strKodSpoje = QStringLiteral("TEL");
    ASSERT_TRUE(rs.Update());

    EXPECT_EQ(rs.m_nOsoby, 4);
    EXPECT_EQ(rs.m_gOsoby.size(), 36);
    EXPECT_EQ(rs.m_nOrg, 3);
    EXPECT_EQ(Rows(QStringLiteral("SELECT nOrg, IdeOrg, NazOrg FROM Org WHERE nOrg = 3")),
              QStringList({"3|ORG3|Obecní úřad"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT nOsoby, IdeOsoby, Prijmeni, nOrg FROM Osoby WHERE nOsoby = 4")),
              QStringList({"4|OS004|Dvořák|3"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT nOsobyDopl, nOsoby, PoznOsoby FROM OsobyDopl WHERE nOsoby = 4")),
              QStringList({"2|4|nový"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT nSpoje, nOsoby, KodSpoje FROM Spoje WHERE nOsoby = 4")),
              QStringList({"4|4|TEL"}));
    // The GUIDs the save made for the new rows.
    for (const char* sql : {"SELECT gOsoby FROM Osoby WHERE nOsoby = 4", "SELECT gOrg FROM Org WHERE nOrg = 3",
                            "SELECT gSpoje FROM Spoje WHERE nSpoje = 4"}) {
        const QStringList guid = Rows(QString::fromUtf8(sql));
        ASSERT_EQ(guid.size(), 1) << sql;
        EXPECT_EQ(guid[0].size(), 36) << sql;
        EXPECT_EQ(guid[0], guid[0].toUpper()) << sql;
    }
}

TEST_P(ZyrRecordsetSaveTest, AnUpdateWithoutPendingEditStillSavesTheDetailAndSubRecord)
{
    // Person 3 has neither a supplement nor contacts: both start new rows when edited.
    CRsOsobySaved rs(&ZyrDb());
    ASSERT_TRUE(rs.OpenFor(3));
    rs.m_pDopl->Edit();
    EXPECT_TRUE(rs.m_pDopl->IsAdding());
    rs.m_pDopl->m_strPoznOsoby = QStringLiteral("jen doplněk");
    rs.m_pSpoj->Edit();
    EXPECT_TRUE(rs.m_pSpoj->IsAddNewMarked());
    rs.m_pSpoj->m_strKodSpoje = QStringLiteral("FAX");
    ASSERT_TRUE(rs.Update());
    EXPECT_FALSE(rs.IsRowWritten());
    EXPECT_EQ(Rows(QStringLiteral("SELECT nOsobyDopl, nOsoby, PoznOsoby FROM OsobyDopl ORDER BY nOsobyDopl")),
              QStringList({"1|1|poznámka k Novákovi", "2|3|jen doplněk"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT nSpoje, nOsoby, KodSpoje FROM Spoje WHERE nOsoby = 3")),
              QStringList({"4|3|FAX"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT IdeOsoby, Prijmeni, nOrg FROM Osoby WHERE nOsoby = 3")),
              QStringList({"OS003|Svoboda|<NULL>"}));
}

// What the organisation lookup of person 2 (ORG2) does with what the form typed into it.
TEST_P(ZyrRecordsetSaveTest, ALookupFindsInsertsUpdatesOrDropsTheReferencedRow)
{
    struct Case
    {
        const char* title;
        std::function<void(CRsOrgSaved&)> flags;
        std::function<void(CRsOsobySaved&)> type;
        QString personOrg;
        QStringList orgs;
        QString error;
    };
    const auto typeCode = [](const char* code) {
        return [code](CRsOsobySaved& rs) {
            rs.m_nOrg = kPseudoNullLong; // the edit field of an identifying column clears the reference
            rs.m_pOrg->m_strIdeOrg = QString::fromUtf8(code);
        };
    };
    const std::vector<Case> cases = {
        {"an updatable lookup writes the referenced row",
         [](CRsOrgSaved&) {},
         [](CRsOsobySaved& rs) { rs.m_pOrg->m_strNazOrg = QStringLiteral("Hasiči"); },
         "2",
         {"1|ORG1|Krajský úřad", "2|ORG2|Hasiči"},
         {}},
        {"typed values of another row link it",
         [](CRsOrgSaved&) {},
         typeCode("ORG1"),
         "1",
         {"1|ORG1|Krajský úřad", "2|ORG2|Hasiči a syn"},
         {}},
        {"a lookup that may not update links the found row and deletes the owned old one",
         [](CRsOrgSaved& org) { org.SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsert); },
         typeCode("ORG1"),
         "1",
         {"1|ORG1|Krajský úřad"},
         {}},
        // Only what identifies the new row and what was typed goes into it.
        {"new typed values insert a row",
         [](CRsOrgSaved& org) { org.SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsert); },
         typeCode("ORG7"),
         "3",
         {"1|ORG1|Krajský úřad", "3|ORG7|<NULL>"},
         {}},
        {"emptied fields drop the reference and delete the owned row",
         [](CRsOrgSaved&) {},
         [](CRsOsobySaved& rs) {
             rs.m_pOrg->m_strIdeOrg.clear();
             rs.m_pOrg->m_strNazOrg.clear();
         },
         "<NULL>",
         {"1|ORG1|Krajský úřad"},
         {}},
        {"emptied fields of a lookup that is not owned keep its row",
         [](CRsOrgSaved& org) { org.SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate); },
         [](CRsOsobySaved& rs) { rs.m_pOrg->m_strIdeOrg.clear(); },
         "<NULL>",
         {"1|ORG1|Krajský úřad", "2|ORG2|Hasiči a syn"},
         {}},
        {"a lookup that may not insert refuses new values",
         [](CRsOrgSaved& org) { org.SetLookupPolicy(EZyrLookupPolicy::OwnedFindAndUpdate); },
         typeCode("ORG7"),
         "2",
         {"1|ORG1|Krajský úřad", "2|ORG2|Hasiči a syn"},
         "Není povoleno přidat záznam do číselníku pro tabulku: 'Org' !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ZyrDb().BeginTrans();
        CRsOsobySaved rs(&ZyrDb());
        c.flags(*rs.m_pOrg);
        ASSERT_TRUE(rs.OpenFor(2));
        rs.Edit();
        c.type(rs);
        QString error;
        try {
            EXPECT_TRUE(rs.Update());
        } catch (const CDBException& e) {
            error = e.m_strError;
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(Rows(QStringLiteral("SELECT nOrg FROM Osoby WHERE nOsoby = 2")), QStringList({c.personOrg}));
        EXPECT_EQ(Rows(QStringLiteral("SELECT nOrg, IdeOrg, NazOrg FROM Org ORDER BY nOrg")), c.orgs);
        // Saved or left alone, the lookup is not left adding: the next row starts from it.
        EXPECT_FALSE(rs.m_pOrg->IsAdding());
        rs.Close();
        ZyrDb().Rollback();
    }
}

// A lookup that inserted its row stands on that row as on a row it read: a form asks its key whether the row is
// stored, an undo keeps it, and the next edit writes that row.
TEST_P(ZyrRecordsetSaveTest, ALookupThatInsertedItsRowStandsOnItForTheNextEdit)
{
    CRsOsobySaved rs(&ZyrDb());
    ASSERT_TRUE(rs.OpenFor(2));
    rs.Edit();
    rs.m_nOrg = kPseudoNullLong;
    rs.m_pOrg->m_strIdeOrg = QStringLiteral("ORG7");
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(rs.m_nOrg, 3);
    EXPECT_EQ(rs.m_pOrg->GetKey(), 3) << "the row written";

    rs.Edit();
    rs.m_pOrg->m_strNazOrg = QStringLiteral("zpět");
    rs.CancelUpdate();
    EXPECT_EQ(rs.m_pOrg->GetKey(), 3) << "after an undo";
    EXPECT_EQ(rs.m_pOrg->m_strIdeOrg, u"ORG7"_s) << "after an undo";

    rs.Edit();
    rs.m_pOrg->m_strNazOrg = QStringLiteral("Nová");
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(Rows(QStringLiteral("SELECT nOrg FROM Osoby WHERE nOsoby = 2")), QStringList({"3"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT nOrg, IdeOrg, NazOrg FROM Org ORDER BY nOrg")),
              QStringList({"1|ORG1|Krajský úřad", "2|ORG2|Hasiči a syn", "3|ORG7|Nová"}));
}

// An organisation lookup whose class fills in its own values before the row is saved, as registers give their kinds
// and defaults: a default name for a new row, and a code marked by the register. Its rows are known by their GUID
// too, as the registers' are.
class CRsOrgFilledIn : public CZyrDynCreate<CRsOrgFilledIn, CRsOrgSaved>
{
public:
    using CZyrDynCreate::CZyrDynCreate;
    void DefineUniqueKey() override
    {
        // As an address: known by its GUID alone, and only once something of its own is there.
        if (m_bKnownByGuidAlone) {
            if (!m_strIdeOrg.isEmpty())
                CZyrRecordset::DefineUniqueKey();
            return;
        }
        CZyrRecordset::DefineUniqueKey();
        CRsOrgSaved::DefineUniqueKey();
    }
    void SetDefaultValues() override
    {
        CRsOrgSaved::SetDefaultValues();
        m_strNazOrg = QStringLiteral("Bez názvu");
    }
    bool m_bKnownByGuidAlone = false;
    // As a contract: a row typed by its name alone is given a code.
    bool m_bCodesANamedRow = false;
    void BeforeLookupSave() override
    {
        CRsOrgSaved::BeforeLookupSave();
        if (m_bCodesANamedRow && m_strIdeOrg.isEmpty() && !m_strNazOrg.isEmpty())
            m_strIdeOrg = QStringLiteral("ORG9");
        if (!m_strIdeOrg.isEmpty() && !m_strIdeOrg.startsWith(u'K'))
            m_strIdeOrg.prepend(u'K');
    }
};

// A person with that organisation.
class CRsOsobyFilledInOrg : public CZyrDynCreate<CRsOsobyFilledInOrg>
{
public:
    explicit CRsOsobyFilledInOrg(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Osoby"));
        SetGenerateKey();
        AddKeyColumn(QStringLiteral("nOsoby"), &m_nOsoby);
        AddGuidColumn(QStringLiteral("gOsoby"), &m_gOsoby, 36);
        AddColumn(QStringLiteral("IdeOsoby"), &m_strIdeOsoby, 20);
        AddColumn(QStringLiteral("Prijmeni"), &m_strPrijmeni, 50);
        AddColumn(QStringLiteral("nOrg"), &m_nOrg);
        m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrgFilledIn>(pDatabase));
    }
    void DefineUniqueKey() override
    {
        CZyrUniqFilter code(this);
        code.AddText(&m_strIdeOsoby, QStringLiteral("IdeOsoby"));
        AddUniqueFilter(code);
    }

    long m_nOsoby = 0;
    QString m_gOsoby;
    QString m_strIdeOsoby;
    QString m_strPrijmeni;
    long m_nOrg = 0;
    CZyrLookup<CRsOrgFilledIn> m_pOrg;
};

// A lookup that names no row links nothing and adds nothing; a stored row that nobody changed is linked as it is,
// neither written again nor copied, whatever the lookup's class would put into it.
TEST_P(ZyrRecordsetSaveTest, ALookupLinksNothingForNothingAndLeavesAStoredRowThatNobodyChanged)
{
    struct Case
    {
        const char* title;
        EZyrLookupPolicy policy;
        long person; // 0: a new person
        std::function<void(CRsOsobyFilledInOrg&)> type;
        QString personOrg;
        QStringList orgs;
    };
    const QStringList stored = {"1|ORG1|Krajský úřad", "2|ORG2|Hasiči a syn"};
    const auto surname = [](CRsOsobyFilledInOrg& rs) { rs.m_strPrijmeni = QStringLiteral("Nováková"); };
    const std::vector<Case> cases = {
        {"a stored row left alone is not copied", EZyrLookupPolicy::FindOrInsert, 2, surname, "2", stored},
        {"a stored row left alone is not written", EZyrLookupPolicy::FindOrInsertAndUpdate, 2, surname, "2", stored},
        {"a stored row of the master's own left alone is not written", EZyrLookupPolicy::OwnedFindOrInsertAndUpdate, 2,
         surname, "2", stored},
        {"a new lookup with its defaults alone adds nothing", EZyrLookupPolicy::FindOrInsert, 0, surname, "<NULL>",
         stored},
        {"a new lookup without its code adds nothing", EZyrLookupPolicy::FindOrInsertAndUpdate, 0,
         [](CRsOsobyFilledInOrg& rs) { rs.m_pOrg->m_strNazOrg = QStringLiteral("Hasiči"); }, "<NULL>", stored},
        {"a new lookup with its code is added", EZyrLookupPolicy::FindOrInsert, 0,
         [](CRsOsobyFilledInOrg& rs) { rs.m_pOrg->m_strIdeOrg = QStringLiteral("ORG7"); }, "3",
         stored + QStringList({"3|KORG7|Bez názvu"})},
        {"a new lookup known by its GUID alone adds nothing while nothing is typed", EZyrLookupPolicy::FindOrInsert, 0,
         [&surname](CRsOsobyFilledInOrg& rs) {
             rs.m_pOrg->m_bKnownByGuidAlone = true;
             surname(rs);
         },
         "<NULL>", stored},
        {"a new lookup known by its GUID alone is added once its own value is typed", EZyrLookupPolicy::FindOrInsert, 0,
         [](CRsOsobyFilledInOrg& rs) {
             rs.m_pOrg->m_bKnownByGuidAlone = true;
             rs.m_pOrg->m_strIdeOrg = QStringLiteral("ORG7");
         },
         "3", stored + QStringList({"3|KORG7|Bez názvu"})},
        {"a stored row let go of and its code emptied links nothing and is not copied", EZyrLookupPolicy::FindOrInsert,
         2,
         [](CRsOsobyFilledInOrg& rs) {
             rs.m_pOrg->m_bCodesANamedRow = true;
             rs.m_pOrg->m_nOrg = kPseudoNullLong;
             rs.m_pOrg->m_gOrg.clear();
             rs.m_pOrg->m_strIdeOrg.clear();
         },
         "<NULL>", stored},
        {"a stored row changed is written",
         EZyrLookupPolicy::FindOrInsertAndUpdate,
         2,
         [](CRsOsobyFilledInOrg& rs) { rs.m_pOrg->m_strNazOrg = QStringLiteral("Hasiči"); },
         "2",
         {"1|ORG1|Krajský úřad", "2|KORG2|Hasiči"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ZyrDb().BeginTrans();
        CRsOsobyFilledInOrg rs(&ZyrDb());
        rs.m_pOrg->SetLookupPolicy(c.policy);
        rs.Initialize();
        rs.m_pOrg->SetUsed();
        rs.RemoveUnusedLookups();
        rs.SetKeyFilter(c.person);
        ASSERT_TRUE(rs.Open());
        if (c.person == 0) {
            rs.AddNew();
            rs.m_strIdeOsoby = QStringLiteral("OS009");
        } else {
            rs.Edit();
        }
        c.type(rs);
        EXPECT_TRUE(rs.Update());
        EXPECT_EQ(Rows(QStringLiteral("SELECT nOrg FROM Osoby WHERE IdeOsoby = '%1'")
                           .arg(c.person == 0 ? QStringLiteral("OS009") : QStringLiteral("OS002"))),
                  QStringList({c.personOrg}));
        EXPECT_EQ(Rows(QStringLiteral("SELECT nOrg, IdeOrg, NazOrg FROM Org ORDER BY nOrg")), c.orgs);
        // Saved or left alone, the lookup is not left adding: the next row starts from it.
        EXPECT_FALSE(rs.m_pOrg->IsAdding());
        rs.Close();
        ZyrDb().Rollback();
    }
}

// An organisation identified by its code and known by its name too, as an event by its number and by its measure.
class CRsOrgNamedToo : public CZyrDynCreate<CRsOrgNamedToo, CRsOrgSaved>
{
public:
    explicit CRsOrgNamedToo(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetIdentifierColumn(QStringLiteral("IdeOrg"));
    }
    void DefineUniqueKey() override
    {
        CRsOrgSaved::DefineUniqueKey();
        CZyrUniqFilter name(this);
        name.AddText(&m_strNazOrg, QStringLiteral("NazOrg"));
        AddUniqueFilter(name);
    }
};

class CRsOsobyOfNamedOrg : public CZyrDynCreate<CRsOsobyOfNamedOrg>
{
public:
    explicit CRsOsobyOfNamedOrg(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Osoby"));
        AddKeyColumn(QStringLiteral("nOsoby"), &m_nOsoby);
        AddColumn(QStringLiteral("nOrg"), &m_nOrg);
        m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrgNamedToo>(pDatabase));
    }

    long m_nOsoby = 0;
    long m_nOrg = 0;
    CZyrLookup<CRsOrgNamedToo> m_pOrg;
};

// A lookup that only finds its row, its code typed by the user over the row it shows (person 2's organisation 2):
// a code of no row typed alone refuses the save by the code's field, though the name the lookup still holds names
// the row shown; a code of a row links that row. Where the user typed the name too, or typed nothing (the values
// were set by the program), the name names the row.
TEST_P(ZyrRecordsetSaveTest, ALookupThatOnlyFindsRefusesACodeOfNoRowTypedAloneByItsField)
{
    struct Case
    {
        const char* title;
        QString code;
        QString name; // typed beside the code; empty: the name of the row shown, not typed
        bool typed;
        bool refused;
        QString personOrg;
    };
    const std::vector<Case> cases = {
        {"a code of no row typed alone", u"ORG9"_s, QString(), true, true, u"2"_s},
        {"a code of a stored row typed", u"ORG1"_s, QString(), true, false, u"1"_s},
        {"a code of no row typed beside a name typed", u"ORG9"_s, u"Krajský úřad"_s, true, false, u"1"_s},
        {"a code of no row set without typing", u"ORG9"_s, QString(), false, false, u"2"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ZyrDb().BeginTrans();
        CRsOsobyOfNamedOrg rs(&ZyrDb());
        rs.m_pOrg->SetLookupPolicy(EZyrLookupPolicy::Find);
        rs.Initialize();
        rs.m_pOrg->SetUsed();
        rs.RemoveUnusedLookups();
        rs.SetKeyFilter(2);
        ASSERT_TRUE(rs.Open());
        rs.Edit();
        rs.m_pOrg->Edit();
        rs.m_pOrg->m_strIdeOrg = c.code;
        if (c.typed)
            rs.m_pOrg->MarkTyped(&rs.m_pOrg->m_strIdeOrg);
        if (!c.name.isEmpty()) {
            rs.m_pOrg->m_strNazOrg = c.name;
            rs.m_pOrg->MarkTyped(&rs.m_pOrg->m_strNazOrg);
        }
        const void* refusedBy = nullptr;
        try {
            EXPECT_TRUE(rs.Update());
        } catch (const CZyrNotInCodeList& e) {
            refusedBy = e.m_pMember;
            rs.CancelUpdate();
        }
        EXPECT_EQ(refusedBy, c.refused ? &rs.m_pOrg->m_strIdeOrg : nullptr);
        EXPECT_EQ(Rows(u"SELECT nOrg FROM Osoby WHERE nOsoby = 2"_s), QStringList({c.personOrg}));
        EXPECT_EQ(Rows(u"SELECT nOrg, IdeOrg, NazOrg FROM Org ORDER BY nOrg"_s),
                  QStringList({u"1|ORG1|Krajský úřad"_s, u"2|ORG2|Hasiči a syn"_s}));
        rs.Close();
        ZyrDb().Rollback();
    }
}

// A person whose organisation the register attaches as a recordset of a class it does not name, as a
// register attaches a table of a module above its own, and gives it an alias and a policy.
class CRsOsobyOfAnyOrg : public CZyrDynCreate<CRsOsobyOfAnyOrg>
{
public:
    explicit CRsOsobyOfAnyOrg(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Osoby"));
        SetGenerateKey();
        AddKeyColumn(QStringLiteral("nOsoby"), &m_nOsoby);
        AddGuidColumn(QStringLiteral("gOsoby"), &m_gOsoby, 36);
        AddColumn(QStringLiteral("Prijmeni"), &m_strPrijmeni, 50);
        AddColumn(QStringLiteral("nOrg"), &m_nOrg);
        std::unique_ptr<CZyrRecordset> org = std::make_unique<CRsOrgSaved>(pDatabase);
        m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::move(org));
        m_pOrg->SetSourceName(QStringLiteral("OrgOsoby"));
        m_pOrg->SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    }

    long m_nOsoby = 0;
    QString m_gOsoby;
    QString m_strPrijmeni;
    long m_nOrg = 0;
    CZyrLookup<CZyrRecordset> m_pOrg;
};

TEST_P(ZyrRecordsetSaveTest, ALookupTakenAsItsClassIsTheAttachedOneWithItsPlaceUseAndState)
{
    CRsOsobyOfAnyOrg rs(&ZyrDb());
    rs.Initialize();
    rs.m_pOrg->SetUsed();
    CRsOrgSaved* org = rs.LookupAs<CRsOrgSaved>(*rs.m_pOrg);
    ASSERT_NE(org, nullptr);
    EXPECT_EQ(rs.m_pOrg.get(), org);
    EXPECT_EQ(rs.FindLookup(QStringLiteral("nOrg")), org);
    EXPECT_EQ(rs.GetLookups().size(), 1U);
    EXPECT_EQ(org->GetSourceName(), QStringLiteral("OrgOsoby"));
    EXPECT_TRUE(org->IsLookupFind() && org->IsLookupInsert());
    EXPECT_FALSE(org->IsLookupUpdate() || org->IsLookupOwned());
    rs.RemoveUnusedLookups();
    ASSERT_EQ(rs.FindLookup(QStringLiteral("nOrg")), org) << "the use went with it";

    // The master's row reads its organisation into the typed lookup, and its save finds or adds it there.
    ZyrDb().BeginTrans();
    rs.SetKeyFilter(2);
    ASSERT_TRUE(rs.Open());
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(org->m_strIdeOrg, QStringLiteral("ORG2"));
    rs.Edit();
    rs.m_nOrg = kPseudoNullLong;
    org->m_strIdeOrg = QStringLiteral("ORG7");
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(Rows(QStringLiteral("SELECT nOrg, IdeOrg FROM Org ORDER BY nOrg")),
              QStringList({"1|ORG1", "2|ORG2", "3|ORG7"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT nOrg FROM Osoby WHERE nOsoby = 2")), QStringList({"3"}));
    rs.Close();
    ZyrDb().Rollback();

    // Another class, or a recordset that is not this one's lookup, is refused and leaves the lookup.
    CRsOsobyOfAnyOrg other(&ZyrDb());
    EXPECT_THROW(other.LookupAs<CRsFixOrg>(*other.m_pOrg), std::logic_error);
    EXPECT_THROW(other.LookupAs<CRsOrgSaved>(*rs.m_pOrg), std::logic_error);
    EXPECT_EQ(rs.m_pOrg.get(), org);
    EXPECT_NE(other.m_pOrg.get(), nullptr);
    EXPECT_EQ(other.GetLookups().size(), 1U);
}

TEST_P(ZyrRecordsetSaveTest, ADuplicateOfTheUniqueKeyIsRefusedBeforeTheRowIsWritten)
{
    CRsOsobySaved rs(&ZyrDb());
    ASSERT_TRUE(rs.OpenFor(1));
    rs.Edit();
    rs.m_strPrijmeni = QStringLiteral("Nováková"); // its own code is no duplicate
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(Rows(QStringLiteral("SELECT Prijmeni FROM Osoby WHERE nOsoby = 1")), QStringList({"Nováková"}));

    rs.Edit();
    rs.m_strIdeOsoby = QStringLiteral("OS002");
    try {
        rs.Update();
        ADD_FAILURE() << "no exception";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_strError,
                  ZyrFormatString(kStrDuplicateRecord, QStringLiteral("Osoby"), QStringLiteral("IdeOsoby = OS002")));
    }
    EXPECT_TRUE(rs.IsEditing()); // what was typed stays
    EXPECT_EQ(Rows(QStringLiteral("SELECT IdeOsoby FROM Osoby WHERE nOsoby = 1")), QStringList({"OS001"}));
}

// A save that the database refuses at a write after its lookup made a new organisation: the organisation goes with
// the refusal, whether the person's own row or its supplement after it was refused, and the recordsets stand as the
// user left them, so that the save of the mended value stores the person and the organisation once.
TEST_P(ZyrRecordsetSaveTest, AWriteTheDatabaseRefusesUndoesTheLookupsNewRowAndTheMendedSaveStoresItOnce)
{
    const struct
    {
        const char* title;
        long person; // 0: a new person
        const char* index;
        QString refused;
        QString mended;
        std::function<QString&(CRsOsobySaved&)> field;
        QString stored;
    } cases[] = {
        {"a stored person's surname", 2, "CREATE UNIQUE INDEX UX_Osoby_Prijmeni ON Osoby (Prijmeni)", u"Svoboda"_s,
         u"Svobodová"_s, [](CRsOsobySaved& rs) -> QString& { return rs.m_strPrijmeni; }, u"2|Svobodová|ORG7"_s},
        {"a new person's surname", 0, "CREATE UNIQUE INDEX UX_Osoby_Prijmeni ON Osoby (Prijmeni)", u"Novák"_s,
         u"Nováček"_s, [](CRsOsobySaved& rs) -> QString& { return rs.m_strPrijmeni; }, u"4|Nováček|ORG7"_s},
        {"a new person's supplement, refused after the person was written", 0,
         "CREATE UNIQUE INDEX UX_OsobyDopl_PoznOsoby ON OsobyDopl (PoznOsoby)", u"poznámka k Novákovi"_s,
         u"poznámka k Dvořákovi"_s, [](CRsOsobySaved& rs) -> QString& { return rs.m_pDopl->m_strPoznOsoby; },
         u"4|Dvořák|ORG7"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Exec(QString::fromUtf8(c.index));
        const QString persons =
            u"SELECT o.nOsoby, o.Prijmeni, g.IdeOrg FROM Osoby o LEFT JOIN Org g ON g.nOrg = o.nOrg "
            "ORDER BY o.nOsoby"_s;
        const QStringList personsBefore = Rows(persons);
        const QStringList orgsBefore = Rows(u"SELECT nOrg, IdeOrg FROM Org ORDER BY nOrg"_s);
        const QStringList supplementsBefore = Rows(u"SELECT nOsoby, PoznOsoby FROM OsobyDopl ORDER BY 1"_s);
        CRsOsobySaved rs(&ZyrDb());
        rs.m_pOrg->SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
        ASSERT_TRUE(rs.OpenFor(c.person));
        if (c.person == 0) {
            rs.AddNew();
            rs.m_strIdeOsoby = u"OS004"_s;
            rs.m_strPrijmeni = u"Dvořák"_s;
        } else {
            rs.Edit();
        }
        rs.m_nOrg = kPseudoNullLong;
        rs.m_pOrg->m_strIdeOrg = u"ORG7"_s;
        c.field(rs) = c.refused;
        EXPECT_THROW(rs.UpdateAsOneUnit(), CDBException);
        EXPECT_EQ(Rows(persons), personsBefore);
        EXPECT_EQ(Rows(u"SELECT nOrg, IdeOrg FROM Org ORDER BY nOrg"_s), orgsBefore);
        EXPECT_EQ(Rows(u"SELECT nOsoby, PoznOsoby FROM OsobyDopl ORDER BY 1"_s), supplementsBefore);
        EXPECT_EQ(rs.m_pOrg->m_strIdeOrg, u"ORG7"_s);

        c.field(rs) = c.mended;
        ASSERT_NO_THROW(rs.UpdateAsOneUnit());
        const QString key = c.stored.section(u'|', 0, 0);
        EXPECT_EQ(Rows(u"SELECT o.nOsoby, o.Prijmeni, g.IdeOrg FROM Osoby o JOIN Org g ON g.nOrg = o.nOrg "
                       "WHERE o.nOsoby = "_s +
                       key),
                  QStringList{c.stored});
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Org WHERE IdeOrg = 'ORG7'"_s), QStringList{u"1"_s});
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby"_s),
                  QStringList{QString::number(personsBefore.size() + (c.person == 0 ? 1 : 0))});
        rs.Close();
        Exec(u"DROP INDEX %1"_s.arg(QString::fromUtf8(c.index).section(u' ', 3, 3)));
        Exec(u"DELETE FROM OsobyDopl WHERE nOsoby = 4"_s);
        Exec(u"DELETE FROM Spoje WHERE nOsoby = 4"_s);
        Exec(u"DELETE FROM Osoby WHERE nOsoby = 4"_s);
        Exec(u"UPDATE Osoby SET Prijmeni = 'O''Brien', nOrg = 2 WHERE nOsoby = 2"_s);
        Exec(u"DELETE FROM Org WHERE IdeOrg = 'ORG7'"_s);
    }
}

// A recordset whose rows all belong to another node.
class CRsOsobyForeign : public CZyrDynCreate<CRsOsobyForeign, CRsOsobySaved>
{
public:
    using CZyrDynCreate::CZyrDynCreate;
    bool IsOwnRow() override { return false; }
};

TEST_P(ZyrRecordsetSaveTest, ARowOfAnotherNodeIsNotWrittenAndItsEditStays)
{
    CRsOsobyForeign rs(&ZyrDb());
    ASSERT_TRUE(rs.OpenFor(2));
    rs.Edit();
    rs.m_strPrijmeni = QStringLiteral("Cizí");
    rs.m_pOrg->m_strNazOrg = QStringLiteral("Cizí organizace");
    EXPECT_FALSE(rs.Update());
    EXPECT_TRUE(rs.IsEditing());
    EXPECT_EQ(rs.m_strPrijmeni, QStringLiteral("Cizí"));
    EXPECT_EQ(Rows(QStringLiteral("SELECT Prijmeni FROM Osoby WHERE nOsoby = 2")), QStringList({"O'Brien"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT NazOrg FROM Org WHERE nOrg = 2")), QStringList({"Hasiči a syn"}));
}

// Persons whose save takes the key that another user inserts just after the maximum was read.
class CRsOsobyRaced : public CZyrDynCreate<CRsOsobyRaced, CRsOsobySaved>
{
public:
    using CZyrDynCreate::CZyrDynCreate;
    std::function<void(long)> m_afterKey;

protected:
    bool BeforeSave() override
    {
        const bool ok = CRsOsobySaved::BeforeSave();
        if (m_afterKey)
            std::exchange(m_afterKey, nullptr)(m_nOsoby);
        return ok;
    }
};

TEST_P(ZyrRecordsetSaveTest, AGeneratedKeyThatAnotherUserTookIsTakenAgain)
{
    std::unique_ptr<CZyrDatabase> other = OtherConnection();
    CRsOsobyRaced rs(&ZyrDb());
    rs.m_afterKey = [&](long key) {
        other->ExecuteSQL(QStringLiteral("INSERT INTO Osoby (nOsoby, Prijmeni) VALUES (%1, 'Jiný')").arg(key));
    };
    ASSERT_TRUE(rs.OpenFor(0));
    rs.AddNew();
    rs.m_strPrijmeni = QStringLiteral("Souběžný");
    // The server takes the key again inside the command's transaction; the embedded file, whose
    // transaction would keep the other writer out, outside one.
    const bool inTransaction = !IsSqlite();
    ASSERT_TRUE(!inTransaction || ZyrDb().BeginTrans());
    ASSERT_TRUE(rs.Update());
    ASSERT_TRUE(!inTransaction || ZyrDb().CommitTrans());
    EXPECT_EQ(rs.m_nOsoby, 5);
    EXPECT_EQ(Rows(QStringLiteral("SELECT nOsoby, Prijmeni FROM Osoby WHERE nOsoby > 3 ORDER BY nOsoby")),
              QStringList({"4|Jiný", "5|Souběžný"}));
}

// The organisation typed into a new person's form is stored by another user between the lookup's search and its
// insert: the database refuses the insert, the lookup finds the other user's row, and the person is stored with it.
TEST_P(ZyrRecordsetSaveTest, ALookupRowAnotherUserStoredMeanwhileIsFoundAndLinked)
{
    Exec(QStringLiteral("CREATE UNIQUE INDEX UX_Org_IdeOrg ON Org (IdeOrg)"));
    std::unique_ptr<CZyrDatabase> other = OtherConnection();
    CRsOsobySaved rs(&ZyrDb());
    CRsOrgSaved* org = rs.m_pOrg.get();
    org->SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    org->m_beforeInsert = [&] {
        other->ExecuteSQL(
            QStringLiteral("INSERT INTO Org (nOrg, gOrg, IdeOrg, NazOrg) VALUES (50, 'G-50', 'ORG7', 'Jiná')"));
    };
    ASSERT_TRUE(rs.OpenFor(0));
    rs.AddNew();
    rs.m_strPrijmeni = QStringLiteral("Nová");
    org->m_strIdeOrg = QStringLiteral("ORG7");
    QString error;
    try {
        EXPECT_TRUE(rs.Update());
    } catch (const CDBException& e) {
        error = e.m_strError;
    }
    EXPECT_EQ(error, QString());
    EXPECT_EQ(Rows(QStringLiteral("SELECT Prijmeni, nOrg FROM Osoby WHERE Prijmeni = 'Nová'")),
              QStringList{QStringLiteral("Nová|50")});
    EXPECT_EQ(Rows(QStringLiteral("SELECT nOrg FROM Org WHERE IdeOrg = 'ORG7'")), QStringList{QStringLiteral("50")});
}

// A recordset of one connection stands part-way through its rows while another connection saves
// a row of another table in a committed transaction: the first connection reads the saved row and
// writes over it, and its recordset goes on through its rows.
TEST_P(ZyrRecordsetSaveTest, ARowSavedOnAnotherConnectionIsReadAndWrittenBesideAnOpenRecordset)
{
    const struct
    {
        const char* name;
        bool adding;
        long key;
    } cases[] = {{"a new row", true, 3}, {"a changed row", false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRsFixOrgStrukt open(&ZyrDb());
        ASSERT_TRUE(open.Open() && !open.IsEOF());
        ASSERT_EQ(open.m_nOrgStrukt, 1);

        std::unique_ptr<CZyrDatabase> other = OtherConnection();
        CRsOrgSaved saving(other.get());
        if (c.adding) {
            ASSERT_TRUE(saving.OpenEmpty());
        } else {
            saving.SetKeyFilter(c.key);
            ASSERT_TRUE(saving.Open() && !saving.IsEOF());
        }
        ASSERT_TRUE(other->BeginTrans());
        c.adding ? saving.AddNew() : saving.Edit();
        saving.m_strIdeOrg = QStringLiteral("ORG%1").arg(c.key);
        saving.m_strNazOrg = QStringLiteral("Uloženo jinde");
        ASSERT_TRUE(saving.Update());
        ASSERT_TRUE(other->CommitTrans());

        CRsOrgSaved reading(&ZyrDb());
        reading.SetKeyFilter(c.key);
        ASSERT_TRUE(reading.Open() && !reading.IsEOF());
        EXPECT_EQ(reading.m_strNazOrg, QStringLiteral("Uloženo jinde"));
        reading.Edit();
        reading.m_strNazOrg = QStringLiteral("Přepsáno");
        EXPECT_TRUE(reading.Update());
        EXPECT_EQ(QueryRows(*other, QStringLiteral("SELECT nOrg, NazOrg FROM Org WHERE nOrg = %1").arg(c.key)),
                  QStringList{QStringLiteral("%1|Přepsáno").arg(c.key)});

        open.MoveNext();
        ASSERT_FALSE(open.IsEOF());
        EXPECT_EQ(open.m_nOrgStrukt, 2);
        EXPECT_EQ(open.m_strNazOrgStrukt, QStringLiteral("Oddělení plánování"));
    }
}

// A table of identifiers six characters wide.
class CRsIdent : public CZyrDynCreate<CRsIdent>
{
public:
    explicit CRsIdent(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Ident"));
        AddKeyColumn(QStringLiteral("nIdent"), &m_nIdent);
        AddColumn(QStringLiteral("IdeIdent"), &m_strIdeIdent, 6);
    }
    long m_nIdent = 0;
    QString m_strIdeIdent;
};

TEST_P(ZyrRecordsetSaveTest, AutoIdentifiersOfOneRunGoOnPastALongerIdentifierAndWarnOnce)
{
    CRsIdent rs(&ZyrDb());
    ZyrDb().ExecuteSQL(CreateTableStatement(rs, IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql));
    ASSERT_TRUE(rs.OpenEmpty());
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Ident VALUES (1, '997'), (2, '998')"));
    App().m_messages.m_messages.clear();
    QStringList handed;
    for (int i = 0; i < 4; ++i) {
        handed << rs.AutoIdentifier(QStringLiteral("IdeIdent"), 3);
        ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Ident VALUES (%1, '%2')").arg(1000 + i).arg(handed.back()));
    }
    EXPECT_EQ(handed, QStringList({"999", "1000", "1001", "1002"}));
    EXPECT_EQ(App().m_messages.m_messages.size(), 1u) << "the longer identifiers are told of once";
}

TEST_P(ZyrRecordsetSaveTest, AutoIdentifierCountsOnFromTheLargestIdentifier)
{
    CRsIdent rs(&ZyrDb());
    ZyrDb().ExecuteSQL(CreateTableStatement(rs, IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql));
    ASSERT_TRUE(rs.OpenEmpty());
    struct Case
    {
        QStringList stored;
        int width;
        QString prefix;
        QString expected; // empty: refused
        bool warned;
        // The largest identifier the warning names.
        QString largest = {};
    };
    const std::vector<Case> cases = {
        {{}, 3, {}, "001", false},
        {{"A-0998", "A-0999"}, 3, {}, "A-1000", false},
        {{"998", "999"}, 3, {}, "1000", true, "999"},
        {{"7", "OS003"}, 2, "OS", "OS004", false},
        {{"X12"}, 5, {}, "X00013", false},
        {{"R1", "R2", "R003"}, 3, {}, "R004", false},
        {{"R1", "R2", "r003", "R004"}, 3, {}, "R005", false},
        {{"999", "1000", "1001", "1002"}, 3, {}, "1003", true, "1002"},
        {{"9999", "10000", "20000"}, 3, {}, "20001", true, "20000"},
        {{"A-0999", "A-1000", "A-999"}, 3, {}, "A-1001", true, "A-1000"},
        // Refused: no number is handed out, and the warning names none.
        {{"X99999"}, 3, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.join(QLatin1Char(',')).toStdString());
        // Each case is a run of its own: the warning of a longer identifier comes once per run.
        CRsIdent run(&ZyrDb());
        ASSERT_TRUE(run.OpenEmpty());
        ZyrDb().ExecuteSQL(QStringLiteral("DELETE FROM Ident"));
        for (int i = 0; i < c.stored.size(); ++i)
            ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Ident VALUES (%1, '%2')").arg(i + 1).arg(c.stored[i]));
        App().m_messages.m_messages.clear();
        QString result;
        QString error;
        try {
            result = run.AutoIdentifier(QStringLiteral("IdeIdent"), c.width, c.prefix);
        } catch (const CDBException& e) {
            error = e.m_strError;
        }
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(!App().m_messages.m_messages.empty(), c.warned);
        // The warning names the number handed out, the taken ones passed, and the largest one stored.
        const QString shown = App().m_messages.Texts().join(QLatin1Char('\n'));
        if (c.warned) {
            const QString number = QString(c.expected).remove(QStringLiteral("A-"));
            EXPECT_TRUE(shown.contains(QStringLiteral("Nový přidělený identifikátor: '%1'").arg(number)))
                << shown.toStdString();
            EXPECT_TRUE(shown.contains(QStringLiteral("Předchozí poslední identifikátor: '%1'").arg(c.largest)))
                << shown.toStdString();
            // It closes by telling how to go on until the old identifiers are mended.
            EXPECT_TRUE(shown.endsWith(QStringLiteral("'\n\nPro správné automatické přidělení nového identifikátoru je "
                                                      "nutné\npřidat ke všem starým identifikátorům na začátek jednu "
                                                      "nulu.\nDo té doby je nutné doplňovat identifikátory ručně.")))
                << shown.toStdString();
        }
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(error.startsWith(QStringLiteral("Chyba při automatické tvorbě identifikátoru!\n")))
                << error.toStdString();
            EXPECT_TRUE(error.contains(QStringLiteral("Max. délka je: 6\n\nPředchozí poslední identifikátor: "
                                                      "'X99999'\nNový automaticky přidělený identifikátor: "
                                                      "'X100000'")))
                << error.toStdString();
        }
    }
    EXPECT_EQ(rs.NextNumber(QStringLiteral("nIdent"), 10), 11);
    rs.SetBaseFilter(QStringLiteral("Ident.nIdent > 5"));
    EXPECT_EQ(rs.SelectMaxNumber(QStringLiteral("nIdent")), 0);
    EXPECT_EQ(rs.SelectMaxText(QStringLiteral("IdeIdent")), QString());
    // The condition stands for the base filter during the call only.
    EXPECT_EQ(rs.NextNumberWithin(QStringLiteral("Ident.nIdent > 0"), QStringLiteral("nIdent"), 1), 2);
    EXPECT_EQ(rs.SelectMaxNumber(QStringLiteral("nIdent")), 0);
}

class CRsOrgStruktSaved : public CZyrDynCreate<CRsOrgStruktSaved, CRsFixOrgStrukt>
{
public:
    explicit CRsOrgStruktSaved(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) { SetGenerateKey(); }
};

TEST_P(ZyrRecordsetSaveTest, TreeRowsTakeTheirOutlineFromTheParentAndTheirPlace)
{
    auto add = [&](long parent, const char* name) {
        CRsOrgStruktSaved rs(&ZyrDb());
        rs.InitializeWithoutLookups();
        EXPECT_TRUE(rs.OpenEmpty());
        rs.AddNew();
        rs.m_nOrgStruktVys = parent;
        rs.m_strNazOrgStrukt = QString::fromUtf8(name);
        EXPECT_TRUE(rs.Update());
        return rs.m_nOrgStrukt;
    };
    // Fixture: 1 "X" (root), 2 "X.00001" under 1.
    const long unit = add(1, "Oddělení B");
    EXPECT_EQ(unit, 3);
    add(3, "Skupina 1");
    add(3, "Skupina 2");
    add(3, "Skupina 3");
    const long root = add(kPseudoNullLong, "Nový odbor");
    EXPECT_EQ(Rows(QStringLiteral("SELECT nOrgStrukt, PorOrgStrukt, WbsOrgStrukt FROM OrgStrukt WHERE nOrgStrukt "
                                  "BETWEEN 3 AND 6 ORDER BY nOrgStrukt")),
              QStringList({"3|2|X.00002", "4|1|X.00002.00001", "5|2|X.00002.00002", "6|3|X.00002.00003"}));
    // A root takes its own GUID as its outline.
    EXPECT_EQ(Rows(QStringLiteral("SELECT WbsOrgStrukt FROM OrgStrukt WHERE nOrgStrukt = %1").arg(root)),
              Rows(QStringLiteral("SELECT gOrgStrukt FROM OrgStrukt WHERE nOrgStrukt = %1").arg(root)));

    // A unit moved under another parent renumbers its whole subtree.
    CRsOrgStruktSaved rs(&ZyrDb());
    rs.InitializeWithoutLookups();
    rs.SetKeyFilter(3);
    ASSERT_TRUE(rs.Open());
    rs.Edit();
    rs.m_nOrgStruktVys = 2;
    rs.m_nPorOrgStrukt = kPseudoNullLong;
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(Rows(QStringLiteral("SELECT nOrgStrukt, PorOrgStrukt, WbsOrgStrukt FROM OrgStrukt WHERE nOrgStrukt "
                                  "BETWEEN 3 AND 6 ORDER BY nOrgStrukt")),
              QStringList({"3|1|X.00001.00001", "4|1|X.00001.00001.00001", "5|2|X.00001.00001.00002",
                           "6|3|X.00001.00001.00003"}));

    // A parent without an outline gets its GUID as one first.
    ZyrDb().ExecuteSQL(QStringLiteral("UPDATE OrgStrukt SET WbsOrgStrukt = NULL WHERE nOrgStrukt = %1").arg(root));
    add(root, "Pod novým");
    const QStringList guid = Rows(QStringLiteral("SELECT gOrgStrukt FROM OrgStrukt WHERE nOrgStrukt = %1").arg(root));
    ASSERT_EQ(guid.size(), 1);
    EXPECT_EQ(Rows(QStringLiteral("SELECT WbsOrgStrukt FROM OrgStrukt WHERE nOrgStruktVys = %1").arg(root)),
              QStringList({guid[0] + QStringLiteral(".00001")}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT WbsOrgStrukt FROM OrgStrukt WHERE nOrgStrukt = %1").arg(root)), guid);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrRecordsetSaveTest);

} // namespace ZYR_UNITY_ID
} // namespace
