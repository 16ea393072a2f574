/*
 * Turns the stored filter and sort rows of an overview chapter into the filter and sort order of
 * the source list's recordset. BuildRecordset joins a node condition with the filter rows; since a
 * value is written differently for text, numbers and dates, it learns the column types from a
 * second, empty recordset that goes through the same preparation. LoadSortOrder sets the order in
 * a separate step. Definitions that cannot be used end in a database exception with a message for
 * the user, so callers must be ready for one.
 */
#include "plan/overview/view/TabBuilder.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsUzle.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "framework/util/ZyrDateTime.h"
#include "plan/overview/RsKpTab.h"
#include "plan/overview/TabCodes.h"
#include "plan/overview/view/TabSourceList.h"
#include "product/entity/bases/BaseList.h"

#include <QLocale>
#include <optional>

namespace {

constexpr long kTypesRowset = 500;
const QString kRowOrder = QStringLiteral("PorCisKpTab, nKpTab");
// Given in place of a node GUID, it leaves the node condition out altogether.
const QString kAllNodes = QStringLiteral("*");

// Decides how a filter value enters the SQL: text in upper case as a literal, a number bare, a
// date in the form GetSqlDate gives.
enum class EColumnKind
{
    Text,
    Number,
    Date,
};

// The node of the GUID; 0 when no node has it (nothing is added for an unknown GUID).
long NodeOfGuid(CZyrDatabase* pDatabase, const QString& guid)
{
    CRsUzle nodes(pDatabase);
    nodes.InitializeWithoutLookups();
    // The base filter is switched off so that it cannot hide the node being looked for.
    nodes.DisableBaseFilter();
    nodes.SetFilter(SqlTextTerm(QStringLiteral("gUzlu"), guid));
    if (!nodes.Open() || nodes.IsEOF())
        return 0;
    return nodes.GetKey();
}

// A number the user typed, in his locale or with ".".
std::optional<double> ParseNumber(const QString& text)
{
    // The user's locale is tried first, so "12,5" is read in a locale with a decimal comma, and
    // "12.5" is still accepted by the second attempt.
    bool ok = false;
    double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString NumberText(double value)
{
    // QString::number writes a decimal point in every locale, as SQL needs; 15 significant digits
    // keep 0.1 as "0.1" without binary rounding noise.
    return QString::number(value, 'g', 15);
}

// The types of the overview's columns, from an always empty result of a second recordset of its
// class prepared as the overview's.
class CColumnTypes
{
public:
    CColumnTypes(const CTabBuilder& builder, const CZyrRecordset& rows, CZyrListView& list)
        : m_pTypes(rows.CreateSameClass(rows.GetDatabase()))
    {
        if (!m_pTypes)
            ZyrThrowDbError(QStringLiteral("Nepodařilo se vytvořit recordset pro typy pro obecnou tabulku !"));
        // The columns are added before the list prepares the recordset, and the null key filter
        // comes last before opening, so that the result has the overview's fields but no rows.
        CTabBuilder::ColumnMap columns;
        builder.CollectListColumns(columns, list);
        builder.ResolveColumns(*m_pTypes, columns);
        builder.PrepareListRecordset(*m_pTypes, list);
        m_pTypes->SetKeyNullFilter();
        m_pTypes->SetMultiFetchRows(kTypesRowset);
        m_pTypes->OpenOrThrow();
    }
    ~CColumnTypes()
    {
        if (m_pTypes && m_pTypes->IsOpen())
            m_pTypes->Close();
    }
    EColumnKind KindOf(const QString& selectName) const
    {
        const int field = m_pTypes->GetFieldIndex(selectName);
        // A name that is no field of the result is treated as text, which makes its condition an
        // upper-case comparison.
        if (field < 0)
            return EColumnKind::Text;
        const int type = m_pTypes->GetFieldSqlType(field);
        if (m_pTypes->IsNumericType(type))
            return EColumnKind::Number;
        return CZyrRecordset::IsDateType(type) ? EColumnKind::Date : EColumnKind::Text;
    }

private:
    std::unique_ptr<CZyrRecordset> m_pTypes;
};

// The condition of one filter row.
QString FilterCondition(const CRsKpTab& row, EColumnKind kind)
{
    const QString& column = row.m_strSloupec;
    const QString& value = row.m_strHodnota;
    const QString op = CTabFilterCond().CodeListTextAt(row.m_nPodminka);
    const bool likeOperator =
        row.m_nPodminka == CTabFilterCond::kContains || row.m_nPodminka == CTabFilterCond::kBegins;
    const bool equalsOperator = likeOperator || row.m_nPodminka == CTabFilterCond::kEquals;
    // A date value is not split at semicolons: the whole text must be one date. "Contains" and
    // "begins" have no meaning for a date and are taken as equality.
    if (kind == EColumnKind::Date) {
        CZyrDateTime date;
        if (!date.ParseText(value, true) || date.GetSqlDate().isEmpty())
            ZyrThrowDbError(QStringLiteral("Pro datumový typ sloupce (") + column + QStringLiteral(") se výraz '") +
                            value + QStringLiteral("' nepodařilo převést na datum!"));
        return column + (equalsOperator ? QStringLiteral(" = ") : op) + date.GetSqlDate();
    }
    if (kind == EColumnKind::Number && likeOperator)
        ZyrThrowDbError(QStringLiteral("Pro numerický typ sloupce (") + column +
                        QStringLiteral(") nelze použít operátor filtru '") + op + QStringLiteral("' !"));
    // Several values in one row are alternatives: "10;20" with "equals" on a numeric column Sirka
    // gives " (Sirka = 10 OR Sirka = 20) ". Empty parts are dropped, so "10;;20" gives the same.
    QStringList values = value.split(u';', Qt::SkipEmptyParts);
    // A value left empty still yields one condition: text is compared with the empty string, while
    // a numeric column fails in ParseNumber and raises the error below.
    if (values.isEmpty())
        values << QString();
    QStringList conditions;
    for (const QString& one : values) {
        if (kind == EColumnKind::Number) {
            const std::optional<double> number = ParseNumber(one);
            if (!number)
                ZyrThrowDbError(QStringLiteral("Pro numerický typ sloupce (") + column +
                                QStringLiteral(") se výraz '") + one +
                                QStringLiteral("' nepodařilo převést na číslo!"));
            conditions << column + (equalsOperator ? QStringLiteral(" = ") : op) + NumberText(*number);
            continue;
        }
        conditions << CTabBuilder::TextCondition(column, row.m_nPodminka, one);
    }
    return QStringLiteral(" (") + conditions.join(QStringLiteral(" OR ")) + QStringLiteral(") ");
}

// The definition rows of the chapter in their order; a database exception when they cannot be read.
void OpenRows(CRsKpTab& rows, long chapter)
{
    // Only the chapter is named here; the row kind comes from the GetBaseFilter of the class
    // passed in.
    rows.Initialize();
    rows.SetFilter(QStringLiteral("nKpObj = ") + QString::number(chapter));
    rows.SetSort(kRowOrder);
    rows.OpenOrThrow();
}

} // namespace

QString CTabBuilder::TextCondition(const QString& column, long condition, const QString& value)
{
    // Both sides are put in upper case, so the comparison ignores case. Operators other than the
    // first three are taken from the code list as text: code 4 with "abc" puts "> " between the
    // column and the literal of "ABC".
    const QString upper = QLocale().toUpper(value);
    const QString upperColumn = SqlUpper(column);
    if (condition == CTabFilterCond::kContains)
        return SqlLike(upperColumn, upper, EZyrLike::Contains);
    if (condition == CTabFilterCond::kBegins)
        return SqlLike(upperColumn, upper, EZyrLike::Prefix);
    if (condition == CTabFilterCond::kEquals)
        return upperColumn + QStringLiteral(" = ") + SqlTextLiteral(upper);
    return upperColumn + CTabFilterCond().CodeListTextAt(condition) + SqlTextLiteral(upper);
}

void CTabBuilder::CollectListColumns(ColumnMap& columns, const CZyrListView& list) const
{
    // Computed columns are filled in the program and have nothing to fetch. An expression becomes
    // "(expression) AS alias", and its opening bracket is the mark by which ResolveColumns tells
    // it from a plain name.
    for (const auto& declaration : list.GetDeclarations()) {
        if (declaration->m_bComputed || declaration->GetKeyName().isEmpty())
            continue;
        const QString key =
            declaration->m_eKind == CZyrListViewInsertCol::kExpression
                ? u'(' + declaration->GetExpression() + QStringLiteral(") AS ") + declaration->GetAlias()
                : declaration->GetName();
        columns.emplace(key, key);
    }
}

void CTabBuilder::ResolveColumns(CZyrRecordset& rows, const ColumnMap& columns) const
{
    // Two passes over the map: plain columns are added first and expressions after them, whatever
    // order the map holds them in.
    for (const bool expressions : {false, true}) {
        for (const auto& [key, value] : columns) {
            if (key.startsWith(u'(') == expressions)
                rows.AddFetchColumn(key, true);
        }
    }
}

void CTabBuilder::PrepareListRecordset(CZyrRecordset& rows, CZyrListView& list) const
{
    // The overview brings its own node condition.
    if (auto* entities = dynamic_cast<CBaseList*>(&list))
        entities->SetNodeScoped(false);
    // The list accepts the recordset before it prepares it, and unused lookups go last, when both
    // steps are done with it. The node scoping switched off above stays off on the list
    // afterwards.
    rows.SetMultiLine(true);
    if (!list.AcceptRecordset(&rows))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nastavit recordset pro obecnou tabulku !"));
    if (!list.PrepareRecordset(&rows))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nastavit recordset (after) pro obecnou tabulku !"));
    rows.RemoveUnusedLookups();
}

// The stored name is put into the SQL as it stands, so it must be one of the source list's
// columns; a definition left over from another source fails here.
void CTabBuilder::CheckColumn(const QString& column, const CTabSourceList& source) const
{
    if (!source.IsListColumn(column))
        ZyrThrowDbError(QStringLiteral("Sloupec '") + column +
                        QStringLiteral("' nebyl v seznamu pro obecnou tabulku nalezen !"));
}

void CTabBuilder::BuildRecordset(CZyrRecordset& rows, long chapter, long chapterNode, const QString& nodeGuid,
                                 const CTabSourceList& source) const
{
    QString node;
    if (nodeGuid != kAllNodes) {
        // An empty GUID means the chapter's own node. An unknown one gives 0, and the condition
        // then compares with 0 instead of falling away.
        const long key = nodeGuid.isEmpty() ? chapterNode : NodeOfGuid(rows.GetDatabase(), nodeGuid);
        node = rows.GetSourceName() + QStringLiteral(".nUzlu = ") + QString::number(key);
    }
    CRsKpTabFilter filters(rows.GetDatabase());
    OpenRows(filters, chapter);
    std::unique_ptr<CColumnTypes> types;
    QString expression;
    // A row's join links it to the next used row, so it is carried over to the next turn. The join
    // of the last row has no effect, and a blank row leaves the carried one unchanged.
    long previousJoin = CTabFilterJoin::kAnd;
    for (; !filters.IsEOF(); filters.MoveNextRow()) {
        const bool blank =
            filters.m_strSloupec.isEmpty() && filters.m_nPodminka == kPseudoNullLong && filters.m_strHodnota.isEmpty();
        if (blank)
            continue;
        if (filters.m_strSloupec.isEmpty() || filters.m_nPodminka == kPseudoNullLong ||
            CTabFilterCond().CodeListTextAt(filters.m_nPodminka).isEmpty())
            ZyrThrowDbError(QStringLiteral("Filtr obecné tabulky nemá vyplněný sloupec nebo operátor (pořadí %1) !")
                                .arg(filters.m_nPorCisKpTab == kPseudoNullLong
                                         ? QString()
                                         : QString::number(filters.m_nPorCisKpTab)));
        CheckColumn(filters.m_strSloupec, source);
        // Built at the first used filter row and kept for the rest; a chapter without filters
        // never opens the second recordset.
        if (!types)
            types = std::make_unique<CColumnTypes>(*this, rows, *source.GetList());
        const QString condition =
            FilterCondition(filters, types->KindOf(source.GetList()->GetSelectName(filters.m_strSloupec)));
        // The brackets gather neighbouring AND conditions into groups: rows A (and), B (or), C
        // give "(A AND B) OR (C)", the last bracket being added after the loop.
        if (expression.isEmpty())
            expression = u'(' + condition;
        else if (previousJoin == CTabFilterJoin::kOr)
            expression += QStringLiteral(") OR (") + condition;
        else
            expression += QStringLiteral(" AND ") + condition;
        previousJoin = filters.m_nSpojeni == CTabFilterJoin::kOr ? CTabFilterJoin::kOr : CTabFilterJoin::kAnd;
    }
    filters.Close();
    if (expression.isEmpty()) {
        rows.SetFilter(node);
        return;
    }
    expression += u')';
    // The whole expression is bracketed beside the node condition; otherwise an OR group would let
    // in rows of other nodes. The filter is set only here or in the empty case above, so an
    // exception leaves the one in rows as it was.
    rows.SetFilter(node.isEmpty() ? expression : u'(' + node + QStringLiteral(") AND (") + expression + u')');
}

void CTabBuilder::LoadSortOrder(CZyrRecordset& rows, long chapter, const CTabSourceList& source) const
{
    CRsKpTabSort sorts(rows.GetDatabase());
    OpenRows(sorts, chapter);
    QString sort;
    for (; !sorts.IsEOF(); sorts.MoveNextRow()) {
        CheckColumn(sorts.m_strSloupec, source);
        if (!sort.isEmpty())
            sort += u',';
        // Rows follow their number, the first being the main key: column A descending, then B,
        // gives "A DESC,B". A direction that is not set sorts ascending.
        sort += sorts.m_strSloupec;
        if (sorts.m_nSmer == CTabSortDirect::kDescending)
            sort += QStringLiteral(" DESC");
    }
    sorts.Close();
    // Set even when there are no sort rows; the empty text then replaces an order set earlier.
    rows.SetSort(sort);
}
