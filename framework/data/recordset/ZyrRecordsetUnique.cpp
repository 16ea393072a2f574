#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetPrivate.h"
#include "framework/data/recordset/ZyrTableMemo.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/TextHelpers.h"

#include <QScopedValueRollback>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace {

// The column's value as a unique term reads it: a whole number's digits, a text as it is; empty for none or for a
// value of another kind.
QString MemberText(const std::vector<CZyrColumn>& columns, const QString& name)
{
    const auto found = std::ranges::find_if(
        columns, [&name](const CZyrColumn& column) { return column.name.compare(name, Qt::CaseInsensitive) == 0; });
    if (found == columns.end() || !found->member)
        return QString();
    switch (found->type) {
    case EZyrColumnType::Integer: {
        const long value = *static_cast<const long*>(found->member);
        return value == kPseudoNullLong ? QString() : QString::number(value);
    }
    case EZyrColumnType::Varchar:
    case EZyrColumnType::Numeric:
        return *static_cast<const QString*>(found->member);
    default:
        return QString();
    }
}

// The bound condition made to match the condition before a term joins both: a fresh one for an empty condition,
// none that holds for a condition that was changed as text.
void SyncBound(CZyrRecordsetPrivate& d)
{
    if (d.m_uniqueBound.valid && d.m_uniqueBound.rendered == d.m_strUniqueCondition)
        return;
    d.m_uniqueBound = {};
    d.m_uniqueBound.valid = d.m_strUniqueCondition.isEmpty();
}

} // namespace

void CZyrRecordset::DefineUniqueKey()
{
    if (m_d->m_uniqueRules.empty()) {
        AddGuidKey();
        return;
    }
    const auto member = [this](const QString& column) {
        const auto found = std::ranges::find(m_d->m_columns, column, &CZyrColumn::name);
        if (found == m_d->m_columns.end())
            ZyrThrowDbError(QStringLiteral("Sloupec %1 tabulky %2 není deklarován !").arg(column, GetDefaultSQL()));
        return found->member;
    };
    for (const CZyrUniqueRule& rule : m_d->m_uniqueRules) {
        if (IsCollectingUnique() && rule.importMatch == EZyrImportMatch::Never)
            continue;
        CZyrUniqFilter filter(this);
        for (const QString& scope : rule.ScopeColumns())
            filter.AddKey(static_cast<long*>(member(scope)), scope, true);
        filter.AddText(static_cast<QString*>(member(rule.textColumn)), rule.textColumn);
        AddUniqueFilter(filter);
    }
}

void CZyrRecordset::AddGuidKey()
{
    if (!m_d->m_pGuid)
        return;
    if (m_d->m_pGuid->isEmpty() && IsFieldDirty(nullptr) && !m_d->m_bNoFreshGuid)
        *m_d->m_pGuid = NewGuidString();
    AddUniqueText(m_d->m_pGuid, m_d->m_strGuidColumn);
}

void CZyrRecordset::AddUniqueFilter(CZyrUniqFilter& filter)
{
    if (m_d->m_pProbe) {
        if (filter.ContainsMember(m_d->m_pProbe))
            m_d->m_bProbeHit = true;
        return;
    }
    if (m_d->m_pUniqueDescription) {
        if (m_d->m_pUntold && filter.ContainsMember(m_d->m_pUntold))
            return;
        if (const QString description = filter.GetDescription();
            !description.isEmpty() && (!m_d->m_describedClash || HoldsAlternative(filter, *m_d->m_describedClash)))
            *m_d->m_pUniqueDescription << description;
        return;
    }
    const QString condition = filter.GetCondition();
    if (condition.isEmpty())
        return;
    SyncBound(*m_d);
    const auto either = [](const QString& one, const QString& other) {
        return one.isEmpty() ? other : QLatin1Char('(') + one + QStringLiteral(") OR (") + other + QLatin1Char(')');
    };
    CZyrRecordsetPrivate::SBoundCondition& bound = m_d->m_uniqueBound;
    const std::optional<CZyrUniqFilter::STextMatch> match = filter.GetTextMatch();
    if (match)
        bound.matches.push_back(*match);
    else
        bound.matchable = false;
    if (m_d->m_pIdentifier && filter.ContainsMember(m_d->m_pIdentifier)) {
        CZyrRecordsetPrivate::SIdentifierAlternative& alone = m_d->m_identifierAlternative.emplace();
        alone.condition = condition;
        alone.bound.sql = filter.GetBoundCondition(alone.bound.values);
        alone.bound.rendered = condition;
        if (match)
            alone.bound.matches.push_back(*match);
        else
            alone.bound.matchable = false;
    }
    bound.sql = either(bound.sql, filter.GetBoundCondition(bound.values));
    m_d->m_strUniqueCondition = either(m_d->m_strUniqueCondition, condition);
    bound.rendered = m_d->m_strUniqueCondition;
}

