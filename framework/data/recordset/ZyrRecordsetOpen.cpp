/*
 * Builds a recordset's SELECT and opens it. In bulk mode Open settles the sort, has ComposeSelect
 * gather columns, conditions and the joins of details and used lookups, renders the result for the
 * database kind and passes the base a finished statement. In record mode it opens a dynaset on the
 * table, with the base filter added for that one call. The remaining functions prepare bulk
 * reading, open merged children in their master's order, and keep the fetch list in which computed
 * fields look up column numbers.
 */
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetPrivate.h"
#include "framework/platform/UserException.h"
#include "framework/platform/odbc/OdbcEscapes.h"

#include <QRegularExpression>

namespace {

// The condition and sort that the base's Open composes for one statement; the recordset's own come back after it.
class CConditionsForOpen
{
public:
    // The initialisers save the recordset's filter and sort before the body replaces them.
    CConditionsForOpen(CRecordset& recordset, const QString& filter, const QString& orderBy)
        : m_recordset(recordset), m_strFilter(recordset.GetFilter()), m_strOrderBy(recordset.GetOrderBy())
    {
        recordset.SetFilter(filter);
        recordset.SetOrderBy(orderBy);
    }
    ~CConditionsForOpen()
    {
        // Runs also when the open throws, so a failed open leaves the recordset's own conditions
        // in place.
        m_recordset.SetFilter(m_strFilter);
        m_recordset.SetOrderBy(m_strOrderBy);
    }
    // A copy would put the saved conditions back a second time, perhaps over newer ones.
    CConditionsForOpen(const CConditionsForOpen&) = delete;
    CConditionsForOpen& operator=(const CConditionsForOpen&) = delete;

private:
    CRecordset& m_recordset;
    const QString m_strFilter;
    const QString m_strOrderBy;
};

// A master walked side by side with its children orders rows of equal sort values by its key, and
// the children's queries take that order, so that both walk the masters in one order.
QString OrderEndingWithKey(const QString& order, const QString& key)
{
    // With the key T.Id, "T.Name" becomes "T.Name, T.Id", and "T.Name, T.Id" stays as it is
    // because its last item is already the key.
    if (order.isEmpty())
        return key;
    if (order.section(QLatin1Char(','), -1).trimmed() == key)
        return order;
    return order + QStringLiteral(", ") + key;
}

} // namespace

const CZyrRecordsetClass* CZyrRecordset::GetRuntimeClass() const
{
    // A derived class without CZyrDynCreate would be created as a bare recordset.
    if (typeid(*this) != typeid(CZyrRecordset))
        throw std::logic_error(std::string("recordset class without CZyrDynCreate: ") + typeid(*this).name());
    return ZyrRecordsetClassOf<CZyrRecordset>();
}

std::unique_ptr<CZyrRecordset> CZyrRecordset::CreateSameClass(CZyrDatabase* pDatabase) const
{
    // The class object makes the new recordset, so a derived class gets its own type. One that
    // lacks CZyrDynCreate ends in the exception above.
    return GetRuntimeClass()->CreateObject(pDatabase);
}

QString CZyrRecordset::GetActiveBaseFilter() const
{
    return m_d->m_bBaseFilterOff ? QString() : GetBaseFilter();
}

void CZyrRecordset::AddBaseFilter(const QString& condition)
{
    // The first addition starts from the filter in force, so that the new condition narrows it and
    // does not replace it.
    if (m_d->m_strBaseFilter.isEmpty())
        m_d->m_strBaseFilter = GetActiveBaseFilter();
    if (!m_d->m_strBaseFilter.isEmpty() && !condition.isEmpty())
        m_d->m_strBaseFilter = QLatin1Char('(') + SqlAnd(m_d->m_strBaseFilter, condition) + QLatin1Char(')');
    else
        m_d->m_strBaseFilter += condition;
}

QString CZyrRecordset::GetDefaultOrderBy() const
{
    // A declared default order wins over the key. With neither, the empty result means no sort.
    if (!m_d->m_strDefaultOrder.isEmpty())
        return m_d->m_strDefaultOrder;
    if (!m_d->m_bKeyOrder || m_d->m_strKeyColumn.isEmpty())
        return QString();
    return GetSourceName() + QLatin1Char('.') + m_d->m_strKeyColumn;
}

