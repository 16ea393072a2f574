/*
 * Turns ODBC escape clauses into plain SQL for SQLite or PostgreSQL, and holds helpers that read
 * SQL text by the same quoting rules. The translator copies a statement from left to right, passes
 * quoted runs through whole, and hands the inside of each brace pair to a clause step, which calls
 * the translator again for what is nested. Function escapes are therefore rewritten from the
 * inside out. The splitter for top-level commas serves both function arguments and ORDER BY terms.
 * Nothing here validates SQL: text that is not recognised is passed on for the driver or database
 * to judge.
 */
#include "framework/platform/odbc/OdbcEscapes.h"

#include "framework/platform/db/SqlValue.h"

#include <QHash>
#include <QStringList>

namespace {

// Index just past a quoted run that starts at pos (quote doubled inside = escaped quote).
qsizetype SkipQuoted(QStringView sql, qsizetype pos)
{
    const QChar quote = sql[pos];
    // For 'it''s' starting at 0, the pair at 3 and 4 is stepped over and the quote at 6 closes the
    // run, so the result is 7.
    for (qsizetype i = pos + 1; i < sql.size(); ++i) {
        if (sql[i] == quote) {
            if (i + 1 < sql.size() && sql[i + 1] == quote)
                ++i;
            else
                return i + 1;
        }
    }
    // An unclosed quote runs to the end of the text, so callers copy or skip the remainder without
    // translating it.
    return sql.size();
}

bool IsQuote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}

// Letters of any alphabet count, so accented identifiers are whole words too.
bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// True when the word LIKE (any case) stands at pos as a whole word.
bool IsLikeKeyword(QStringView sql, qsizetype pos)
{
    static constexpr QLatin1StringView kLike("LIKE");
    if (pos + kLike.size() > sql.size() || sql.mid(pos, kLike.size()).compare(kLike, Qt::CaseInsensitive) != 0)
        return false;
    const qsizetype end = pos + kLike.size();
    // Both neighbours are checked, so LIKELY, DISLIKE and x_like are not taken for the operator.
    // Either end of the text counts as a word boundary.
    return (pos == 0 || !IsWordChar(sql[pos - 1])) && (end == sql.size() || !IsWordChar(sql[end]));
}

// Index of the "}" that closes the "{" at pos, or -1.
qsizetype FindClosingBrace(QStringView sql, qsizetype pos)
{
    // In {fn UCASE({fn LTRIM(a)})} the depth reaches 2, the first closing brace brings it back to
    // 1, and only the last one gives 0. Braces inside quotes are skipped and do not count.
    int depth = 0;
    for (qsizetype i = pos; i < sql.size();) {
        const QChar c = sql[i];
        if (IsQuote(c)) {
            i = SkipQuoted(sql, i);
            continue;
        }
        if (c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char('}') && --depth == 0)
            return i;
        ++i;
    }
    return -1;
}

} // namespace

QStringList SplitArguments(QStringView text)
{
    QStringList args;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        // A quoted run is skipped whole, so commas and parentheses inside it neither split nor
        // change the depth.
        if (IsQuote(c)) {
            i = SkipQuoted(text, i);
            continue;
        }
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            args << text.mid(start, i - start).trimmed().toString();
            start = i + 1;
        }
        ++i;
    }
    // Blank text gives an empty list, which lets NOW() have no arguments. Once a comma has been
    // seen, the last part is kept even when empty: "a," gives "a" and an empty string.
    const QString last = text.mid(start).trimmed().toString();
    if (!last.isEmpty() || !args.isEmpty())
        args << last;
    return args;
}

namespace {

// Holds nothing but the database kind, so the methods can call each other recursively without
// sharing any position or buffer.
class EscapeTranslator
{
public:
    explicit EscapeTranslator(DbmsKind kind) : m_kind(kind) {}