void CZyrRecordset::DeclareUniqueRule(const QString& scopeColumn, const QString& textColumn,
                                      const QStringList& withinColumns, EZyrImportMatch importMatch)
{
    m_d->m_uniqueRules.push_back(CZyrUniqueRule{scopeColumn, textColumn, withinColumns, importMatch});
}

void CZyrRecordset::SetIdentifierColumn(const QString& column)
{
    const auto found = std::ranges::find(m_d->m_columns, column, &CZyrColumn::name);
    if (found == m_d->m_columns.end())
        ZyrThrowDbError(QStringLiteral("Sloupec %1 tabulky %2 není deklarován !").arg(column, GetDefaultSQL()));
    m_d->m_pIdentifier = found->member;
}

const std::vector<CZyrUniqueRule>& CZyrRecordset::GetUniqueRules() const
{
    return m_d->m_uniqueRules;
}

void CZyrRecordset::DeclareSortIndex(const QStringList& columns)
{
    m_d->m_sortIndexes.push_back(columns);
}

const std::vector<QStringList>& CZyrRecordset::GetSortIndexes() const
{
    return m_d->m_sortIndexes;
}

const CZyrUniqueRule* CZyrRecordset::RefusedRule(const CDBException& e) const
{
    // Both kinds name the index of a refused expression ("index 'UX_Org_NazOrg'", "\"ux_org_nazorg\"").
    for (const CZyrUniqueRule& rule : m_d->m_uniqueRules) {
        if (e.m_strError.contains(rule.IndexName(GetDefaultSQL()), Qt::CaseInsensitive))
            return &rule;
    }
    return nullptr;
}

void CZyrRecordset::AddUniqueText(QString* member, const QString& column)
{
    if (m_d->m_pProbe) {
        if (member == m_d->m_pProbe)
            m_d->m_bProbeHit = true;
        return;
    }
    if (column.isEmpty())
        return;
    QString value = *member;
    if (m_d->m_pUniqueValues) {
        for (const CZyrColumnValue& item : *m_d->m_pUniqueValues) {
            if (item.name == column) {
                value = item.value;
                break;
            }
        }
    }
    if (value.isEmpty())
        return;
    if (m_d->m_pUniqueDescription) {
        if (member != m_d->m_pGuid)
            *m_d->m_pUniqueDescription << GetColumnCaption(column) + QStringLiteral(" = ") + ZyrQuotedValue(value);
        return;
    }
    SyncBound(*m_d);
    CZyrRecordsetPrivate::SBoundCondition& bound = m_d->m_uniqueBound;
    if (!m_d->m_strUniqueCondition.isEmpty()) {
        m_d->m_strUniqueCondition += QStringLiteral(" AND ");
        bound.sql += QStringLiteral(" AND ");
    }
    m_d->m_strUniqueCondition += column + QLatin1Char('=') + SqlTextLiteral(value);
    bound.matchable = false;
    bound.sql += column + QStringLiteral("=?");
    bound.values.push_back(value);
    bound.rendered = m_d->m_strUniqueCondition;
}

