/*
 * Moves the cells of the current sheet row into recordset fields and builds the node conditions
 * that select rows for import and export. A reader takes the cell text through IsPresent or
 * ValueOf, checks or converts it, and only then assigns the field, so a refused value raises an
 * error before the field changes. Length and scale come from DeclaredColumnOf, which recognises a
 * field by its address, so callers must pass the recordset's real member. The match that
 * identifies a row is cached by RowMatch and dropped by ReadRow, so it holds for one row.
 */
#include "sheets/view/base/ExcelTable.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrDateTime.h"
#include "framework/util/ZyrNumber.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "sheets/view/base/ExcelExchange.h"

#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

// A null column only leaves the column name out of the message, so callers that cannot tell where
// a text came from can still refuse it.
void CExcelTable::ThrowTooLong(const QString& text, int length, const CZyrMsExcelColumn* column)
{
    // A long text is shortened, so that the box shows the column and the length.
    ZyrThrowDbError(QStringLiteral("Délka '") + ZyrQuotedValue(text) +
                    (column ? QStringLiteral("' ve sloupci '") + ZyrQuotedValue(column->m_strHeader) : QString()) +
                    QStringLiteral("' smí být maximálně ") + QString::number(length) + QStringLiteral(" znaků !"));
}

// When two cells of the row hold the same text, the first in sheet order is returned.
// CheckTextFits uses the result just to name a column in its message, so a tie does not affect
// what is accepted.
const CZyrMsExcelColumn* CExcelTable::ColumnHolding(const QString& text) const
{
    for (const CZyrMsExcelColumn* column : m_sheetColumns) {
        if (column && column->GetValue() == text)
            return column;
    }
    return nullptr;
}

CExcelTable::CExcelTable(CExcelExchange* exchange, int tableNumber) : CZyrMsExcelExchangeTable(exchange, tableNumber) {}

// A null pointer and a declared column that was not found in the sheet both count as absent.
// Readers that must leave the field alone test this first, because ValueOf gives the same empty
// text for an absent column and an empty cell.
bool CExcelTable::IsPresent(const CZyrMsExcelColumn* column)
{
    return column && column->IsFound();
}

QString CExcelTable::ValueOf(const CZyrMsExcelColumn* column)
{
    // An absent column's value is emptied with every row.
    return column ? column->GetValue() : QString();
}

void CExcelTable::FetchWithUnitName()
{
    // The qualified call runs the base version directly, so a sheet's own AddColumnsToFetch can
    // call this helper without recursing into itself.
    CZyrMsExcelExchangeTable::AddColumnsToFetch();
    // The tree name is made of the unit's fetched name and outline.
    m_pRecordset->AddFetchColumn(QStringLiteral("OrgStrukt.NazOrgStrukt"), true);
    m_pRecordset->AddFetchColumn(QStringLiteral("OrgStrukt.WbsOrgStrukt"), true);
}

// Throws instead of returning null, so callers may use the result without a check. The table keeps
// ownership of the column.
CZyrMsExcelColumn* CExcelTable::Cell(QAnyStringView field) const
{
    for (const std::unique_ptr<CZyrMsExcelColumn>& column : m_columns) {
        if (field == column->m_strFieldName)
            return column.get();
    }
    throw std::logic_error("the sheet declares no column " + field.toString().toStdString());
}

// Compares addresses, not names: a copy of a field is never found, and the length check then lets
// its text pass. The set's own columns are searched first, then its lookups and details
// recursively, so a field of an attached recordset is found through the outer one.
const CZyrColumn* CExcelTable::DeclaredColumnOf(const CZyrRecordset& set, const void* member)
{
    for (const CZyrColumn& column : set.GetColumns()) {
        if (column.member == member)
            return &column;
    }
    for (const auto* attached : {&set.GetLookups(), &set.GetDetails()}) {
        for (const std::unique_ptr<CZyrRecordset>& inner : *attached) {
            if (const CZyrColumn* found = DeclaredColumnOf(*inner, member))
                return found;
        }
    }
    return nullptr;
}

std::vector<CExcelTable::SDeclaredMember> CExcelTable::DeclaredMembers(CZyrRecordset&) const
{
    return {};
}

