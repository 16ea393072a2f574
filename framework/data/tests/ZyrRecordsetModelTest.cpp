/*
 * Checks what a recordset works out from its declarations and settings alone: filter text, table
 * names, the fetch list, lookups, keys and variables. No test opens a recordset, so the expected
 * values are plain strings, indexes and pointers rather than stored rows. The tests share no
 * recordset; each builds its own, mostly CRsFixOsoby with a null database, and brings it into the
 * wanted state. For lookups the order of calls matters: Initialize, then SetUsed on the wanted
 * ones, then RemoveUnusedLookups, which destroys the rest and empties their handles.
 */
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/data/testkit/ZyrFixtureRecordsets.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

TEST(ZyrRecordsetModel, FiltersGrowByNestingAndShrinkBack)
{
    // One step from a starting filter to the resulting text. An empty expected string means that
    // no condition is left, as when b is removed from a filter that was just b.
    struct Case
    {
        QString filter;
        std::function<void(CZyrRecordset&)> change;
        QString expected;
    };
    const QString a = QStringLiteral("Osoby.nOrg=1");
    const QString b = QStringLiteral("Osoby.JeAktivni='A'");
    const std::vector<Case> cases = {
        {QString(), [&](CZyrRecordset& rs) { rs.AddFilter(b); }, b},
        {a, [&](CZyrRecordset& rs) { rs.AddFilter(b); }, "(" + a + " AND " + b + ")"},
        {a, [](CZyrRecordset& rs) { rs.AddFilter(QString()); }, a},
        {a,
         [&](CZyrRecordset& rs) {
             // Each addition brackets everything gathered so far together with the new condition,
             // so two additions nest as ((a AND b) AND x=1) instead of forming one flat list.
             rs.AddFilter(b);
             rs.AddFilter(QStringLiteral("x=1"));
         },
         "((" + a + " AND " + b + ") AND x=1)"},
        {a,
         [&](CZyrRecordset& rs) {
             rs.AddFilter(b);
             // Taking b off must take its pair of brackets too: (a AND b) goes back to a exactly
             // as it was set.
             rs.RemoveFilter(b);
         },
         a},
        {b, [&](CZyrRecordset& rs) { rs.RemoveFilter(b); }, QString()},
        {a, [&](CZyrRecordset& rs) { rs.RemoveFilter(b); }, a},
        // A condition with OR at its top level is grouped before it is ANDed, and comes off again.
        {QStringLiteral("x=1 OR x=2"), [&](CZyrRecordset& rs) { rs.AddFilter(b); }, "((x=1 OR x=2) AND " + b + ")"},
        {a, [&](CZyrRecordset& rs) { rs.AddFilter(QStringLiteral("y=1 or y=2")); }, "(" + a + " AND (y=1 or y=2))"},
        {a, [&](CZyrRecordset& rs) { rs.AddFilter(QStringLiteral("(y=1) OR (y=2)")); },
         "(" + a + " AND ((y=1) OR (y=2)))"},
        {a, [&](CZyrRecordset& rs) { rs.AddFilter(QStringLiteral("Naz = 'a OR b' AND (p=1 OR p=2)")); },
         "(" + a + " AND Naz = 'a OR b' AND (p=1 OR p=2))"},
        {a,
         [&](CZyrRecordset& rs) {
             // This text starts and ends with a bracket, but the two are not a pair around the
             // whole, so it still needs grouping: a AND ((y=1) OR (y=2)). RemoveFilter is given
             // the text as it was added, without the extra brackets, and has to find it all the
             // same.
             rs.AddFilter(QStringLiteral("(y=1) OR (y=2)"));
             rs.RemoveFilter(QStringLiteral("(y=1) OR (y=2)"));
         },
         a},
        {QStringLiteral("x=1 OR x=2"),
         [&](CZyrRecordset& rs) {
             // Here the starting filter is the one that gets grouped, giving ((x=1 OR x=2) AND b).
             // Removing b has to undo both the outer brackets and the ones put around the OR.
             rs.AddFilter(b);
             rs.RemoveFilter(b);
         },
         QStringLiteral("x=1 OR x=2")},
        {a, [](CZyrRecordset& rs) { rs.SetKeyFilter(15); }, QStringLiteral("Osoby.nOsoby=15")},
        // The number that stands for NULL never enters SQL text.
        {a, [](CZyrRecordset& rs) { rs.SetKeyFilter(kPseudoNullLong); }, QStringLiteral("Osoby.nOsoby IS NULL")},
        {a, [](CZyrRecordset& rs) { rs.SetKeyNullFilter(); }, QStringLiteral("Osoby.nOsoby IS NULL")},
        {a, [](CZyrRecordset& rs) { rs.SetEmptyFilter(); }, QStringLiteral("Osoby.nOsoby IS NULL")},
    };
    for (const Case& c : cases) {
        CRsFixOsoby rs(nullptr);
        rs.SetFilter(c.filter);
        // The recordset is new for each case, so no filter carries over. The key and empty filters
        // replace the starting filter: a followed by SetKeyFilter(15) leaves just Osoby.nOsoby=15,
        // with nothing of a.
        c.change(rs);
        EXPECT_EQ(rs.GetFilter(), c.expected);
    }

    CRsFixOsoby rs(nullptr);
    rs.SetBaseFilter(QStringLiteral("Osoby.nUzlu=1"));
    rs.AddBaseFilter(b);
    EXPECT_EQ(rs.GetActiveBaseFilter(), "(Osoby.nUzlu=1 AND " + b + ")");
    rs.DisableBaseFilter();
    EXPECT_TRUE(rs.GetActiveBaseFilter().isEmpty());

    // The base filter follows the same grouping rule as the ordinary one. Without brackets around
    // the OR, AND would bind tighter and b would restrict just the IS NULL half.
    CRsFixOsoby node(nullptr);
    node.SetBaseFilter(QStringLiteral("Osoby.nUzlu=1 OR Osoby.nUzlu IS NULL"));
    node.AddBaseFilter(b);
    EXPECT_EQ(node.GetActiveBaseFilter(), "((Osoby.nUzlu=1 OR Osoby.nUzlu IS NULL) AND " + b + ")");
}