bool CZyrRecordset::BuildUniqueFilter(const void* member)
{
    m_d->m_pProbe = member;
    m_d->m_bProbeHit = false;
    DefineUniqueKey();
    m_d->m_pProbe = nullptr;
    return m_d->m_bProbeHit;
}

void CZyrRecordset::DefineUniqueKeyFromValues(const CZyrColumnValues* values)
{
    m_d->m_pUniqueValues = values;
    DefineUniqueKey();
    m_d->m_pUniqueValues = nullptr;
}

bool CZyrRecordset::HasDuplicate()
{
    // The caller's condition comes back however the look-up ends.
    const QScopedValueRollback saved(m_d->m_strUniqueCondition, QString());
    DefineUniqueKey();
    // Without a unique condition nothing can duplicate the row.
    if (m_d->m_strUniqueCondition.isEmpty())
        return false;
    return FindUniqueMatch(GetKey() != m_nNullKey ? std::optional(GetKey()) : std::nullopt) != m_nNullKey;
}

namespace {

// The keys of the rows that hold each of the match's texts and numbers (or its number alone), in
// key order.
std::vector<long> MatchKeys(CZyrTableMemo& memo, const CZyrUniqFilter::STextMatch& match)
{
    if (match.number)
        return memo.KeysOfNumber(match.within, match.number->column, match.number->key, match.parent);
    std::vector<long> keys;
    auto narrow = [&keys, first = true](const std::vector<long>& holding) mutable {
        if (std::exchange(first, false)) {
            keys = holding;
            return;
        }
        std::vector<long> both;
        std::set_intersection(keys.begin(), keys.end(), holding.begin(), holding.end(), std::back_inserter(both));
        keys = std::move(both);
    };
    for (const CZyrUniqFilter::STextTerm& term : match.texts)
        narrow(memo.KeysOf(match.within, term.column, term.text, match.parent));
    for (const CZyrParentKey& number : match.numbers)
        narrow(memo.KeysOfNumber(match.within, number.column, number.key, match.parent));
    return keys;
}

// The keys of the rows that unique filters of key terms and texts name (any of them), answered by
// the memo, in key order; nullopt for any other condition. Where a filter compares values the memo
// does not hold, the rows are those its other terms name.
std::optional<std::vector<long>> MemoMatchKeys(CZyrTableMemo& memo, const CZyrRecordsetPrivate::SBoundCondition& bound,
                                               std::optional<long> except)
{
    if (!bound.matchable || bound.matches.empty())
        return std::nullopt;
    std::vector<long> keys;
    for (const CZyrUniqFilter::STextMatch& match : bound.matches) {
        std::vector<long> named = MatchKeys(memo, match);
        std::vector<long> either;
        std::set_union(keys.begin(), keys.end(), named.begin(), named.end(), std::back_inserter(either));
        keys = std::move(either);
    }
    if (except)
        keys.erase(std::remove(keys.begin(), keys.end(), *except), keys.end());
    return keys;
}

bool StatementCompares(const CZyrRecordsetPrivate::SBoundCondition& bound)
{
    return std::any_of(bound.matches.begin(), bound.matches.end(),
                       [](const CZyrUniqFilter::STextMatch& match) { return match.statementCompares; });
}

// The rows among which the statement compares what the memo does not hold, listed by key: a
// longer list would cost the statement more than it saves.
constexpr size_t kMaxComparedKeys = 64;

} // namespace