// Without a parameters object the node is 0, and the conditions built from it then ask for nUzlu =
// 0 instead of dropping the restriction.
long CExcelTable::GetOwnNode()
{
    CZyrParamGlobal* parameters = ZyrAppParamGlobal();
    return parameters ? parameters->GetOwnNode() : 0;
}

// For a source named OrgStrukt and own node 5 this gives "OrgStrukt.nUzlu = 5". The source name
// keeps the column unambiguous when other tables are joined.
QString CExcelTable::MakeNodeCondition(const CZyrRecordset& set)
{
    return set.GetSourceName() + QStringLiteral(".nUzlu = ") + QString::number(GetOwnNode());
}

QString CExcelTable::NodeCondition() const
{
    return MakeNodeCondition(*m_pRecordset);
}

QString CExcelTable::NodeTextCondition(const char* column, const CZyrMsExcelColumn* cell) const
{
    const SRowMatch match = NodeTextMatch(column, cell);
    return SqlAnd(match.within, SqlTextEquals(match.column, match.value));
}

CExcelTable::SRowMatch CExcelTable::NodeTextMatch(const char* column, const CZyrMsExcelColumn* cell) const
{
    return SRowMatch{.within = NodeCondition(),
                     .column = m_pRecordset->GetSourceName() + QLatin1Char('.') + QLatin1StringView(column),
                     .value = ValueOf(cell)};
}

// Adds the parent key to the plain node match; the node restriction and the text comparison stay
// as they were.
CExcelTable::SRowMatch CExcelTable::NodeTextMatchInParent(const char* parentColumn, long parent, const char* column,
                                                          const CZyrMsExcelColumn* cell) const
{
    SRowMatch match = NodeTextMatch(column, cell);
    match.parent = CZyrParentKey{
        .column = m_pRecordset->GetSourceName() + QLatin1Char('.') + QLatin1StringView(parentColumn), .key = parent};
    return match;
}

// The first call for a row decides the match: a different maker passed later in the same row is
// not run. If the maker throws, nothing is kept and the next call tries again.
CExcelTable::SRowMatch CExcelTable::RowMatch(const std::function<SRowMatch()>& make)
{
    if (!m_rowMatch)
        m_rowMatch = make();
    return *m_rowMatch;
}

void CExcelTable::ReadRow(int row)
{
    CZyrMsExcelExchangeTable::ReadRow(row);
    // Without this reset the new row would be looked up by the previous row's value and parent.
    m_rowMatch.reset();
}

void CExcelTable::PrepareRecordset()
{
    // Only a recordset made now holds the sheet's filter; one prepared before holds a row's.
    const bool made = !m_pRecordset;
    CZyrMsExcelExchangeTable::PrepareRecordset();
    if (made && m_pRecordset)
        m_strSheetBaseFilter = m_pRecordset->GetBaseFilter();
}

// Takes the export node as it stands, so a caller must first rule out -1, as GetExportFilter does;
// otherwise the condition would ask for node -1.
QString CExcelTable::MakeExportNodeCondition(const CZyrRecordset& set) const
{
    return set.GetSourceName() + QStringLiteral(".nUzlu = ") + QString::number(m_nExportNode);
}

QString CExcelTable::ExportNodeCondition() const
{
    return MakeExportNodeCondition(*m_pRecordset);
}

QString CExcelTable::GetExportFilter()
{
    return m_nExportNode == -1 ? QString() : ExportNodeCondition();
}

// ---- Readers.

void CExcelTable::CheckTextFits(const QString& text, const QString* field, const CZyrMsExcelColumn* column) const
{
    // With no recordset there is no declared length to compare with, so the text passes.
    if (m_pRecordset)
        CheckTextFits(*m_pRecordset, text, field, column ? column : ColumnHolding(text));
}

// ThrowTooLong is reached only when TextFits has found a declared column, so the second look-up
// cannot give null here.
void CExcelTable::CheckTextFits(const CZyrRecordset& set, const QString& text, const QString* field,
                                const CZyrMsExcelColumn* column)
{
    // PostgreSQL refuses a longer text and SQLite would keep it whole: both refuse it here.
    if (!TextFits(set, text, field))
        ThrowTooLong(text, DeclaredColumnOf(set, field)->length, column);
}