TEST(ZyrRecordsetModel, TableNamesAndAliasesByKind)
{
    struct Case
    {
        const char* driver;
        quint32 outerJoins;
        QString table;
        QString alias;
    };
    // The driver's name decides how a table is written. SQL Server gets the dbo. prefix, and
    // Oracle gets a bare space before the alias because it does not accept AS there.
    for (const Case& c : {Case{"sqlite3odbc.so", 1, "Osoby", " AS "}, Case{"psqlodbcw.so", 0x7f, "Osoby", " AS "},
                          Case{"SQLSRV32.DLL", 0x7f, "dbo.Osoby", " AS "}, Case{"msorcl32.dll", 0x7f, "Osoby", " "}}) {
        SCOPED_TRACE(c.driver);
        // The application must exist before the recordset that binds to its database, and being
        // declared first it is also destroyed last.
        CTestDataApp app;
        app.GetDatabase()->RecogniseDriver(QString::fromLatin1(c.driver), c.outerJoins);
        CRsFixOsoby rs(nullptr); // binds to the application's database
        EXPECT_EQ(rs.GetDatabase(), app.GetDatabase());
        EXPECT_EQ(rs.GetTableName(), c.table);
        EXPECT_EQ(rs.GetAliasKeyword(), c.alias);
        EXPECT_FALSE(rs.UsesOtherDatabase());
    }
    CTestDataApp app;
    CRsFixOsoby rs(nullptr);
    try {
        rs.ClearOmKey();
        // Without this line a call that throws nothing would skip the catch block and the test
        // would pass.
        ADD_FAILURE() << "no exception";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_strError, QStringLiteral("Nebyl zadán OM-key pro: 'Osoby' !"));
    }
}

