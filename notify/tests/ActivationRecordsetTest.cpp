/*
 * Saves activation codes, activations and messages through their recordsets and reads the stored
 * columns back with SQL, so the expectations speak of the written row and not of the object in
 * memory. The fixture provides the own node's key, a foreign node and short helpers. A save leaves
 * the row's key in m_nKey and its failure text in m_strError, and Saved then reads under that key,
 * so a check must follow the save it belongs to. The tests of the recordsets run per database; the
 * last test, of the message types, needs none.
 */
#include "framework/data/ZyrStrings.h"
#include "measures/RsAnPrj.h"
#include "measures/RsUdal.h"
#include "notify/dispatch/RsVzdAkt.h"
#include "notify/dispatch/RsVzdKod.h"
#include "notify/messages/RsZpravyOde.h"
#include "notify/messages/RsZpravyPri.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Rows stored under this second node would shift the numbering or clash with new codes if a query
// forgot to restrict itself to the own node.
constexpr long kForeignNode = 9002;

// Activation codes, activations and queued messages saved as their forms and the queuing save them, on the own
// node of the seeded database beside the rows of a foreign node.
class ActivationRecordsetTest : public RegisterRecordsetTest
{
protected:
    // Set in the constructor because the base class's SetUp runs later and has to find it already
    // set.
    ActivationRecordsetTest() { m_bProductContext = true; }
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or a fatal failure in the base SetUp ends only that function and control comes
        // back here, so the rest must not go on without a prepared database.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_nNode = QelGetParam()->GetOwnNode();
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (%1, 'G-U-FOREIGN', 'Cizí')"_s.arg(kForeignNode));
    }
    // An empty name is stored as NULL. The update goes past the parameter object, so its caches
    // are reloaded; otherwise the next save could still see the former name.
    void SetOwnNodeName(const QString& name)
    {
        Exec(u"UPDATE Uzle SET NazUzlu = %1 WHERE nUzlu = %2"_s.arg(name.isEmpty() ? u"NULL"_s : u"'"_s + name + u"'"_s)
                 .arg(m_nNode));
        QelGetParam()->LoadCaches();
    }
    // Returns the columns of the row last saved, joined by a bar, with NULL written as <NULL>.
    // When no row matches, value(0) gives an empty string, so the comparison fails instead of the
    // index running out of range.
    QString Saved(const QString& columns, const QString& table, const QString& key)
    {
        return Rows(u"SELECT %1 FROM %2 WHERE %3 = %4"_s.arg(columns, table, key).arg(m_nKey)).value(0);
    }
    // The two kinds are separate recordset types, so the shared fields are filled through a
    // reference to their common base. An empty ide leaves the numbering to the save.
    bool SaveCode(bool solution, const QString& ide, const QString& name)
    {
        const auto fill = [&](CRsVzdKod& code) {
            code.m_strIdeVzdKod = ide;
            code.m_strNazVzdKod = name;
        };
        return solution ? Save<CRsVzdKodRes>([&](CRsVzdKodRes& code) { fill(code); })
                        : Save<CRsVzdKodVyr>([&](CRsVzdKodVyr& code) { fill(code); });
    }
    long m_nNode = 0;
};

// One save and the identifier it must produce. The identifierColumn goes into the SELECT list as
// it stands, so it may name several columns, such as the kind together with the identifier.
struct IdentifierCase
{
    const char* name;
    // Must leave the new row's key in m_nKey, because the check reads the row back under it.
    std::function<bool()> save;
    const char* table;
    const char* key;
    const char* identifierColumn;
    QString identifier;
};

