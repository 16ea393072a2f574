#include "framework/data/recordset/ZyrTableMemo.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrSelect.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/values/PseudoNull.h"

#include <QScopeGuard>
#include <QStringList>
#include <algorithm>
#include <atomic>

namespace {

// A field holds no longer text; a wider column's largest text is cut to it, as a save would.
constexpr qsizetype kMaxTextLength = 255;
// The conditions whose largest whole number the memo keeps.
constexpr int kMaxNumberEntries = 4;
// The conditions whose texts, and those whose largest text, the memo keeps: a condition of a
// parent's key gives an entry per parent, each read again at every commit (one column each, of
// which a statement takes some two thousand). Past them a question reads its rows alone, as a
// statement of the table would.
constexpr size_t kMaxKeptEntries = 16;

// A NULL text is none: no condition on a text finds it. Where whole numbers are asked for, a number
// reads as its digits.
std::optional<QString> TextOf(CRecordset& rows, short index, bool wholeNumbers = false)
{
    CDBVariant value;
    rows.GetFieldValue(index, value);
    if (value.m_dwType == CDBVariant::DBVT_ASTRING)
        return value.m_strVal;
    if (wholeNumbers && (value.m_dwType == CDBVariant::DBVT_SHORT || value.m_dwType == CDBVariant::DBVT_LONG))
        return QString::number(CZyrRecordset::VariantToLong(value, 0));
    return std::nullopt;
}

long KeyOf(CRecordset& rows, short index)
{
    CDBVariant value;
    rows.GetFieldValue(index, value);
    return CZyrRecordset::VariantToLong(value, 0);
}

// A parent's key is NULL for none, which no "column = key" term finds.
std::optional<long> ParentOf(CRecordset& rows, short index)
{
    CDBVariant value;
    rows.GetFieldValue(index, value);
    if (value.m_dwType == CDBVariant::DBVT_NULL)
        return std::nullopt;
    return CZyrRecordset::VariantToLong(value, 0);
}

bool IsNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'"';
}

// The text without white space and without the table's qualifier of a name outside its literals,
// which change nothing a condition selects: "Org.nUzlu = 1" and "nUzlu=1" are one condition.
QString PlainSql(const QString& sql, const QString& qualifier)
{
    QString plain;
    plain.reserve(sql.size());
    const qsizetype size = sql.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = sql[i];
        if (c == u'\'') {
            // The literal as it stands: a doubled quote closes and reopens it.
            const qsizetype open = i;
            while (++i < size && sql[i] != u'\'') {
            }
            plain += QStringView(sql).sliced(open, qMin(i + 1, size) - open);
        } else if ((i == 0 || !IsNamePart(sql[i - 1])) && QStringView(sql).sliced(i).startsWith(qualifier)) {
            i += qualifier.size() - 1;
        } else if (!c.isSpace()) {
            plain += c;
        }
    }
    return plain;
}

// What a row is remembered by: its upper-cased text, after its parent's key where the entry has one
// (no key holds the separator, so no two pairs give one text).
QString HeldText(const std::optional<long>& parent, const QString& upper)
{
    return parent ? QString::number(*parent) + QChar(0x1f) + upper : upper;
}

// A row's value under the condition, NULL outside it; a condition of none takes every row.
QString CaseWhen(const QString& condition)
{
    return condition.isEmpty() ? QStringLiteral("CASE WHEN 1 = 1")
                               : QStringLiteral("CASE WHEN (") + condition + QLatin1Char(')');
}

// The memos that serve every recordset of their table and source, in the order they were made. A run and its
// recordsets live on one thread.
thread_local std::vector<CZyrTableMemo*> tServing;
std::atomic<std::uint64_t> gServingChanges{0};

} // namespace

CZyrTableMemo::CZyrTableMemo(const CZyrRecordset& set, EServes serves)
    : m_pDatabase(set.GetDatabase()), m_strTable(set.GetDefaultSQL()), m_strQualifiedTable(set.GetTableName()),
      m_strKeyColumn(set.GetKeyColumn()), m_strFrom(set.GetTableName() + set.GetAliasKeyword() + set.GetSourceName()),
      m_strKey(set.GetSourceName() + QLatin1Char('.') + set.GetKeyColumn()),
      m_strQualifier(set.GetSourceName() + QLatin1Char('.')), m_strSource(set.GetSourceName())
{
    if (m_pDatabase)
        m_pDatabase->AddWriteWatch(this);
    if (serves == EServes::TableAndSource) {
        tServing.push_back(this);
        ++gServingChanges;
    }
}

