#include "query/view/pages/WizQTerms.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrDataExchange.h"

#include <QStringList>

QString CWizQTerms::Like(const QString& column, const QString& pattern) const
{
    QString escaped = pattern;
    if (m_bLikeEscapesBackslash)
        escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return column + QStringLiteral(" LIKE ") + SqlTextLiteral(escaped);
}

QString CWizQTerms::Term(EWizQForm form, const QString& column, const QString& value) const
{
    switch (form) {
    case EWizQForm::Contains:
        return Like(SqlUpper(column), QLatin1Char('%') + MakeUpperCopy(value) + QLatin1Char('%'));
    case EWizQForm::PrefixUpper:
        return Like(SqlUpper(column), MakeUpperCopy(value) + QLatin1Char('%'));
    case EWizQForm::PrefixTyped:
        return Like(column, value + QLatin1Char('%'));
    case EWizQForm::PatternTyped:
        return Like(column, value);
    case EWizQForm::Exact:
        return column + QStringLiteral(" = ") + SqlTextLiteral(value);
    case EWizQForm::ExactUpper:
        return SqlUpper(column) + QStringLiteral(" = ") + SqlTextLiteral(MakeUpperCopy(value));
    default:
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
        if (i == 0 || i == text.size() - 1 || current.isEmpty())
            continue;
        values << current;
        current.clear();
    }
    values << current;
    return values;
}

QString CWizQTerms::OrList(EWizQForm form, const QString& column, const QString& text) const
{
    QStringList terms;
    for (const QString& value : SplitValues(text))
        terms << Term(form, column, value);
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
