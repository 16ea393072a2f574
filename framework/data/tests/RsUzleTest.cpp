/*
 * Runs CRsUzle against a real database table to check its columns, the filter it derives from the
 * user's rights, and how nodes get their GUIDs and names. SetUp builds the table from the
 * recordset's own declaration and fills it with six rows, so every test starts from keys 1 to 6.
 * Nodes are then added by two paths that behave differently: GetNodeIdByGid, which inserts a GUID
 * it does not find, and AddNew with Update. The own node, the current user and the profile store
 * are state outside the recordset; tests that change the user or the store put them back through
 * scope guards.
 */
#include "framework/data/system/RsUzle.h"

#include "framework/data/ZyrUser.h"
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/platform/RegistryKey.h"
#include "framework/platform/db/DbException.h"

#include <QScopeGuard>
#include <QSysInfo>

namespace {
namespace ZYR_UNITY_ID {

// Serves both as the configured own GUID and as the GUID of row 1; the two must agree for that row
// to be this installation's node.
const QString kOwnGuid = QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000A");

// The nodes table with one node of each designation 0..5 (keys 1..6), node 1 being this
// installation's.
class RsUzleTest : public ZyrDataTest
{
protected:
    void SetUp() override
    {
        ZyrDataTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be asked about here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        const CRsUzle table(&ZyrDb());
        CreateTable(table);
        // The GUID's unique index as a fresh database has it.
        for (const CZyrIndex& index : TableSchemaOf(table).Indexes())
            Exec(CreateIndexStatement(table.GetDefaultSQL(), index));
        App().TestCore().TestParam().m_nOwnNode = 1;
        App().TestCore().TestParam().m_strOwnNodeGuid = kOwnGuid;
        // The key is the designation plus one: code 3 gives key 4, GUID G-4 and the name Uzel 4.
        // Row 1 alone takes the own GUID. The next free key is therefore 7.
        for (int code = 0; code < 6; ++code)
            Exec(QStringLiteral(
                     "INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu, KodUrceniTpkv) VALUES (%1, '%2', 'Uzel %1', %3)")
                     .arg(code + 1)
                     .arg(code == 0 ? kOwnGuid : QStringLiteral("G-%1").arg(code + 1))
                     .arg(code));
    }