long CZyrRecordset::FindUniqueMatch(std::optional<long> except)
{
    if (GetTableName().isEmpty() || m_d->m_strUniqueCondition.isEmpty())
        return 0;
    // The texts go to the database as values: whatever they hold, they never become part of the statement.
    QString condition = m_d->m_strUniqueCondition;
    std::vector<SqlValue> parameters;
    std::vector<long> among;
    if (const CZyrRecordsetPrivate::SBoundCondition& bound = m_d->m_uniqueBound;
        bound.valid && bound.rendered == condition) {
        if (CZyrTableMemo* memo = RunMemo()) {
            if (const std::optional<std::vector<long>> keys = MemoMatchKeys(*memo, bound, except)) {
                // Several rows: the first of them is the statement's order's to pick.
                if (keys->empty())
                    return m_nNullKey;
                if (!StatementCompares(bound) && keys->size() == 1)
                    return keys->front();
                if (StatementCompares(bound) && keys->size() <= kMaxComparedKeys)
                    among = *keys;
            }
        }
        condition = bound.sql;
        parameters.assign(bound.values.begin(), bound.values.end());
    }
    if (except)
        condition = QLatin1Char('(') + condition + QStringLiteral(") AND (") + m_d->m_strKeyColumn +
                    QStringLiteral("<>") + QString::number(*except) + QLatin1Char(')');
    if (!among.empty())
        condition = QLatin1Char('(') + condition + QStringLiteral(") AND ") + SqlKeyIn(m_d->m_strKeyColumn, among);
    CZyrRecordset match(m_d->m_pZyrDatabase);
    match.Initialize();
    match.SetMultiFetch(5, m_d->m_strKeyColumn);
    match.SetSelectListOnly(true);
    match.SetDefaultSQL(GetDefaultSQL());
    match.SetFilter(condition);
    // Of several rows the oldest: the order an index gives the statement is no rule.
    match.SetSort(m_d->m_strKeyColumn);
    match.SetParameters(std::move(parameters));
    // A look-up that failed has found nothing either way: taken for "not found", it would write the row again.
    match.OpenOrThrow();
    if (match.IsEOF() || match.IsBOF())
        return m_nNullKey;
    return TextToLong(match.GetFieldText(1, false, true));
}

long CZyrRecordset::FindLookupMatch()
{
    // A text typed as the identifier names its row, also where another row carries the lookup's name: of the rows the
    // alternatives name together, the first one could be that other row.
    if (const auto& identifier = m_d->m_identifierAlternative;
        identifier && identifier->condition != m_d->m_strUniqueCondition) {
        const QScopedValueRollback condition(m_d->m_strUniqueCondition, identifier->condition);
        const QScopedValueRollback bound(m_d->m_uniqueBound, identifier->bound);
        if (const long key = FindUniqueMatch(); key != m_nNullKey)
            return key;
        // A lookup that only finds its row names none by an identifier the user typed alone: the row that the values
        // it was shown with name is another one, and linking it would drop what was typed.
        if (!IsLookupInsert() && IsTypedAlone(m_d->m_pIdentifier))
            return m_nNullKey;
    }
    return FindUniqueMatch();
}

bool CZyrRecordset::HoldsAlternative(CZyrUniqFilter& filter, long key)
{
    const QString keyTerm = QStringLiteral(") AND ") + m_d->m_strKeyColumn + QLatin1Char('=') + QString::number(key);
    CZyrRecordsetPrivate::SBoundCondition bound;
    bound.sql = QLatin1Char('(') + filter.GetBoundCondition(bound.values) + keyTerm;
    bound.rendered = QLatin1Char('(') + filter.GetCondition() + keyTerm;
    bound.matchable = false;
    const QScopedValueRollback condition(m_d->m_strUniqueCondition, bound.rendered);
    const QScopedValueRollback bounds(m_d->m_uniqueBound, bound);
    return FindUniqueMatch() == key;
}

bool CZyrRecordset::IsTypedAlone(const void* member)
{
    // A field emptied is no value typed.
    const auto typed = [this](void* typedMember) { return !IsFieldNull(typedMember); };
    if (const auto found = std::ranges::find(m_d->m_typed, member); found == m_d->m_typed.end() || !typed(*found))
        return false;
    const QScopedValueRollback noFreshGuid(m_d->m_bNoFreshGuid, true);
    return std::ranges::none_of(
        m_d->m_typed, [&](void* other) { return other != member && typed(other) && BuildUniqueFilter(other); });
}