// The cases share one database and run in the listed order, so each expected number builds on the
// saves before it: the second notification code is 002 only because the first one took 001.
TEST_P(ActivationRecordsetTest, IdentifiersAreNumberedWithinTheNodeAndKind)
{
    // The foreign node's rows are far ahead; they never count for the own node.
    Exec(u"INSERT INTO VzdKod (nVzdKod, gVzdKod, nUzlu, KodVzdKod, IdeVzdKod, NazVzdKod) VALUES "
         "(900, 'G-K-900', %1, 0, '007', 'Cizí vyrozumění'), (901, 'G-K-901', %1, 1, '009', 'Cizí řešení')"_s.arg(
             kForeignNode));
    Exec(u"INSERT INTO VzdAkt (nVzdAkt, gVzdAkt, nUzlu, IdeVzdAkt) VALUES (900, 'G-A-900', %1, '00077')"_s.arg(
        kForeignNode));
    Exec(u"INSERT INTO ZpravyOde (nZpravyOde, gZpravyOde, nUzlu, IdeZpravy) VALUES (900, 'G-O-900', %1, '00088')"_s.arg(
        kForeignNode));
    Exec(
        u"INSERT INTO ZpravyPri (nZpravyPri, gZpravyPri, nUzlu, IdeZpravy) VALUES (900, 'G-P-900', %1, '000099')"_s.arg(
            kForeignNode));
    // The returned function runs long after this call has ended, so it captures by value; the name
    // pointer stays valid because it points to a string literal.
    const auto code = [this](bool solution, const char* name) {
        return [=, this] { return SaveCode(solution, QString(), QString::fromUtf8(name)); };
    };
    const auto activation = [this] {
        return Save<CRsVzdAkt>([](CRsVzdAkt& row) { row.m_strTextZpravy = u"Svolání"_s; });
    };
    const auto sent = [this] { return Save<CRsZpravyOde>([](CRsZpravyOde& row) { row.m_strTextZpravy = u"Text"_s; }); };
    const auto received = [this] {
        return Save<CRsZpravyPri>([](CRsZpravyPri& row) { row.m_strTextZpravy = u"Odpověď"_s; });
    };
    // Counting the foreign rows too would make the first notification code 008 instead of 001.
    // Codes start with three digits, activations and sent messages with five, received messages
    // with six.
    const IdentifierCase cases[] = {
        {.name = "first notification code",
         .save = code(false, "Vyrozumění A"),
         .table = "VzdKod",
         .key = "nVzdKod",
         .identifierColumn = "KodVzdKod, IdeVzdKod",
         .identifier = u"0|001"_s},
        {.name = "first solution code",
         .save = code(true, "Řešení A"),
         .table = "VzdKod",
         .key = "nVzdKod",
         .identifierColumn = "KodVzdKod, IdeVzdKod",
         .identifier = u"1|001"_s},
        {.name = "second notification code",
         .save = code(false, "Vyrozumění B"),
         .table = "VzdKod",
         .key = "nVzdKod",
         .identifierColumn = "KodVzdKod, IdeVzdKod",
         .identifier = u"0|002"_s},
        {.name = "second solution code",
         .save = code(true, "Řešení B"),
         .table = "VzdKod",
         .key = "nVzdKod",
         .identifierColumn = "KodVzdKod, IdeVzdKod",
         .identifier = u"1|002"_s},
        {.name = "first activation",
         .save = activation,
         .table = "VzdAkt",
         .key = "nVzdAkt",
         .identifierColumn = "IdeVzdAkt",
         .identifier = u"00001"_s},
        {.name = "second activation",
         .save = activation,
         .table = "VzdAkt",
         .key = "nVzdAkt",
         .identifierColumn = "IdeVzdAkt",
         .identifier = u"00002"_s},
        {.name = "first sent message",
         .save = sent,
         .table = "ZpravyOde",
         .key = "nZpravyOde",
         .identifierColumn = "IdeZpravy",
         .identifier = u"00001"_s},
        {.name = "first received message",
         .save = received,
         .table = "ZpravyPri",
         .key = "nZpravyPri",
         .identifierColumn = "IdeZpravy",
         .identifier = u"000001"_s},
    };
    for (const IdentifierCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed save must stop the test: the key would not be that of a new row, and the later
        // numbers would be off as well.
        ASSERT_TRUE(c.save()) << m_strError.toStdString();
        EXPECT_EQ(
            Saved(QString::fromLatin1(c.identifierColumn), QString::fromLatin1(c.table), QString::fromLatin1(c.key)),
            c.identifier);
    }
    // A longer identifier keeps its length when it is counted on.
    Exec(u"INSERT INTO ZpravyOde (nZpravyOde, gZpravyOde, nUzlu, IdeZpravy) VALUES (990, 'G-O-990', %1, '0099999')"_s
             .arg(m_nNode));
    ASSERT_TRUE(sent());
    // The highest identifier is now 0099999 with seven characters; one more is 100000, filled up
    // with a zero to seven again.
    EXPECT_EQ(Saved(u"IdeZpravy"_s, u"ZpravyOde"_s, u"nZpravyOde"_s), u"0100000"_s);
}