// The limit is inclusive: for a declared length of 10, a text of 10 passes and one of 11 does not.
// Types other than Varchar are not limited here.
bool CExcelTable::TextFits(const CZyrRecordset& set, const QString& text, const QString* field)
{
    const CZyrColumn* declared = DeclaredColumnOf(set, field);
    return !declared || declared->type != EZyrColumnType::Varchar || text.size() <= declared->length;
}

void CExcelTable::GetCellText(QString& field, const CZyrMsExcelColumn* column)
{
    if (!IsPresent(column))
        return;
    const QString value = column->GetValue();
    CheckTextFits(value, &field, column);
    field = value;
}

// Key "A1" with rename "B2" stores "B2"; with an empty rename it stores "A1". The length error
// names the column the value was taken from. Unlike GetCellText, this empties the field when both
// columns are absent.
void CExcelTable::SetFieldRenamed(QString& field, const CZyrMsExcelColumn* key, const CZyrMsExcelColumn* rename)
{
    const QString renamed = ValueOf(rename);
    const QString value = renamed.isEmpty() ? ValueOf(key) : renamed;
    CheckTextFits(value, &field, renamed.isEmpty() ? key : rename);
    field = value;
}

void CExcelTable::GetCellLong(long& field, const CZyrMsExcelColumn* column, CZyrRecordset& set)
{
    if (!IsPresent(column))
        return;
    const QString value = column->GetValue();
    if (value.isEmpty()) {
        SetLongOrNull(field, kPseudoNullLong, set);
        return;
    }
    // Zero has to be recognised as text, because a result of 0 from TextToLong also stands for
    // unreadable text. "12" stores 12 and "0" stores 0, while "abc" and "00" leave the field
    // unchanged.
    if (value == QLatin1String("0")) {
        field = 0;
        return;
    }
    // A text that is no number reads as 0 and leaves the field as it was.
    if (const long number = CZyrRecordset::TextToLong(value); number != 0)
        field = number;
}

void CExcelTable::GetCellDate(CZyrDateTime& field, const CZyrMsExcelColumn* column, CZyrRecordset& set)
{
    if (!IsPresent(column))
        return;
    // A date-time the exchange wrote is a formula, read as the date it shows.
    const QString text = column->GetValue();
    // Set before parsing, so an empty or unreadable cell ends as NULL instead of keeping the
    // field's earlier date.
    field = CZyrDateTime::NullDate();
    if (CZyrDateTime parsed;
        !text.trimmed().isEmpty() && parsed.ParseText(text.trimmed()) && parsed.GetStatus() == COleDateTime::valid)
        field = parsed;
    if (field.IsNullDate())
        set.SetFieldNull(&field);
}

// The field must be a member of the given recordset, since the NULL mark is set through its
// address.
void CExcelTable::SetLongOrNull(long& field, long value, CZyrRecordset& set)
{
    field = value;
    if (value == kPseudoNullLong)
        set.SetFieldNull(&field);
}

void CExcelTable::SetFlagField(QString& field, const CZyrMsExcelColumn* column) const
{
    if (!IsPresent(column))
        return;
    const QString value = column->GetValue().trimmed();
    const auto is = [&value](const char* word) { return value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };
    if (is("A") || is("ano")) {
        field = QStringLiteral("A");
        return;
    }
    if (value.isEmpty() || is("N") || is("ne")) {
        field = QStringLiteral("N");
        return;
    }
    // Any other word would be stored as "N" without a word, whatever the user meant by it.
    const auto place = std::find(m_sheetColumns.begin(), m_sheetColumns.end(), column);
    // The position in the list is zero-based and the sheet's columns count from one, so index 2 in
    // row 7 is reported as C7. A column that is not in the list leaves the cell name empty.
    const QString cell = place == m_sheetColumns.end()
                             ? QString()
                             : ColumnLetter(int(place - m_sheetColumns.begin()) + 1) + QString::number(m_nCurrentRow);
    ZyrThrowDbError(QStringLiteral("Buňka '") + cell + QStringLiteral("' ve sloupci '") +
                    ZyrQuotedValue(column->m_strHeader) + QStringLiteral("' obsahuje '") + ZyrQuotedValue(value) +
                    QStringLiteral("', ale smí obsahovat jen 'A' (ano) nebo 'N' (ne) !"));
}

