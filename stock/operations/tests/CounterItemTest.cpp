/*
 * Tests the search and creation of counter items, from the naming helpers up to the whole command
 * against a database. The fixture lays down one source item with stores and groups that have or
 * lack a symbol; Counter runs the command, and Items and Copies show what it left in the table.
 * The cases cover creation, reuse of an existing item, refusals with their messages, and the
 * undoing of a created item when the parent transaction fails.
 */
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/TrCopyAnZdrojeProstr.h"
#include "stock/operations/EvidCounterItem.h"
#include "stock/operations/TrEvidVydToPriPol.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Means 20 in accounting item 40 "ABC-12" of store 50 and group 60 of this node; store 51 has the
// symbol 7, group 61 the symbol K; store 52 and group 62 have none. Accounting item 45 is another
// node's.
class CounterItemTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or fatal failure in the base set-up returns only from that function, so it has to
        // be asked for here before the inserts run.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (9002, 'G-U-F', 'Cizí')"_s);
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (20, 'G-P-20', 1, 'Deka')"_s);
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, NazEvidSkladu, SymZdroje) VALUES "
             "(50, 'G-ES-50', 1, 'Hlavní', '1'), (51, 'G-ES-51', 1, 'Sedmý', '7'), (52, 'G-ES-52', 1, 'Bez', NULL)"_s);
        Exec(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup, SymZdroje) "
             "VALUES (60, 'G-IS-60', 1, 'Výchozí', 'A'), (61, 'G-IS-61', 1, 'Kuchyně', 'K'), "
             "(62, 'G-IS-62', 1, 'Prázdná', NULL)"_s);
        // Both items share means, store, group and price, so the node is what makes the command
        // refuse item 45.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
             "nEvidSkladu, nEvidInventSkup, CenIndex, CenJedn) VALUES "
             "(40, 'G-A-40', 1, 1, 'ABC-12', 'N - ABC-12', 20, 50, 60, 0, 12.5), "
             "(45, 'G-A-45', 9002, 1, 'F1', 'Cizí', 20, 50, 60, 0, 12.5)"_s);
        // Taken after the inserts, so that Copies starts at 0 in each test.
        m_nItemsBefore = Rows(u"SELECT COUNT(*) FROM AnZdroje"_s).value(0).toLong();
    }
    // The counter item's key of the run, its error text in m_strError.
    long Counter(long source, bool create, long store, long group)
    {
        // The cast picks the constructor with a calling window; a bare nullptr would fit the one
        // with a parent transaction equally well.
        CTrEvidVydToPriPol command(source, create, store, group, static_cast<QObject*>(nullptr));
        command.SetQuiet();
        const bool ok = command.Execute();
        m_strError = ok ? QString() : command.GetErrorText();
        // -1 marks a failed run and keeps it apart from 0, a successful run that found no item.
        return ok ? command.GetCounterKey() : -1;
    }
    QStringList Items()
    {
        // Compared before and after a run, the list shows added and removed items of node 1 as
        // well as changes to the selected columns.
        return Rows(u"SELECT nAnZdroje, IdeAnZdroje, NazAnZdroje, nEvidSkladu, nEvidInventSkup "
                    "FROM AnZdroje WHERE nUzlu = 1 ORDER BY nAnZdroje"_s);
    }

    // The accounting items created since the set-up.
    long Copies() { return Rows(u"SELECT COUNT(*) FROM AnZdroje"_s).value(0).toLong() - m_nItemsBefore; }

    long m_nItemsBefore = 0;
};

// Needs no database, so it is a plain TEST outside the fixture.
TEST(CounterItemNames, TheSuffixReplacesAnEarlierOneAndBothTextsFitTheirColumns)
{
    struct Case
    {
        const char16_t* identifier;
        const char16_t* name;
        int identifierSize;
        int nameSize;
        const char16_t* counterIdentifier;
        const char16_t* counterName;
    };
    // In the last case the identifier may have 8 characters: 8 - 3 for the suffix leaves "ABCDE".
    // The name may have 14, of which " - ABCDE-K7" takes 11, so 3 characters of the old name
    // remain, "Dlo".
    const Case cases[] = {
        {u"ABC-12", u"N - ABC-12", 20, 100, u"ABC-K7", u"N - ABC-K7"},
        {u"ABC-12", u"N", 20, 100, u"ABC-K7", u"N - ABC-K7"},
        {u"ABC", u"N", 20, 100, u"ABC-K7", u"N - ABC-K7"},
        // Three characters are never an earlier suffix.
        {u"A-1", u"N", 20, 100, u"A-1-K7", u"N - A-1-K7"},
        {u"ABCDEFGH", u"Dlouhý název", 8, 14, u"ABCDE-K7", u"Dlo - ABCDE-K7"},
    };
    for (const Case& c : cases) {
        // The 3 is the length of the new suffix "-K7", for which the base must leave room.
        const QString base = CEvidCounterItem::BaseIdentifier(QString::fromUtf16(c.identifier), 3, c.identifierSize);
        EXPECT_EQ(base + u"-K7"_s, QString::fromUtf16(c.counterIdentifier));
        EXPECT_EQ(CTrCopyAnZdrojeProstr::ProposedName(QString::fromUtf16(c.name), base, base + u"-K7"_s, c.nameSize),
                  QString::fromUtf16(c.counterName));
    }
}

