#include "framework/data/ZyrStrings.h"
#include "measures/RsUdal.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

#include <QDateTime>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Solutions 10 (simulated) and 11 (real) of the own node and 12 of another node, none with an event; the own node's
// event 30 "E-1" without a measure and 31 "E-2" of solution 13.
class EventRecordsetTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const long kind = TypeKey(CRsAnPrj::kPlanMeasureGuid);
        ASSERT_GT(kind, 0);
        for (const auto& [key, node, code] :
             {std::tuple{10, kOwnNode, 0}, std::tuple{11, kOwnNode, 1}, std::tuple{12, kOtherNode, 0},
              std::tuple{13, kOwnNode, 1}, std::tuple{14, kOwnNode, 0}})
            Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, KodReseni, IdeAnPrj, NazAnPrj) VALUES "
                 "(%1, 'G-AP-%1', %2, %3, %4, 'R%1', 'Řešení %1')"_s.arg(key)
                     .arg(node)
                     .arg(kind)
                     .arg(code));
        Exec(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, nAnPrj, IdeEvidUdal, NazEvidUdal) VALUES "
             "(30, 'G-U-30', %1, NULL, 'E-1', 'Povodeň'), (31, 'G-U-31', %1, 13, 'E-2', 'Požár')"_s.arg(kOwnNode));
    }
    long Ensure(long measure, const QString& number, long node = kOwnNode)
    {
        return CRsUdal::EnsureForMeasure(Product().GetDatabase(), measure, node, number, &m_clock);
    }
    // Each event as "key|measure|number|name|crisis state|kind".
    QStringList Events()
    {
        return Rows(u"SELECT u.nUdal, u.nAnPrj, u.IdeEvidUdal, u.NazEvidUdal, t.NazTypu, u.KodReseni FROM Udal u "
                    "LEFT OUTER JOIN Typy t ON t.nTypu = u.nTypuKrizStavu ORDER BY u.nUdal"_s);
    }
    QStringList Messages()
    {
        QStringList texts;
        for (const auto& [kind, text] : Product().m_messages.m_messages)
            texts << text;
        return texts;
    }
    QString NewKey(long measure) { return Rows(u"SELECT nUdal FROM Udal WHERE nAnPrj = %1"_s.arg(measure)).value(0); }

    CFixedClock m_clock{QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30))};
};