// "12,5" becomes "12.5" and ",5" becomes ".5"; "1e3", "+5" and a lone "-" are refused. An absent
// column gives an empty text, which skips the check, so the header is read only from a real
// column.
QString CExcelTable::DecimalCellText(const CZyrMsExcelColumn* column)
{
    const QString text = ValueOf(column).trimmed();
    // Digits with one separator at most: "1.2.3" or "1 2" would otherwise read as another number.
    static const QRegularExpression number(QStringLiteral("^-?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    if (!text.isEmpty() && !number.match(text).hasMatch())
        ZyrThrowDbError(QStringLiteral("Hodnota '") + ZyrQuotedValue(text) + QStringLiteral("' ve sloupci '") +
                        ZyrQuotedValue(column->m_strHeader) + QStringLiteral("' není číslo !"));
    return QString(text).replace(QLatin1Char(','), QLatin1Char('.'));
}

// A field the recordset does not declare is read with 0 decimals.
void CExcelTable::GetCellDecimal(QString& field, const CZyrMsExcelColumn* column, CZyrRecordset& set)
{
    const CZyrColumn* declared = DeclaredColumnOf(set, &field);
    GetCellDecimal(field, column, declared ? declared->scale : 0, set);
}

void CExcelTable::GetCellDecimal(QString& field, const CZyrMsExcelColumn* column, int decimals, CZyrRecordset& set)
{
    // An absent column must leave here: its text would be empty too, and the field would be set to
    // NULL below.
    if (!IsPresent(column))
        return;
    const QString text = DecimalCellText(column);
    if (text.isEmpty()) {
        set.SetFieldNull(&field);
        return;
    }
    CZyrNumber value(decimals);
    value.SetText(text);
    field = value.GetText();
}

// Blanks are refused even when the text would fit the column. An absent column empties the field,
// because ValueOf then gives an empty text.
void CExcelTable::SetFieldCheckedText(QString& field, const CZyrMsExcelColumn* column, const CZyrRecordset& set)
{
    const QString value = ValueOf(column);
    if (value != value.trimmed()) {
        const CZyrColumn* declared = DeclaredColumnOf(set, &field);
        ThrowTooLong(value, declared ? declared->length : static_cast<int>(value.trimmed().size()), column);
    }
    CheckTextFits(set, value, &field, column);
    field = value;
}

// The length is measured after trimming: " AB " fits a column of 2 and is stored as "AB". The
// refusal still quotes the untrimmed cell, so the user can recognise it. An undeclared field
// throws even when the sheet lacks the column.
void CExcelTable::SetTrimmedText(QString& field, const CZyrMsExcelColumn* column, const CZyrRecordset& set)
{
    const CZyrColumn* declared = DeclaredColumnOf(set, &field);
    // The length is the declared column's: a field the recordset does not declare is the sheet's fault.
    if (!declared)
        throw std::logic_error("the recordset declares no column of the field");
    const QString value = ValueOf(column);
    const QString trimmed = value.trimmed();
    if (!TextFits(set, trimmed, &field))
        ThrowTooLong(value, declared->length, column);
    field = trimmed;
}

void CExcelTable::UseMapObject(CRsShp& shp, long dataType)
{
    shp.SetUsed();
    shp.Initialize();
    shp.SetDefaultMapObjKind(DataTypeToMapObjKind(dataType));
}

// An absent column leaves both name and identifier. Otherwise the identifier is cleared so that
// one left from earlier cannot take part in the search. GetCellText checks against the sheet's own
// recordset, so the name's length is tested only when the map object is attached to it.
void CExcelTable::SetMapObjectByName(CRsShp& shp, const CZyrMsExcelColumn* column)
{
    if (!IsPresent(column))
        return;
    GetCellText(shp.m_strNazShp, column);
    shp.m_strIdeShp.clear();
}
