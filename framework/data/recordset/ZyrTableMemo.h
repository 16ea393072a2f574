#pragma once

#include "framework/data/database/ZyrTableWriteWatch.h"
#include "framework/data/recordset/ZyrParentKey.h"
#include "framework/platform/db/SqlValue.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

class CZyrDatabase;
class CZyrRecordset;

// What a run that writes many rows through one recordset asks of the table again and again (the
// keys of the rows whose text equals a value, the largest text of a column), read once for the run
// instead of a scan of the table for each row. The database still compares (its own upper case and
// its own order of texts), so the answers are the statements' own. The run tells the memo each row
// it committed; the recordsets it serves tell it of their writes, and the database of the rows its
// statement helpers write in the table. Another writer's rows may be missing from it: the
// database's unique indexes refuse what such an answer would duplicate, and the refused save
// forgets the memo and asks again.
class CZyrTableMemo : public CZyrTableWriteWatch
{
public:
    // Whom the memo serves: the recordsets it is given (CZyrRecordset::SetTableMemo), or besides them, while it
    // lives, every recordset of its table and source on its database and thread that was given none, so that the
    // rows a run's recordsets write beside the given ones (a unit's root, a receipt's new resource) are asked of it
    // and told to it without a word from them.
    enum class EServes
    {
        Given,
        TableAndSource,
    };

    explicit CZyrTableMemo(const CZyrRecordset& set, EServes serves = EServes::Given);
    ~CZyrTableMemo() override;
    CZyrTableMemo(const CZyrTableMemo&) = delete;
    CZyrTableMemo& operator=(const CZyrTableMemo&) = delete;

    // The keys of the rows within the condition (and of the parent, where one is given) whose
    // column equals the text as SqlTextEquals compares them.
    std::vector<long> KeysOf(const QString& within, const QString& column, const QString& text,
                             const std::optional<CZyrParentKey>& parent = std::nullopt);
    // The key of the one row of the text: the NULL stand-in for none, nullopt for several, whose
    // first the statement's order picks.
    std::optional<long> OnlyKeyOf(const QString& within, const QString& column, const QString& text,
                                  const std::optional<CZyrParentKey>& parent = std::nullopt);
    // The same for a column of whole numbers (another table's key) that equals the number.
    std::vector<long> KeysOfNumber(const QString& within, const QString& column, long number,
                                   const std::optional<CZyrParentKey>& parent = std::nullopt);
    // The texts of the column among the rows of the condition as the rows hold them, not upper-cased
    // (a whole number by its digits), each once with the number of its rows; a NULL is none. For a
    // caller that orders or compares them by its own rules.
    std::vector<std::pair<QString, qsizetype>> HeldTexts(const QString& within, const QString& column);
    // The largest text of the column among the rows of the condition (and of the parent, where one
    // is given), as the database's MAX gives it (cut to the longest text a field holds); nullopt when
    // no row has one. The largest of every parent comes from one read of the rows of all parents.
    std::optional<QString> MaxText(const QString& where, const QString& column,
                                   const std::optional<CZyrParentKey>& parent = std::nullopt);
    // The largest whole number of the column among the rows of the condition, as MAX gives it (0 for
    // none); nullopt for a column of other values, or past a few conditions, which the caller asks
    // the table for.
    std::optional<long> MaxWholeNumber(const QString& where, const QString& column);
    // The largest key of the table, as MAX gives it (0 for none): the run's new rows take the next.
    long MaxKey();
    // The row of the key was written (or removed) and committed: what it answers is read again.
    void RowCommitted(long key);
    // True the first time the run hands out an identifier longer than the last: the run warns once.
    bool FirstLongerIdentifier() { return !std::exchange(m_bLongerIdentifier, true); }
    // The row of the key was written (or removed) in the open transaction, before its commit: the rest of the
    // transaction sees it (another row of the table written with it takes the next key), and the
    // transaction's end settles it.
    void RowWritten(long key);
    // The row was written in the open transaction and read then (RowWritten), not yet settled.
    bool IsUnsettled(long key) const;
    // The transaction of the rows written since the last end ended: an undone one gave them back.
    void WrittenRowsSettled(bool undone);
    // Every answer is read from the table again: the database refused a row for another writer's, or a committed
    // row could not be read.
    void Forget();
    int TimesForgotten() const { return m_nForgotten; }

    // The memo that serves every recordset of the set's table and source (EServes::TableAndSource), the first made
    // of several; null for none.
    static CZyrTableMemo* ServingOf(const CZyrRecordset& set);
    // A number that changes whenever a memo starts or stops serving (on any thread); 0 while none serves on this one.
    static std::uint64_t ServingChanges();

