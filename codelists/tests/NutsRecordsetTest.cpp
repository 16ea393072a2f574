/*
 * Exercises three recordset classes over the single table CzNuts: CRsCzNuts for every level,
 * CRsCzNuts3 and CRsCzNuts4 for the rows whose UrovenNuts is 3 or 4. The tests write through the
 * classes and check the stored rows with plain SQL, or insert with SQL and read back through the
 * classes, so that saving and reading are checked apart. The last test saves an Orp whose linked
 * district is written to CzNuts in the same update. Rows returns each row as its columns joined by
 * '|'.
 */
#include "codelists/RsCzNuts.h"
#include "codelists/RsOrp.h"
#include "framework/data/ZyrStrings.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class NutsRecordsetTest : public RegisterRecordsetTest
{
protected:
    // Sets the code and the name only, so the level and the node found in the stored row come from
    // the class T and from the node setting.
    template <typename T> bool SaveUnit(const QString& code, const QString& name)
    {
        return Save<T>([&](T& unit) {
            unit.m_strKodCzNuts = code;
            unit.m_strNazCzNuts = name;
        });
    }
    // The text from the first '%' on is filled in when the message is made, so only the fixed part
    // before it is compared. That part must not be empty, because an empty text is contained in
    // any error.
    bool IsDuplicate() const { return m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)); }
    // The units the view reads, as "code|name", in code order.
    template <typename T> QStringList Read(const QString& filter = QString())
    {
        T units;
        units.Initialize();
        units.SetFilter(filter);
        // The column is qualified with the name the object itself gives, since the classes read
        // the table under different aliases, such as Nuts4.
        units.SetSort(units.GetSourceName() + u".KodCzNuts"_s);
        QStringList read;
        // A fatal assertion cannot be used in a function that returns a value; the IsOpen test in
        // the loop makes a failed open return an empty list.
        EXPECT_TRUE(units.Open());
        for (; units.IsOpen() && !units.IsEOF(); units.MoveNext())
            read << units.m_strKodCzNuts + u'|' + units.m_strNazCzNuts;
        return read;
    }
    // Saves a new ORP with its district typed in as its form does.
    bool SaveOrp(const QString& name, const QString& code, const QString& district)
    {
        CRsOrp orp;
        orp.Initialize();
        // The link is marked before the recordset is opened, so that the district's fields set
        // below are saved with the ORP.
        orp.m_pCzNuts4->SetUsed();
        orp.SetEmptyFilter();
        if (!orp.Open())
            return false;
        orp.AddNew();
        orp.m_strNazOrp = name;
        orp.m_pCzNuts4->m_strKodCzNuts = code;
        orp.m_pCzNuts4->m_strNazCzNuts = district;
        return orp.Update();
    }
};

