/*
 * Checks how filters treat "%" and "_" in a typed text: as plain characters, or as wildcards where
 * the user types a pattern. Filters() lists functions that each turn a typed text into an SQL
 * condition, together with the table and column the condition names. The test puts each condition
 * into a query over one small table, renamed to suit it, and compares the rows found. A further
 * filter is covered by adding an entry to the list.
 */
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "plan/forms/view/KpObjDeclForm.h"
#include "plan/generation/view/TrWizWrdKpThreatSelection.h"
#include "plan/generation/view/WrdKpResourceTerms.h"
#include "plan/overview/TabCodes.h"
#include "plan/overview/view/TabBuilder.h"
#include "query/view/pages/WizQTerms.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// One filter of the chapter forms, the overviews, the document generation or the search pages, on the column it
// names: the condition it makes of a typed text.
struct SFilter
{
    const char* name;
    // Used as the alias of the test's own data, so no table of this name is needed. It has to
    // agree with the name the condition is written with.
    QString table;
    QString column;
    // Returns the bare condition, without WHERE.
    std::function<QString(const QString& typed)> condition;
    // Where the user types a pattern, "%" and "_" keep their meaning; everywhere else they match themselves.
    bool pattern = false;
};

// Builds the filter of a form with a single field. The reader given to BuildFilter returns the
// typed text whatever control it is asked for, so no form has to be open.
QString ChapterFormFilter(const char* column, EKpFilterPart kind, const QString& typed)
{
    return CKpObjDeclForm::BuildFilter({{.control = 1, .column = column, .kind = kind}}, [&](int) { return typed; });
}

// The threat chapters' filter with only the type name prefix or only the identifiers.
QString ThreatFilter(const QString& typePrefix, const QString& identifiers)
{
    SThreatSelection selection;
    selection.strTypePrefix = typePrefix;
    selection.strIdentifiers = identifiers;
    // Serves just to carry the filter: the selection is applied to it and the resulting condition
    // read back, without this function opening it.
    CZyrRecordset threats;
    ApplyThreatSelection(threats, selection);
    return threats.GetFilter();
}

std::vector<SFilter> Filters()
{
    using F = EWizQForm;
    // Some functions take the column as an argument, others write it themselves, such as
    // WrdKpPurposeCodeTerm; for those the table and column given here must match what they write.
    // The overview rows use the bare column name, which works because the query has just one
    // source.
    return {
        {"chapter form, contains", u"Org"_s, u"NazOrg"_s,
         [](const QString& t) { return ChapterFormFilter("Org.NazOrg", EKpFilterPart::Contains, t); }},
        {"chapter form, prefix", u"Skupiny"_s, u"IdeSkupiny"_s,
         [](const QString& t) { return ChapterFormFilter("Skupiny.IdeSkupiny", EKpFilterPart::Prefix, t); }},
        {"chapter form, includes", u"TpOpa"_s, u"ToPozn"_s,
         [](const QString& t) { return ChapterFormFilter("TpOpa.ToPozn", EKpFilterPart::Includes, t); }},
        {"chapter form, prefix of a list", u"AnZdroje"_s, u"IdeAnZdroje"_s,
         [](const QString& t) { return ChapterFormFilter("AnZdroje.IdeAnZdroje", EKpFilterPart::PrefixAnyOf, t); }},
        {"overview row, contains", u"Osoby"_s, u"Prijmeni"_s,
         [](const QString& t) { return CTabBuilder::TextCondition(u"Prijmeni"_s, CTabFilterCond::kContains, t); }},
        {"overview row, begins", u"Osoby"_s, u"Prijmeni"_s,
         [](const QString& t) { return CTabBuilder::TextCondition(u"Prijmeni"_s, CTabFilterCond::kBegins, t); }},
        {"generation, purpose code", u"UcelUziti"_s, u"IdeUcelUziti"_s,
         [](const QString& t) { return WrdKpPurposeCodeTerm(t); }},
        {"generation, processor organisation", u"OrgZpr"_s, u"NazOrg"_s,
         [](const QString& t) { return WrdKpProcessorNameTerm(t); }},
        {"generation, threat type", u"TypyOhrozeni"_s, u"NazTypu"_s,
         [](const QString& t) { return ThreatFilter(t, QString()); }},
        {"generation, threat identifiers", u"Ohrozeni"_s, u"IdeOhrozeni"_s,
         [](const QString& t) { return ThreatFilter(QString(), t); }},
        {"generation, means mask", u"AnZdroje"_s, u"IdeAnZdroje"_s,
         [](const QString& t) { return WrdKpResourceMask(u"AnZdroje.IdeAnZdroje"_s, t); }, true},
        {"search page, contains", u"Osoby"_s, u"Prijmeni"_s,
         [](const QString& t) { return CWizQTerms::Term(F::Contains, u"Osoby.Prijmeni"_s, t); }, true},
        {"search page, prefix", u"Osoby"_s, u"IdeOsoby"_s,
         [](const QString& t) { return CWizQTerms::Term(F::PrefixUpper, u"Osoby.IdeOsoby"_s, t); }, true},
        {"search page, prefix as typed", u"Adresy"_s, u"PSC"_s,
         [](const QString& t) { return CWizQTerms::Term(F::PrefixTyped, u"Adresy.PSC"_s, t); }, true},
        {"search page, pattern", u"Cinnosti"_s, u"Kategorie"_s,
         [](const QString& t) { return CWizQTerms::Term(F::PatternTyped, u"Cinnosti.Kategorie"_s, t); }, true},
        {"search page, list", u"Org"_s, u"NazOrg"_s,
         [](const QString& t) { return CWizQTerms::OrList(F::Contains, u"Org.NazOrg"_s, t); }, true},
    };
}