// Joins this recordset to the one above it. A detail is tied by its link column to the upper
// table's master column, a lookup by its key or GUID to the upper table's foreign key, as in
// "O.CustomerId=C.Id". m_strFkColumn is kept in the lookup although it names a column of the upper
// table.
QString CZyrRecordset::JoinCondition(const QString& upperSource) const
{
    if (!m_d->m_strJoinCondition.isEmpty())
        return m_d->m_strJoinCondition;
    if (m_d->m_bIsDetail)
        return upperSource + QLatin1Char('.') + m_d->m_strMasterColumn + QLatin1Char('=') + GetSourceName() +
               QLatin1Char('.') + GetLinkColumn();
    return upperSource + QLatin1Char('.') + m_d->m_strFkColumn + QLatin1Char('=') + GetSourceName() + QLatin1Char('.') +
           (m_d->m_pFkText ? m_d->m_strGuidColumn : m_d->m_strKeyColumn);
}

void CZyrRecordset::AddJoins(CZyrSelect& select, const QString& upperSource, bool top) const
{
    // The top recordset is the FROM table itself. Below it a join is listed before those that hang
    // on it, since their conditions name its source.
    if (!top)
        select.joins.push_back(CZyrJoin{.table = GetTableName() + GetAliasKeyword() + GetSourceName(),
                                        .condition = JoinCondition(upperSource),
                                        .filter = m_d->m_bIsDetail ? GetOpenBaseFilter() : QString()});
    for (const auto& detail : m_d->m_details)
        detail->AddJoins(select, GetSourceName(), false);
    // A lookup not marked used is left out together with everything below it.
    for (const auto& lookup : m_d->m_lookups) {
        if (lookup->m_d->m_bUsed)
            lookup->AddJoins(select, GetSourceName(), false);
    }
}

CZyrSelect CZyrRecordset::ComposeSelect() const
{
    QString columns;
    // The key goes first, where FirstFieldAsKey reads it.
    if (!m_d->m_bSelectListOnly)
        columns = GetJoinSourceName() + QLatin1Char('.') + m_d->m_strKeyColumn;
    if (!m_d->m_strFetchColumns.isEmpty()) {
        if (!columns.isEmpty())
            columns += QLatin1Char(',');
        columns += m_d->m_strFetchColumns;
    }
    CZyrSelect select{.prefix = m_d->m_strSelectPrefix,
                      .columns = columns,
                      .from = GetTableName() + GetAliasKeyword() + GetSourceName(),
                      .listedJoins = IsOracle(),
                      .where = SqlAnd(GetFilter(), GetOpenBaseFilter()),
                      .groupBy = m_d->m_strGroupBy,
                      .having = m_d->m_strHaving,
                      .keyColumn = GetSourceName() + QLatin1Char('.') + m_d->m_strKeyColumn,
                      .unionParts = m_d->m_unionParts};
    AddJoins(select, QString(), true);
    // Each step's lookup joined by its key, from the table before it.
    const auto linkOf = [this](const CZyrRecordset& lookup, const CZyrRecordset& before, const QString& index) {
        return CZyrOrderedLink{.joinTable = lookup.GetTableName() + GetAliasKeyword() + lookup.GetSourceName(),
                               .joinAlias = lookup.GetSourceName(),
                               .foreignKey = before.GetSourceName() + QLatin1Char('.') + lookup.m_d->m_strFkColumn,
                               .index = index};
    };
    const auto joinedByKey = [](const CZyrRecordset& lookup) { return lookup.m_d->m_bUsed && !lookup.m_d->m_pFkText; };
    // Each link starts from the table before it. For steps A and B, A is joined by a foreign key
    // of this recordset and B by a foreign key of A.
    CZyrOrderedWay way{.orderColumns = m_d->m_sortLookupColumns};
    const CZyrRecordset* before = this;
    for (const auto& [lookup, index] : m_d->m_sortSteps) {
        // One step that is not joined by key spoils the chain, so the select goes back without
        // ordered parts and is read as a plain statement.
        if (!joinedByKey(*lookup))
            return select;
        way.links.push_back(linkOf(*lookup, *before, index));
        before = lookup;
    }
    if (way.links.empty())
        return select;
    std::vector<CZyrOrderedWay> ways{std::move(way)};
    for (const CZyrRecordsetPrivate::SSortBreak& next : m_d->m_sortBreaks) {
        // Here the ways gathered so far remain usable, so the list just ends. Unlike the steps,
        // each break is joined straight to this recordset.
        if (!joinedByKey(*next.lookup))
            break;
        ways.push_back(
            CZyrOrderedWay{.links = {linkOf(*next.lookup, *this, next.index)}, .orderColumns = next.orderColumns});
    }
    select.orderedParts = CZyrOrderedParts{.ways = std::move(ways),
                                           .leadColumn = m_d->m_strLeadColumn,
                                           .leadValue = m_d->m_nLeadValue,
                                           .leadCondition = m_d->m_strLeadCondition};
    return select;
}

