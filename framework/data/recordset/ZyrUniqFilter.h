#pragma once

#include "framework/data/recordset/ZyrParentKey.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class CZyrDateTime;
class CZyrRecordset;

// One imported column value: the builders of unique conditions take values from such a list
// instead of the members while one is set (the flag is the importer's own).
struct CZyrColumnValue
{
    QString name;
    QString value;
    char flag = 0;
};
using CZyrColumnValues = std::vector<CZyrColumnValue>;

// One alternative of a recordset's unique key: column terms joined by " AND ". The alternative
// counts only when a term that identifies the row has a value; terms passed as context only
// (foreign keys, the node) narrow it without making it count.
class CZyrUniqFilter
{
public:
    explicit CZyrUniqFilter(const CZyrRecordset* recordset) : m_pRecordset(recordset) {}

    // column=value, or column IS NULL for the pseudo-null. AddKey does not count a key of 0.
    void AddLong(long* member, const QString& column, bool contextOnly = false, bool counts = false);
    void AddKey(long* member, const QString& column, bool contextOnly = false, bool counts = false);
    // column=value, or the column 0 or NULL for either of them; counts when not 0.
    void AddLongZeroIsNull(long* member, const QString& column);
    // column='text' (quotes doubled), or column IS NULL for the empty text.
    void AddText(QString* member, const QString& column, bool contextOnly = false, bool counts = false);
    // column=number for plain decimal text, else the text as a literal; always counts.
    void AddValue(QString* member, const QString& column);
    // column={d 'YYYY-MM-DD'}, or column IS NULL for the NULL date; always counts.
    void AddDate(CZyrDateTime* member, const QString& column);

    // Empty while no counting term had a value.
    QString GetCondition();
    // The condition with each text as a "?" marker, the texts appended to the values in their order.
    QString GetBoundCondition(std::vector<QString>& values) const;
    // The counting terms as a user reads them: each field's caption and its value as the form shows it
    // (CZyrRecordset::GetShownValue), shortened; a key, whose number means nothing to a user, by its
    // caption alone where no form showed its row. Empty with the condition.
    QString GetDescription() const;
    bool ContainsMember(const void* member) const;
    // The filter as a table memo answers it (CZyrTableMemo::KeysOf): key terms (and plain columns
    // that are NULL) within which plain columns' texts are compared as SqlTextEquals compares them,
    // those terms the last. Of two or more key terms the last is the parent's, which the memo
    // answers for every parent from one read. A filter of two or more key terms alone is answered
    // by its last key as a whole number within the others, the key before it the parent's where
    // three or more have a number. Terms of plain whole-number columns after the texts are compared
    // as the texts are: the memo holds such a column's rows by their numbers.
    struct STextTerm
    {
        QString column;
        QString text;
    };
    struct STextMatch
    {
        QString within;
        std::vector<STextTerm> texts;
        std::optional<CZyrParentKey> parent{};
        // Without texts: the column and the number that its rows hold (CZyrTableMemo::KeysOfNumber).
        std::optional<CZyrParentKey> number{};
        // With texts: the whole-number columns and the numbers that the rows hold as well.
        std::vector<CZyrParentKey> numbers{};
        // The filter compares values the memo does not hold (a decimal, a date): the memo's rows are
        // those of its other terms, among which the statement compares them.
        bool statementCompares = false;
    };
    // Nullopt for a filter of any other terms, or of no key term.
    std::optional<STextMatch> GetTextMatch() const;

private:
    // A term as it was added, its value read then: the terms become text only when the condition
    // is asked for, and never for a filter whose terms all came out empty.
    enum class ETerm
    {
        // A key or a whole number, which AddLong and AddKey count differently.
        Number,
        LongZeroIsNull,
        Text,
        // A value or a date that is none: "column IS NULL", which the text match's condition takes.
        Null,
        // A term made at once (a value or a date), which no text match takes.
        Made,
    };
    struct STerm
    {
        ETerm kind;
        QString column;
        long number = 0;
        // The text compared, or the made term.
        QString text{};
    };

    const CZyrColumnValue* Item(const QString& column, bool nonEmpty) const;
    long LongValue(const long* member, const QString& column) const;
    QString TextValue(const QString* member, const QString& column) const;
    // A counting term makes the filter count; the user reads its column and value, a key's number
    // only as the row a form showed for it.
    void Count(bool counts, const QString& column, const QString& value = {}, bool key = false);
    // Makes the condition, its bound form and the text match of the terms, once.
    void Render() const;
    void RenderTerm(const STerm& term) const;
    // The term in the condition and, where it differs, in the bound condition.
    void Append(const QString& term, const QString& boundTerm = {}) const;
    // A term that compares a text: in the bound condition the text is a marker.
    void AppendText(const QString& column, const QString& text) const;

    // The recordset declares the column as one of whole numbers, which the memo reads as such.
    bool IsWholeNumberColumn(const QString& column) const;
    // A term column=number of a key or a whole number, which keeps the text match's shape.
    void NoteKeyTerm(const QString& term, const QString& column, long value) const;
    // A text compared by SqlTextEquals: one of the match's texts, which come last.
    void NoteText(const QString& column, const QString& text) const;
    // A column that is NULL: a term of the match's condition wherever it stands.
    void NoteNullTerm(const QString& column) const;
    // Any other term: the filter has no text match.
    void BreakTextMatch() const { m_bMatchShape = false; }

    const CZyrRecordset* m_pRecordset;
    bool m_bAllEmpty = true;
    std::vector<STerm> m_terms;
    // The counting terms' columns and values, described only when a user is to read them.
    struct SDescribed
    {
        QString column;
        QString value;
        bool key = false;
    };
    std::vector<SDescribed> m_described;
    std::vector<const void*> m_members;
    // What Render makes of the terms.
    mutable bool m_bRendered = false;
    mutable QString m_strCondition;
    mutable QString m_strBound;
    mutable std::vector<QString> m_boundValues;
    mutable bool m_bMatchShape = true;
    mutable bool m_bStatementCompares = false;
    mutable QStringList m_keyTerms;
    // The last key term with a number and the one before it, their places among the key terms, and
    // how many have a number.
    mutable std::optional<CZyrParentKey> m_lastKey;
    mutable qsizetype m_nLastKeyTerm = -1;
    mutable std::optional<CZyrParentKey> m_previousKey;
    mutable qsizetype m_nPreviousKeyTerm = -1;
    mutable int m_nNumberedKeyTerms = 0;
    mutable std::vector<STextTerm> m_texts;
    mutable std::vector<CZyrParentKey> m_numbers;
};