QString CZyrRecordset::DescribeUniqueKey(std::optional<long> clash)
{
    // An identifier the save numbered for the refused row is no value the user typed or any row holds: the
    // alternatives of what the user typed tell the refusal, unless the numbered one is all there is.
    const void* numbered = NumberedMember();
    QStringList alternatives;
    // A row gone since it was found holds none of them.
    for (const std::optional<long> row : {clash, std::optional<long>()}) {
        for (const void* untold : {numbered, static_cast<const void*>(nullptr)}) {
            const QScopedValueRollback describing(m_d->m_pUniqueDescription, &alternatives);
            const QScopedValueRollback leftOut(m_d->m_pUntold, untold);
            const QScopedValueRollback clashing(m_d->m_describedClash, row);
            DefineUniqueKey();
            if (!alternatives.isEmpty() || !numbered)
                break;
        }
        if (!alternatives.isEmpty() || !row)
            break;
    }
    return alternatives.join(QStringLiteral(" nebo "));
}

void CZyrRecordset::ReportDuplicate(std::optional<long> clash)
{
    // Rows of a table that no register names are named as the form shows them.
    QString caption = ZyrRecordsetCaption(*this);
    if (caption == GetDefaultSQL() && !m_d->m_strShownCaption.isEmpty())
        caption = m_d->m_strShownCaption;
    // The description shortens each value itself: cut as a whole it could lose a field.
    throw CDBException(SqlReturn::Error, QStringLiteral("23000"), 0,
                       ZyrLoadString(kStrDuplicateRecord).arg(caption, DescribeUniqueKey(clash)));
}

void CZyrRecordset::SetShownCaption(const QString& caption)
{
    m_d->m_strShownCaption = caption;
}

void CZyrRecordset::SetColumnCaption(const QString& column, const QString& caption)
{
    m_d->m_columnCaptions.insert(column.toLower(), caption);
}

void CZyrRecordset::SetShownValue(const QString& column, const QString& text)
{
    const QString value = MemberText(m_d->m_columns, column);
    if (value.isEmpty() || text.isEmpty())
        m_d->m_shownValues.remove(column.toLower());
    else
        m_d->m_shownValues.insert(column.toLower(), {value, text});
}

void CZyrRecordset::SetShownLookupColumn(const QString& keyColumn, const QString& lookupColumn)
{
    m_d->m_shownLookupColumns.insert(keyColumn.toLower(), lookupColumn);
}

QString CZyrRecordset::GetShownValue(const QString& column, const QString& value) const
{
    if (value.isEmpty())
        return QString();
    // Shown for another value, the text would name a clash that is not there.
    if (const auto shown = m_d->m_shownValues.constFind(column.toLower());
        shown != m_d->m_shownValues.cend() && shown->first == value)
        return shown->second;
    if (const auto shown = m_d->m_shownLookupColumns.constFind(column.toLower());
        shown != m_d->m_shownLookupColumns.cend()) {
        if (const CZyrRecordset* lookup = FindLookup(column); lookup && QString::number(lookup->GetKey()) == value)
            return MemberText(lookup->GetColumns(), *shown);
    }
    return QString();
}

bool CZyrRecordset::IsColumnNamed(const QString& column) const
{
    return m_d->m_columnCaptions.contains(column.toLower());
}

QString CZyrRecordset::GetColumnCaption(const QString& column) const
{
    if (const auto found = m_d->m_columnCaptions.constFind(column.toLower()); found != m_d->m_columnCaptions.cend())
        return *found;
    // A key that no form named is known by the table it refers to.
    if (const CZyrRecordset* lookup = FindLookup(column))
        return ZyrTableCaption(lookup->GetTableName());
    return column;
}