// Answers false after a database error, which it shows, or after a dependent open that failed.
// Other exceptions pass through to the caller.
bool CZyrRecordset::Open()
{
    if (!m_d->m_bInitialized)
        InitializeOnce();
    bool opened = false;
    try {
        // The parent lookup has to exist before the record is read. Its own parent column is
        // cleared when it is made, so its open does not create a further one.
        if (!m_d->m_bMultiFetch && !m_d->m_strParentColumn.isEmpty())
            CreateParentLookup(true);
        if (m_d->m_bHasBinary)
            m_d->m_textCache.clear();
        m_d->m_shownColumns.clear();
        if (m_d->m_bMultiFetch) {
            if (m_d->m_bExplicitSql) {
                // The statement was given whole, so m_select is rendered as it stands and no sort
                // is added.
                SetOrderBy(QString());
            } else {
                // The default sort is by a column of single rows, which a grouped result may not
                // have, so grouping or HAVING turns it off.
                if (m_d->m_bDefaultOrder && GetOrderBy().isEmpty() && m_d->m_strGroupBy.isEmpty() &&
                    m_d->m_strHaving.isEmpty())
                    SetOrderBy(GetDefaultOrderBy());
                // Rows of equal sort values come in the key's order, the same in the ordered parts and the plain
                // statement; rows of a distinct select list are no records and have no key to come by.
                const bool readInParts = !m_d->m_sortSteps.empty() && !GetOrderBy().isEmpty() &&
                                         m_d->m_strSelectPrefix.trimmed().isEmpty() && !m_d->m_bSelectListOnly;
                if (m_d->m_bMergedChildren || readInParts)
                    SetOrderBy(
                        OrderEndingWithKey(GetOrderBy(), GetSourceName() + QLatin1Char('.') + m_d->m_strKeyColumn));
                // Composed after the sort is settled, and given the sort separately because
                // ComposeSelect does not fill it in.
                m_d->m_select = ComposeSelect();
                m_d->m_select.orderBy = GetOrderBy();
            }
            const CZyrDatabase* database = KindDatabase();
            const QString statement = m_d->m_select.Render(database ? database->Kind() : DbmsKind::Other);
            OnBeforeOpen();
            {
                // The statement is whole: the base adds neither a WHERE nor an ORDER BY.
                const CConditionsForOpen wholeStatement(*this, QString(), QString());
                CRecordset::Open(snapshot, statement,
                                 readOnly | useBookmarks | useMultiRowFetch |
                                     (m_d->m_bStaticCursor ? useStaticCursor : none));
            }
            // The open already stands on the first row, so that row is announced here. Rows passed
            // over next are announced by MoveBulkRow.
            if (m_d->m_bRowNotify)
                OnRowChanged();
            while (SkipRow() && !IsEOF() && !IsBOF())
                MoveBulkRow();
            if (m_d->m_bMergedChildren)
                OpenMergedChildren(m_d->m_select.where);
        } else {
            // The base filter is joined in for this open only. If it stayed in the filter, the
            // next open would add it once more.
            const CConditionsForOpen withBase(
                *this, m_d->m_bExplicitSql ? GetFilter() : SqlAnd(GetFilter(), GetOpenBaseFilter()), GetOrderBy());
            CRecordset::Open(dynaset, GetTableName() + GetAliasKeyword() + GetSourceName(), none);
            // The open was given the table together with its alias, and the name kept afterwards
            // is the plain table name.
            if (!m_strTableName.isEmpty())
                m_strTableName = GetTableName();
            m_d->m_bAddNewMarked = false;
        }
        FixNumericPrecision();
        // Reached only when nothing above has thrown, merged children included.
        opened = true;
    } catch (const CDBException& e) {
        ZyrShowMessage(EZyrMessage::SqlError, QStringLiteral("Chyba otevření ") + GetTableName() +
                                                  QStringLiteral(": ") + e.m_strError + QStringLiteral(" SQL: ") +
                                                  m_strSQL);
    } catch (const CUserException&) {
        // A dependent open has shown its failure already.
    }
    return opened;
}

void CZyrRecordset::OpenOrThrow()
{
    // Open has already told the user, so only the exception is still needed.
    if (!Open())
        ZyrThrowShownError();
}