// The saves give no kind and no state themselves, so the values read back come from the
// recordsets' own defaults.
TEST_P(ActivationRecordsetTest, NewCodesAndActivationsTakeTheirKindsDefaults)
{
    ASSERT_TRUE(SaveCode(false, u"V1"_s, u"Vyrozumění"_s)) << m_strError.toStdString();
    EXPECT_EQ(Saved(u"KodVzdKod, KodReseni"_s, u"VzdKod"_s, u"nVzdKod"_s), u"0|<NULL>"_s);
    ASSERT_TRUE(SaveCode(true, u"R1"_s, u"Řešení"_s)) << m_strError.toStdString();
    EXPECT_EQ(Saved(u"KodVzdKod, KodReseni"_s, u"VzdKod"_s, u"nVzdKod"_s), u"1|0"_s);
    // The empty function sets nothing at all, which also shows that an activation can be saved
    // without a text.
    ASSERT_TRUE(Save<CRsVzdAkt>([](CRsVzdAkt&) {})) << m_strError.toStdString();
    EXPECT_EQ(Saved(u"StavVzdAkt, JeMistni"_s, u"VzdAkt"_s, u"nVzdAkt"_s), u"0|<NULL>"_s);
    // The code list shows the kind of event of solution codes only.
    CRsVzdKod codes(&ZyrDb(), false);
    codes.SetMultiFetch(10, u"IdeVzdKod,VzdKod.KodReseni"_s);
    codes.SetOrderBy(u"IdeVzdKod"_s);
    // The stored 0 of R1 reads as Simulovaná and the NULL of V1 as an empty text. The order by
    // identifier puts R1 first although V1 was saved before it.
    EXPECT_EQ(ListRows(codes, {u"IdeVzdKod"_s, u"varNazKodReseni"_s}), (QStringList{u"R1|Simulovaná"_s, u"V1|"_s}));
}

// A code to be saved beside the existing ones, and whether the save has to succeed.
struct UniqueCase
{
    const char* name;
    bool solution;
    QString ide;
    QString nameText;
    bool saved;
};

// The own solution code 001 Povodeň is the rival in the first three cases and the foreign 005
// Požár in the last. Cases that succeed leave their rows behind, so a new case must not clash with
// them by accident.
TEST_P(ActivationRecordsetTest, CodesAreUniqueByIdentifierOrNameWithinTheNodeAndKind)
{
    ASSERT_TRUE(SaveCode(true, u"001"_s, u"Povodeň"_s)) << m_strError.toStdString();
    Exec(u"INSERT INTO VzdKod (nVzdKod, gVzdKod, nUzlu, KodVzdKod, IdeVzdKod, NazVzdKod) VALUES "
         "(900, 'G-K-900', %1, 1, '005', 'Požár')"_s.arg(kForeignNode));
    const UniqueCase cases[] = {
        {.name = "solution code with the same identifier",
         .solution = true,
         .ide = u"001"_s,
         .nameText = u"Jiné"_s,
         .saved = false},
        {.name = "solution code with the same name",
         .solution = true,
         .ide = u"002"_s,
         .nameText = u"Povodeň"_s,
         .saved = false},
        {.name = "notification code with both",
         .solution = false,
         .ide = u"001"_s,
         .nameText = u"Povodeň"_s,
         .saved = true},
        {.name = "both of another node's code",
         .solution = true,
         .ide = u"005"_s,
         .nameText = u"Požár"_s,
         .saved = true},
    };
    for (const UniqueCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SaveCode(c.solution, c.ide, c.nameText), c.saved) << m_strError.toStdString();
        if (!c.saved) {
            // Only the text before the first percent sign is compared, since the rest of the
            // message depends on the values filled in. This shows that the save was refused as a
            // duplicate and did not fail for another reason.
            EXPECT_TRUE(m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)))
                << m_strError.toStdString();
        }
    }
}

// A node name, where empty stands for NULL, and the sender that the save has to build from it.
struct SenderCase
{
    const char* name;
    QString nodeName;
    // The sender after the saving user's name.
    std::function<QString(const QString&)> expected;
};

