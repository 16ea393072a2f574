/*
 * Checks how a record's unique key becomes an SQL condition, how a clash with a stored row is
 * found, and how the refusal is worded. The first tests feed the filter builder directly and
 * compare its text, with no table involved. The others go through recordsets: DefineUniqueKey
 * collects the alternatives, HasDuplicate and FindUniqueMatch look them up, and ReportDuplicate or
 * a checked Update throws a CDBException naming the clash. Expected results lean on the fixture's
 * stored persons, above all the one with key 2, OS002, O'Brien Eva in organisation 2.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/data/testkit/ZyrFixtureRecordsets.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/util/TextHelpers.h"

#include <functional>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The alternatives that the builders make from member values, and when they count.
TEST(ZyrUniqFilter, TermsAndAlternatives)
{
    // Every member starts as missing, so a case sets just the values it is about. The builders
    // take the members' addresses, so the object has to outlive the filter's use of it.
    struct Values
    {
        long key = kPseudoNullLong;
        long number = kPseudoNullLong;
        QString text;
        QString amount;
        CZyrDateTime date = CZyrDateTime::NullDate();
    };
    struct Case
    {
        const char* title;
        std::function<void(Values&)> set;
        std::function<void(CZyrUniqFilter&, Values&)> add;
        QString expected;
    };
    // A term may be written and still not count, and a condition without a counting term comes out
    // empty. So nOrg=0 alone gives nothing, while beside the text A1 it is written in front of it.
    // For AddLong, 0 is a value like others and counts.
    const std::vector<Case> cases = {
        {"long 0 counts", [](Values& v) { v.number = 0; },
         [](CZyrUniqFilter& f, Values& v) { f.AddLong(&v.number, QStringLiteral("nCislo")); },
         QStringLiteral("nCislo=0")},
        {"key 0 is written but does not count", [](Values& v) { v.key = 0; },
         [](CZyrUniqFilter& f, Values& v) { f.AddKey(&v.key, QStringLiteral("nOrg")); }, QString()},
        {"key 0 beside a counting text",
         [](Values& v) {
             v.key = 0;
             v.text = QStringLiteral("A1");
         },
         [](CZyrUniqFilter& f, Values& v) {
             f.AddKey(&v.key, QStringLiteral("nOrg"));
             f.AddText(&v.text, QStringLiteral("Kod"));
         },
         QStringLiteral("nOrg=0 AND {fn UCASE(Kod)} = {fn UCASE('A1')}")},
        {"missing values are IS NULL", [](Values& v) { v.text = QStringLiteral("x"); },
         [](CZyrUniqFilter& f, Values& v) {
             // The text is the one term here with a value and makes the condition count; the four
             // missing values before it turn into IS NULL instead of being left out.
             f.AddKey(&v.key, QStringLiteral("nOrg"));
             f.AddLong(&v.number, QStringLiteral("nCislo"));
             f.AddDate(&v.date, QStringLiteral("DatOd"));
             f.AddValue(&v.amount, QStringLiteral("Mno"));
             f.AddText(&v.text, QStringLiteral("Naz"));
         },
         QStringLiteral("nOrg IS NULL AND nCislo IS NULL AND DatOd IS NULL AND Mno IS NULL AND {fn UCASE(Naz)} = {fn "
                        "UCASE('x')}")},
        {"an empty text alone", [](Values&) {},
         [](CZyrUniqFilter& f, Values& v) { f.AddText(&v.text, QStringLiteral("Naz")); }, QString()},
        {"quotes are doubled", [](Values& v) { v.text = QStringLiteral("x' OR '1'='1"); },
         [](CZyrUniqFilter& f, Values& v) { f.AddText(&v.text, QStringLiteral("Naz")); },
         QStringLiteral("{fn UCASE(Naz)} = {fn UCASE('x'' OR ''1''=''1')}")},
        {"context only does not count", [](Values& v) { v.key = 7; },
         [](CZyrUniqFilter& f, Values& v) {
             // The third argument makes the key mere context: with the text empty, nothing counts,
             // though the key is 7. A fourth argument of true, as in the next case, lets such a
             // term count by itself.
             f.AddKey(&v.key, QStringLiteral("nUzlu"), true);
             f.AddText(&v.text, QStringLiteral("Kod"));
         },
         QString()},
        {"context only that counts", [](Values& v) { v.key = 7; },
         [](CZyrUniqFilter& f, Values& v) { f.AddKey(&v.key, QStringLiteral("nUzlu"), true, true); },
         QStringLiteral("nUzlu=7")},
        {"numbers as numbers, other texts quoted",
         [](Values& v) {
             // AddValue writes -12.50 bare because it reads as a plain decimal. 1e3' does not, so
             // it is quoted and its apostrophe doubled, which gives '1e3'''.
             v.amount = QStringLiteral("-12.50");
             v.text = QStringLiteral("1e3'");
         },
         [](CZyrUniqFilter& f, Values& v) {
             f.AddValue(&v.amount, QStringLiteral("Mno"));
             f.AddValue(&v.text, QStringLiteral("Cena"));
         },
         QStringLiteral("Mno=-12.50 AND Cena='1e3'''")},
        {"a date as its ODBC literal", [](Values& v) { v.date = CZyrDateTime(2007, 3, 9, 14, 3, 9); },
         [](CZyrUniqFilter& f, Values& v) { f.AddDate(&v.date, QStringLiteral("DatOd")); },
         QStringLiteral("DatOd={d '2007-03-09'}")},
        {"a member without a column adds nothing", [](Values& v) { v.text = QStringLiteral("x"); },
         [](CZyrUniqFilter& f, Values& v) { f.AddText(&v.text, QString()); }, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Values values;
        c.set(values);
        // The builder needs no recordset to put a condition together.
        CZyrUniqFilter filter(nullptr);
        c.add(filter, values);
        EXPECT_EQ(filter.GetCondition(), c.expected);
    }
}

// A memo answers only key terms (and NULL columns) within which plain columns' texts are compared,
// those texts last: any other filter goes to the database.
TEST(ZyrUniqFilter, TheTextMatchIsKeyTermsAndThenTextsOfPlainColumns)
{
    // The amount is a decimal number held as text, which tells AddValue apart from AddText and
    // from the keys. The kind is 0 to show that such a number still serves as a key term.
    struct Values
    {
        long node = 1;
        long kind = 0;
        long none = kPseudoNullLong;
        QString name = QStringLiteral("Alfa");
        QString code = QStringLiteral("A1");
        QString empty;
        QString amount = QStringLiteral("12");
        CZyrDateTime noDate = CZyrDateTime::NullDate();
    };
    struct Case
    {
        const char* title;
        std::function<void(CZyrUniqFilter&, Values&)> add;
        // The match written out as one line: the condition of the outer keys and NULL columns, " /
        // " and the last key before the texts, then "|column|text" for each text. " #" marks a key
        // compared as a number and " +compared" a comparison left to the statement. Empty means no
        // match.
        QString expected;
    };
    const std::vector<Case> cases = {
        {"a key and a text",
         [](CZyrUniqFilter& f, Values& v) {
             f.AddKey(&v.node, u"nUzlu"_s, true);
             f.AddText(&v.name, u"NazOrg"_s);
         },
         u"nUzlu=1|NazOrg|Alfa"_s},
        {"two keys, one of them 0, and a text",
         [](CZyrUniqFilter& f, Values& v) {
             // With two keys the first stays in the condition and the last becomes the parent, as
             // nTypu=0 does here. A single key, as in the case before, stays in the condition and
             // leaves no parent.
             f.AddKey(&v.node, u"nUzlu"_s);
             f.AddLong(&v.kind, u"nTypu"_s);
             f.AddText(&v.name, u"NazOrg"_s);
         },
         u"nUzlu=1 / nTypu=0|NazOrg|Alfa"_s},
        {"a parent's key after a key and a NULL column",
         [](CZyrUniqFilter& f, Values& v) {
             // The NULL column joins the condition of the first key, and the key that follows it
             // still becomes the parent.
             f.AddKey(&v.node, u"nUzlu"_s);
             f.AddText(&v.empty, u"KodOrg"_s, true);
             f.AddKey(&v.node, u"nOrg"_s);
             f.AddText(&v.name, u"NazOrg"_s);
         },
         u"nUzlu=1 AND KodOrg IS NULL / nOrg=1|NazOrg|Alfa"_s},
        {"a text alone", [](CZyrUniqFilter& f, Values& v) { f.AddText(&v.name, u"NazOrg"_s); }, QString()},
        {"a key after the text",
         [](CZyrUniqFilter& f, Values& v) {
             // The same two terms as in the first case, but a key behind the text gives no match:
             // the order of the calls matters.
             f.AddText(&v.name, u"NazOrg"_s);
             f.AddKey(&v.node, u"nUzlu"_s);
         },
         QString()},
        {"two texts",
         [](CZyrUniqFilter& f, Values& v) {
             f.AddKey(&v.node, u"nUzlu"_s);
             f.AddText(&v.code, u"IdeOrg"_s);
             f.AddText(&v.name, u"NazOrg"_s);
         },
         u"nUzlu=1|IdeOrg|A1|NazOrg|Alfa"_s},
        {"an empty text among texts",
         [](CZyrUniqFilter& f, Values& v) {
             // The empty text becomes a NULL column and moves in front, while the two filled texts
             // keep the order in which they were added.
             f.AddKey(&v.node, u"nUzlu"_s);
             f.AddText(&v.code, u"IdeOrg"_s, true);
             f.AddText(&v.empty, u"KodOrg"_s, true);
             f.AddText(&v.name, u"NazOrg"_s);
         },
         u"nUzlu=1 AND KodOrg IS NULL|IdeOrg|A1|NazOrg|Alfa"_s},
        {"a column with its table's alias",
         [](CZyrUniqFilter& f, Values& v) {
             // The alias prefix makes it something other than a plain column name, which is enough
             // to give no match.
             f.AddKey(&v.node, u"nUzlu"_s);
             f.AddText(&v.name, u"o.NazOrg"_s);
         },
         QString()},
        {"a key without a value",
         [](CZyrUniqFilter& f, Values& v) {
             // A missing key is not treated like a missing text: it does not become a NULL column
             // but rules the match out.
             f.AddKey(&v.none, u"nUzlu"_s);
             f.AddText(&v.name, u"NazOrg"_s);
         },
         QString()},
        {"a value that is no key",
         [](CZyrUniqFilter& f, Values& v) {
             // An amount with a value in front of the text cannot take the place of a key.
             f.AddValue(&v.amount, u"Mno"_s);
             f.AddText(&v.name, u"NazOrg"_s);
         },
         QString()},
        {"a value and a date that are none: NULL columns wherever they stand",
         [](CZyrUniqFilter& f, Values& v) {
             // Missing values become NULL columns even when added after the text, unlike a key in
             // that place.
             f.AddKey(&v.node, u"nUzlu"_s);
             f.AddValue(&v.empty, u"Mno"_s);
             f.AddText(&v.name, u"NazOrg"_s);
             f.AddDate(&v.noDate, u"DatOrg"_s);
         },
         u"nUzlu=1 AND Mno IS NULL AND DatOrg IS NULL|NazOrg|Alfa"_s},
        {"a decimal value among keys: the statement compares it among the rows of the keys",
         [](CZyrUniqFilter& f, Values& v) {
             // Without a text the last key is given as a number. The amount itself is not part of
             // the match; the flag alone tells that it remains to be compared.
             f.AddKey(&v.node, u"nUzlu"_s, true);
             f.AddKey(&v.node, u"nOhrozeni"_s, true);
             f.AddValue(&v.amount, u"Mno"_s);
         },
         u"nUzlu=1 #nOhrozeni=1 +compared"_s},
        {"an empty text",
         [](CZyrUniqFilter& f, Values& v) {
             // The key counts, so there is a condition, but the empty text leaves one key and a
             // NULL column and nothing to compare within them.
             f.AddKey(&v.node, u"nUzlu"_s, true, true);
             f.AddText(&v.empty, u"NazOrg"_s);
         },
         QString()},
        {"two keys alone: the last as a number",
         [](CZyrUniqFilter& f, Values& v) {
             f.AddKey(&v.node, u"nUzlu"_s, true);
             f.AddLong(&v.kind, u"nTypu"_s);
         },
         u"nUzlu=1 #nTypu=0"_s},
        {"three keys alone and a NULL column: the last as a number within the one before",
         [](CZyrUniqFilter& f, Values& v) {
             // All three places are filled: nUzlu and the NULL column form the condition,
             // nOhrozeni is the parent and nPriciny the number.
             f.AddKey(&v.node, u"nUzlu"_s, true);
             f.AddText(&v.empty, u"KodOrg"_s, true);
             f.AddKey(&v.node, u"nOhrozeni"_s, true);
             f.AddLong(&v.kind, u"nPriciny"_s);
         },
         u"nUzlu=1 AND KodOrg IS NULL / nOhrozeni=1 #nPriciny=0"_s},
        {"a key alone", [](CZyrUniqFilter& f, Values& v) { f.AddKey(&v.node, u"nUzlu"_s); }, QString()},
        {"keys, one without a value",
         [](CZyrUniqFilter& f, Values& v) {
             f.AddKey(&v.node, u"nUzlu"_s, true);
             f.AddKey(&v.none, u"nOhrozeni"_s);
         },
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Values values;
        CZyrUniqFilter filter(nullptr);
        c.add(filter, values);
        const std::optional<CZyrUniqFilter::STextMatch> match = filter.GetTextMatch();
        // The parts are appended in a fixed order, so one string comparison checks the whole
        // match, including parts that must be absent.
        QString shown = match ? match->within : QString();
        if (match && match->parent)
            shown += u" / "_s + match->parent->column + u'=' + QString::number(match->parent->key);
        // The conditional yields a copy of the texts, which the range-for keeps alive until the
        // loop ends.
        for (const CZyrUniqFilter::STextTerm& term : match ? match->texts : std::vector<CZyrUniqFilter::STextTerm>{})
            shown += u'|' + term.column + u'|' + term.text;
        if (match && match->number)
            shown += u" #"_s + match->number->column + u'=' + QString::number(match->number->key);
        if (match && match->statementCompares)
            shown += u" +compared"_s;
        EXPECT_EQ(shown, c.expected);
    }
}

// Works on a recordset that is never opened: the key is built from the members alone. Brackets and
// OR appear only when more than one alternative is left, as the second step shows.
TEST(ZyrUniqueKey, AlternativesProbeAndValueList)
{
    CTestDataApp app;
    CRsFixOsoby rs(app.GetDatabase());
    rs.m_strIdeOsoby = QStringLiteral("OS002");
    rs.m_strPrijmeni = QStringLiteral("O'Brien");
    rs.m_strJmeno = QStringLiteral("Eva");
    rs.m_nOrg = 2;
    rs.DefineUniqueKey();
    EXPECT_EQ(rs.GetUniqueCondition(),
              QStringLiteral("({fn UCASE(IdeOsoby)} = {fn UCASE('OS002')}) OR ({fn UCASE(Prijmeni)} = {fn "
                             "UCASE('O''Brien')} AND {fn UCASE(Jmeno)} = {fn UCASE('Eva')} AND nOrg=2)"));

    // Without a surname the second alternative has only its context and drops out.
    rs.SetUniqueCondition(QString());
    rs.m_strPrijmeni.clear();
    rs.m_strJmeno.clear();
    rs.DefineUniqueKey();
    EXPECT_EQ(rs.GetUniqueCondition(), QStringLiteral("{fn UCASE(IdeOsoby)} = {fn UCASE('OS002')}"));

    // BuildUniqueFilter answers whether a member belongs to the key, whatever its value. It leaves
    // the collected condition as it was, which is checked after the three calls.
    EXPECT_TRUE(rs.BuildUniqueFilter(&rs.m_strPrijmeni)); // empty, but part of the key
    EXPECT_TRUE(rs.BuildUniqueFilter(&rs.m_nOrg));
    EXPECT_FALSE(rs.BuildUniqueFilter(&rs.m_dKoefOsoby));
    EXPECT_EQ(rs.GetUniqueCondition(), QStringLiteral("{fn UCASE(IdeOsoby)} = {fn UCASE('OS002')}"));

    // Imported values take the members' place: a text the list lacks keeps the member's, a key
    // the list lacks is NULL.
    const CZyrColumnValues values = {{QStringLiteral("Prijmeni"), QStringLiteral("Dvořák")},
                                     {QStringLiteral("IdeOsoby"), QString()},
                                     {QStringLiteral("nOrg"), QString()}};
    rs.m_strJmeno = QStringLiteral("Jan");
    rs.SetUniqueCondition(QString());
    rs.DefineUniqueKeyFromValues(&values);
    EXPECT_EQ(
        rs.GetUniqueCondition(),
        QStringLiteral(
            "{fn UCASE(Prijmeni)} = {fn UCASE('Dvořák')} AND {fn UCASE(Jmeno)} = {fn UCASE('Jan')} AND nOrg IS NULL"));
    // The collecting state must not outlast the call.
    EXPECT_FALSE(rs.IsCollectingUnique());
}

// Gives these tests a suite of their own, which the macro at the end instantiates for the
// databases.
class ZyrUniqueKeyTest : public ZyrFixtureTest
{
};

TEST_P(ZyrUniqueKeyTest, DuplicatesAreFoundAndApostrophesStayInsideTheLiteral)
{
    struct Case
    {
        const char* title;
        QString ide, surname, name;
        long org;
        bool duplicate;
    };
    // The last case holds a quote that, left undoubled, would end the literal and add a comparison
    // true for each row, so a duplicate would be found. Expecting none shows that it stays text.
    const std::vector<Case> cases = {
        {"same name in the same organisation", "OS999", "O'Brien", "Eva", 2, true},
        {"same identifier", "OS002", "Nová", "Jana", 1, true},
        {"same name elsewhere", "OS999", "O'Brien", "Eva", 1, false},
        // Texts compare without regard to case on every kind, Czech letters included.
        {"the identifier in other case", "os002", "Nová", "Jana", 1, true},
        {"the name in capitals", "OS999", "O'BRIEN", "EVA", 2, true},
        {"a Czech name in other case", "OS999", "NOVÁK", "jan", 1, true},
        {"an apostrophe that would end the literal", "x' OR '1'='1", "x' OR '1'='1", "Eva", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CRsFixOsoby rs(&ZyrDb());
        // Without a key the record is a new one, so no stored row is passed over as the record
        // itself.
        rs.m_nOsoby = kPseudoNullLong;
        rs.m_strIdeOsoby = c.ide;
        rs.m_strPrijmeni = c.surname;
        rs.m_strJmeno = c.name;
        rs.m_nOrg = c.org;
        EXPECT_EQ(rs.HasDuplicate(), c.duplicate);
        // The message is streamed only when the check fails, so front is not reached on an empty
        // list.
        EXPECT_TRUE(App().m_messages.m_messages.empty()) << App().m_messages.m_messages.front().second.toStdString();
        // HasDuplicate builds its own condition for the look-up and puts back the former one,
        // which was empty here.
        EXPECT_TRUE(rs.GetUniqueCondition().isEmpty()); // restored
    }

    // A stored row is never its own duplicate.
    CRsFixOsoby stored(&ZyrDb());
    stored.InitializeWithoutLookups();
    stored.SetKeyFilter(2);
    ASSERT_TRUE(stored.Open());
    EXPECT_EQ(stored.m_strPrijmeni, QStringLiteral("O'Brien"));
    // The row does match its own key, as FindUniqueMatch shows by returning 2 below; HasDuplicate
    // passes it over because the key is the record's own.
    EXPECT_FALSE(stored.HasDuplicate());
    stored.DefineUniqueKey();
    EXPECT_EQ(stored.FindUniqueMatch(), 2);
    EXPECT_EQ(stored.GetUniqueCondition(),
              QStringLiteral("({fn UCASE(IdeOsoby)} = {fn UCASE('OS002')}) OR ({fn UCASE(Prijmeni)} = {fn "
                             "UCASE('O''Brien')} AND {fn UCASE(Jmeno)} = {fn UCASE('Eva')} AND nOrg=2)"));
    // The refusal names the table by its caption and each alternative by the captions of its fields (their columns'
    // names until a form gives them captions) with their values, a long value shortened; no SQL, no context terms.
    // A value is named as the form showed it, while the member holds that very value.
    struct Refusal
    {
        const char* title;
        bool captions;
        QString name;
        QString condition;
        // Does nothing unless a case replaces it, so the other cases can leave it out.
        std::function<void(CRsFixOsoby&)> show = [](CRsFixOsoby&) {};
    };
    const QString longName(5000, u'E');
    // The order of the cases matters, since they share one recordset that keeps its captions and
    // shown values. The case without captions has to be first. The last one relies on Evička,
    // shown for Eva, still being set: the member now holds Ewa, so the shown text no longer
    // belongs to it and the value itself is named.
    const std::vector<Refusal> refusals = {
        {"without a form", false, u"Eva"_s, u"IdeOsoby = OS002 nebo Prijmeni = O'Brien, Jmeno = Eva"_s},
        {"with the form's captions", true, u"Eva"_s, u"Identifikátor = OS002 nebo Příjmení = O'Brien, Jméno = Eva"_s},
        {"a long value", true, longName,
         u"Identifikátor = OS002 nebo Příjmení = O'Brien, Jméno = "_s + ZyrQuotedValue(longName)},
        {"a name shown as its field shows it", true, u"Eva"_s,
         u"Identifikátor = OS002 nebo Příjmení = O'Brien, Jméno = Evička"_s,
         [](CRsFixOsoby& rows) { rows.SetShownValue(u"Jmeno"_s, u"Evička"_s); }},
        {"a name shown before another was typed", true, u"Ewa"_s,
         u"Identifikátor = OS002 nebo Příjmení = O'Brien, Jméno = Ewa"_s},
    };
    // A lookup's key that no form named goes by the table it refers to, the test program's caption of it.
    const CRsFixOsoby withLookups(&ZyrDb());
    EXPECT_EQ(withLookups.GetColumnCaption(u"nOrg"_s), u"Org"_s);
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.title);
        if (refusal.captions) {
            stored.SetColumnCaption(u"IdeOsoby"_s, u"Identifikátor"_s);
            // The caption is set under a lower-case name and still has to reach Prijmeni, so
            // column names match without regard to case.
            stored.SetColumnCaption(u"prijmeni"_s, u"Příjmení"_s);
            stored.SetColumnCaption(u"Jmeno"_s, u"Jméno"_s);
        }
        stored.m_strJmeno = refusal.name;
        refusal.show(stored);
        try {
            stored.ReportDuplicate();
            ADD_FAILURE() << "no exception";
        } catch (const CDBException& e) {
            EXPECT_EQ(e.m_strError, u"Záznam nebyl uložen, protože je nepovoleně duplicitní !\n\nV tabulce Osoby již "
                                    u"existuje záznam odpovídající podmínce: \""_s +
                                        refusal.condition + u"\"."_s);
            // Bounds the whole text, so the value of 5000 characters has to have been shortened.
            EXPECT_LT(e.m_strError.size(), 300);
        }
    }
}

// A person whose surname is unique within the organisation.
class CRsSurnameInOrg : public CZyrDynCreate<CRsSurnameInOrg, CRsFixOsoby>
{
public:
    using CZyrDynCreate::CZyrDynCreate;
    // Replaces the inherited key by a single alternative. The organisation is added as an ordinary
    // term, not as context, so a refusal has to name it, which the next test is about.
    void DefineUniqueKey() override
    {
        CZyrUniqFilter unique(this);
        unique.AddText(&m_strPrijmeni, u"Prijmeni"_s);
        unique.AddKey(&m_nOrg, u"nOrg"_s);
        AddUniqueFilter(unique);
    }
};

// A key is named by the text of the row its lookup holds, in the lookup's column whose field showed it, and only while
// the lookup holds the row the key refers to; else by its caption alone, never by its number.
TEST_P(ZyrUniqueKeyTest, AKeyIsNamedByTheRowItsLookupsFieldShows)
{
    const struct
    {
        const char* title;
        const char* shownColumn;
        long lookupRow;
        QString condition;
    } cases[] = {
        {"the row its field shows", "NazOrg", 2, u"Příjmení = O'Brien, Organizace = Hasiči"_s},
        {"the field's lookup on another row", "NazOrg", 1, u"Příjmení = O'Brien, Organizace"_s},
        {"no field shows the row", nullptr, 2, u"Příjmení = O'Brien, Organizace"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        CRsSurnameInOrg rows(&ZyrDb());
        // The full Initialize is needed here, since the test works on the lookup m_pOrg.
        rows.Initialize();
        rows.SetKeyFilter(2);
        ASSERT_TRUE(rows.Open());
        rows.SetColumnCaption(u"Prijmeni"_s, u"Příjmení"_s);
        rows.SetColumnCaption(u"nOrg"_s, u"Organizace"_s);
        // Stands for a form whose field shows the organisation's name; the case with a null column
        // leaves it out.
        if (c.shownColumn)
            rows.SetShownLookupColumn(u"nOrg"_s, QString::fromLatin1(c.shownColumn));
        // The lookup's row is set by hand after the person is opened. The person refers to
        // organisation 2, so row 1 makes the lookup hold a row that the key does not refer to. The
        // name is Hasiči each time, so its absence from the message comes from the rules and not
        // from a missing text.
        rows.m_pOrg->m_nOrg = c.lookupRow;
        rows.m_pOrg->m_strNazOrg = u"Hasiči"_s;
        try {
            rows.ReportDuplicate();
            ADD_FAILURE() << "no exception";
        } catch (const CDBException& e) {
            EXPECT_EQ(e.m_strError, ZyrLoadString(kStrDuplicateRecord).arg(u"Osoby"_s, c.condition));
        }
    }
}

// A save that clashes with a stored row by one alternative of its key is refused by that alternative alone: the
// other one, which the row does not hold, names no clash.
TEST_P(ZyrUniqueKeyTest, ARefusalNamesTheAlternativesThatTheStoredRowHolds)
{
    // Each case clashes with stored person 2: by the identifier, by the name within organisation
    // 2, or by both. The organisation takes part in the comparison, yet the message leaves it out
    // as context.
    const struct
    {
        const char* title;
        QString ide, surname, name;
        QString condition;
    } cases[] = {
        {"the identifier", u"OS002"_s, u"Nová"_s, u"Jana"_s, u"IdeOsoby = OS002"_s},
        {"the name in the organisation", u"OS009"_s, u"O'Brien"_s, u"Eva"_s, u"Prijmeni = O'Brien, Jmeno = Eva"_s},
        {"both", u"OS002"_s, u"O'Brien"_s, u"Eva"_s, u"IdeOsoby = OS002 nebo Prijmeni = O'Brien, Jmeno = Eva"_s},
    };
    const QStringList before = Rows(u"SELECT nOsoby, IdeOsoby, Prijmeni, Jmeno FROM Osoby ORDER BY nOsoby"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        CRsFixOsoby rows(&ZyrDb());
        rows.InitializeWithoutLookups();
        // Makes Update look for a clash before it writes; the refusal then comes as an exception
        // from Update itself.
        rows.SetCheckUnique(true);
        ASSERT_TRUE(rows.OpenEmpty());
        rows.AddNew();
        rows.m_nOsoby = 9;
        rows.m_strIdeOsoby = c.ide;
        rows.m_strPrijmeni = c.surname;
        rows.m_strJmeno = c.name;
        rows.m_nOrg = 2;
        try {
            rows.Update();
            ADD_FAILURE() << "saved";
        } catch (const CDBException& e) {
            EXPECT_EQ(e.m_strError, ZyrLoadString(kStrDuplicateRecord).arg(u"Osoby"_s, c.condition));
        }
        // Ends the add that the exception left unfinished, before the recordset goes.
        rows.CancelUpdate();
    }
    // Comparing the whole table shows that none of the three refused rows was written.
    EXPECT_EQ(Rows(u"SELECT nOsoby, IdeOsoby, Prijmeni, Jmeno FROM Osoby ORDER BY nOsoby"_s), before);
}

// The look-up takes its texts as values, whatever they hold; one that the database could not answer has found nothing
// either way: the save is refused, so that a row that is there already is never written a second time.
TEST_P(ZyrUniqueKeyTest, ALookUpTakesItsTextsAsValuesAndOneThatFailsRefusesTheSave)
{
    struct Case
    {
        const char* title;
        QString ide;
        // The two flags go together: where the statement fails there is no answer to compare, and
        // the call has to throw.
        bool faultInjected;            // the look-up's statement fails
        std::optional<bool> duplicate; // none: refused
    };
    const std::vector<Case> cases = {
        {"the look-up's statement fails", u"OS002"_s, true, std::nullopt},
        {"a quote in the value finds the row that is there", u"OS'002"_s, false, true},
        {"a NUL in the value ends nothing of the statement", u"OS'\u0000002"_s, false, false},
    };
    // The stored identifier is OS'002, its quote doubled for this statement. It is the row that
    // the second case has to find.
    Exec(u"INSERT INTO Osoby (nOsoby, IdeOsoby, Prijmeni) VALUES (7, 'OS''002', 'Citlivá')"_s);
    const QStringList before = Rows(u"SELECT nOsoby, IdeOsoby FROM Osoby ORDER BY nOsoby"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Drops the message left by an earlier case, so that the count below belongs to this one.
        App().m_messages.m_messages.clear();
        CRsFixOsoby rs(&ZyrDb());
        rs.m_nOsoby = kPseudoNullLong;
        rs.m_strIdeOsoby = c.ide;
        // Kept outside the if so that the fault lasts through the look-up and ends with this pass
        // of the loop.
        std::optional<CDbFaultInjection> fault;
        // With the surname left empty the identifier is the one alternative that remains, so its
        // UCASE term is sure to be in the look-up's statement. HY000 is the ODBC state for a
        // general error.
        if (c.faultInjected)
            fault.emplace(u"UCASE(IdeOsoby)"_s, u"HY000"_s);
        if (c.duplicate)
            EXPECT_EQ(rs.HasDuplicate(), *c.duplicate);
        else
            EXPECT_THROW(rs.HasDuplicate(), CDBException);
        // A failed look-up leaves exactly one message besides its exception; an answered one
        // leaves none, whichever way it went.
        EXPECT_EQ(App().m_messages.m_messages.size(), c.duplicate ? 0u : 1u);
        // The former condition has to be back even when the look-up ended in an exception.
        EXPECT_TRUE(rs.GetUniqueCondition().isEmpty()) << "restored";
        EXPECT_EQ(Rows(u"SELECT nOsoby, IdeOsoby FROM Osoby ORDER BY nOsoby"_s), before);
    }
}

// A record whose class names no key of its own falls back on its GUID. The first DefineUniqueKey
// finds nothing changed and makes neither GUID nor condition; setting the code is the change that
// lets the second call make both.
TEST_P(ZyrUniqueKeyTest, TheBaseKeyIsTheGuidMadeOnTheFirstChange)
{
    CRsFixSpoje rs(&ZyrDb());
    rs.InitializeWithoutLookups();
    ASSERT_TRUE(rs.OpenEmpty());
    rs.AddNew();
    rs.DefineUniqueKey();
    EXPECT_TRUE(rs.m_gSpoje.isEmpty()); // nothing changed yet
    EXPECT_TRUE(rs.GetUniqueCondition().isEmpty());
    rs.m_strKodSpoje = QStringLiteral("TEL");
    rs.DefineUniqueKey();
    // The length of a GUID written with hyphens and without braces.
    EXPECT_EQ(rs.m_gSpoje.size(), 36);
    EXPECT_EQ(rs.GetUniqueCondition(), QStringLiteral("gSpoje='") + rs.m_gSpoje + QLatin1Char('\''));
    // A GUID made just now is in no stored row, and a search that finds nothing returns the
    // pseudo-null key and not 0.
    EXPECT_EQ(rs.FindUniqueMatch(), kPseudoNullLong);

    // A condition set by hand is searched as it stands, which shows that the same call does return
    // the key of a row that is there.
    rs.SetUniqueCondition(QStringLiteral("gSpoje='G-S2'"));
    EXPECT_EQ(rs.FindUniqueMatch(), 2);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrUniqueKeyTest);

} // namespace ZYR_UNITY_ID
} // namespace