TEST(ZyrRecordsetModel, FetchColumns)
{
    CRsFixOsoby rs(nullptr);
    // The comma inside count(Spoje.nSpoje, 1) does not separate columns, so Org.NazOrg is third,
    // not fourth. Indexes start at 1, and 0 means not found, as for Org, which is merely the start
    // of a column's name.
    rs.SetMultiFetch(100, QStringLiteral("Osoby.Prijmeni,count(Spoje.nSpoje, 1) AS Pocet,Org.NazOrg"));
    EXPECT_EQ(rs.GetFetchColumnIndex(QStringLiteral("Org.NazOrg")), 3);
    EXPECT_EQ(rs.GetFetchColumnIndex(QStringLiteral("count(Spoje.nSpoje, 1) AS Pocet")), 2);
    EXPECT_EQ(rs.GetFetchColumnIndex(QStringLiteral("Org")), 0);
    // A list's expression column, selected as "(expression) AS alias", is found by its expression, as the list's
    // report and export ask for it, also when the expression is a bare column's name, and by its alias.
    CRsFixOsoby expressions(nullptr);
    expressions.SetMultiFetch(
        100, QStringLiteral("Osoby.Prijmeni,(round(Mno * Cena, 2)) AS CenCelk,(Adresat) AS Kontakt,Osoby.Jmeno"));
    EXPECT_EQ(expressions.GetFetchColumnIndex(QStringLiteral("round(Mno * Cena, 2)")), 2);
    EXPECT_EQ(expressions.GetFetchColumnIndex(QStringLiteral("CenCelk")), 2);
    EXPECT_EQ(expressions.GetFetchColumnIndex(QStringLiteral("round(Mno, 2)")), 0);
    EXPECT_EQ(expressions.GetFetchColumnIndex(QStringLiteral("Adresat")), 3);
    EXPECT_EQ(expressions.GetFetchColumnIndex(QStringLiteral("Kontakt")), 3);
    EXPECT_EQ(expressions.GetFetchColumnIndex(QStringLiteral("Jmeno")), 4);
    EXPECT_EQ(expressions.GetFetchColumnIndex(QStringLiteral("Adr")), 0);
    // With true a column already in the list is skipped; with false it is appended regardless.
    // From three columns, Org.Naz becomes the fourth, Org.NazOrg is skipped, and the last call
    // adds Osoby.Prijmeni a second time as the fifth.
    rs.AddFetchColumn(QStringLiteral("Osoby.Prijmeni"), true);
    rs.AddFetchColumn(QStringLiteral("Org.Naz"), true); // a prefix of another column is not present
    rs.AddFetchColumn(QStringLiteral("Org.NazOrg"), true);
    rs.AddFetchColumn(QStringLiteral("Osoby.Prijmeni"), false);
    EXPECT_EQ(rs.GetFetchColumns(),
              QStringLiteral("Osoby.Prijmeni,count(Spoje.nSpoje, 1) AS Pocet,Org.NazOrg,Org.Naz,Osoby.Prijmeni"));
    // Indexes asked before a change of the list are not those after it.
    EXPECT_EQ(rs.GetFetchColumnIndex(QStringLiteral("Org.Naz")), 4);
    rs.SetMultiFetch(100, QStringLiteral("Org.Naz,Osoby.Prijmeni"));
    EXPECT_EQ(rs.GetFetchColumnIndex(QStringLiteral("Org.Naz")), 1);
    EXPECT_EQ(rs.GetFetchColumnIndex(QStringLiteral("Org.NazOrg")), 0);
    rs.AddFetchColumn(QStringLiteral("Org.NazOrg"), true);
    EXPECT_EQ(rs.GetFetchColumnIndex(QStringLiteral("Org.NazOrg")), 3);
}

