#include "framework/data/ZyrSqlText.h"

#include <QRegularExpression>

QString SqlTextLiteral(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString SqlNumberText(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^-?(\d+\.?\d*|\.\d+)$)"));
    return number.match(text).hasMatch() ? text : SqlTextLiteral(text);
}

QString SqlLikeCondition(const QString& column, const QString& typed, bool anyBefore, bool anyAfter)
{
    QString pattern = typed;
    pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    pattern.replace(QLatin1Char('%'), QLatin1String("\\%"));
    pattern.replace(QLatin1Char('_'), QLatin1String("\\_"));
    if (anyBefore)
        pattern.prepend(QLatin1Char('%'));
    if (anyAfter)
        pattern.append(QLatin1Char('%'));
    return column + QStringLiteral(" LIKE ") + SqlTextLiteral(pattern) + QStringLiteral(" {escape '\\'}");
}