CZyrRecordset* CZyrRecordset::CreateParentLookup(bool secondLevel)
{
    if (m_d->m_strParentColumn.isEmpty())
        return nullptr;
    // The lookup is made once. Later calls get the same one, whatever secondLevel they pass.
    if (m_d->m_pParentLookup)
        return m_d->m_pParentLookup;
    // The table is joined to itself: the lookup is of this recordset's own class and is tied to
    // its parent column.
    CZyrRecordset* lookup =
        AttachLookup(m_d->m_pParent, nullptr, m_d->m_strParentColumn, CreateSameClass(m_d->m_pZyrDatabase));
    lookup->SetUsed();
    if (!lookup->HasGroupColumn())
        lookup->Initialize();
    if (secondLevel) {
        // Ends the recursion, since Open makes a parent lookup only while this column is named.
        lookup->m_d->m_strParentColumn.clear();
        lookup->m_d->m_bReadOnly = true;
    }
    m_d->m_pParentLookup = lookup;
    OnParentLookupCreated(lookup);
    if (secondLevel)
        lookup->RemoveUnusedLookups();
    return lookup;
}

void CZyrRecordset::PrepareBulkRead()
{
    // Comes first because the choice between bulk and record mode below depends on it.
    DetectBinaryColumns();
    InitializeWithoutLookups();
    // Key order and base filter are switched off so that the read covers the whole table, sorted
    // by the WBS column or, without one, by the key.
    DisableKeyOrder();
    DisableBaseFilter();
    SetOrderBy(m_d->m_strWbsColumn.isEmpty() ? m_d->m_strKeyColumn : m_d->m_strWbsColumn);
    // A table with binary columns stays in record mode, with only the settings made so far.
    if (m_d->m_bHasBinary)
        return;
    // "*" already brings the key, so it is not selected a second time in front.
    m_d->m_bSelectListOnly = true;
    m_d->m_bRowNotify = false;
    SetMultiFetch(kRowsetSizeDefault, QStringLiteral("*"));
}

void CZyrRecordset::OpenMergedChildren(const QString& masterConditions)
{
    for (const auto& child : m_d->m_children) {
        child->SetMultiFetch(kRowsetSizeDefault, child->m_d->m_strFetchColumns);
        // The child takes over the master's complete conditions, so it returns rows of the same
        // masters.
        child->SetFilter(masterConditions);
        QString order = GetOrderBy();
        if (!order.isEmpty())
            order += QStringLiteral(", ");
        // A master sort "M.Name, M.Id" gives the child "M.Name, M.Id, C.Id". Rows of one master
        // thus stand together and in the master's sequence, which MoveBulkRow needs.
        child->SetOrderBy(order + child->GetSourceName() + QLatin1Char('.') + child->m_d->m_strKeyColumn);
        // MoveBulkRow finds this column by the same expression to tell which master a child row
        // belongs to. The check keeps a second open from adding it again.
        child->AddFetchColumn(child->GetSourceName() + QLatin1Char('.') + child->m_d->m_strMasterColumn, true);
        if (!child->Open())
            throw CUserException();
    }
}

void CZyrRecordset::AddFetchColumn(const QString& expression, bool check)
{
    if (expression.isEmpty())
        return;
    if (check) {
        qsizetype from = 0;
        for (;;) {
            // A hit counts only if the name ends there. Looking for "T.Name" in
            // "T.NameLong,T.Name", the first hit is followed by "L", so the search goes on after
            // the comma and finds the second.
            const qsizetype found = m_d->m_strFetchColumns.indexOf(expression, from);
            if (found < 0)
                break;
            const qsizetype end = found + expression.size();
            if (end == m_d->m_strFetchColumns.size() || m_d->m_strFetchColumns[end] == QLatin1Char(' ') ||
                m_d->m_strFetchColumns[end] == QLatin1Char(','))
                return;
            const qsizetype comma = m_d->m_strFetchColumns.indexOf(QLatin1Char(','), found);
            if (comma < 0)
                break;
            from = comma + 1;
        }
    }
    m_d->m_strFetchColumns =
        m_d->m_strFetchColumns.isEmpty() ? expression : m_d->m_strFetchColumns + QLatin1Char(',') + expression;
}

namespace {

// Calls visit(item, number) for each top-level item of a fetch list, numbered from 1, until it
// returns true; answers the number it stopped at, 0 when it never did.
template <typename Visit> int FindFetchItem(const QString& columns, Visit visit)
{
    int item = 1;
    int depth = 0;
    qsizetype start = 0;
    // Runs one place past the text, so that the end closes the last item as a comma would. An
    // empty list therefore still gives one empty item.
    for (qsizetype i = 0; i <= columns.size(); ++i) {
        const bool end = i == columns.size();
        const QChar c = end ? QChar() : columns[i];
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        // A comma inside brackets separates arguments, not columns: "T.Id,COALESCE(T.A, T.B),T.C"
        // has three items.
        if (end || (c == QLatin1Char(',') && depth == 0)) {
            if (visit(QStringView(columns).mid(start, i - start).trimmed(), item))
                return item;
            ++item;
            start = i + 1;
        }
    }
    return 0;
}

} // namespace