TEST(ZyrRecordsetModel, LookupsAreMarkedUsedAndTheOthersRemoved)
{
    CRsFixOsoby rs(nullptr);
    EXPECT_EQ(rs.GetLookups().size(), 2u);
    rs.Initialize();
    EXPECT_TRUE(rs.IsInitialized());
    EXPECT_FALSE(rs.m_pOrg->IsUsed() || rs.m_pOrgStrukt->IsUsed());
    rs.m_pOrgStrukt->SetUsed();
    // This destroys the organisation lookup, so m_pOrg reads as null from here on and must not be
    // dereferenced. The child and detail recordsets stay, as they are not lookups.
    rs.RemoveUnusedLookups();
    EXPECT_EQ(rs.GetLookups().size(), 1u);
    EXPECT_EQ(rs.m_pOrg, nullptr);
    EXPECT_EQ(rs.FindLookupOfClass<CRsFixOrgStrukt>(), rs.m_pOrgStrukt);
    EXPECT_EQ(rs.FindLookup(QStringLiteral("nOrgStrukt")), rs.m_pOrgStrukt);
    EXPECT_EQ(rs.GetLookupJoinCondition(), QStringLiteral("Osoby.nOrgStrukt=nOrgStrukt.nOrgStrukt"));
    EXPECT_EQ(rs.FindChild(QStringLiteral("Spoje_nOsoby_Mf")), rs.m_pSpoje);
    EXPECT_EQ(rs.FindDetail(QStringLiteral("Osoby_nOsoby_Mf")), rs.m_pDopl);

    // The clone has both lookups again although rs has already dropped m_pOrg; what it takes over
    // is the mark of use, so just m_pOrgStrukt is marked.
    const std::unique_ptr<CZyrRecordset> clone = rs.Clone();
    const CZyrRecordset& cloned = *clone;
    // The class is asserted before the cast because static_cast does not check it, and a clone of
    // another class would make the cast undefined behaviour.
    ASSERT_EQ(typeid(cloned), typeid(CRsFixOsoby));
    auto& osoby = static_cast<CRsFixOsoby&>(*clone);
    EXPECT_FALSE(osoby.m_pOrg->IsUsed());
    EXPECT_TRUE(osoby.m_pOrgStrukt->IsUsed());
    ASSERT_FALSE(osoby.GetDetails().empty());
    const CZyrRecordset& detail = *osoby.GetDetails().back();
    EXPECT_EQ(typeid(detail), typeid(CRsOsobyDopl));
    EXPECT_EQ(osoby.GetDetails().back()->GetRelationName(), QStringLiteral("Osoby_nOsoby_Mf"));

    CRsFixOsoby copy(nullptr);
    copy.Initialize();
    copy.m_pOrg->SetUsed();
    // Copy mode reaches the lookup in use and passes over the unused one. Once it is switched off,
    // no lookup is left at all, not even the used m_pOrg.
    copy.SetCopyMode(true);
    EXPECT_TRUE(copy.m_pOrg->IsCopyMode());
    EXPECT_FALSE(copy.m_pOrgStrukt->IsCopyMode());
    copy.SetCopyMode(false);
    EXPECT_TRUE(copy.GetLookups().empty());
}

// Derives directly, without CZyrDynCreate to name the class, so CreateSameClass is expected to
// throw rather than return an object of the base class.
class CRsWithoutFactory : public CRsFixOrg
{
public:
    using CRsFixOrg::CRsFixOrg;
};

TEST(ZyrRecordsetModel, DeclarationsAnswerTheirRoles)
{
    CZyrRecordset bare(nullptr);
    EXPECT_EQ(bare.GetKey(), 0);
    EXPECT_EQ(bare.GetOrderValue(), 0);
    EXPECT_EQ(bare.GetParentKey(), 0);
    EXPECT_FALSE(bare.IsTreeTable());
    EXPECT_EQ(bare.GetSourceName(), QString());

    CRsFixOrgStrukt tree(nullptr);
    EXPECT_TRUE(tree.IsTreeTable());
    std::vector<CZyrRecordsetFkInfo> keys;
    tree.GetForeignKeys(keys);
    // Both calls fill the same list, and together they must report the reference of the tree to
    // itself exactly once.
    tree.GetParentForeignKey(keys);
    EXPECT_EQ(keys, (std::vector<CZyrRecordsetFkInfo>{{"OrgStrukt", "nOrgStruktVys", "OrgStrukt"}}));
    CZyrRecordset* parent = tree.CreateParentLookup(true);
    ASSERT_NE(parent, nullptr);
    // A second request returns the lookup already made. That parent has no parent column of its
    // own, so the chain ends after one level.
    EXPECT_EQ(tree.CreateParentLookup(true), parent);
    EXPECT_EQ(typeid(*parent), typeid(CRsFixOrgStrukt));
    EXPECT_TRUE(parent->IsReadOnly());
    EXPECT_TRUE(parent->GetParentColumn().isEmpty());
    keys.clear();
    tree.GetParentForeignKey(keys);
    EXPECT_TRUE(keys.empty()); // the parent lookup covers the column now

    CRsWithoutFactory withoutFactory(nullptr);
    EXPECT_THROW(withoutFactory.CreateSameClass(nullptr), std::logic_error);

    CRsFixOsoby rs(nullptr);
    QString text;
    int type = 0;
    int decimals = 0;
    rs.m_varCeleJmeno = QStringLiteral("Jan Novák");
    // GetVariableIndex counts variables downwards from -1 and gives 0 for an unknown name, while
    // GetVariableByIndex takes the positive position: varMzdaRocni is -2 by name and 2 by index.
    EXPECT_EQ(rs.GetVariableIndex(QStringLiteral("varCeleJmeno")), -1);
    EXPECT_EQ(rs.GetVariableIndex(QStringLiteral("varMzdaRocni")), -2);
    EXPECT_EQ(rs.GetVariableIndex(QStringLiteral("varChybi")), 0);
    EXPECT_TRUE(rs.GetVariable(QStringLiteral("varCeleJmeno"), text, type, decimals));
    EXPECT_EQ(text, QStringLiteral("Jan Novák"));
    EXPECT_EQ(type, 1);
    EXPECT_TRUE(rs.GetVariableByIndex(2, text, type, decimals));
    EXPECT_EQ(type, CZyrRecordset::kSqlMoney);
    EXPECT_EQ(decimals, 2);
    EXPECT_FALSE(rs.GetVariableByIndex(3, text, type, decimals));
    EXPECT_TRUE(rs.GetVariableSortText(1, text));
    EXPECT_EQ(text, QStringLiteral("Osoby.Prijmeni"));
    EXPECT_FALSE(rs.GetVariableSortText(2, text));

    // The sub-record does not join back to the master its list belongs to.
    auto address = std::make_unique<CRsFixSpoje>(nullptr);
    // The lookup keeps the address of a member of address; moving the unique_ptr below does not
    // move the object, so that address stays valid. The lookup is marked used first so that the
    // later check shows AddSubRecord taking the mark away while keeping the lookup.
    address->AddLookup(&address->m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsOsobyDopl>(nullptr))
        ->SetUsed();
    CRsFixSpoje* subRecord = rs.AddSubRecord(rs.m_pSpoje, std::move(address), nullptr, 20100);
    EXPECT_FALSE(subRecord->GetLookups()[0]->IsUsed());
    EXPECT_EQ(rs.FindSubRecordOf(rs.m_pSpoje), subRecord);
}