// The expected sender is computed from the user name stored in the same row, so the test need not
// know under which user it runs.
TEST_P(ActivationRecordsetTest, NewMessageIsQueuedWithItsSenderAndCreationTime)
{
    // A node name holds at most 100 characters: a long user name makes the sender 300 characters long.
    const QString longName = QString(100, u'N');
    // 198 characters of the user, two of the separator and 100 of the node make 300. The cut to
    // 250 keeps the whole user, the separator and the first 50 characters of the node name.
    const QString longUser = QString(198, u'U');
    const SenderCase cases[] = {
        {.name = "node with a name",
         .nodeName = u"Krajský úřad"_s,
         .expected = [](const QString& user) { return user + u", Krajský úřad"_s; }},
        {.name = "node without a name", .nodeName = QString(), .expected = [](const QString& user) { return user; }},
        {.name = "sender cut to 250 characters",
         .nodeName = longName,
         .expected = [&](const QString& user) { return (user + u", "_s + longName).left(250); }},
    };
    for (const SenderCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetOwnNodeName(c.nodeName);
        if (c.nodeName == longName)
            Product().TestCore().m_strUserName = longUser;
        ASSERT_TRUE(Save<CRsZpravyOde>([](CRsZpravyOde& row) {
            row.m_strTextZpravy = u"Svolání"_s;
            // With the state emptied here, the 0 read back below can only come from the save.
            row.m_nStavZpravy = kPseudoNullLong;
        })) << m_strError.toStdString();
        const QStringList saved =
            Saved(u"StavZpravy, PocetChybMax, Odesilatel, w_osoupd"_s, u"ZpravyOde"_s, u"nZpravyOde"_s).split(u'|');
        // Stops before the indexing below if the row is missing or a value contains a bar.
        ASSERT_EQ(saved.size(), 4);
        EXPECT_EQ(saved[0], u"0"_s);
        EXPECT_EQ(saved[1], u"1"_s);
        EXPECT_EQ(saved[2], c.expected(saved[3]));
        if (c.nodeName == longName) {
            // The user column keeps its 198 characters, so the cut concerns the sender alone.
            EXPECT_EQ(saved[3], longUser);
            EXPECT_EQ(saved[2].size(), 250);
        }
        // The database compares the two times itself, which avoids differences in formatting. NULL
        // equals nothing in SQL, so a count of 1 also proves that both are filled.
        EXPECT_EQ(
            Rows(u"SELECT COUNT(*) FROM ZpravyOde WHERE nZpravyOde = %1 AND DatVytvoreni = w_datins"_s.arg(m_nKey)),
            QStringList{u"1"_s});
    }
}

// The key given to a part and the group it is told to join; 0 means that it opens a group of its
// own.
struct PartCase
{
    long key;
    long groupKey;
};

// The first part is saved with group 0 and becomes its own group, 300. The following parts are
// handed that key, as they cannot derive it from their own.
TEST_P(ActivationRecordsetTest, PartsOfAMessageShareTheKeyOfTheFirstAsTheirGroup)
{
    const PartCase cases[] = {
        {.key = 300, .groupKey = 0}, {.key = 301, .groupKey = 300}, {.key = 302, .groupKey = 300}};
    for (const PartCase& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(Save<CRsZpravyOde>([&](CRsZpravyOde& row) {
            row.SetGroupKey(c.groupKey);
            // A key chosen here instead of a generated one makes the group and its reference
            // predictable.
            row.m_nZpravyOde = c.key;
            row.m_strTextZpravy = u"Část"_s;
        })) << m_strError.toStdString();
        // The reference is the group key modulo 256: 300 - 256 = 44. Taken from the part's own key
        // it would be 45 for part 301 and 46 for part 302.
        EXPECT_EQ(Saved(u"nZpravyMulti, MultiRef"_s, u"ZpravyOde"_s, u"nZpravyOde"_s), u"300|44"_s);
    }
    // Putting a part back into the queue keeps what the first save gave it.
    const QString before =
        Saved(u"nZpravyMulti, MultiRef, IdeZpravy, Odesilatel, DatVytvoreni"_s, u"ZpravyOde"_s, u"nZpravyOde"_s);
    Exec(u"UPDATE ZpravyOde SET StavZpravy = 2 WHERE nZpravyOde = 302"_s);
    // Passing 302 makes Save edit that row instead of adding one. State 2 was written just before,
    // so the 0 expected afterwards is a real change.
    ASSERT_TRUE(Save<CRsZpravyOde>([](CRsZpravyOde& row) { row.m_nStavZpravy = 0; }, 302)) << m_strError.toStdString();
    EXPECT_EQ(Saved(u"nZpravyMulti, MultiRef, IdeZpravy, Odesilatel, DatVytvoreni"_s, u"ZpravyOde"_s, u"nZpravyOde"_s),
              before);
    EXPECT_EQ(Saved(u"StavZpravy"_s, u"ZpravyOde"_s, u"nZpravyOde"_s), u"0"_s);
}