int CZyrRecordset::GetFetchColumnIndex(const QString& expression) const
{
    // Asked for every row by the computed fields: the answer is kept while the fetched list is the same text.
    if (!m_d->m_strIndexedColumns.isSharedWith(m_d->m_strFetchColumns)) {
        // The kept text shares its data with the fetch list, so changing the list must detach it.
        // The sharing test notices that without comparing characters.
        m_d->m_fetchIndexes.clear();
        m_d->m_strIndexedColumns = m_d->m_strFetchColumns;
    }
    if (const auto known = m_d->m_fetchIndexes.constFind(expression); known != m_d->m_fetchIndexes.constEnd())
        return *known;
    const int index = FindFetchColumnIndex(expression);
    // A 0 for a column not found is kept too, so repeated misses cost no new search.
    m_d->m_fetchIndexes.insert(expression, index);
    return index;
}

int CZyrRecordset::FindFetchColumnIndex(const QString& expression) const
{
    // An item written exactly as asked wins over the looser matches below, which ignore case.
    if (const int exact =
            FindFetchItem(m_d->m_strFetchColumns, [&](QStringView item, int) { return item == expression; }))
        return exact;
    // A list's expression column is selected as "(expression) AS alias": its export and its report ask by the
    // expression, which may be a bare column's name given an alias.
    const QString selected = QLatin1Char('(') + expression + QStringLiteral(") AS ");
    const auto aliased = [&] {
        return FindFetchItem(m_d->m_strFetchColumns,
                             [&](QStringView item, int) { return item.startsWith(selected, Qt::CaseInsensitive); });
    };
    static const QRegularExpression bareName(QStringLiteral(R"(^\w+$)"));
    // Something that is not a single word cannot be a column name or alias, so only the aliased
    // form is left to try.
    if (!bareName.match(expression).hasMatch())
        return aliased();
    // "Source.Column", "... AS Alias": the name a bare reference may mean.
    static const QRegularExpression named(QStringLiteral(R"(^(?:(\w+)\.(\w+)|.*\s+AS\s+(\w+))$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    int found = 0;
    QString first;
    FindFetchItem(m_d->m_strFetchColumns, [&](QStringView item, int number) {
        const QRegularExpressionMatch match = named.match(item.toString());
        // "T.Name" yields Name from the second group, "(a+b) AS Total" yields Total from the
        // third.
        const QString name = match.captured(3).isEmpty() ? match.captured(2) : match.captured(3);
        if (name.compare(expression, Qt::CaseInsensitive) != 0)
            return false;
        // Asking for "Name" in "A.Name,B.Name" throws and does not pick one. That is why the
        // visitor returns false even on a match: the whole list has to be seen.
        if (found != 0)
            throw CDBException(SqlReturn::Error, QStringLiteral("42702"), 0,
                               QStringLiteral("Sloupec '%1' je v dotazu nejednoznačný: %2 a %3")
                                   .arg(expression, first, item.toString()));
        found = number;
        first = item.toString();
        return false;
    });
    // The aliased form comes last, when no item bears the name itself.
    return found != 0 ? found : aliased();
}

// Builds the join conditions as WHERE terms, naming each lookup's source after its foreign key
// column. Prefix "Orders", foreign key "CustomerId" and key "Id" give
// "Orders.CustomerId=CustomerId.Id", and lookups below continue with the prefix "CustomerId".
QString CZyrRecordset::LookupJoinTerms(const QString& prefix) const
{
    QStringList terms;
    for (const auto& lookup : m_d->m_lookups) {
        if (!lookup->m_d->m_bUsed)
            continue;
        terms << prefix + QLatin1Char('.') + lookup->m_d->m_strFkColumn + QLatin1Char('=') +
                     lookup->m_d->m_strFkColumn + QLatin1Char('.') + lookup->m_d->m_strKeyColumn;
        const QString inner = lookup->LookupJoinTerms(lookup->m_d->m_strFkColumn);
        // A lookup with no used lookups of its own returns an empty text, which would otherwise
        // leave a dangling AND.
        if (!inner.isEmpty())
            terms << inner;
    }
    return terms.join(QStringLiteral(" AND "));
}

QString CZyrRecordset::GetLookupJoinCondition() const
{
    // The outermost prefix is the default SQL text, where JoinCondition uses the source name.
    return LookupJoinTerms(GetDefaultSQL());
}
