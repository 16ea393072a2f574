#pragma once

#include <QString>

// The forms in which a search page turns one criterion into a term of its condition. Every value
// enters the SQL text as a string literal with its quotes doubled; "%" and "_" that the user types
// stay wildcards, as the search pages let the user type them. Each builder answers the empty text
// when the value gives no term.
enum class EWizQForm
{
    Node,         // prefix + decimal key (the node combo, with the node-criteria flag)
    Key,          // prefix + decimal key (a code-list combo)
    Contains,     // {fn UCASE(column)} LIKE '%TEXT%'
    PrefixUpper,  // {fn UCASE(column)} LIKE 'TEXT%'
    PrefixTyped,  // column LIKE 'text%'
    PatternTyped, // column LIKE 'text'
    Exact,        // column = 'text'
    ExactUpper,   // {fn UCASE(column)} = 'TEXT'
    Flag,         // a fixed text while the flag holds "A"
    DateBound,    // column op {d 'yyyy-mm-dd'}, built by the date edit
    OrGroup,      // alternatives joined by OR in one pair of parentheses
    EitherColumn, // the contains value list on the column or on each alternative column, joined by OR
};

class CWizQTerms
{
public:
    // The term of one value in a text form (Contains to ExactUpper); empty for an empty value.
    static QString Term(EWizQForm form, const QString& column, const QString& value);
    // A value list ("a;b"): one term of the form per value, joined by " OR " and wrapped as " (" … ") ".
    static QString OrList(EWizQForm form, const QString& column, const QString& text);
    // prefix + key, none for the pseudo-null key.
    static QString KeyTerm(const QString& prefix, long key);

    // The values of a ";"-separated list: a ";" that is first, last or follows an empty value is
    // skipped, and the value after the last character always counts, even when empty.
    static QStringList SplitValues(const QString& text);

    // Appends the term to the filter, " AND " between.
    static void Append(QString& filter, const QString& term);
};