// The cases build on each other: the last two are refused because CZ020 was stored by the first.
// The district typed as cz020 shows that the duplicate check ignores both letter case and level.
TEST_P(NutsRecordsetTest, ANewUnitTakesTheLevelOfItsViewAndItsCodeOncePerNode)
{
    struct Case
    {
        const char* what;
        std::function<bool()> save;
        bool saved;
        bool duplicate;
    };
    const Case cases[] = {
        {"region", [this] { return SaveUnit<CRsCzNuts3>(u"CZ020"_s, u"Středočeský kraj"_s); }, true, false},
        {"district", [this] { return SaveUnit<CRsCzNuts4>(u"CZ0204"_s, u"Kolín"_s); }, true, false},
        {"plain unit", [this] { return SaveUnit<CRsCzNuts>(u"CZ0"_s, u"Česko"_s); }, true, false},
        {"region code again", [this] { return SaveUnit<CRsCzNuts3>(u"CZ020"_s, u"Jiný kraj"_s); }, false, true},
        {"district with the region's code", [this] { return SaveUnit<CRsCzNuts4>(u"cz020"_s, u"Okres"_s); }, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The save has to run before the next line, which reads the error text it leaves.
        EXPECT_EQ(c.save(), c.saved) << m_strError.toStdString();
        EXPECT_EQ(IsDuplicate(), c.duplicate) << m_strError.toStdString();
    }
    EXPECT_EQ(Rows(u"SELECT KodCzNuts, UrovenNuts, nUzlu FROM CzNuts ORDER BY KodCzNuts"_s),
              (QStringList{u"CZ0|0|1"_s, u"CZ020|3|1"_s, u"CZ0204|4|1"_s}));

    // A code is unique within a node only: after the switch the same CZ020 is accepted and the
    // table holds it as 1|3 and 2|3.
    Product().TestCore().TestParam().m_nOwnNode = kOtherNode;
    EXPECT_TRUE(SaveUnit<CRsCzNuts3>(u"CZ020"_s, u"Středočeský kraj"_s))
        << "another node: " << m_strError.toStdString();
    EXPECT_EQ(Rows(u"SELECT nUzlu, UrovenNuts FROM CzNuts WHERE KodCzNuts = 'CZ020' ORDER BY nUzlu"_s),
              (QStringList{u"1|3"_s, u"2|3"_s}));
}

TEST_P(NutsRecordsetTest, EachViewReadsOnlyTheUnitsOfItsLevelUnderItsAlias)
{
    Exec(u"INSERT INTO CzNuts (nCzNuts, gCzNuts, nUzlu, UrovenNuts, KodCzNuts, NazCzNuts) VALUES "
         "(1, 'G-N-1', 1, 3, 'CZ020', 'Středočeský kraj'), (2, 'G-N-2', 1, 4, 'CZ0204', 'Kolín'), "
         "(3, 'G-N-3', 2, 4, 'CZ0313', 'Jindřichův Hradec'), (4, 'G-N-4', 1, 0, 'CZ0', 'Česko')"_s);
    EXPECT_EQ(Read<CRsCzNuts3>(), QStringList{u"CZ020|Středočeský kraj"_s});
    EXPECT_EQ(Read<CRsCzNuts4>(), (QStringList{u"CZ0204|Kolín"_s, u"CZ0313|Jindřichův Hradec"_s}));
    // The filter uses the view's alias, not the table name. Of the two districts it keeps the one
    // of node 1; without it the view reads both nodes.
    EXPECT_EQ(Read<CRsCzNuts4>(u"Nuts4.nUzlu = 1"_s), QStringList{u"CZ0204|Kolín"_s});
    EXPECT_EQ(Read<CRsCzNuts>().size(), 4) << "the plain class reads every level";
}

// CZ0204 exists in node 1, so its row 1 is renamed. CZ0205 exists only in node 2, so a new row is
// inserted for node 1 and the other node's row keeps its name.
TEST_P(NutsRecordsetTest, AnOrpSavedWithADistrictRenamesTheNodesDistrictOrInsertsANewOne)
{
    Exec(u"INSERT INTO CzNuts (nCzNuts, gCzNuts, nUzlu, UrovenNuts, KodCzNuts, NazCzNuts, IdeOkresu) VALUES "
         "(1, 'G-N-1', 1, 4, 'CZ0204', 'Kolín', '3204'), (2, 'G-N-2', 2, 4, 'CZ0205', 'Kutná Hora', '3205')"_s);
    ASSERT_TRUE(SaveOrp(u"Kolín"_s, u"CZ0204"_s, u"Okres Kolín"_s));
    ASSERT_TRUE(SaveOrp(u"Čáslav"_s, u"CZ0205"_s, u"Okres Kutná Hora"_s));
    // The expected order needs a database sort that puts Č before K; by character code Č would
    // come last.
    EXPECT_EQ(Rows(u"SELECT o.NazOrp, n.KodCzNuts, n.nUzlu, n.UrovenNuts, n.NazCzNuts FROM Orp o "
                   "JOIN CzNuts n ON n.nCzNuts = o.nCzNuts4Okres ORDER BY o.NazOrp"_s),
              (QStringList{u"Čáslav|CZ0205|1|4|Okres Kutná Hora"_s, u"Kolín|CZ0204|1|4|Okres Kolín"_s}))
        << "the own district renamed; another node's code is new in the own node";
    // Key 1 proves that the ORP is linked to the renamed row and not to a copy of it.
    EXPECT_EQ(Rows(u"SELECT nCzNuts4Okres FROM Orp WHERE NazOrp = 'Kolín'"_s), QStringList{u"1"_s});
    EXPECT_EQ(Rows(u"SELECT IdeOkresu FROM CzNuts WHERE nCzNuts = 1"_s), QStringList{u"3204"_s})
        << "what was not typed stays";
    EXPECT_EQ(Rows(u"SELECT NazCzNuts FROM CzNuts WHERE nUzlu = 2"_s), QStringList{u"Kutná Hora"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(NutsRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