TEST_P(CounterItemTest, AMissingCounterItemIsCreatedOnceAndFoundAfterwards)
{
    // Group 61 gives the K and store 51 the 7, so "ABC-12" loses its "-12" and becomes "ABC-K7".
    const long created = Counter(40, true, 51, 61);
    ASSERT_GT(created, 0) << m_strError.toStdString();
    EXPECT_EQ(Rows(u"SELECT IdeAnZdroje, NazAnZdroje, nEvidSkladu, nEvidInventSkup, nProstr FROM AnZdroje "
                   "WHERE nAnZdroje = %1"_s.arg(created)),
              QStringList({u"ABC-K7|N - ABC-K7|51|61|20"_s}));
    // The counter item of the counter item back is not suffixed twice.
    EXPECT_EQ(Counter(created, false, 51, 61), created);
    // The create flag is set again, yet the existing item is returned and Copies stays at 1.
    EXPECT_EQ(Counter(40, true, 51, 61), created);
    EXPECT_EQ(Copies(), 1);
    // Into the source's own store and group the source serves.
    EXPECT_EQ(Counter(40, true, 50, 60), 40);
}

// Items 70 and 71 both match and the higher key wins, although the identifier of 71 goes on after
// "ABC-K7". Item 72 differs in the unit price, 73 in the prefix and 74 in the price index; 72 to
// 74 have higher keys, so a dropped condition would change the result.
TEST_P(CounterItemTest, TheNewestMatchingItemWinsAndAnItemOfOtherPriceOrPrefixDoesNot)
{
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
         "nEvidSkladu, nEvidInventSkup, CenIndex, CenJedn) VALUES "
         "(70, 'G-A-70', 1, 1, 'ABC-K7', 'a', 20, 51, 61, 0, 12.5), "
         "(71, 'G-A-71', 1, 1, 'ABC-K7b', 'b', 20, 51, 61, 0, 12.5), "
         "(72, 'G-A-72', 1, 1, 'ABC-K7c', 'c', 20, 51, 61, 0, 13), "
         "(73, 'G-A-73', 1, 1, 'XYZ-K7', 'd', 20, 51, 61, 0, 12.5), "
         "(74, 'G-A-74', 1, 1, 'ABC-K7d', 'e', 20, 51, 61, 1, 12.5)"_s);
    // The five rows inserted by the test itself must not count as copies.
    m_nItemsBefore += 5;
    EXPECT_EQ(Counter(40, true, 51, 61), 71) << m_strError.toStdString();
    EXPECT_EQ(Copies(), 0);
}

TEST_P(CounterItemTest, WithoutTheCreateFlagAMissingItemIsZeroAndRefusalsSaveNothing)
{
    const QStringList before = Items();
    struct Case
    {
        long source;
        bool create;
        long store;
        long group;
        const char16_t* error;
    };
    // An empty error stands for a run that succeeds with key 0. Each refusal breaks one condition:
    // the group's symbol, the store's symbol, the source's node, and the existence of the source.
    const Case cases[] = {
        {40, false, 51, 61, u""},
        {40, true, 51, 62,
         u"Nepodařilo se najít symbol pro ident. zdroje (první) v inventurní skupině: \nNázev inventurní skupiny: "
         u"'Prázdná' !"},
        {40, true, 52, 61,
         u"Nepodařilo se najít symbol pro ident. zdroje (druhý) v evidenčním skladu: \nNázev evidenčního skladu: "
         u"'Bez' !"},
        {45, true, 51, 61, u"Vytvářet položku převzetí je možné pouze ze zdroje ve vlastním uzlu !"},
        {99, true, 51, 61, u"Nepodařilo se zdroj, ze kterého se má vytvořit položka převzetí !"},
    };
    for (const Case& c : cases) {
        const long key = Counter(c.source, c.create, c.store, c.group);
        EXPECT_EQ(key, *c.error ? -1 : 0) << c.source << "/" << c.group;
        // Only the end is compared, so text that precedes the message does not matter.
        EXPECT_TRUE(*c.error ? m_strError.endsWith(QString::fromUtf16(c.error)) : m_strError.isEmpty())
            << c.source << "/" << c.group << ": " << m_strError.toStdString();
    }
    // Checked once after all the cases, so a row left by any of them fails the test.
    EXPECT_EQ(Items(), before);
    EXPECT_EQ(Copies(), 0);
}