CZyrTableMemo::~CZyrTableMemo()
{
    if (m_pDatabase)
        m_pDatabase->RemoveWriteWatch(this);
    if (std::erase(tServing, this) > 0)
        ++gServingChanges;
}

std::uint64_t CZyrTableMemo::ServingChanges()
{
    return tServing.empty() ? 0 : gServingChanges.load(std::memory_order_relaxed);
}

CZyrTableMemo* CZyrTableMemo::ServingOf(const CZyrRecordset& set)
{
    if (tServing.empty())
        return nullptr;
    const auto found = std::ranges::find_if(tServing, [&set](const CZyrTableMemo* memo) {
        return memo->m_pDatabase == set.GetDatabase() &&
               memo->m_strTable.compare(set.GetDefaultSQL(), Qt::CaseInsensitive) == 0 &&
               memo->m_strSource.compare(set.GetSourceName(), Qt::CaseInsensitive) == 0;
    });
    return found == tServing.end() ? nullptr : *found;
}

bool CZyrTableMemo::Watches(const QString& table) const
{
    return table.compare(m_strTable, Qt::CaseInsensitive) == 0 ||
           table.compare(m_strQualifiedTable, Qt::CaseInsensitive) == 0;
}

void CZyrTableMemo::RowsToBeWritten(const QString& table, const QString& condition)
{
    if (condition.isEmpty()) {
        m_bHelperInserts = true;
        return;
    }
    // The keys are read before the statement: a removed row names none afterwards.
    CRecordset rows(m_pDatabase);
    rows.Open(CRecordset::forwardOnly,
              CZyrSelect{.columns = m_strKeyColumn, .from = table, .where = condition}.Render(m_pDatabase->Kind()));
    for (; !rows.IsEOF(); rows.MoveNext())
        m_helperWritten.push_back(KeyOf(rows, 0));
}

void CZyrTableMemo::RowsWritten()
{
    // New rows have keys no condition named: the memo reads the table again rather than miss them.
    if (std::exchange(m_bHelperInserts, false))
        Clear();
    for (const long key : std::exchange(m_helperWritten, {}))
        RowWritten(key);
}

CZyrTableMemo::STextEntry CZyrTableMemo::Unspelled(const STextEntry& entry) const
{
    const auto& [within, parentColumn, column, whole] = entry;
    return {PlainSql(within, m_strQualifier), PlainSql(parentColumn, m_strQualifier), PlainSql(column, m_strQualifier),
            whole};
}

QString CZyrTableMemo::Upper(const QString& text)
{
    // The program's own upper case costs less than a look-up in a table of every text of the run.
    if (m_lastUpper.first == text)
        return m_lastUpper.second;
    if (std::optional<QString> upper = m_pDatabase->UpperCase(text)) {
        m_lastUpper = {text, *upper};
        return *std::move(upper);
    }
    if (const auto found = m_upper.constFind(text); found != m_upper.cend())
        return *found;
    static const QString upper = QStringLiteral("SELECT ") + SqlUpper(QStringLiteral("?"));
    const std::vector<std::optional<QString>> row = ReadRow(upper, {text}, 1);
    const QString result = row.empty() ? QString() : row.front().value_or(QString());
    m_upper.insert(text, result);
    return result;
}

std::vector<std::optional<QString>> CZyrTableMemo::ReadRow(const QString& sql, const std::vector<SqlValue>& values,
                                                           int columns)
{
    // The run asks the same statement again and again with other values: it is parsed once.
    COdbcStatement& statement = m_pDatabase->PreparedStatement(sql);
    const auto close = qScopeGuard([&statement] { statement.CloseCursor(); });
    for (size_t i = 0; i < values.size(); ++i)
        statement.BindParameter(int(i) + 1, values[i]);
    statement.Execute();
    std::vector<std::optional<QString>> row;
    if (statement.Fetch()) {
        for (int column = 0; column < columns; ++column)
            row.push_back(statement.GetText(column));
    }
    return row;
}

void CZyrTableMemo::Forget(STexts& texts, long key)
{
    const auto held = texts.upperOfKey.find(key);
    if (held == texts.upperOfKey.end())
        return;
    std::vector<long>& keys = texts.keysOfUpper[*held];
    keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
    texts.upperOfKey.erase(held);
}

