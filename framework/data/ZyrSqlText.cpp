/*
 * Composes SQL conditions as strings and inspects SQL text without a full parser. Text values are
 * quoted by AppendTextLiteral, directly or through SqlTextLiteral, while keys go in as digits.
 * SqlAnd and SqlAndOperand ask SqlHasTopLevelOr whether a side needs parentheses; that test and
 * SqlIsParenthesised share a scanner that tracks quotes and depth. Column names and expressions
 * are inserted as given, so callers must pass finished SQL for them.
 */
#include "framework/data/ZyrSqlText.h"

#include "framework/platform/values/PseudoNull.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The text as a literal at the end of the SQL.
void AppendTextLiteral(QString& sql, const QString& text)
{
    // Stretches between quotes go in whole: most texts hold no quote at all.
    sql += u'\'';
    qsizetype from = 0;
    // Each stretch is copied with its closing quote, then a second quote is added. For O'Brien the
    // first pass copies O' and sets from to 2; the rest, Brien, follows after the loop.
    for (qsizetype quote = text.indexOf(u'\''); quote >= 0; quote = text.indexOf(u'\'', from)) {
        sql += QStringView(text).sliced(from, quote + 1 - from);
        sql += u'\'';
        from = quote + 1;
    }
    sql += QStringView(text).sliced(from);
    sql += u'\'';
}

} // namespace

QString SqlTextLiteral(const QString& text)
{
    QString quoted;
    quoted.reserve(text.size() + 2);
    AppendTextLiteral(quoted, text);
    return quoted;
}

QString SqlNumberText(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^-?(\d+\.?\d*|\.\d+)$)"));
    // "5." and ".5" pass as numbers; "+3", "1e5", "1,5" and the empty text become string literals.
    return number.match(text).hasMatch() ? text : SqlTextLiteral(text);
}

QString SqlLike(const QString& column, const QString& typed, EZyrLike kind)
{
    QString pattern = typed;
    // Backslashes must be doubled first. Done last, this would also double the escapes added
    // below: "50%" would end as "50\\%", an escaped backslash followed by a live wildcard.
    pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    if (kind != EZyrLike::Pattern) {
        pattern.replace(QLatin1Char('%'), QLatin1String("\\%"));
        pattern.replace(QLatin1Char('_'), QLatin1String("\\_"));
        pattern.append(QLatin1Char('%'));
    }
    // Contains has its trailing "%" already, so "ab" becomes "%ab%", while Prefix stays at "ab%".
    if (kind == EZyrLike::Contains)
        pattern.prepend(QLatin1Char('%'));
    return column + QStringLiteral(" LIKE ") + SqlTextLiteral(pattern) + QStringLiteral(" {escape '\\'}");
}