    // The designations that an open of the nodes shows.
    QStringList VisibleCodes(CRsUzle& nodes)
    {
        // The sort makes the list comparable with a literal one, since rows without it come in no
        // promised order.
        nodes.SetSort(QStringLiteral("KodUrceniTpkv"));
        // A failed open yields a text that matches no expected list, so the caller's comparison
        // fails and shows the cause.
        if (!nodes.Open())
            return {QStringLiteral("open failed")};
        QStringList codes;
        for (; !nodes.IsEOF(); nodes.MoveNext())
            codes << QString::number(nodes.m_nKodUrceniTpkv);
        nodes.Close();
        return codes;
    }
};

TEST_P(RsUzleTest, TheTableHasTheColumnsOfANodeAfterTheBaseColumns)
{
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM Uzle WHERE nUzlu = 0")), QStringList());
    const CRsUzle nodes(&ZyrDb());
    QStringList names;
    for (const CZyrColumn& column : nodes.GetColumns())
        names << column.name;
    // The comparison includes order: a column added to the recordset must be added here at the
    // same place, before the key and the w_ columns.
    EXPECT_EQ(names, QStringList({"gUzlu",
                                  "NazUzlu",
                                  "EmailUzlu",
                                  "PubKeyUzlu",
                                  "JeSkryt",
                                  "PorUzlu",
                                  "NazImpSoub",
                                  "DatImpSoub",
                                  "NazExpSoubDb",
                                  "DatExpSoubDb",
                                  "DatKontTpkv",
                                  "MnoKontTpkv",
                                  "ProcChybKontTpkv",
                                  "ParKontTpkv",
                                  "GidImpServer",
                                  "JeRidTpkv",
                                  "KodUrceniTpkv",
                                  "nUzlu",
                                  "w_del",
                                  "w_upd",
                                  "w_osoupd",
                                  "w_osoins",
                                  "w_datupd",
                                  "w_datins"}));
    EXPECT_EQ(nodes.GetKeyColumn(), QStringLiteral("nUzlu"));
    EXPECT_EQ(nodes.GetGuidColumn(), QStringLiteral("gUzlu"));
    EXPECT_FALSE(nodes.IsNodeOwned());
    // Every column of the declaration is in the table.
    Exec(QStringLiteral("UPDATE Uzle SET EmailUzlu = 'uzel@example.org', PubKeyUzlu = 'K', DatImpSoub = {ts "
                        "'2024-01-31 13:45:00'}, MnoKontTpkv = 12, ProcChybKontTpkv = 3, JeRidTpkv = 'A' "
                        "WHERE nUzlu = 2"));
    CRsUzle node(&ZyrDb());
    node.SetKeyFilter(2);
    ASSERT_TRUE(node.Open());
    EXPECT_EQ(node.m_strEmailUzlu, QStringLiteral("uzel@example.org"));
    EXPECT_EQ(node.m_strPubKeyUzlu, QStringLiteral("K"));
    EXPECT_EQ(node.m_datImpSoub.FormatYmd(QStringLiteral("-")) + QLatin1Char(' ') +
                  node.m_datImpSoub.FormatHms(QStringLiteral(":")),
              QStringLiteral("2024-01-31 13:45:00"));
    EXPECT_EQ(node.m_nMnoKontTpkv, 12);
    EXPECT_EQ(node.m_nProcChybKontTpkv, 3);
    EXPECT_EQ(node.m_strJeRidTpkv, QStringLiteral("A"));
    // Neither SetUp nor the update above writes this column, so it shows how a NULL date reads
    // back.
    EXPECT_TRUE(node.m_datExpSoubDb.IsNullDate());
}

TEST_P(RsUzleTest, TheNodeRoleRightsChooseTheVisibleDesignations)
{
    struct Case
    {
        const char* title;
        std::vector<int> rights;
        QString alias;
        QString filter;
        QStringList codes;
    };
    // An empty filter is expected both without a user and for a user whose rights concern no node
    // role. One right may open several designations, as the directorate's opens 0 and 3, and
    // several rights join into one OR list.
    const std::vector<Case> cases = {
        {"no user", {}, {}, {}, {"0", "1", "2", "3", "4", "5"}},
        {"no node-role right", {CZyrUser::kWrite}, {}, {}, {"0", "1", "2", "3", "4", "5"}},
        {"both governing designations",
         {CZyrUser::kNodeTpkvDirectorate},
         {},
         "(Uzle.KodUrceniTpkv = 0 OR Uzle.KodUrceniTpkv = 3)",
         {"0", "3"}},
        {"the ZUKA nodes, branch first",
         {CZyrUser::kNodeZukaHeadquarters, CZyrUser::kNodeZukaBranch},
         {},
         "(Uzle.KodUrceniTpkv = 4 OR Uzle.KodUrceniTpkv = 5)",
         {"4", "5"}},
        {"the alias",
         {CZyrUser::kNodeEmergencyStocks, CZyrUser::kNodeQmt},
         "UzleRes",
         "(UzleRes.KodUrceniTpkv = 1 OR UzleRes.KodUrceniTpkv = 2)",
         {"1", "2"}},
    };
    // Takes the user away however the test ends, so that later tests do not run under these
    // rights.
    const auto reset = qScopeGuard([] { ZyrSetUser(nullptr); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CZyrUser user;
        user.SetNameAndPassword(QStringLiteral("novak"), QString());
        for (const int right : c.rights)
            user.AddRight(right, -1);
        // An empty list stands for no user at all, which is a different case from a user without
        // node-role rights.
        ZyrSetUser(c.rights.empty() ? nullptr : &user);
        CRsUzle nodes(&ZyrDb());
        // The filter's columns are qualified with this name; where the alias is empty, the
        // expected filters use the table name Uzle.
        nodes.SetSourceName(c.alias);
        EXPECT_EQ(nodes.GetBaseFilter(), c.filter);
        EXPECT_EQ(VisibleCodes(nodes), c.codes);
        // A base filter set from outside does not replace the rights.
        nodes.SetBaseFilter(QStringLiteral("1 = 0"));
        EXPECT_EQ(nodes.GetBaseFilter(), c.filter);
    }
}

TEST_P(RsUzleTest, ANodeFoundByItsGuidIsInsertedOnceAndFoundThoughTheRightsHideIt)
{
    CZyrUser user;
    user.SetNameAndPassword(QStringLiteral("novak"), QString());
    user.AddRight(CZyrUser::kNodeZukaBranch, -1);
    ZyrSetUser(&user);
    const auto reset = qScopeGuard([] { ZyrSetUser(nullptr); });

    CRsUzle nodes(&ZyrDb());
    EXPECT_EQ(nodes.GetNodeIdByGid(QStringLiteral("G-2")), 2) << "designation 1 is hidden from the right";
    const QString unknown = QStringLiteral("5E6F7A8B-1111-4222-8333-444455556666");
    const long added = nodes.GetNodeIdByGid(unknown);
    EXPECT_EQ(added, 7);
    // A second object must find the row the first one inserted, not add another.
    EXPECT_EQ(CRsUzle(&ZyrDb()).GetNodeIdByGid(unknown), added);
    // The plain add: only the GUID and the name from it, no defaults.
    EXPECT_EQ(Rows(QStringLiteral("SELECT nUzlu, NazUzlu, KodUrceniTpkv FROM Uzle WHERE gUzlu = '%1'").arg(unknown)),
              QStringList({QStringLiteral("7|Uzel %1|<NULL>").arg(unknown)}));
    // The object keeps ignoring the rights.
    nodes.SetFilter(QStringLiteral("KodUrceniTpkv IS NOT NULL"));
    // Node 7 has a NULL designation and drops out by the filter; the other six all show, although
    // the user's right alone would hide most of them.
    EXPECT_EQ(VisibleCodes(nodes), QStringList({"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(nodes.GetNodeIdByGid(QString()), 0) << "a node without a GUID is never added";
    // Six rows from SetUp and one for the unknown GUID: neither the repeated lookup nor the empty
    // GUID added a row.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM Uzle")), QStringList({QStringLiteral("7")}));
    EXPECT_TRUE(CRsUzle::IsOwnNode(1));
    EXPECT_FALSE(CRsUzle::IsOwnNode(added));
}

// A fresh database meets its own node first through its GUID: the user sees that node's name in every title.
TEST_P(RsUzleTest, ThisInstallationsNodeMadeFromItsGuidIsNamedAfterTheInstallation)
{
    const QStringList keys = {QStringLiteral("RegisteredOwner"), QStringLiteral("RegisteredOrganization")};
    QVariantList before;
    for (const QString& key : keys)
        before << OpenProfileStore()->value(key);
    // The profile store outlives the test, so the old values are read first and the guard is in
    // place before the first write.
    const auto restore = qScopeGuard([&] {
        const auto store = OpenProfileStore();
        for (int i = 0; i < keys.size(); ++i) {
            // An invalid value means the key was absent, so it is removed again instead of being
            // left behind with an empty value.
            if (before[i].isValid())
                store->setValue(keys[i], before[i]);
            else
                store->remove(keys[i]);
        }
    });
    struct Case
    {
        const char* title;
        QString owner;
        QString organization;
        QString name;
    };
    // The comma belongs to the pair only: an owner without an organisation gives the bare name,
    // with its trailing blanks cut.
    const std::vector<Case> cases = {
        {"owner and organisation", QStringLiteral("Krajský úřad"), QStringLiteral("KU"),
         QStringLiteral("Krajský úřad, KU")},
        {"the owner alone, blanks cut", QStringLiteral("Obec Lhota  "), QString(), QStringLiteral("Obec Lhota")},
        // Not the account that made it: two nodes made by one system account are told apart.
        {"nobody has said: the machine's name", QString(), QString(), QSysInfo::machineHostName()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        {
            const auto store = OpenProfileStore();
            store->setValue(keys[0], c.owner);
            store->setValue(keys[1], c.organization);
        }
        // The name is given when the row is inserted. Without the delete the lookup would find the
        // existing row, in the first case SetUp's with the name Uzel 1, and the new profile values
        // would have no effect.
        Exec(QStringLiteral("DELETE FROM Uzle WHERE gUzlu = '%1'").arg(kOwnGuid));
        const long own = CRsUzle(&ZyrDb()).GetNodeIdByGid(kOwnGuid);
        // 0 is what the lookup returns when there is no node, and the query below needs a real
        // key.
        ASSERT_GT(own, 0);
        EXPECT_EQ(Rows(QStringLiteral("SELECT NazUzlu FROM Uzle WHERE nUzlu = %1").arg(own)), QStringList{c.name});
    }
}

// A new node is a node of its own: it starts without the own node's GUID, which would make it a row that can never
// be saved, and gets a GUID of its own.
TEST_P(RsUzleTest, ANewRowIsANodeOfItsOwnAndANamelessNodeIsNamedOnSave)
{
    CRsUzle nodes(&ZyrDb());
    // The recordset is opened only to add rows, so it need not load the six existing ones.
    nodes.SetEmptyFilter();
    ASSERT_TRUE(nodes.Open());
    nodes.AddNew();
    EXPECT_TRUE(nodes.m_gUzlu.isEmpty());
    // AddNew sets this default, whereas a node added by GetNodeIdByGid keeps a NULL designation.
    EXPECT_EQ(nodes.m_nKodUrceniTpkv, 1);
    struct Case
    {
        const char* title;
        QString guid;
        QString name;
        // The expected name; for a GUID made on save it is only the prefix, as the rest is not
        // known until the row is read back.
        QString stored;
    };
    const std::vector<Case> cases = {
        {"a name of its own", "G-NEW1", "Pobočka Brno", "Pobočka Brno"},
        {"the GUID's name, blanks cut", "G-NEW2  ", "", "Uzel G-NEW2"},
        {"the name of a GUID made on save", "", "", "Uzel "},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.title);
        // The address differs in each case and is what finds the saved row, because the GUID may
        // not be known beforehand.
        const QString email = QStringLiteral("uzel%1@example.org").arg(i);
        nodes.AddNew();
        nodes.m_gUzlu = c.guid;
        nodes.m_strNazUzlu = c.name;
        nodes.m_strEmailUzlu = email;
        ASSERT_TRUE(nodes.Update());
        const QStringList rows =
            Rows(QStringLiteral("SELECT NazUzlu, KodUrceniTpkv, gUzlu FROM Uzle WHERE EmailUzlu = '%1'").arg(email));
        ASSERT_EQ(rows.size(), 1);
        // The fields are joined by bars in the order of the SELECT, so section 2 is the GUID.
        const QString guid = rows[0].section(u'|', 2);
        // With an empty input GUID and X made on save, the row must read "Uzel X|1|X": the name
        // has to carry the very GUID that was stored. In the other cases nothing is added to the
        // expected name.
        EXPECT_EQ(rows[0], c.stored + (c.guid.isEmpty() ? guid : QString()) + QStringLiteral("|1|") + guid);
    }
}

// TEST_P only defines the tests; they run through this instantiation, once for each parameter it
// supplies.
ZYR_INSTANTIATE_DATABASE_TESTS(RsUzleTest);

} // namespace ZYR_UNITY_ID
} // namespace