void CZyrTableMemo::Remember(STexts& texts, long key, const QString& upper)
{
    texts.upperOfKey.insert(key, upper);
    std::vector<long>& keys = texts.keysOfUpper[upper];
    // In key order, as the first key of several is the one a look-up by key order finds.
    keys.insert(std::upper_bound(keys.begin(), keys.end(), key), key);
}

const CZyrTableMemo::STexts& CZyrTableMemo::TextsOf(const STextEntry& entry)
{
    if (const auto spelt = m_spellings.find(entry); spelt != m_spellings.end())
        return *spelt->second;
    const STextEntry plain = Unspelled(entry);
    if (auto found = m_texts.find(plain); found != m_texts.end()) {
        m_spellings.emplace(entry, &found->second);
        return found->second;
    }
    const bool kept = m_texts.size() < kMaxKeptEntries;
    STexts& texts = kept ? m_texts.emplace(plain, STexts{}).first->second : (m_passing = STexts{});
    if (kept)
        m_spellings.emplace(entry, &texts);
    texts.asked = entry;
    const auto& [within, parentColumn, column, whole] = entry;
    const bool parent = !parentColumn.isEmpty();
    const QString parentSelected = parent ? parentColumn + QStringLiteral(", ") : QString();
    const CZyrSelect select{.columns =
                                m_strKey + QStringLiteral(", ") + parentSelected + (whole ? column : SqlUpper(column)),
                            .from = m_strFrom,
                            .where = within};
    CRecordset rows(m_pDatabase);
    rows.Open(CRecordset::forwardOnly, select.Render(m_pDatabase->Kind()));
    const short textIndex = parent ? 2 : 1;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const long key = KeyOf(rows, 0);
        const std::optional<long> parentKey = parent ? ParentOf(rows, 1) : std::nullopt;
        if (parent && !parentKey)
            continue;
        if (const std::optional<QString> upper = TextOf(rows, textIndex, whole))
            Remember(texts, key, HeldText(parentKey, *upper));
    }
    return texts;
}

const std::vector<long>& CZyrTableMemo::KeysHolding(const STexts& texts, const QString& held)
{
    static const std::vector<long> none;
    const auto keys = texts.keysOfUpper.constFind(held);
    return keys == texts.keysOfUpper.cend() ? none : *keys;
}

std::vector<long> CZyrTableMemo::KeysOf(const QString& within, const QString& column, const QString& text,
                                        const std::optional<CZyrParentKey>& parent)
{
    const STexts& texts = TextsOf({within, parent ? parent->column : QString(), column, false});
    return KeysHolding(texts, HeldText(parent ? std::optional(parent->key) : std::nullopt, Upper(text)));
}

std::optional<long> CZyrTableMemo::OnlyKeyOf(const QString& within, const QString& column, const QString& text,
                                             const std::optional<CZyrParentKey>& parent)
{
    const std::vector<long> keys = KeysOf(within, column, text, parent);
    if (keys.size() > 1)
        return std::nullopt;
    return keys.empty() ? kPseudoNullLong : keys.front();
}

std::vector<long> CZyrTableMemo::KeysOfNumber(const QString& within, const QString& column, long number,
                                              const std::optional<CZyrParentKey>& parent)
{
    const STexts& texts = TextsOf({within, parent ? parent->column : QString(), column, true});
    return KeysHolding(texts, HeldText(parent ? std::optional(parent->key) : std::nullopt, QString::number(number)));
}

std::vector<std::pair<QString, qsizetype>> CZyrTableMemo::HeldTexts(const QString& within, const QString& column)
{
    const STexts& texts = TextsOf({within, QString(), column, true});
    std::vector<std::pair<QString, qsizetype>> held;
    for (auto found = texts.keysOfUpper.cbegin(); found != texts.keysOfUpper.cend(); ++found) {
        if (!found->empty())
            held.emplace_back(found.key(), qsizetype(found->size()));
    }
    return held;
}

void CZyrTableMemo::ReadMaximum(SMaximum& maximum, const SEntry& entry)
{
    const CZyrSelect select{.columns = m_strKey + QStringLiteral(", ") + entry.second,
                            .from = m_strFrom,
                            .where = SqlAnd(entry.first, entry.second + QStringLiteral(" IS NOT NULL")),
                            .orderBy = entry.second + QStringLiteral(" DESC")};
    CRecordset rows(m_pDatabase);
    rows.Open(CRecordset::forwardOnly, select.Render(m_pDatabase->Kind()));
    maximum = SMaximum{};
    maximum.known = true;
    // The column's kind is known without a row: a row committed later is taken as a statement takes it.
    CODBCFieldInfo info;
    rows.GetODBCFieldInfo(1, info);
    maximum.cut = info.m_nSQLType == SqlType::VarChar && info.m_nPrecision > quint64(kMaxTextLength);
    maximum.whole = info.m_nSQLType == SqlType::SmallInt || info.m_nSQLType == SqlType::Integer ||
                    info.m_nSQLType == SqlType::BigInt;
    if (rows.IsEOF())
        return;
    const long key = KeyOf(rows, 0);
    const std::optional<QString> read = TextOf(rows, 1, maximum.whole);
    if (read)
        Hold(maximum, key, *read);
}

