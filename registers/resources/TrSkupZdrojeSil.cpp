/*
 * Runs the part shared by adding and removing: it finds the other group, walks its force resources
 * and hands each to a visitor with the matching resources of the target group. DoPrepare must come
 * first, since it sets the source key that ForEachSource filters by. The derived commands do their
 * writing inside the visitor, in the same transaction.
 */
#include "registers/resources/TrSkupZdrojeSil.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrProgressCallback.h"
#include "product/core/QelParam.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsSkupiny.h"

CTrSkupZdrojeSil::CTrSkupZdrojeSil(long targetKey, QObject* callingWindow, const QString& caption, Ask ask,
                                   Progress progress)
    : CZyrTransaction(callingWindow), m_nTargetKey(targetKey), m_strCaption(caption), m_ask(std::move(ask)),
      m_progress(std::move(progress))
{
}

bool CTrSkupZdrojeSil::DoPrepare()
{
    if (!m_ask || !m_ask(m_strIdentifier))
        return false;
    // Without parameters the node falls back to 0 in the filter. Groups of other nodes are not
    // found even when they bear the same identifier.
    CQelParam* param = QelGetParam();
    CRsSkupiny groups;
    groups.InitializeWithoutLookups();
    groups.SetFilter(
        SqlAnd(SqlKeyTerm(QStringLiteral("Skupiny.nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0),
               QStringLiteral("Skupiny.IdeSkupiny = ") + SqlTextLiteral(m_strIdentifier)));
    groups.OpenOrThrow();
    if (groups.IsEOF()) {
        ShowMessage(QStringLiteral("Skupina ") + m_strIdentifier + QStringLiteral(" nebyla nalezena !"),
                    EZyrMessage::Warning);
        return false;
    }
    m_nSourceKey = groups.m_nSkupiny;
    return true;
}

long CTrSkupZdrojeSil::ForEachSource(const QString& progressText, const Visit& visit)
{
    const std::unique_ptr<CZyrProgressCallback> window =
        m_progress ? m_progress(m_strCaption, GetCallingWindow()) : nullptr;
    if (window)
        window->SetText(progressText);
    CRsAnZdrojeSily sources(GetDatabase());
    sources.InitializeWithoutLookups();
    sources.SetFilter(SqlKeyTerm(QStringLiteral("nSkupiny"), QLatin1StringView(" = "), m_nSourceKey));
    sources.SetSort(QStringLiteral("nAnZdroje"));
    sources.OpenOrThrow();
    // Keys and match conditions are collected and the recordset is closed before the first visit,
    // so rows that a visitor adds or deletes cannot change the walk. The condition is built here
    // because it needs the values of the current source row.
    std::vector<std::pair<long, QString>> rows;
    for (; !sources.IsEOF(); sources.MoveNextRow())
        rows.emplace_back(sources.m_nAnZdroje, MatchCondition(sources));
    sources.Close();
    const long count = long(rows.size());
    if (count == 0)
        ZyrThrowDbError(QStringLiteral("Ve skupině '") + ZyrQuotedValue(m_strIdentifier) +
                        QStringLiteral("' nebyly nalezeny zdroje sil !"));
    if (window) {
        window->SetRange(0, int(count));
        window->SetStep(1);
    }
    long position = 0;
    for (const auto& [key, condition] : rows) {
        if (window)
            window->SetText(progressText + QStringLiteral("(Zdroj ") + QString::number(++position) + QLatin1Char('/') +
                            QString::number(count) + QLatin1Char(')'));
        // Matches are looked up just before each visit, not in advance, so they reflect what
        // earlier visits did. If two source resources have the same five values and the target has
        // none, adding copies the first and finds the second to be a duplicate.
        visit(key, Matches(condition));
        if (!window)
            continue;
        // Cancel is checked after the row is done; the exception leaves the loop, and the window
        // is destroyed on the way out. A run without a window cannot be cancelled here.
        if (window->TakeCancel())
            ZyrThrowUserAbort();
        window->StepIt();
    }
    return count;
}

std::vector<long> CTrSkupZdrojeSil::Matches(const QString& condition)
{
    CRsAnZdrojeSily matches(GetDatabase());
    matches.InitializeWithoutLookups();
    matches.SetFilter(condition);
    matches.OpenOrThrow();
    std::vector<long> keys;
    for (; !matches.IsEOF(); matches.MoveNextRow())
        keys.push_back(matches.m_nAnZdroje);
    return keys;
}

QString CTrSkupZdrojeSil::MatchCondition(CRsAnZdroje& source) const
{
    QString condition = SqlKeyTerm(QStringLiteral("nSkupiny"), QLatin1StringView(" = "), m_nTargetKey);
    const std::pair<const char*, long*> columns[] = {{"nOrg", &source.m_nOrg},
                                                     {"nOrgStrukt", &source.m_nOrgStrukt},
                                                     {"nFunkce", &source.m_nFunkce},
                                                     {"nOsoby", &source.m_nOsoby},
                                                     {"nPracov", &source.m_nPracov}};
    // In SQL a comparison with NULL is never true, so an empty column needs its own IS NULL term.
    // For target 12 and a source with organisation 5 and the rest empty, the condition asks for
    // group 12, nOrg 5 and NULL in the other four columns.
    for (const auto& [column, value] : columns) {
        const QString name = QString::fromLatin1(column);
        // NULL matches NULL alone.
        condition = SqlAnd(condition, source.IsFieldNull(value) ? name + QStringLiteral(" IS NULL")
                                                                : SqlKeyTerm(name, QLatin1StringView(" = "), *value));
    }
    return condition;
}