QString SqlLikeAnyOf(const QString& column, const QString& typedValues, EZyrLike kind)
{
    QStringList terms;
    for (const QString& value : typedValues.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        terms << SqlLike(column, value, kind);
    // A single term needs no parentheses, and value(0) of an empty list is an empty string, so
    // ";;" gives no condition.
    if (terms.size() < 2)
        return terms.value(0);
    return QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

namespace {

bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Calls visit(index, depth) for every character outside string literals and quoted names;
// stops early when visit returns true, and answers whether it did.
template <typename Visit> bool ScanOutsideQuotes(const QString& sql, Visit visit)
{
    int depth = 0;
    const qsizetype size = sql.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = sql[i];
        // A quote that is not closed hides the rest of the text from visit.
        if (c == u'\'' || c == u'"') {
            // A doubled quote inside a literal closes and reopens it: the scan stays right.
            while (++i < size && sql[i] != c) {
            }
            continue;
        }
        // Depth falls before the visit of ")" and rises after that of "(", so both parentheses of
        // a pair are seen at the depth around them: "(a)" reports 0, 1, 0.
        if (c == u')')
            --depth;
        if (visit(i, depth))
            return true;
        if (c == u'(')
            ++depth;
    }
    return false;
}

} // namespace

void SqlForEachOutsideLiterals(const QString& sql, const std::function<void(qsizetype from, qsizetype to)>& visit)
{
    qsizetype pos = 0;
    // Only single quotes delimit here, so names in double quotes belong to the visited stretches.
    // A text that starts with a literal first gives the empty stretch [0, 0).
    while (pos < sql.size()) {
        const qsizetype quote = sql.indexOf(u'\'', pos);
        visit(pos, quote < 0 ? sql.size() : quote);
        if (quote < 0)
            return;
        qsizetype close = quote + 1;
        while (close < sql.size()) {
            if (sql[close] == u'\'' && close + 1 < sql.size() && sql[close + 1] == u'\'')
                close += 2;
            else if (sql[close] == u'\'')
                break;
            else
                ++close;
        }
        pos = close + 1;
    }
}

bool SqlHasTopLevelOr(const QString& condition)
{
    const qsizetype size = condition.size();
    return ScanOutsideQuotes(condition, [&](qsizetype i, int depth) {
        // Only "o" and "r" upper-case to "O" and "R".
        const auto is = [&](qsizetype at, char16_t upper) {
            return condition[at] == QChar(upper) || condition[at] == QChar(char16_t(upper + (u'a' - u'A')));
        };
        if (depth != 0 || i + 1 >= size || !is(i, u'O') || !is(i + 1, u'R'))
            return false;
        // Both neighbours must be non-word characters or the text's ends, so the letters inside
        // "ORDER", "FOR" or "x_or" do not count.
        return (i == 0 || !IsWordChar(condition[i - 1])) && (i + 2 >= size || !IsWordChar(condition[i + 2]));
    });
}

bool SqlIsParenthesised(const QString& condition)
{
    if (!condition.startsWith(u'(') || !condition.endsWith(u')'))
        return false;
    // In "(a) OR (b)" the ")" at index 2 is seen at depth 0 before the last index, 9, so the
    // answer is false.
    const qsizetype last = condition.size() - 1;
    // The first parenthesis must close at the very end, not before.
    return !ScanOutsideQuotes(condition, [&](qsizetype i, int depth) { return depth == 0 && i > 0 && i < last; });
}

QString SqlAndOperand(const QString& condition)
{
    return SqlHasTopLevelOr(condition) ? QLatin1Char('(') + condition + QLatin1Char(')') : condition;
}

QString SqlAnd(const QString& left, const QString& right)
{
    if (left.isEmpty())
        return right;
    if (right.isEmpty())
        return left;
    const bool leftOr = SqlHasTopLevelOr(left);
    const bool rightOr = SqlHasTopLevelOr(right);
    QString sql;
    // The 9 covers " AND " (5) and two pairs of parentheses (4).
    sql.reserve(left.size() + right.size() + 9);
    const auto operand = [&sql](const QString& condition, bool parenthesised) {
        if (parenthesised)
            sql += u'(';
        sql += condition;
        if (parenthesised)
            sql += u')';
    };
    operand(left, leftOr);
    sql += QLatin1StringView(" AND ");
    operand(right, rightOr);
    return sql;
}

QString SqlKeyTerm(const QString& column, QLatin1StringView op, long key)
{
    if (key != kPseudoNullLong)
        return column + op + QString::number(key);
    // Trimming lets " <> " count as "<>"; any other operator gives IS NULL.
    return column + (op.trimmed() == QLatin1StringView("<>") ? QLatin1StringView(" IS NOT NULL")
                                                             : QLatin1StringView(" IS NULL"));
}

QString SqlKeyIn(const QString& column, const std::vector<long>& keys)
{
    // An empty IN list is not valid standard SQL, hence the separate form.
    if (keys.empty())
        return column + QStringLiteral(" IS NULL");
    QString sql = column + QStringLiteral(" IN (");
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            sql += QStringLiteral(", ");
        sql += QString::number(keys[i]);
    }
    sql += u')';
    return sql;
}

QString SqlTextTerm(const QString& column, const QString& text)
{
    if (text.isEmpty())
        return column + QStringLiteral(" IS NULL");
    return column + QStringLiteral(" = ") + SqlTextLiteral(text);
}

QString SqlUpper(const QString& expression)
{
    QString sql;
    sql.reserve(expression.size() + 12);
    sql += QLatin1StringView("{fn UCASE(");
    sql += expression;
    sql += QLatin1StringView(")}");
    return sql;
}

QString SqlTextEquals(const QString& column, const QString& text)
{
    // Unlike SqlTextTerm, an empty text is still compared as a literal here, not turned into IS
    // NULL.
    QString sql;
    // The fixed parts and the outer quotes take 29 characters; the other 3 leave room for doubled
    // quotes.
    sql.reserve(column.size() + text.size() + 32);
    sql += QLatin1StringView("{fn UCASE(");
    sql += column;
    // The database folds both sides, so the same case rules apply to the column and the text.
    sql += QLatin1StringView(")} = {fn UCASE(");
    AppendTextLiteral(sql, text);
    sql += QLatin1StringView(")}");
    return sql;
}
