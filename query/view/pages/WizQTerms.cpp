/*
 * Turns the values given on a search page into SQL text and joins the pieces into one filter.
 * OrList cuts a list with SplitValues and builds each part through Term, while KeyTerm covers
 * numeric keys. An empty result from Term or KeyTerm means no term, and Append drops it, so
 * results can be appended unchecked.
 */
#include "query/view/pages/WizQTerms.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/forms/ZyrDataExchange.h"

#include <QStringList>

QString CWizQTerms::Term(EWizQForm form, const QString& column, const QString& value)
{
    switch (form) {
    case EWizQForm::Contains:
        return SqlLike(SqlUpper(column), QLatin1Char('%') + MakeUpperCopy(value) + QLatin1Char('%'), EZyrLike::Pattern);
    case EWizQForm::PrefixUpper:
        return SqlLike(SqlUpper(column), MakeUpperCopy(value) + QLatin1Char('%'), EZyrLike::Pattern);
    case EWizQForm::PrefixTyped:
        return SqlLike(column, value + QLatin1Char('%'), EZyrLike::Pattern);
    case EWizQForm::PatternTyped:
        return SqlLike(column, value, EZyrLike::Pattern);
    case EWizQForm::Exact:
        return column + QStringLiteral(" = ") + SqlTextLiteral(value);
    case EWizQForm::ExactUpper:
        return SqlUpper(column) + QStringLiteral(" = ") + SqlTextLiteral(MakeUpperCopy(value));
    default:
        // Keys, flags, date bounds and groups are not built here; the empty result makes Append
        // pass over them.
        return QString();
    }
}

QStringList CWizQTerms::SplitValues(const QString& text)
{
    QStringList values;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char(';')) {
            current += c;
            continue;
        }
        // In "a;;b" the second ";" finds current empty and adds nothing, which leaves a and b.
        if (i == 0 || i == text.size() - 1 || current.isEmpty())
            continue;
        values << current;
        current.clear();
    }
    values << current;
    return values;
}

QString CWizQTerms::OrList(EWizQForm form, const QString& column, const QString& text)
{
    QStringList terms;
    for (const QString& value : SplitValues(text))
        terms << Term(form, column, value);
    // The parentheses hold the alternatives together once Append puts AND beside them, because AND
    // binds tighter than OR.
    return QStringLiteral(" (") + terms.join(QStringLiteral(" OR ")) + QStringLiteral(") ");
}

QString CWizQTerms::KeyTerm(const QString& prefix, long key)
{
    return key == kPseudoNullLong ? QString() : prefix + QString::number(key);
}

void CWizQTerms::Append(QString& filter, const QString& term)
{
    if (term.isEmpty())
        return;
    if (!filter.isEmpty())
        filter += QStringLiteral(" AND ");
    filter += term;
}
