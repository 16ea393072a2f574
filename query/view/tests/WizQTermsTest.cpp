/*
 * Pins down the SQL text that CWizQTerms builds, without a database. Term turns one value into a
 * condition, OrList turns a semicolon list into a group, and Append joins the finished terms into
 * a filter.
 */
#include "query/view/pages/WizQTerms.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(WizQTermsTest, EachFormQuotesTheFinishedPatternAndKeepsTypedWildcards)
{
    // Contains čer_a% gives '%ČER_A%%': the typed wildcards stay and the added ones come around
    // them. PatternTyped adds none of its own, so a_c% is unchanged. The two equality forms have
    // no pattern and carry no escape clause.
    const struct
    {
        EWizQForm form;
        QString value;
        QString term;
    } cases[] = {
        {EWizQForm::Contains, u"nov"_s, u"{fn UCASE(Osoby.Prijmeni)} LIKE '%NOV%' {escape '\\'}"_s},
        {EWizQForm::Contains, u"O'Brien"_s, u"{fn UCASE(Osoby.Prijmeni)} LIKE '%O''BRIEN%' {escape '\\'}"_s},
        {EWizQForm::Contains, u"čer_a%"_s, u"{fn UCASE(Osoby.Prijmeni)} LIKE '%ČER_A%%' {escape '\\'}"_s},
        {EWizQForm::PrefixUpper, u"ab"_s, u"{fn UCASE(Osoby.Prijmeni)} LIKE 'AB%' {escape '\\'}"_s},
        {EWizQForm::PrefixTyped, u"ab'"_s, u"Osoby.Prijmeni LIKE 'ab''%' {escape '\\'}"_s},
        {EWizQForm::PatternTyped, u"a_c%"_s, u"Osoby.Prijmeni LIKE 'a_c%' {escape '\\'}"_s},
        {EWizQForm::Exact, u"d'Artagnan"_s, u"Osoby.Prijmeni = 'd''Artagnan'"_s},
        {EWizQForm::ExactUpper, u"žák"_s, u"{fn UCASE(Osoby.Prijmeni)} = 'ŽÁK'"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CWizQTerms::Term(c.form, u"Osoby.Prijmeni"_s, c.value), c.term) << c.value.toStdString();
}

TEST(WizQTermsTest, ABackslashMatchesItselfOnEveryKindOfDatabase)
{
    // The backslash is the escape character of the pattern, so a typed one is doubled to stand for
    // itself.
    EXPECT_EQ(CWizQTerms::Term(EWizQForm::PrefixTyped, u"Obr.NazObr"_s, u"a\\"_s),
              u"Obr.NazObr LIKE 'a\\\\%' {escape '\\'}"_s);
    // An equality has no pattern: the backslash stays single.
    EXPECT_EQ(CWizQTerms::Term(EWizQForm::Exact, u"Obr.NazObr"_s, u"a\\"_s), u"Obr.NazObr = 'a\\'"_s);
}

TEST(WizQTermsTest, AValueListGivesOneParenthesisedGroupOfAlternatives)
{
    // Empty parts are dropped, so a;;b; gives the same group as a;b. If no part is left, one empty
    // value remains, and ; becomes the prefix pattern '%'. The blanks around the parentheses
    // belong to the result.
    const struct
    {
        QString text;
        QString group;
    } cases[] = {
        {u"a;b"_s,
         u" ({fn UCASE(Nd.IdeNd)} LIKE 'A%' {escape '\\'} OR {fn UCASE(Nd.IdeNd)} LIKE 'B%' {escape '\\'}) "_s},
        {u"a;;b;"_s,
         u" ({fn UCASE(Nd.IdeNd)} LIKE 'A%' {escape '\\'} OR {fn UCASE(Nd.IdeNd)} LIKE 'B%' {escape '\\'}) "_s},
        {u";a"_s, u" ({fn UCASE(Nd.IdeNd)} LIKE 'A%' {escape '\\'}) "_s},
        {u";"_s, u" ({fn UCASE(Nd.IdeNd)} LIKE '%' {escape '\\'}) "_s},
        {u"x'y"_s, u" ({fn UCASE(Nd.IdeNd)} LIKE 'X''Y%' {escape '\\'}) "_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CWizQTerms::OrList(EWizQForm::PrefixUpper, u"Nd.IdeNd"_s, c.text), c.group) << c.text.toStdString();
}

TEST(WizQTermsTest, TermsAreJoinedByAndAndKeysAreDecimal)
{
    QString filter;
    CWizQTerms::Append(filter, CWizQTerms::KeyTerm(u"Osoby.nUzlu = "_s, 12));
    // An empty term adds neither text nor AND, so callers can append without testing first.
    CWizQTerms::Append(filter, QString());
    CWizQTerms::Append(filter, u"Osoby.JeStatutar = 'A'"_s);
    EXPECT_EQ(filter, u"Osoby.nUzlu = 12 AND Osoby.JeStatutar = 'A'"_s);
    // For this key KeyTerm returns an empty text, which Append would leave out.
    EXPECT_TRUE(CWizQTerms::KeyTerm(u"Osoby.nUzlu = "_s, 0x4A4D4120).isEmpty());
}

} // namespace ZYR_UNITY_ID
} // namespace