// Each of the eight columns gets a value first, so that an edit overwriting one of them would
// show. A new message then proves the other half, that they stay NULL.
TEST_P(ActivationRecordsetTest, TheServersColumnsAreNeverWritten)
{
    Exec(u"INSERT INTO ZyrEvent (nZyrEvent, TypEvent) VALUES (5, 'INFO')"_s);
    Exec(u"INSERT INTO VzdAkt (nVzdAkt, gVzdAkt, nUzlu, IdeVzdAkt) VALUES (6, 'G-A-6', %1, '00006')"_s.arg(m_nNode));
    Exec(u"INSERT INTO ZpravyOde (nZpravyOde, gZpravyOde, nUzlu, IdeZpravy, StavZpravy, IdeSms, PocetChybDos, "
         "Potvrzeno, JeMultiSms, DatOdeslani, DatDoruceni, nZyrEvent, nVzdAkt) VALUES (700, 'G-O-700', %1, '00700', "
         "2, 'SMS-1', 3, 'A', 'A', {ts '2026-01-01 08:00:00'}, {ts '2026-01-01 08:05:00'}, 5, 6)"_s.arg(m_nNode));
    const QString serverColumns =
        u"IdeSms, PocetChybDos, Potvrzeno, JeMultiSms, DatOdeslani, DatDoruceni, nZyrEvent, nVzdAkt"_s;
    // The row was inserted by SQL and not by Save, so the key that Saved reads under has to be set
    // by hand.
    m_nKey = 700;
    const QString before = Saved(serverColumns, u"ZpravyOde"_s, u"nZpravyOde"_s);
    ASSERT_TRUE(Save<CRsZpravyOde>([](CRsZpravyOde& row) { row.m_nStavZpravy = 0; }, 700)) << m_strError.toStdString();
    EXPECT_EQ(Saved(serverColumns, u"ZpravyOde"_s, u"nZpravyOde"_s), before);
    ASSERT_TRUE(Save<CRsZpravyOde>([](CRsZpravyOde& row) { row.m_strTextZpravy = u"Nová"_s; }))
        << m_strError.toStdString();
    // The 8 is the number of columns listed in serverColumns and must change together with that
    // list; the last value is the state of the new message.
    EXPECT_EQ(Saved(serverColumns + u", StavZpravy"_s, u"ZpravyOde"_s, u"nZpravyOde"_s),
              QStringList(8, u"<NULL>"_s).join(u'|') + u"|0"_s);
    // The one event is the row inserted above, so neither save has added another.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZyrEvent"_s), QStringList{u"1"_s});
}

// Another user stores a row under the key that the save has just generated, before the save writes it.
class CRacingZpravyOde : public CZyrDynCreate<CRacingZpravyOde, CRsZpravyOde>
{
public:
    using CZyrDynCreate::CZyrDynCreate;
    // Receives the key the row is about to be saved under; while it is empty, the save runs as in
    // the base class.
    std::function<void(long key)> m_race;

protected:
    // The rival row goes in after the base class's own step, so whatever that step derived from
    // the key is already in place when the key turns out to be taken.
    bool BeforeSave() override
    {
        if (!CRsZpravyOde::BeforeSave())
            return false;
        if (m_race)
            m_race(GetKey());
        return true;
    }
};