TEST_P(CounterItemTest, EachMissingValueOfTheSourceHasItsOwnMessage)
{
    struct Case
    {
        const char16_t* update;
        const char16_t* error;
    };
    const Case cases[] = {
        {u"nProstr = NULL", u"Ve zdroji není uveden prostředek!"},
        {u"CenIndex = NULL", u"Ve zdroji není uveden cenový index!"},
        {u"CenJedn = NULL", u"Ve zdroji není uvedena cena!"},
    };
    for (const Case& c : cases) {
        // Restores all three values first, so that each case lacks just the one it names and not
        // also that of the case before.
        Exec(u"UPDATE AnZdroje SET nProstr = 20, CenIndex = 0, CenJedn = 12.5 WHERE nAnZdroje = 40"_s);
        Exec(u"UPDATE AnZdroje SET %1 WHERE nAnZdroje = 40"_s.arg(QString::fromUtf16(c.update)));
        EXPECT_EQ(Counter(40, true, 51, 61), -1);
        EXPECT_TRUE(m_strError.endsWith(QString::fromUtf16(c.error))) << m_strError.toStdString();
    }
}

// The counter identifier is taken by an item of another store, which is no counter item: the copy
// refuses it and nothing is created.
TEST_P(CounterItemTest, ACopyThatRefusesStopsTheCreation)
{
    // Means, price index and unit price agree with item 40; the store and group are what keep this
    // item from being the counter item.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
         "nEvidSkladu, nEvidInventSkup, CenIndex, CenJedn) VALUES "
         "(70, 'G-A-70', 1, 1, 'ABC-K7', 'Jiná', 20, 50, 60, 0, 12.5)"_s);
    const QStringList before = Items();
    EXPECT_EQ(Counter(40, true, 51, 61), -1);
    EXPECT_TRUE(m_strError.endsWith(u"Nepodařilo se najít ani vytvořit správný zdroj příjemky pro zdroj prostředku: \n"
                                    u"Ident. zdroje: 'ABC-12'\nNázev zdroje: 'N - ABC-12' !"_s))
        << m_strError.toStdString();
    // Without the create flag nothing is missed.
    EXPECT_EQ(Counter(40, false, 51, 61), 0);
    EXPECT_EQ(Items(), before);
}

// Runs the counter item as its step, then fails.
class FailingParent : public CZyrTransaction
{
public:
    bool Exec() override
    {
        // Passing this selects the constructor with a parent, so the step works in this
        // transaction instead of one of its own.
        CTrEvidVydToPriPol step(40, true, 51, 61, this);
        step.SetQuiet();
        m_bStep = step.Execute();
        m_nKey = step.GetCounterKey();
        // Fails after the step has done its work, which makes the parent undo it.
        return false;
    }
    bool m_bStep = false;
    long m_nKey = 0;
};

TEST_P(CounterItemTest, AsAStepTheCreatedItemIsUndoneWithItsParent)
{
    const QStringList before = Items();
    FailingParent parent;
    parent.SetQuiet();
    EXPECT_FALSE(parent.Execute());
    // The step must have succeeded with a real key; otherwise the unchanged list below would only
    // show that nothing had been created.
    EXPECT_TRUE(parent.m_bStep);
    EXPECT_GT(parent.m_nKey, 0);
    EXPECT_EQ(Items(), before);
}

// GoogleTest runs TEST_P cases only for a suite that is instantiated; without this line the
// fixture's tests would not run.
ZYR_INSTANTIATE_DATABASE_TESTS(CounterItemTest);

} // namespace ZYR_UNITY_ID
} // namespace