// A handle kept apart from the master never outlives the lookup: neither the lookup's removal
// nor the master's end leaves it pointing at a deleted recordset.
TEST(ZyrRecordsetModel, AKeptLookupHandleIsClearedWithTheLookup)
{
    // Declared outside the block so that it is still there after rs is destroyed, when it must
    // read null.
    CZyrLookup<CRsFixOrg> outlived;
    {
        CRsFixOsoby rs(nullptr);
        const CZyrLookup<CRsFixOrgStrukt> removed = rs.m_pOrgStrukt;
        outlived = rs.m_pOrg;
        rs.Initialize();
        rs.m_pOrg->SetUsed();
        rs.RemoveUnusedLookups();
        EXPECT_EQ(removed.get(), nullptr);
        EXPECT_EQ(rs.m_pOrgStrukt.get(), nullptr);
        EXPECT_EQ(outlived.get(), rs.FindLookupOfClass<CRsFixOrg>());
        ASSERT_NE(outlived.get(), nullptr);
    }
    EXPECT_EQ(outlived.get(), nullptr);
}

// A code list (table "Typy") keeps its references when a row is copied; other unused lookups
// lose theirs.
class CRsTypy : public CZyrDynCreate<CRsTypy>
{
public:
    explicit CRsTypy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Typy"));
        AddKeyColumn(QStringLiteral("nTypy"), &m_nTypy);
    }
    long m_nTypy = 0;
};

TEST(ZyrRecordsetModel, ResetIdentityKeepsCodeListReferences)
{
    CRsFixOsoby rs(nullptr);
    rs.AddLookup(&rs.m_nOsoby, QStringLiteral("nTypy"), std::make_unique<CRsTypy>(nullptr));
    rs.Initialize();
    rs.m_gOsoby = QStringLiteral("G-1");
    rs.m_nOrg = 1;
    rs.m_nOrgStrukt = 2;
    rs.m_nOsoby = 5; // held by the code-list lookup here
    // Three references meet three outcomes: m_nOrgStrukt keeps 2 because its lookup is used,
    // m_nOrg becomes the NULL number because its lookup is not, and m_nOsoby keeps 5 although its
    // lookup is unused, because that lookup is a code list.
    rs.m_pOrgStrukt->SetUsed();
    rs.ResetIdentity();
    EXPECT_TRUE(rs.m_gOsoby.isEmpty());
    EXPECT_EQ(rs.m_nOrg, kPseudoNullLong);
    EXPECT_EQ(rs.m_nOrgStrukt, 2);
    EXPECT_EQ(rs.m_nOsoby, 5);
}

} // namespace ZYR_UNITY_ID
} // namespace