class TypedLikeFiltersTest : public DatabaseTest
{
};

// A "%" or "_" typed into a filter finds the rows that hold it and not those that a wildcard in its place would
// match too, except where the user types a pattern.
TEST_P(TypedLikeFiltersTest, TypedWildcardsMatchThemselvesUnlessTheUserTypesAPattern)
{
    Exec(u"CREATE TABLE Texty (nTexty %1, Hodnota %2)"_s.arg(Type("int"), Type("text")));
    // The rows form pairs: the first of each holds the typed text itself, the second matches only
    // when "%" or "_" acts as a wildcard.
    Exec(u"INSERT INTO Texty VALUES (1, '50%'), (2, '50 procent'), (3, 'a_b'), (4, 'axb')"_s);
    struct STyped
    {
        QString text;
        QStringList literal;
        QStringList pattern;
    };
    // For "50%" a literal match finds row 1 alone, while a pattern also finds "50 procent"; "a_b"
    // likewise finds "axb" as a pattern.
    const STyped typedTexts[] = {
        {u"50%"_s, {u"50%"_s}, {u"50%"_s, u"50 procent"_s}},
        {u"a_b"_s, {u"a_b"_s}, {u"a_b"_s, u"axb"_s}},
    };
    for (const SFilter& filter : Filters()) {
        for (const STyped& typed : typedTexts) {
            SCOPED_TRACE(std::string(filter.name) + ", typed " + typed.text.toStdString());
            // For the table Org the inner query offers Hodnota as NazOrg under the alias Org, so
            // "Org.NazOrg" resolves. It also passes nTexty on, which the sorting needs. All three
            // strings go in with one call of arg, so a "%" in the condition is not taken for a
            // place to fill.
            const QString sql =
                u"SELECT %2 FROM (SELECT nTexty, Hodnota AS %2 FROM Texty) %1 WHERE %3 ORDER BY nTexty"_s.arg(
                    filter.table, filter.column, filter.condition(typed.text));
            EXPECT_EQ(QueryRows(Db(), sql), filter.pattern ? typed.pattern : typed.literal) << sql.toStdString();
        }
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TypedLikeFiltersTest);

} // namespace ZYR_UNITY_ID
} // namespace