    QString Translate(QStringView sql) const
    {
        QString out;
        out.reserve(sql.size());
        for (qsizetype i = 0; i < sql.size();) {
            const QChar c = sql[i];
            // Quoted text is copied before braces or LIKE are looked for, so '{d' or 'like' inside
            // a literal stays data.
            if (IsQuote(c)) {
                const qsizetype end = SkipQuoted(sql, i);
                out += sql.mid(i, end - i);
                i = end;
                continue;
            }
            if (c == QLatin1Char('{')) {
                // An opening brace without a partner gives -1, and the brace is then copied like
                // any other character.
                const qsizetype close = FindClosingBrace(sql, i);
                if (close > i) {
                    out += TranslateClause(sql.mid(i + 1, close - i - 1));
                    i = close + 1;
                    continue;
                }
            }
            // Texts compare without regard to case on the embedded database, so on PostgreSQL
            // every LIKE (NOT LIKE included) becomes ILIKE.
            if (IsPg() && (c == QLatin1Char('L') || c == QLatin1Char('l')) && IsLikeKeyword(sql, i)) {
                out += QLatin1String("ILIKE");
                i += 4;
                continue;
            }
            out += c;
            ++i;
        }
        return out;
    }

private:
    bool IsPg() const { return m_kind == DbmsKind::PostgreSql; }

    // Gets the text between the braces. Unknown clauses have only their inside translated again;
    // passing the braces along as well would find the same clause and recurse without end.
    QString TranslateClause(QStringView clause) const
    {
        const QStringView trimmed = clause.trimmed();
        qsizetype keywordEnd = 0;
        // The whole run of letters is taken, so "ts" is never mistaken for "t", and
        // {d'2024-05-01'} works without a space after the keyword.
        while (keywordEnd < trimmed.size() && trimmed[keywordEnd].isLetter())
            ++keywordEnd;
        const QString keyword = trimmed.left(keywordEnd).toString().toLower();
        const QStringView rest = trimmed.mid(keywordEnd).trimmed();

        // Nested escapes go first, so the function step sees plain SQL arguments. {fn UCASE({fn
        // LTRIM(a)})} becomes UCASE(LTRIM(a)) and then, on SQLite, UPPER(LTRIM(a)).
        if (keyword == QLatin1String("fn"))
            return TranslateFunction(Translate(rest));
        if (keyword == QLatin1String("oj"))
            return Translate(rest);
        if (keyword == QLatin1String("escape"))
            return QStringLiteral("ESCAPE ") + rest.toString();
        if (keyword == QLatin1String("d"))
            return TimestampLiteral(rest, QStringLiteral(" 00:00:00"), QString());
        if (keyword == QLatin1String("ts"))
            return TimestampLiteral(rest, QString(), QString());
        if (keyword == QLatin1String("t"))
            return TimestampLiteral(rest, QString(), QStringLiteral("1899-12-30 "));
        // {call ...} and anything unknown: leave it to the driver.
        return QLatin1Char('{') + Translate(clause) + QLatin1Char('}');
    }