void CZyrTableMemo::Hold(SMaximum& maximum, long key, const QString& text)
{
    maximum.key = key;
    maximum.text = maximum.cut ? text.left(kMaxTextLength) : text;
}

void CZyrTableMemo::ReadParentMaxima(SParentMaxima& maxima, const std::optional<long>& parent)
{
    const QString within =
        parent ? SqlAnd(maxima.where, maxima.parentColumn + QStringLiteral(" = ") + QString::number(*parent))
               : maxima.where;
    const CZyrSelect select{.columns = m_strKey + QStringLiteral(", ") + maxima.parentColumn + QStringLiteral(", ") +
                                       maxima.column,
                            .from = m_strFrom,
                            .where = SqlAnd(within, maxima.parentColumn + QStringLiteral(" IS NOT NULL AND ") +
                                                        maxima.column + QStringLiteral(" IS NOT NULL")),
                            .orderBy = maxima.column + QStringLiteral(" DESC")};
    CRecordset rows(m_pDatabase);
    rows.Open(CRecordset::forwardOnly, select.Render(m_pDatabase->Kind()));
    if (parent) {
        if (const auto held = maxima.largest.constFind(*parent); held != maxima.largest.cend())
            maxima.parentOfHolder.remove(held->first);
        maxima.largest.remove(*parent);
    } else {
        CODBCFieldInfo info;
        rows.GetODBCFieldInfo(2, info);
        maxima.cut = info.m_nSQLType == SqlType::VarChar && info.m_nPrecision > quint64(kMaxTextLength);
        maxima.whole = info.m_nSQLType == SqlType::SmallInt || info.m_nSQLType == SqlType::Integer ||
                       info.m_nSQLType == SqlType::BigInt;
    }
    // The rows come largest first: each parent's first is its largest, as the column's own order has it.
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const std::optional<long> of = ParentOf(rows, 1);
        const std::optional<QString> text = TextOf(rows, 2, maxima.whole);
        if (!of || !text || maxima.largest.contains(*of))
            continue;
        const long key = KeyOf(rows, 0);
        maxima.largest.insert(*of, {key, *text});
        maxima.parentOfHolder.insert(key, *of);
    }
}

void CZyrTableMemo::ParentRowCommitted(SParentMaxima& maxima, long key)
{
    if (maxima.readSql.isEmpty()) {
        // Rendered once: every committed row of the run asks them.
        const QString byKey = m_strKey + QStringLiteral(" = ?");
        maxima.readSql = CZyrSelect{.columns = CaseWhen(maxima.where) + QStringLiteral(" THEN ") + maxima.parentColumn +
                                               QStringLiteral(" END, ") + CaseWhen(maxima.where) +
                                               QStringLiteral(" THEN ") + maxima.column + QStringLiteral(" END"),
                                    .from = m_strFrom,
                                    .where = byKey}
                             .Render(m_pDatabase->Kind());
        maxima.largerSql = CZyrSelect{.columns = m_strKey,
                                      .from = m_strFrom,
                                      .where = byKey + QStringLiteral(" AND ") + maxima.column + QStringLiteral(" > ?")}
                               .Render(m_pDatabase->Kind());
    }
    const std::vector<std::optional<QString>> row = ReadRow(maxima.readSql, {qint64(key)}, 2);
    const std::optional<long> parent =
        row.empty() || !row[0] ? std::nullopt : std::optional(CZyrRecordset::TextToLong(*row[0]));
    const std::optional<QString> text = row.empty() || !parent ? std::nullopt : row[1];
    if (const auto held = maxima.parentOfHolder.constFind(key); held != maxima.parentOfHolder.cend()) {
        // A holder still of its parent and its value holds the largest; otherwise only a read knows it.
        const long heldParent = *held;
        if (parent == heldParent && text == maxima.largest.value(heldParent).second)
            return;
        maxima.parentOfHolder.remove(key);
        maxima.largest.remove(heldParent);
        maxima.unknown.insert(heldParent);
    }
    if (!text || maxima.unknown.contains(*parent))
        return;
    const auto largest = maxima.largest.constFind(*parent);
    if (largest != maxima.largest.cend()) {
        // The column's own order compares the row's value with the largest, bound as the column holds it.
        const SqlValue bound =
            maxima.whole ? SqlValue(qint64(CZyrRecordset::TextToLong(largest->second))) : SqlValue(largest->second);
        if (ReadRow(maxima.largerSql, {qint64(key), bound}, 1).empty())
            return;
        maxima.parentOfHolder.remove(largest->first);
    }
    maxima.largest.insert(*parent, {key, *text});
    maxima.parentOfHolder.insert(key, *parent);
}