// A message without a group is its own group, so its nZpravyMulti must follow when the save moves
// on to another key.
TEST_P(ActivationRecordsetTest, AMessageWhoseKeyWasTakenIsItsOwnGroupUnderItsNewKey)
{
    if (IsSqlite())
        GTEST_SKIP() << "only the database server gives a generated key away to another user";
    // The second connection plays the other user. It is declared before the save because the race
    // function uses it by reference.
    const std::unique_ptr<CZyrDatabase> other = OtherConnection();
    long taken = 0;
    ASSERT_TRUE(Save<CRacingZpravyOde>([&](CRacingZpravyOde& row) {
        row.m_strTextZpravy = u"Svolání"_s;
        row.m_race = [&](long key) {
            taken = key;
            // Each arg call replaces the lowest marker left, wherever it occurs: the key goes to
            // both places of %1, the node to %2 and the reference to %3.
            other->ExecuteSQL(u"INSERT INTO ZpravyOde (nZpravyOde, gZpravyOde, nUzlu, IdeZpravy, nZpravyMulti, "
                              "MultiRef) VALUES (%1, 'G-O-RACE', %2, '09999', %1, %3)"_s.arg(key)
                                  .arg(m_nNode)
                                  .arg(key % 256));
        };
    })) << m_strError.toStdString();
    // These two checks prove that the race took place and that the save gave way to it; without
    // them the test could pass on an ordinary save.
    ASSERT_NE(taken, 0);
    ASSERT_NE(m_nKey, taken);
    EXPECT_EQ(Saved(u"nZpravyMulti, MultiRef"_s, u"ZpravyOde"_s, u"nZpravyOde"_s),
              u"%1|%2"_s.arg(m_nKey).arg(m_nKey % 256));
    // Only the rival's row may be in its group. A count of 2 would mean that the saved message had
    // kept the group of the lost key.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZpravyOde WHERE nZpravyMulti = %1"_s.arg(taken)), QStringList{u"1"_s});
}

struct TextMultiCase
{
    const char* name;
    long key;
    QString text;
};

// Group 500 is stored in the order 2, 3, 1, so sorting by key instead of MultiPor would give a
// wrong text. The parts are joined without a separator: the spaces between the words belong to the
// stored texts, and a missing second part simply leaves AC.
TEST_P(ActivationRecordsetTest, ReceivedMessageJoinsItsPartsInTheirOrder)
{
    Exec(u"INSERT INTO ZpravyPri (nZpravyPri, gZpravyPri, nUzlu, IdeZpravy, TextZpravy, nZpravyMulti, MultiMno, "
         "MultiPor) VALUES (1, 'G-P-1', %1, '000001', 'druhá ', 500, 3, 2), (2, 'G-P-2', %1, '000002', 'třetí', 500, "
         "3, 3), (3, 'G-P-3', %1, '000003', 'první ', 500, 3, 1), (4, 'G-P-4', %1, '000004', 'sama', 4, NULL, NULL), "
         "(5, 'G-P-5', %1, '000005', 'A', 600, 3, 1), (6, 'G-P-6', %1, '000006', 'C', 600, 3, 3)"_s.arg(m_nNode));
    const TextMultiCase cases[] = {
        {.name = "parts received 2, 3, 1", .key = 1, .text = u"první druhá třetí"_s},
        {.name = "the first part", .key = 3, .text = u"první druhá třetí"_s},
        {.name = "a single part", .key = 4, .text = u"sama"_s},
        {.name = "a part not yet received", .key = 6, .text = u"AC"_s},
    };
    for (const TextMultiCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRsZpravyPri message;
        message.SetKeyFilter(c.key);
        // Opening succeeds even when no row matches the filter, hence the separate check for a
        // row.
        ASSERT_TRUE(message.Open() && !message.IsEOF());
        EXPECT_EQ(message.m_varTextMulti, c.text);
    }
}