// The number of the time: the year's last digit, the month, and day x hour x minute x second cut to five digits
// and padded with zeros; any zero among hour, minute and second gives "00000".
TEST_P(EventRecordsetTest, AGeneratedNumberIsEightCharactersOfTheTime)
{
    const struct
    {
        CZyrDateTime time;
        const char* number;
    } cases[] = {
        {CZyrDateTime(2024, 3, 15, 10, 20, 30), "40390000"}, {CZyrDateTime(2025, 12, 31, 23, 59, 59), "51224819"},
        {CZyrDateTime(2026, 1, 2, 1, 1, 7), "60100014"},     {CZyrDateTime(2026, 10, 9, 0, 15, 40), "61000000"},
        {CZyrDateTime(2026, 10, 9, 12, 0, 40), "61000000"},  {CZyrDateTime(2026, 10, 9, 12, 15, 0), "61000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(CRsUdal::NumberAt(c.time), QString::fromLatin1(c.number));
    }
}

// An own node's measure gets one event with the generated number, its name and the undeclared crisis state; a
// second call answers the same key and changes nothing.
TEST_P(EventRecordsetTest, AMeasureWithoutAnEventGetsOneWithTheNumberOfTheTime)
{
    const long key = Ensure(10, QString());
    ASSERT_GT(key, 0);
    const QStringList before = Events();
    EXPECT_EQ(before.last(), u"%1|10|40390000|Událost 40390000|Nevyhlášen|0"_s.arg(key));
    EXPECT_EQ(Ensure(10, u"E-9"_s), key);
    EXPECT_EQ(Events(), before);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
}

// A given number: free, it is the new event's; of an event without a measure, that event is linked; of an event
// with a measure, the user is told and a generated number is used. Another node's measure gets nothing.
TEST_P(EventRecordsetTest, AGivenNumberIsUsedLinkedOrReplacedAndAnotherNodesMeasureGetsNothing)
{
    const struct
    {
        const char* title;
        long measure;
        long node;
        QString number;
        bool made;
        QString row;
        QString message;
    } cases[] = {
        {"free number", 10, kOwnNode, u"K'7"_s, true, u"10|K'7|Událost K'7|0"_s, {}},
        {"event without a measure", 11, kOwnNode, u"E-1"_s, true, u"11|E-1|Povodeň|1"_s, {}},
        {"event with a measure", 14, kOwnNode, u"E-2"_s, true, u"14|40390000|Událost 40390000|0"_s,
         u"Evid.č.kriz. sit. 'E-2 již má opatření. Bude vytvořeno nové evid. č. kriz. situace"_s},
        {"another node's measure", 12, kOtherNode, u"E-5"_s, false, {}, {}},
        {"the own measure named for another node", 10, kOtherNode, QString(), false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Exec(u"DELETE FROM Udal WHERE nUdal NOT IN (30, 31)"_s);
        Exec(u"UPDATE Udal SET nAnPrj = NULL, KodReseni = NULL, NazEvidUdal = 'Povodeň' WHERE nUdal = 30"_s);
        Product().m_messages.m_messages.clear();
        const long key = Ensure(c.measure, c.number, c.node);
        EXPECT_EQ(key > 0, c.made);
        const QStringList rows =
            Rows(u"SELECT nAnPrj, IdeEvidUdal, NazEvidUdal, KodReseni FROM Udal WHERE nAnPrj = %1"_s.arg(c.measure));
        EXPECT_EQ(rows, c.made ? QStringList{c.row} : QStringList{});
        if (c.made) {
            EXPECT_EQ(NewKey(c.measure), QString::number(key));
        }
        EXPECT_EQ(Messages(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
    }
    // The linked event keeps its key.
    EXPECT_EQ(Ensure(11, u"E-1"_s), 30);
}

// Numbers generated within one month at a zero hour, minute or second are all "...00000": each next one counts
// up past the numbers and names the node has, and every measure gets its event.
TEST_P(EventRecordsetTest, NumbersOfTheSameMonthThatEndInZerosCountUpToAFreeOne)
{
    Exec(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal, NazEvidUdal) VALUES "
         "(32, 'G-U-32', %1, 'X', 'Událost 40300001')"_s.arg(kOwnNode));
    m_clock.Set(QDateTime(QDate(2024, 3, 15), QTime(10, 0, 5)));
    ASSERT_GT(Ensure(10, QString()), 0);
    m_clock.Set(QDateTime(QDate(2024, 3, 20), QTime(10, 0, 41)));
    ASSERT_GT(Ensure(11, QString()), 0);
    ASSERT_GT(Ensure(14, QString()), 0);
    EXPECT_EQ(Rows(u"SELECT nAnPrj, IdeEvidUdal FROM Udal WHERE nAnPrj IN (10, 11, 14) ORDER BY nAnPrj"_s),
              (QStringList{u"10|40300000"_s, u"11|40300002"_s, u"14|40300003"_s}));
}

// Within a node a number, a name and a measure each belong to one event; other nodes and events without a measure
// do not collide.
TEST_P(EventRecordsetTest, ANumberANameAndAMeasureBelongToOneEventOfTheNode)
{
    Exec(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal, NazEvidUdal) VALUES "
         "(40, 'G-U-40', %1, 'E-5', 'Vichřice')"_s.arg(kOtherNode));
    const QString duplicate = ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0);
    const struct
    {
        const char* title;
        QString number;
        QString name;
        long measure;
        bool saved;
    } cases[] = {
        {"the number again", u"e-1"_s, u"Jiná"_s, 0, false},
        {"the name again", u"E-7"_s, u"POVODEŇ"_s, 0, false},
        {"the measure again", u"E-8"_s, u"Vichřice"_s, 13, false},
        {"another event without a measure", u"E-9"_s, u"Sucho"_s, 0, true},
        {"another node's number and name", u"E-5"_s, u"Vichřice"_s, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const bool saved = Save<CRsUdal>([&](CRsUdal& event) {
            event.m_strIdeEvidUdal = c.number;
            event.m_strNazEvidUdal = c.name;
            if (c.measure)
                event.m_nAnPrj = c.measure;
        });
        EXPECT_EQ(saved, c.saved) << m_strError.toStdString();
        if (!c.saved) {
            EXPECT_TRUE(m_strError.contains(duplicate)) << m_strError.toStdString();
        }
    }
}

// An event cleared as a master's lookup names no measure, number or name; the import matches an event by its
// number alone.
TEST_P(EventRecordsetTest, ClearingTheLookupEmptiesTheEventAndTheImportMatchesByNumber)
{
    CRsUdal event(&ZyrDb());
    event.InitializeWithoutLookups();
    event.SetKeyFilter(31);
    ASSERT_TRUE(event.Open() && !event.IsEOF());
    event.Edit();
    event.ClearLookupText();
    EXPECT_TRUE(event.IsFieldNull(&event.m_nAnPrj));
    EXPECT_TRUE(event.m_strIdeEvidUdal.isEmpty());
    EXPECT_TRUE(event.m_strNazEvidUdal.isEmpty());
    event.CancelUpdate();

    CRsUdal imported(&ZyrDb());
    imported.InitializeWithoutLookups();
    const CZyrColumnValues values{{.name = u"nUzlu"_s, .value = u"1"_s},
                                  {.name = u"IdeEvidUdal"_s, .value = u"E-2"_s},
                                  {.name = u"NazEvidUdal"_s, .value = u"Povodeň"_s}};
    imported.DefineUniqueKeyFromValues(&values);
    EXPECT_FALSE(imported.GetUniqueCondition().contains(u"NazEvidUdal"_s))
        << imported.GetUniqueCondition().toStdString();
    EXPECT_EQ(imported.FindUniqueMatch(), 31);
}

ZYR_INSTANTIATE_DATABASE_TESTS(EventRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