    // Every date and time becomes a timestamp in the canonical text form, as date columns
    // are timestamps throughout (a time alone lies on 30.12.1899, as in OLE dates).
    QString TimestampLiteral(QStringView quoted, const QString& timeSuffix, const QString& datePrefix) const
    {
        // {d '2024-05-01'} loses its quotes and gains midnight, giving '2024-05-01 00:00:00', and
        // {t '08:30:00'} gives '1899-12-30 08:30:00'. PostgreSQL gets the word TIMESTAMP in front.
        // Text that does not parse as a timestamp is quoted again without the added date or time.
        QString text = quoted.toString();
        if (text.size() >= 2 && text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\'')))
            text = text.mid(1, text.size() - 2);
        const auto ts = SqlTimestamp::FromText(datePrefix + text + timeSuffix);
        const QString literal = QLatin1Char('\'') +
                                (ts ? ts->ToCanonicalText() : text.replace(QLatin1Char('\''), QStringLiteral("''"))) +
                                QLatin1Char('\'');
        return IsPg() ? QStringLiteral("TIMESTAMP ") + literal : literal;
    }

    QString DatePart(const QString& arg, const char* sqliteFormat, const char* pgField) const
    {
        // The cast makes the result a number on both kinds: STRFTIME gives the text '05' for May,
        // which becomes 5. Both placeholders are filled in a single arg call, so a %1 or %2 inside
        // the SQL argument is not itself replaced.
        if (IsPg())
            return QStringLiteral("CAST(EXTRACT(%1 FROM %2) AS INTEGER)").arg(QLatin1String(pgField), arg);
        return QStringLiteral("CAST(STRFTIME('%1', %2) AS INTEGER)").arg(QLatin1String(sqliteFormat), arg);
    }

    QString CastType(const QString& odbcType) const
    {
        // Type names match in any case. The integer types share one wide type, SQLite keeps
        // timestamps as text, and any name not listed, character types included, ends as the text
        // type.
        const QString t = odbcType.trimmed().toUpper();
        if (t == QLatin1String("SQL_INTEGER") || t == QLatin1String("SQL_SMALLINT") ||
            t == QLatin1String("SQL_TINYINT") || t == QLatin1String("SQL_BIGINT") || t == QLatin1String("SQL_BIT"))
            return IsPg() ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER");
        if (t == QLatin1String("SQL_DOUBLE") || t == QLatin1String("SQL_FLOAT") || t == QLatin1String("SQL_REAL"))
            return IsPg() ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL");
        if (t == QLatin1String("SQL_NUMERIC") || t == QLatin1String("SQL_DECIMAL"))
            return IsPg() ? QStringLiteral("NUMERIC") : QStringLiteral("REAL");
        if (t == QLatin1String("SQL_TIMESTAMP") || t == QLatin1String("SQL_TYPE_TIMESTAMP"))
            return IsPg() ? QStringLiteral("TIMESTAMP") : QStringLiteral("TEXT");
        return IsPg() ? QStringLiteral("VARCHAR") : QStringLiteral("TEXT");
    }

    QString TranslateFunction(const QString& call) const
    {
        // Text without a parenthesis, or with nothing before it, is not a call and is returned as
        // it stands, for example CURRENT_DATE.
        const qsizetype open = call.indexOf(QLatin1Char('('));
        const qsizetype close = call.lastIndexOf(QLatin1Char(')'));
        if (open <= 0 || close < open)
            return call;
        const QString name = call.left(open).trimmed().toUpper();
        const QStringList a = SplitArguments(QStringView(call).mid(open + 1, close - open - 1));
        const QString tail = call.mid(close + 1);
        // A missing argument reads as an empty string rather than indexing past the list.
        auto arg = [&a](int i) { return i < a.size() ? a[i] : QString(); };
        auto plain = [&](const QString& function) {
            return function + QLatin1Char('(') + a.join(QStringLiteral(", ")) + QLatin1Char(')');
        };

        QString result;
        // PostgreSQL has no UPPER of a number: the argument is cast, so that a number column
        // compares as its text, as on the other kinds.
        auto caseOf = [&](const QString& function) {
            return IsPg() ? QStringLiteral("%1(CAST(%2 AS VARCHAR))").arg(function, arg(0)) : plain(function);
        };
        // Some rewrites change more than the name. LOCATE('b', a) swaps its arguments to INSTR(a,
        // 'b') or STRPOS(a, 'b'). LEFT(a, 2) becomes SUBSTR(a, 1, 2). MOD(a + 1, 2) on SQLite
        // becomes ((a + 1) % (2)), since without the inner parentheses 1 % 2 would be computed
        // first. CURDATE on SQLite has midnight appended to match the text form of stored
        // timestamps.
        if (name == QLatin1String("UCASE"))
            result = caseOf(QStringLiteral("UPPER"));
        else if (name == QLatin1String("LCASE"))
            result = caseOf(QStringLiteral("LOWER"));
        else if (name == QLatin1String("CONCAT"))
            result = QLatin1Char('(') + a.join(QStringLiteral(" || ")) + QLatin1Char(')');
        else if (name == QLatin1String("IFNULL"))
            result = plain(QStringLiteral("COALESCE"));
        else if (name == QLatin1String("SUBSTRING"))
            result = plain(QStringLiteral("SUBSTR"));
        else if (name == QLatin1String("LEFT"))
            result = QStringLiteral("SUBSTR(%1, 1, %2)").arg(arg(0), arg(1));
        else if (name == QLatin1String("RIGHT"))
            result = IsPg() ? plain(QStringLiteral("RIGHT")) : QStringLiteral("SUBSTR(%1, -(%2))").arg(arg(0), arg(1));
        else if (name == QLatin1String("LOCATE"))
            result = IsPg() ? QStringLiteral("STRPOS(%1, %2)").arg(arg(1), arg(0))
                            : QStringLiteral("INSTR(%1, %2)").arg(arg(1), arg(0));
        else if (name == QLatin1String("MOD"))
            result = IsPg() ? plain(QStringLiteral("MOD")) : QStringLiteral("((%1) % (%2))").arg(arg(0), arg(1));
        else if (name == QLatin1String("NOW"))
            result = IsPg() ? QStringLiteral("LOCALTIMESTAMP(0)") : QStringLiteral("DATETIME('now', 'localtime')");
        else if (name == QLatin1String("CURDATE"))
            result =
                IsPg() ? QStringLiteral("CURRENT_DATE") : QStringLiteral("(DATE('now', 'localtime') || ' 00:00:00')");
        else if (name == QLatin1String("CURTIME"))
            result = IsPg() ? QStringLiteral("LOCALTIME(0)") : QStringLiteral("TIME('now', 'localtime')");
        else if (name == QLatin1String("YEAR"))
            result = DatePart(arg(0), "%Y", "YEAR");
        else if (name == QLatin1String("MONTH"))
            result = DatePart(arg(0), "%m", "MONTH");
        else if (name == QLatin1String("DAYOFMONTH"))
            result = DatePart(arg(0), "%d", "DAY");
        else if (name == QLatin1String("HOUR"))
            result = DatePart(arg(0), "%H", "HOUR");
        else if (name == QLatin1String("MINUTE"))
            result = DatePart(arg(0), "%M", "MINUTE");
        else if (name == QLatin1String("SECOND"))
            result = DatePart(arg(0), "%S", "SECOND");
        else if (name == QLatin1String("CONVERT"))
            result = QStringLiteral("CAST(%1 AS %2)").arg(arg(0), CastType(arg(1)));
        else
            result = plain(name); // LENGTH, LTRIM, RTRIM, ABS, ROUND, ... are the same on both
        // Whatever followed the last closing parenthesis is kept behind the rewritten call.
        return result + tail;
    }

    DbmsKind m_kind;
};

} // namespace