std::optional<QString> CZyrTableMemo::MaxText(const QString& where, const QString& column,
                                              const std::optional<CZyrParentKey>& parent)
{
    if (parent) {
        const SParentEntry of{where, parent->column, column};
        auto found = m_parentMaxima.find(of);
        if (found == m_parentMaxima.end()) {
            found = m_parentMaxima
                        .emplace(of, SParentMaxima{.where = where, .parentColumn = parent->column, .column = column})
                        .first;
            ReadParentMaxima(found->second, std::nullopt);
        }
        SParentMaxima& maxima = found->second;
        if (maxima.unknown.remove(parent->key))
            ReadParentMaxima(maxima, parent->key);
        const auto largest = maxima.largest.constFind(parent->key);
        if (largest == maxima.largest.cend())
            return std::nullopt;
        return maxima.cut ? largest->second.left(kMaxTextLength) : largest->second;
    }
    const SEntry entry{where, column};
    if (!m_maxima.contains(entry) && m_maxima.size() >= kMaxKeptEntries) {
        SMaximum passing;
        ReadMaximum(passing, entry);
        return passing.text;
    }
    SMaximum& maximum = m_maxima[entry];
    if (!maximum.known)
        ReadMaximum(maximum, entry);
    return maximum.text;
}

std::optional<long> CZyrTableMemo::MaxWholeNumber(const QString& where, const QString& column)
{
    const SEntry entry{where, column};
    if (!m_maxima.contains(entry)) {
        // A condition of a parent's key would hold an entry per parent, each read again at every
        // commit: past a few the table answers.
        if (m_nNumberEntries >= kMaxNumberEntries)
            return std::nullopt;
        ++m_nNumberEntries;
    }
    SMaximum& maximum = m_maxima[entry];
    if (!maximum.known)
        ReadMaximum(maximum, entry);
    if (!maximum.whole)
        return std::nullopt;
    return maximum.text ? CZyrRecordset::TextToLong(*maximum.text) : 0;
}

long CZyrTableMemo::MaxKey()
{
    if (!m_maxKey) {
        const CZyrSelect select{.columns = QStringLiteral("MAX(") + m_strKey + QLatin1Char(')'), .from = m_strFrom};
        const std::vector<std::optional<QString>> row = ReadRow(select.Render(m_pDatabase->Kind()), {}, 1);
        m_maxKey = row.empty() || !row.front() ? 0 : CZyrRecordset::TextToLong(*row.front());
    }
    return *m_maxKey;
}

const QString& CZyrTableMemo::CommittedRowSql()
{
    // The statement changes only with the entries and with which maxima have a holder, so it is
    // rendered again only then.
    std::vector<bool> holders;
    for (const auto& [entry, maximum] : m_maxima)
        holders.push_back(maximum.text.has_value());
    if (m_committed.texts == m_texts.size() && m_committed.holders == holders)
        return m_committed.sql;
    const QString byKey = m_strKey + QStringLiteral(" = ?");
    QStringList columns;
    for (const auto& [plain, texts] : m_texts) {
        const auto& [within, parentColumn, column, whole] = texts.asked;
        columns << CaseWhen(within) + QStringLiteral(" THEN ") + (whole ? column : SqlUpper(column)) +
                       QStringLiteral(" END");
        if (!parentColumn.isEmpty())
            columns << CaseWhen(within) + QStringLiteral(" THEN ") + parentColumn + QStringLiteral(" END");
    }
    for (const auto& [entry, maximum] : m_maxima) {
        QString larger =
            CaseWhen(entry.first) + QStringLiteral(" AND ") + entry.second + QStringLiteral(" IS NOT NULL");
        if (maximum.text && maximum.cut) {
            // A cut text stands for the holder's whole one, which the holder's row gives (the holder's
            // own row is read again).
            const CZyrSelect holder{.columns = entry.second, .from = m_strFrom, .where = byKey};
            larger += QStringLiteral(" AND ") + entry.second + QStringLiteral(" > (") +
                      holder.Render(m_pDatabase->Kind()) + QLatin1Char(')');
        } else if (maximum.text) {
            // The column's own order compares it with the largest value, bound as the column holds it; a
            // value as large holds it too, so that the holder told again of its value keeps it.
            larger += QStringLiteral(" AND ") + entry.second + QStringLiteral(" >= ?");
        }
        columns << larger + QStringLiteral(" THEN ") + entry.second + QStringLiteral(" END");
    }
    m_committed.texts = m_texts.size();
    m_committed.holders = std::move(holders);
    m_committed.columns = int(columns.size());
    m_committed.sql =
        columns.isEmpty()
            ? QString()
            : CZyrSelect{.columns = columns.join(QStringLiteral(", ")), .from = m_strFrom, .where = byKey}.Render(
                  m_pDatabase->Kind());
    return m_committed.sql;
}