// Codes without a text, such as state 9, must give an empty text and still keep their row in the
// list.
TEST_P(ActivationRecordsetTest, ListRowsShowTheTextsOfTheirCodes)
{
    Exec(u"INSERT INTO VzdKod (nVzdKod, gVzdKod, nUzlu, KodVzdKod, IdeVzdKod, NazVzdKod) VALUES "
         "(1, 'G-K-1', %1, 1, '001', 'Řešení')"_s.arg(m_nNode));
    Exec(u"INSERT INTO VzdAkt (nVzdAkt, gVzdAkt, nUzlu, nVzdKod, IdeVzdAkt, StavVzdAkt) VALUES "
         "(1, 'G-A-1', %1, 1, '00001', 3), (2, 'G-A-2', %1, NULL, '00002', 9)"_s.arg(m_nNode));
    CRsVzdAkt activations;
    // The fetch list below names columns of VzdKod and AnPrj, so these lookups are switched on
    // first; AnPrj is reached through m_pUdal.
    activations.m_pVzdKod->SetUsed();
    activations.m_pUdal->SetUsed();
    activations.m_pUdal->m_pAnPrj->SetUsed();
    activations.SetMultiFetch(10, u"IdeVzdAkt,VzdKod.KodVzdKod,VzdAkt.StavVzdAkt,AnPrj.KodReseni"_s);
    activations.SetOrderBy(u"IdeVzdAkt"_s);
    // The second activation has no code, yet it is listed, so the lookup must not drop rows
    // without a partner. KodReseni is empty in both because neither is linked to an event.
    EXPECT_EQ(
        ListRows(activations, {u"IdeVzdAkt"_s, u"varNazKodVzdKod"_s, u"varNazStavVzdAkt"_s, u"varNazKodReseni"_s}),
        (QStringList{u"00001|Řešení|Potvrzeno|"_s, u"00002|||"_s}));
    Exec(u"INSERT INTO ZpravyOde (nZpravyOde, gZpravyOde, nUzlu, IdeZpravy, StavZpravy, TypZpravy) VALUES "
         "(1, 'G-O-1', %1, '00001', 2, 1), (2, 'G-O-2', %1, '00002', 7, 3), (3, 'G-O-3', %1, '00003', -1, 9)"_s.arg(
             m_nNode));
    CRsZpravyOde messages;
    messages.SetMultiFetch(10, u"IdeZpravy,StavZpravy,TypZpravy"_s);
    messages.SetOrderBy(u"IdeZpravy"_s);
    EXPECT_EQ(ListRows(messages, {u"IdeZpravy"_s, u"varStav"_s, u"varTyp"_s}),
              (QStringList{u"00001|Chyba při zaslání|SMS"_s, u"00002||HLAS"_s, u"00003||"_s}));
}

// GoogleTest runs the bodies written with TEST_P only for a suite that is instantiated, so this
// line must stay for the tests above to run.
ZYR_INSTANTIATE_DATABASE_TESTS(ActivationRecordsetTest);

struct ContactTypeCase
{
    long code;
    QString guid;
    QString text;
};

// Checks the binding in both directions: from the code to the GUID, and from that GUID to the
// text. Codes outside 0 to 3, including the pseudo-null, give an empty GUID, for which the way
// back is left out.
TEST(MessageTypeTest, EachMessageTypeIsBoundToItsContactType)
{
    const ContactTypeCase cases[] = {
        {.code = 0, .guid = u"AECE4E6C-5C9E-11D4-95E5-0020AF90AECE"_s, .text = u"E-MAIL"_s},
        {.code = 1, .guid = u"8E596FC8-1283-44C7-95F2-2976117F7B43"_s, .text = u"SMS"_s},
        {.code = 2, .guid = u"AECE4E6A-5C9E-11D4-95E5-0020AF90AECE"_s, .text = u"FAX"_s},
        {.code = 3, .guid = u"AECE4E69-5C9E-11D4-95E5-0020AF90AECE"_s, .text = u"HLAS"_s},
        {.code = 4, .guid = QString(), .text = QString()},
        {.code = -1, .guid = QString(), .text = QString()},
        {.code = kPseudoNullLong, .guid = QString(), .text = QString()},
    };
    const CTypZpravy types;
    for (const ContactTypeCase& c : cases) {
        EXPECT_EQ(CTypZpravy::GetContactTypeGuid(c.code), c.guid) << c.code;
        if (!c.guid.isEmpty()) {
            EXPECT_EQ(types.GetTextOfContactType(c.guid), c.text) << c.code;
        }
    }
    // Another built-in contact type, and a GUID in other letters, are no message type.
    EXPECT_EQ(types.GetTextOfContactType(u"AECE4E6B-5C9E-11D4-95E5-0020AF90AECE"_s), QString());
    EXPECT_EQ(types.GetTextOfContactType(u"8e596fc8-1283-44c7-95f2-2976117f7b43"_s), QString());
}

} // namespace ZYR_UNITY_ID
} // namespace