    bool Watches(const QString& table) const override;
    void RowsToBeWritten(const QString& table, const QString& condition) override;
    void RowsWritten() override;

private:
    // Every answer is read from the table again at its next question.
    void Clear();
    // An entry of texts: the condition, the parent's column (empty for none), the text's column and
    // whether its rows are remembered by their values as held (whole numbers by their digits)
    // instead of their upper case.
    using STextEntry = std::tuple<QString, QString, QString, bool>;
    struct STexts
    {
        // The entry as it was first asked, whose condition and columns the memo's statements use.
        STextEntry asked;
        QHash<long, QString> upperOfKey;
        QHash<QString, std::vector<long>> keysOfUpper;
    };
    struct SMaximum
    {
        bool known = false;
        // The column's texts are wider than a field: the largest is cut.
        bool cut = false;
        // The column holds whole numbers: the text is the number's digits.
        bool whole = false;
        long key = 0;
        std::optional<QString> text;
    };
    using SEntry = std::pair<QString, QString>;
    // The largest values of a column within a condition, of each parent's key.
    struct SParentMaxima
    {
        QString where;
        QString parentColumn;
        QString column;
        bool cut = false;
        bool whole = false;
        // Each parent's holder of its largest value and that value whole; a parent absent has no row.
        QHash<long, std::pair<long, QString>> largest{};
        QHash<long, long> parentOfHolder{};
        // The parents whose holder changed: only a read of their rows knows their largest now.
        QSet<long> unknown{};
        // The statements that read a committed row's parent and value and compare it with the largest.
        QString readSql{};
        QString largerSql{};
    };
    using SParentEntry = std::tuple<QString, QString, QString>;

    // The text upper-cased by the database, as a condition's UPPER compares it.
    QString Upper(const QString& text);
    // The first row of the statement, its values bound in order: the columns' texts, nullopt for a
    // NULL; empty when it selects none.
    std::vector<std::optional<QString>> ReadRow(const QString& sql, const std::vector<SqlValue>& values, int columns);
    // The entry's texts, read for every row of the condition at its first question; past the
    // entries the memo keeps, read for the question alone. One entry serves every spelling of it:
    // the match of a sheet's row and the record's unique check ask of one column and condition,
    // written apart ("Org.nUzlu = 1", "nUzlu=1").
    const STexts& TextsOf(const STextEntry& entry);
    STextEntry Unspelled(const STextEntry& entry) const;
    static const std::vector<long>& KeysHolding(const STexts& texts, const QString& held);
    void Forget(STexts& texts, long key);
    void Remember(STexts& texts, long key, const QString& upper);
    // The row of the largest text among the rows of the condition, read through the column's order.
    void ReadMaximum(SMaximum& maximum, const SEntry& entry);
    static void Hold(SMaximum& maximum, long key, const QString& text);
    // The largest values of the parent's rows read again, or of every parent's.
    void ReadParentMaxima(SParentMaxima& maxima, const std::optional<long>& parent);
    // What the committed row of the key now holds and under which parent.
    void ParentRowCommitted(SParentMaxima& maxima, long key);
    // The statement that reads a committed row back, the maxima's largest values bound first (a cut
    // text by its holder's key).
    const QString& CommittedRowSql();

    CZyrDatabase* m_pDatabase;
    // The table as the statement helpers name it: bare, and with its schema where it has one.
    QString m_strTable;
    QString m_strQualifiedTable;
    QString m_strKeyColumn;
    QString m_strFrom;
    QString m_strKey;
    // The table's source name as conditions qualify its columns ("Org.").
    QString m_strQualifier;
    QString m_strSource;
    std::map<STextEntry, STexts> m_texts;
    // The entry of each spelling asked: the plain form is made once for it.
    std::map<STextEntry, STexts*> m_spellings;
    // The texts of the last entry read for its question alone.
    STexts m_passing;
    std::map<SEntry, SMaximum> m_maxima;
    std::map<SParentEntry, SParentMaxima> m_parentMaxima;
    // The upper case of each text the database was asked for.
    QHash<QString, QString> m_upper;
    // The last text upper-cased and its upper case: a row asks of its name for its match and its check.
    std::pair<QString, QString> m_lastUpper;
    std::optional<long> m_maxKey;
    int m_nNumberEntries = 0;
    bool m_bLongerIdentifier = false;
    int m_nForgotten = 0;
    std::vector<long> m_unsettled;
    // The rows a helper's statement is writing: those of its condition, or new ones it inserts.
    std::vector<long> m_helperWritten;
    bool m_bHelperInserts = false;
    struct SCommittedRead
    {
        size_t texts = 0;
        std::vector<bool> holders;
        int columns = 0;
        QString sql;
    };
    SCommittedRead m_committed;
};