void CZyrTableMemo::RowCommitted(long key)
{
    // A written row's key is the largest when it is larger; a removed row may have held the largest.
    if (m_maxKey && key > *m_maxKey)
        m_maxKey = key;
    const bool mayHoldLargestKey = m_maxKey && key == *m_maxKey;
    for (auto& [entry, maxima] : m_parentMaxima)
        ParentRowCommitted(maxima, key);
    // One read of the row gives each text it is remembered by and, where it now holds a larger text
    // than a maximum's holder (as the column's own order compares them), that text. The values are
    // bound, so that the statement stays one for the run.
    const QString& sql = CommittedRowSql();
    if (sql.isEmpty()) {
        if (mayHoldLargestKey)
            m_maxKey.reset();
        return;
    }
    std::vector<SqlValue> values;
    for (const auto& [entry, maximum] : m_maxima) {
        if (maximum.text && maximum.cut)
            values.emplace_back(qint64(maximum.key));
        else if (maximum.text && maximum.whole)
            values.emplace_back(qint64(CZyrRecordset::TextToLong(*maximum.text)));
        else if (maximum.text)
            values.emplace_back(*maximum.text);
    }
    values.emplace_back(qint64(key));
    const std::vector<std::optional<QString>> row = ReadRow(sql, values, m_committed.columns);
    // The row of the largest key told again while it stands keeps it the largest.
    if (mayHoldLargestKey && row.empty())
        m_maxKey.reset();
    size_t column = 0;
    for (auto& [plain, texts] : m_texts) {
        Forget(texts, key);
        const std::optional<QString> upper = row.empty() ? std::nullopt : row[column];
        ++column;
        std::optional<long> parent;
        if (!std::get<1>(plain).isEmpty()) {
            const std::optional<QString> parentText = row.empty() ? std::nullopt : row[column];
            ++column;
            if (!parentText)
                continue;
            parent = CZyrRecordset::TextToLong(*parentText);
        }
        if (upper)
            Remember(texts, key, HeldText(parent, *upper));
    }
    for (auto& [entry, maximum] : m_maxima) {
        const std::optional<QString> larger = row.empty() ? std::nullopt : row[column];
        ++column;
        // The holder of the largest text may now hold a smaller one: only a scan knows the new largest.
        if (maximum.known && larger)
            Hold(maximum, key, *larger);
        else if (maximum.text && maximum.key == key)
            maximum.known = false;
    }
}

bool CZyrTableMemo::IsUnsettled(long key) const
{
    return std::ranges::find(m_unsettled, key) != m_unsettled.end();
}

void CZyrTableMemo::RowWritten(long key)
{
    RowCommitted(key);
    m_unsettled.push_back(key);
}

void CZyrTableMemo::WrittenRowsSettled(bool undone)
{
    const std::vector<long> keys = std::exchange(m_unsettled, {});
    if (undone) {
        for (const long key : keys)
            RowCommitted(key);
    }
}

void CZyrTableMemo::Forget()
{
    ++m_nForgotten;
    Clear();
}

void CZyrTableMemo::Clear()
{
    m_spellings.clear();
    m_texts.clear();
    m_passing = {};
    m_maxima.clear();
    m_parentMaxima.clear();
    m_maxKey.reset();
    m_nNumberEntries = 0;
    m_committed = {};
}