QString TranslateOdbcEscapes(const QString& sql, DbmsKind kind)
{
    if (kind != DbmsKind::Sqlite && kind != DbmsKind::PostgreSql)
        return sql;
    // Without a brace, and on PostgreSQL without "like", nothing could change, so the scan is
    // saved. A "like" within a name or literal merely costs that scan.
    if (!sql.contains(QLatin1Char('{')) &&
        (kind != DbmsKind::PostgreSql || !sql.contains(QLatin1String("like"), Qt::CaseInsensitive)))
        return sql;
    return EscapeTranslator(kind).Translate(sql);
}

// The first whole-word match wins. Double-quoted identifiers are skipped along with string
// literals, so a name that occurs only in quotes comes back as it was passed in.
QString SpellingInStatement(const QString& sql, const QString& name)
{
    if (name.isEmpty())
        return name;
    const QStringView text(sql);
    // The bound keeps the comparison inside the text; a name longer than the statement never
    // enters the loop.
    for (qsizetype i = 0; i + name.size() <= text.size();) {
        if (IsQuote(text[i])) {
            i = SkipQuoted(text, i);
            continue;
        }
        const qsizetype end = i + name.size();
        if ((i == 0 || !IsWordChar(text[i - 1])) && (end == text.size() || !IsWordChar(text[end])) &&
            text.mid(i, name.size()).compare(name, Qt::CaseInsensitive) == 0)
            return text.mid(i, name.size()).toString();
        ++i;
    }
    return name;
}

QString OrderByNullsLow(const QString& orderBy, DbmsKind kind)
{
    if (kind != DbmsKind::PostgreSql || orderBy.trimmed().isEmpty())
        return orderBy;
    // The splitter leaves COALESCE(a, b) as one term, so the suffix goes after the whole
    // expression. "a, b DESC" becomes "a NULLS FIRST, b DESC NULLS LAST".
    QStringList terms = SplitArguments(orderBy);
    for (QString& term : terms) {
        // The upper-case copy is only for looking; the term keeps its spelling. A term that
        // already states its NULL order is left as written.
        const QString upper = term.toUpper();
        if (upper.contains(QLatin1String("NULLS FIRST")) || upper.contains(QLatin1String("NULLS LAST")))
            continue;
        // Terms arrive trimmed, so DESC is at the very end, and the leading space keeps a column
        // named xdesc from counting as descending.
        const bool descending = upper.endsWith(QLatin1String(" DESC"));
        term += descending ? QLatin1String(" NULLS LAST") : QLatin1String(" NULLS FIRST");
    }
    return terms.join(QStringLiteral(", "));
}
