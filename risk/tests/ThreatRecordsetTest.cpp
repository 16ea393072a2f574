/*
 * Checks the rules a threat recordset applies on saving, reading and deleting, together with the
 * link records that tie threats to causes, consequences and buildings. The first fixture prepares
 * processors with and without an identifier series; its SaveThreat goes through the recordset,
 * after which the tests use the key in m_nKey and the error text in m_strError. The second fixture
 * builds on it with two threats and their dependants, so that list texts, deletion and the key
 * memo can be shown to keep the two apart. Starting rows are inserted by SQL, mostly with fixed
 * keys that the expected values repeat.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/util/ZyrMemoTables.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/DeleteAsList.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/sites/RsBudovy.h"
#include "risk/threats/RsOhrozBud.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozPric.h"
#include "risk/threats/RsOhrozeni.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Threats of the processors 31 (series "ZP", 6 characters), 32 (no series) and 33 (series "Z_",
// 6 characters) on the product's own context, which keeps the series.
class ThreatRecordsetTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    // Set in the constructor so that it is already in place when SetUp runs.
    ThreatRecordsetTest() { m_bProductContext = true; }
    void SetUp() override
    {
        WithDeleteAsList::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_nNode = QelGetParam()->GetOwnNode();
        ASSERT_GT(m_nNode, 0);
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (%1, 'G-U-OTHER', 'Cizí')"_s.arg(kForeignNode));
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr, IdeRadyLevy, IdeRadyMaxZnaku) VALUES "
             "(31, 'G-Z-31', %1, 'Hasiči', 'ZP', 6), (32, 'G-Z-32', %1, 'Policie', NULL, NULL), "
             "(33, 'G-Z-33', %1, 'Záchranka', 'Z_', 6)"_s.arg(m_nNode));
        // The context keeps the series in memory, so they are loaded only after the processors are
        // inserted; loaded earlier, they would lack 'ZP' and 'Z_'.
        QelGetParam()->LoadIdentifierSeries();
    }
    bool IsDuplicateRefusal() const
    {
        // Only the fixed text before the message's first placeholder is compared, so the answer
        // does not depend on what is filled in for a particular record.
        return m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0));
    }
    // An empty identifier leaves the numbering to the save. A given one is kept and checked for
    // duplicates, unless skip switches that check off.
    bool SaveThreat(long processor, const QString& name, const QString& identifier = QString(), bool skip = false)
    {
        return Save<CRsOhrozeni>([&](CRsOhrozeni& threat) {
            if (skip)
                threat.SkipIdentifierKey();
            threat.m_nZpr = processor;
            threat.m_strNazOhrozeni = name;
            threat.m_strIdeOhrozeni = identifier;
        });
    }
    QString Identifier(long key)
    {
        // A missing row gives an empty text, so a wrong key shows up as a failed comparison.
        return Rows(u"SELECT IdeOhrozeni FROM Ohrozeni WHERE nOhrozeni = %1"_s.arg(key)).value(0);
    }

    static constexpr long kForeignNode = 77;
    long m_nNode = 0;
};

// A new threat continues the greatest identifier of its node within its processor's series; a
// "_" of the series matches only itself.
TEST_P(ThreatRecordsetTest, ANewThreatContinuesTheIdentifiersOfItsNodeInItsProcessorsSeries)
{
    const struct
    {
        long processor;
        QStringList existing;
        // Without a series the greatest number goes up by one at three digits, 012 to 013, and
        // starts at 001. With a series the prefix and the padded number fill 6 characters, ZP0007
        // to ZP0008, and identifiers outside the series are ignored: 500 alone still gives ZP0001.
        // ZX0950 would count if "_" stood for any character, so Z_0004 shows that it does not.
        QString expected;
    } cases[] = {
        {32, {u"012"_s, u"007"_s}, u"013"_s},
        {32, {}, u"001"_s},
        {31, {u"ZP0007"_s, u"ZP0003"_s, u"100"_s}, u"ZP0008"_s},
        {31, {u"500"_s}, u"ZP0001"_s},
        {33, {u"Z_0003"_s, u"ZX0950"_s}, u"Z_0004"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // Threats left by the previous case would clash with the keys reused below and could raise
        // the greatest identifier.
        Exec(u"DELETE FROM Ohrozeni"_s);
        // Another node's greater identifier counts for none of them.
        Exec(u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, NazOhrozeni, IdeOhrozeni) VALUES "
             "(900, 'G-T-900', %1, 'Cizí', 'ZP9999')"_s.arg(kForeignNode));
        long key = 1;
        for (const QString& identifier : c.existing) {
            // These rows name no processor, so what makes them count is their node and the form of
            // their identifier.
            Exec(u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, NazOhrozeni, IdeOhrozeni) VALUES "
                 "(%1, 'G-T-%1', %2, 'Staré %1', '%3')"_s.arg(key)
                     .arg(m_nNode)
                     .arg(identifier));
            ++key;
        }
        ASSERT_TRUE(SaveThreat(c.processor, u"Nové"_s)) << m_strError.toStdString();
        EXPECT_EQ(Identifier(m_nKey), c.expected);
    }
}

// A name is unique per processor, an identifier per node unless the rule is skipped.
TEST_P(ThreatRecordsetTest, ANameIsUniquePerProcessorAndAnIdentifierPerNode)
{
    ASSERT_TRUE(SaveThreat(31, u"Povodeň"_s, u"001"_s));
    const struct
    {
        long processor;
        QString name;
        QString identifier;
        bool skip;
        // Against the threat saved above and those added on the way: the name is refused within
        // processor 31 but accepted in 32; the identifier 001 is refused even from another
        // processor, as both belong to one node; the same identifier passes once the rule is
        // skipped.
        bool saved;
    } cases[] = {
        {31, u"Povodeň"_s, u"002"_s, false, false},
        {32, u"Povodeň"_s, u"003"_s, false, true},
        {32, u"Požár"_s, u"001"_s, false, false},
        {32, u"Vichřice"_s, u"001"_s, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " " + c.identifier.toStdString());
        EXPECT_EQ(SaveThreat(c.processor, c.name, c.identifier, c.skip), c.saved);
        // Checked after successful saves too, so a refusal must carry the duplicate message and a
        // success must not show the one left by the case before.
        EXPECT_EQ(IsDuplicateRefusal(), !c.saved) << m_strError.toStdString();
    }
}

TEST_P(ThreatRecordsetTest, AThreatSavedWithoutAKindGetsTheKindThatFitsNoTypePlan)
{
    const long fallback = TypeKey(CRsOhrozeni::kDefaultKindGuid);
    ASSERT_GT(fallback, 0);
    // Some type other than the fallback, whichever has the lowest key. If there were none, this
    // would be 0 and the second pass would only repeat the first.
    const long chosen = Rows(u"SELECT MIN(nTypu) FROM Typy WHERE nTypu <> %1"_s.arg(fallback)).value(0).toLong();
    for (const long kind : {0L, chosen}) {
        ASSERT_TRUE(Save<CRsOhrozeni>([&](CRsOhrozeni& threat) {
            threat.m_nZpr = 32;
            // The kind is part of the name because both threats go to processor 32, where a
            // repeated name would be refused.
            threat.m_strNazOhrozeni = u"Ohrožení %1"_s.arg(kind);
            // For 0 the field is not touched at all, which is the state the default has to handle.
            if (kind)
                threat.m_nTypuOhrozeni = kind;
        }));
        EXPECT_EQ(Rows(u"SELECT nTypuOhrozeni FROM Ohrozeni WHERE nOhrozeni = %1"_s.arg(m_nKey)).value(0).toLong(),
                  kind ? kind : fallback);
    }
}

// The parent type joined as "TypyVys": a threat of a sub-type reads its parent, one of a root type none.
TEST_P(ThreatRecordsetTest, TheParentTypeIsJoinedUnderItsOwnName)
{
    const QString node = QString::number(m_nNode);
    // Type 9001 is a root and 9002 its child, so one threat of each covers both outcomes of the
    // parent join.
    Exec(u"INSERT INTO Typy (nTypu, gTypu, nTypuVys, NazTypu, PorTypu, WbsTypu) VALUES "
         "(9001, 'G-TY-9001', NULL, 'Živelní', 1, 'W9'), (9002, 'G-TY-9002', 9001, 'Povodně', 1, 'W9.00001')"_s);
    Exec(u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, nZpr, NazOhrozeni, nTypuOhrozeni) VALUES "
         "(1, 'G-T-1', %1, 31, 'Povodeň', 9002), (2, 'G-T-2', %1, 31, 'Bouře', 9001)"_s.arg(node));
    CRsOhrozeni threats;
    threats.Initialize();
    // The parent lookup is asked for before the unused lookups are removed and before the query is
    // opened.
    ASSERT_NE(threats.UseParentTypeLookup(), nullptr);
    threats.RemoveUnusedLookups();
    // The order of this list fixes the numbers passed to GetFieldText below: 1 is the threat's
    // name, 2 its type, 3 and 4 the parent's key and name.
    threats.SetMultiFetch(10, u"NazOhrozeni,TypyOhrozeni.NazTypu,TypyVys.nTypu,TypyVys.NazTypu"_s);
    threats.SetFilter(u"Ohrozeni.nZpr = 31"_s);
    threats.SetSort(u"NazOhrozeni"_s);
    ASSERT_TRUE(threats.Open());
    QStringList rows;
    for (threats.MoveFirstRow(); !threats.IsEOF(); threats.MoveNextRow())
        rows << QStringList{threats.GetFieldText(1), threats.GetFieldText(2), threats.GetFieldText(3),
                            threats.GetFieldText(4)}
                    .join(u'|');
    // The threat of the root type must stay in the result with empty parent fields; a join that
    // demanded a parent would drop "Bouře".
    EXPECT_EQ(rows, QStringList({u"Bouře|Živelní||"_s, u"Povodeň|Povodně|9001|Živelní"_s}));
}

// A threat's list texts and its deletion, with what hangs on it: the causes B and A, a
// consequence, a building with its address, a map shape; another threat keeps its own.
class ThreatDependantsTest : public ThreatRecordsetTest
{
protected:
    void SetUp() override
    {
        ThreatRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nNode);
        // Each statement is taken by value because replace changes the string in place. Rows that
        // others refer to come first: the shape before its object and data, the threats and
        // registers before the link rows. "#" stands for the own node.
        for (QString sql : {
                 u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp) VALUES (8, 'G-SHP-8', #, 2, 'Oblast')"_s,
                 u"INSERT INTO ShpObj (nShpObj, gShpObj, nUzlu, nShp, KodShpObj) VALUES (5, 'G-SO-5', #, 8, 3)"_s,
                 u"INSERT INTO ShpObjData (nShpObjData, gShpObjData, nUzlu, nShpObj, KodSourData, Obj, Poradi, X, "
                 "Y) VALUES (6, 'G-SD-6', #, 5, 1, 0, 0, 49.5, 16.5)"_s,
                 u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, nZpr, NazOhrozeni, nShp) VALUES "
                 "(1, 'G-T-1', #, 31, 'Povodeň', 8), (2, 'G-T-2', #, 31, 'Požár', NULL)"_s,
                 u"INSERT INTO Priciny (nPriciny, gPriciny, nUzlu, NazPriciny) VALUES (1, 'G-P-1', #, 'B déšť'), "
                 "(2, 'G-P-2', #, 'A tání')"_s,
                 u"INSERT INTO OhrozPric (nOhrozPric, gOhrozPric, nUzlu, nOhrozeni, nPriciny) VALUES "
                 "(1, 'G-OP-1', #, 1, 1), (2, 'G-OP-2', #, 1, 2), (3, 'G-OP-3', #, 2, 1)"_s,
                 u"INSERT INTO Dusledky (nDusledku, gDusledku, nUzlu, NazDusledku) VALUES (1, 'G-D-1', #, 'Škody')"_s,
                 u"INSERT INTO OhrozDusl (nOhrozDusl, gOhrozDusl, nUzlu, nOhrozeni, nDusledku) VALUES "
                 "(1, 'G-OD-1', #, 1, 1)"_s,
                 u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, PSC, Ulice) VALUES "
                 "(1, 'G-A-1', #, 'Brno', NULL, 'Husova 5'), (2, 'G-A-2', #, NULL, NULL, NULL), "
                 "(3, 'G-A-3', #, 'Jihlava', '58601', NULL)"_s,
                 u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nAdresy) VALUES "
                 "(1, 'G-B-1', #, 'Škola', 1), (2, 'G-B-2', #, 'Sklad', 2), (3, 'G-B-3', #, 'Úřad', 3), "
                 "(4, 'G-B-4', #, 'Kůlna', NULL)"_s,
                 u"INSERT INTO OhrozBud (nOhrozBud, gOhrozBud, nUzlu, nOhrozeni, nBudovy) VALUES "
                 "(1, 'G-OB-1', #, 1, 1), (2, 'G-OB-2', #, 2, 2), (3, 'G-OB-3', #, 2, 3), (4, 'G-OB-4', #, 2, 4)"_s,
             })
            Exec(sql.replace(u'#', node));
    }
};

TEST_P(ThreatDependantsTest, EachThreatListsItsCausesConsequencesAndBuildingsOneLineEachSortedByName)
{
    CRsOhrozeni threats;
    threats.Initialize();
    threats.CreateTextDetails();
    threats.SetMultiFetch(10, u"NazOhrozeni"_s);
    threats.SetSort(u"nOhrozeni"_s);
    // Lines within a text are parted by a line break, the texts of a threat by "|". Names are
    // ordered against the keys: cause 2 "A tání" comes before cause 1 "B déšť", and "Kůlna",
    // linked last, comes first. Threat 2 has no consequence, hence the empty middle text.
    EXPECT_EQ(ListRows(threats, {u"varOhrozPric"_s, u"varOhrozDusl"_s, u"varOhrozBud"_s}),
              (QStringList{u"- A tání\n- B déšť|- Škody|- Škola"_s, u"- B déšť||- Kůlna\n- Sklad\n- Úřad"_s}));
}

TEST_P(ThreatDependantsTest, ABuildingShowsItsAddressWithThePartsItHasAndOnlyInTheAddressMode)
{
    for (const bool addressMode : {true, false}) {
        SCOPED_TRACE(addressMode);
        CRsOhrozBud buildings;
        buildings.Initialize();
        if (addressMode) {
            buildings.UseBuildingAddress();
        } else {
            // The same tables are joined by hand here, so the address columns can be fetched in
            // both modes. The address text must still stay empty, since joining alone does not
            // switch it on.
            buildings.m_pBudovy->SetUsed();
            buildings.m_pBudovy->Initialize();
            buildings.m_pBudovy->m_pAdresy->SetUsed();
        }
        buildings.SetMultiFetch(10, u"NazBudovy,Adresy.Misto,Adresy.PSC,Adresy.Ulice"_s);
        buildings.SetSort(u"nOhrozBud"_s);
        // Missing parts leave no stray comma: "Brno, Husova 5" has no postcode and "Jihlava,
        // 58601" no street. An address with nothing filled in and a building without an address
        // both give an empty text.
        const QStringList expected =
            addressMode ? QStringList{u"Škola|Brno, Husova 5"_s, u"Sklad|"_s, u"Úřad|Jihlava, 58601"_s, u"Kůlna|"_s}
                        : QStringList{u"Škola|"_s, u"Sklad|"_s, u"Úřad|"_s, u"Kůlna|"_s};
        EXPECT_EQ(ListRows(buildings, {u"NazBudovy"_s, u"varBudovyAdresa"_s}), expected);
    }
}

// A building is threatened once per threat of a node; in another threat it may be again.
TEST_P(ThreatDependantsTest, ABuildingIsRefusedASecondTimeInOneThreat)
{
    const struct
    {
        long threat;
        long building;
        // Building 1 is already linked to threat 1 and is refused there, but threat 2 may take it;
        // building 3 is linked only to threat 2, so threat 1 may still add it.
        bool saved;
    } cases[] = {{1, 1, false}, {2, 1, true}, {1, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threat * 10 + c.building);
        EXPECT_EQ(Save<CRsOhrozBud>([&](CRsOhrozBud& row) {
                      row.m_nOhrozeni = c.threat;
                      row.m_nBudovy = c.building;
                  }),
                  c.saved);
        EXPECT_EQ(IsDuplicateRefusal(), !c.saved) << m_strError.toStdString();
    }
}

TEST_P(ThreatDependantsTest, ADeletedThreatTakesItsCausesConsequencesAndBuildingsAndLogsThem)
{
    EXPECT_EQ(DeleteAsList<CRsOhrozeni>(1, {}), u"no exception"_s);
    EXPECT_EQ(Rows(u"SELECT nOhrozeni FROM Ohrozeni"_s), QStringList{u"2"_s});
    // Link 3 joins threat 2 to cause 1, which the deleted threat also used, so a shared cause must
    // not pull the other threat's link away.
    EXPECT_EQ(Rows(u"SELECT nOhrozPric FROM OhrozPric"_s), QStringList{u"3"_s});
    EXPECT_TRUE(Rows(u"SELECT nOhrozDusl FROM OhrozDusl"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT nOhrozBud FROM OhrozBud ORDER BY nOhrozBud"_s), (QStringList{u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Priciny"_s).value(0), u"2"_s) << "the register keeps its causes";
    // One entry for each deleted row: the building link, the consequence link, two cause links and
    // the threat itself. Registers and the map shape must not appear in the log.
    EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel ORDER BY gDel"_s),
              (QStringList{u"G-OB-1"_s, u"G-OD-1"_s, u"G-OP-1"_s, u"G-OP-2"_s, u"G-T-1"_s}));
}

TEST_P(ThreatDependantsTest, TheKeyMemoOfAThreatHoldsWhatHangsOnItAndItsMapShape)
{
    CRsOhrozeni threat;
    CZyrMemoTables memo;
    // The threat is not opened first; its key 1 is passed in directly, and the keys of related
    // rows are gathered into the memo.
    threat.GetTransfer().FillPkInMemo(1, memo, -1);
    const struct
    {
        const char* table;
        long key;
        // Besides the links, the memo must hold the register rows they point to and the shape down
        // to its data, Shp 8 through object 5 to ShpObjData 6. The last three entries belong to
        // threat 2 and must be absent.
        bool held;
    } cases[] = {
        {"Ohrozeni", 1, true},  {"OhrozPric", 1, true},  {"OhrozPric", 2, true},  {"OhrozDusl", 1, true},
        {"OhrozBud", 1, true},  {"Priciny", 2, true},    {"Dusledky", 1, true},   {"Budovy", 1, true},
        {"Shp", 8, true},       {"ShpObjData", 6, true}, {"OhrozPric", 3, false}, {"OhrozBud", 2, false},
        {"Ohrozeni", 2, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(memo.Contains(QString::fromLatin1(c.table), c.key), c.held) << c.table << " " << c.key;
}

ZYR_INSTANTIATE_DATABASE_TESTS(ThreatRecordsetTest);
// The derived fixture is a test suite of its own, so its parameterized tests need their own
// instantiation; that of the base fixture does not cover them.
ZYR_INSTANTIATE_DATABASE_TESTS(ThreatDependantsTest);

} // namespace ZYR_UNITY_ID
} // namespace
