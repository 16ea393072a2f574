/*
 * Writes the body of the transfer file: the rows of the listed tables, then the entries of the
 * deletion log. ExportTables opens a recordset for each accepted table and builds the column plan
 * in m_columns once; ExportRow turns the current row's values into markup by that plan, and
 * WriteRowMarkup joins them into the one string that goes to the document. ExportDeleted goes
 * through the same list backwards with a single recordset on the log. Elements are added at the
 * document's current position, so AddElement, SetAttribute and Enter must keep that order.
 * m_columns and m_strTable describe only the table being exported, and ColumnValue and
 * GetStringValue depend on them.
 */
#include "exchange/ZyrTransferColumns.h"
#include "exchange/ZyrTransferStep.h"
#include "exchange/export/ZyrXmlExport.h"
#include "exchange/export/ZyrXmlExportText.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/data/system/RsZyrDel.h"
#include "framework/platform/values/TrimmedText.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrDateTimeExchange.h"
#include "framework/util/ZyrProgressCallback.h"
#include "framework/util/ZyrXmlDocument.h"

namespace {

const QString kBodyFailure = QStringLiteral("Nepodařilo se zapsat tělo XML souboru !");
const QString kTableFailure = QStringLiteral("Nepodařilo se zapsat tag 'Table' do XML souboru !");
constexpr char kTablesCancelled[] = "Export tabulek byl přerušen uživatelem !";
constexpr char kDeletedCancelled[] = "Export smazaných záznamů byl přerušen uživatelem !";
// With a progress callback, the row count is shown and a cancel is tested at rows 100, 200 and so
// on of a table. Without one, ExportRow tests nothing and a cancel is noticed only after the whole
// table.
constexpr int kProgressRows = 100;
constexpr long kDeletedRowset = 500;

// A table with binary columns read row by row without the members of its class: the class's
// table, key, GUID and outline roles, and its setting whether binary data travel as Base64.
class CBinaryTableSet : public CZyrRecordset
{
public:
    // Takes over settings only, so the model need not outlive the constructor. The GUID and
    // outline columns are set only where the model names one.
    CBinaryTableSet(CZyrDatabase* database, const CZyrRecordset& model) : CZyrRecordset(database)
    {
        SetDefaultSQL(model.GetDefaultSQL());
        SetKeyColumn(model.GetKeyColumn());
        if (!model.GetGuidColumn().isEmpty())
            SetGuidColumnName(model.GetGuidColumn());
        if (!model.GetWbsColumn().isEmpty())
            SetWbsColumn(&m_strOutline, model.GetWbsColumn());
        if (model.HasBinaryData())
            SetHasBinaryData();
    }

private:
    // The outline column needs a variable to be bound to; this one belongs to the set itself, so
    // the binding does not point into the model.
    QString m_strOutline;
};

bool IsDecimalType(int type)
{
    return type == SqlType::Numeric || type == SqlType::Decimal;
}

// A date or a decimal, which block mode writes in a form of its own.
bool IsBlockFormType(int type)
{
    return ZyrIsTransferDateType(type) || IsDecimalType(type);
}

// A decimal as its value's digits rounded to the scale: PostgreSQL pads it with zeros to the
// scale, SQLite does not, and a peer gets the same text from either.
QString DecimalText(const QString& text, const CODBCFieldInfo& info)
{
    return DecimalValueText(text, info.m_nScale, true);
}

// The block-mode text of result column i of the current row: dates in the user's form without
// a midnight time, decimals rounded to the scale without trailing zeros, texts cut to what the
// block buffer holds.
QString BlockText(CZyrRecordset& recordset, int column, const CODBCFieldInfo& info, int field)
{
    const int type = info.m_nSQLType;
    if (IsBlockFormType(type)) {
        const long row = recordset.GetRowsetIndex();
        // The null test comes before either form is read, so a null date or decimal gives an empty
        // text rather than a zero or a default date.
        if (recordset.RowsetIsNull(row, column))
            return QString();
        if (IsDecimalType(type))
            return DecimalText(recordset.RowsetText(row, column), info);
        const std::optional<SqlTimestamp> timestamp = recordset.RowsetTimestamp(row, column);
        const CZyrDateTime value = ZyrDateTimeFromTimestamp(timestamp.value_or(SqlTimestamp{}), !timestamp);
        // A missing timestamp, an invalid one and the maximum date all end as an empty text, which
        // ExportRow writes as an empty element.
        if (value.GetStatus() != COleDateTime::valid || value.IsMaxDate())
            return QString();
        return value.COleDateTime::Format(0);
    }
    QString text = recordset.GetTransfer().GetStringValueForExport(field, type);
    // Only text types are cut. A text of 300 characters keeps its first 255; if the last five of
    // those are spaces, 250 remain.
    if (ZyrIsTransferTextType(type))
        ZyrCutBlockText(text);
    return text;
}

} // namespace

void CZyrXmlExport::ExportTables()
{
    ZyrTransferStep("CZyrXmlExport::ExportTables()", [this] {
        // AddElement only adds the element; Enter then makes it the parent of what follows, and
        // Leave at the end of the loop returns from it.
        AddElement(QStringLiteral("nstdata"), QString(), kBodyFailure);
        Enter(kBodyFailure);
        if (m_pProgress) {
            m_pProgress->SetRange(0, int(m_tables.size()));
            m_pProgress->SetPos(0);
            m_pProgress->SetText(QStringLiteral("Probíhá export tabulek ..."));
        }
        for (const QString& table : m_tables) {
            m_strProgressText = QStringLiteral("Probíhá export tabulky '%1' ...").arg(table);
            if (m_pProgress)
                m_pProgress->SetText(m_strProgressText);
            // The count starts again for each table because it drives the progress text; m_nRows
            // runs on over all tables.
            m_nTableRows = 0;
            // A table that the profile refuses leaves no element in the file, but the progress
            // still moves one step for it.
            if (CanExportTable(table))
                ExportTable(table);
            if (m_pProgress)
                m_pProgress->StepIt();
            TestCancel(kTablesCancelled);
        }
        Leave(kBodyFailure);
    });
}

// Writes the table's element and then its rows. The name is set before Enter, while the new
// element is still the one that attributes go to. A table without rows keeps its element, so a
// reader can tell an empty table from one that was not exported.
void CZyrXmlExport::ExportTable(const QString& table)
{
    ZyrTransferStep("CZyrXmlExport::ExportTable(string&)", [&] {
        AddElement(QStringLiteral("Table"), QString(), kTableFailure);
        if (!m_pDocument->SetAttribute(QStringLiteral("Name"), table))
            ThrowAddFailure(kTableFailure);
        Enter(kTableFailure);
        const CZyrRecordsetClass* recordsetClass = GetDatabase()->FindRecordsetClass(table);
        if (!recordsetClass)
            ZyrThrowTransferText(QStringLiteral("Nulový ukazatel na Runtime Class !"));
        std::shared_ptr<CZyrRecordset> recordset = recordsetClass->CreateObject(GetDatabase());
        if (!recordset)
            ZyrThrowTransferText(QStringLiteral("Nulový ukazatel na CZyrRecordset !"));
        recordset->PrepareBulkRead();
        if (recordset->HasBinaryColumns()) {
            // The replacement copies its settings from the class's own recordset before the
            // assignment lets go of that one. It is a new object, so it has to be prepared for
            // bulk reading again.
            recordset = std::make_shared<CBinaryTableSet>(GetDatabase(), *recordset);
            recordset->PrepareBulkRead();
        }
        ExportTable(recordset);
        Leave(kTableFailure);
    });
}

void CZyrXmlExport::ExportTable(std::shared_ptr<CZyrRecordset> recordset)
{
    ZyrTransferStep("CZyrXmlExport::ExportTable(shared_ptr<CZyrRecordset>)", [&] {
        // A table is read once to its end: its rows need not be held whole in memory.
        recordset->SetReadInParts();
        if (!recordset->Open())
            ZyrThrowTransferText(
                QStringLiteral("Nepodařilo se otevřít tabulku: '%1' !").arg(recordset->GetDefaultSQL()));
        // From here on the table goes by the recordset's default SQL, and that name, not the one
        // from the list, is what FilterFieldValue receives.
        m_strTable = recordset->GetDefaultSQL();
        // The plan is in result column order: index i here is column i of the rowset. Secret
        // columns stay in it so that the indexes keep matching.
        m_columns.clear();
        for (short i = 0; i < recordset->GetODBCFieldCount(); ++i) {
            CColumn column;
            recordset->GetODBCFieldInfo(i, column.info);
            column.element = ZyrDeclaredColumnSpelling(*GetDatabase(), recordset->GetDefaultSQL(),
                                                       column.info.m_strName, recordset.get());
            // The element as the engine writes one: Base64 text is plain ASCII whose line ends
            // readers skip.
            column.base64 = recordset->HasBinaryData() && ZyrIsTransferBinaryType(column.info.m_nSQLType);
            column.secret = ZyrIsSecretTransferColumn(recordset->GetDefaultSQL(), column.element);
            // The transfer reads a table with binary columns through their values instead.
            column.rowsetText = !recordset->HasBinaryColumns() && !IsBlockFormType(column.info.m_nSQLType) &&
                                recordset->IsRowsetTextField(recordset->IsSelectListOnly() ? i + 1 : i);
            column.cut = ZyrIsTransferTextType(column.info.m_nSQLType);
            // The opening is kept without its closing bracket, because it ends either as a start
            // tag or as an empty element. For a plain column with a five-letter name the start tag
            // has 7 characters, the end tag 8 and the empty element 8.
            const QString start =
                u'<' + column.element +
                (column.base64
                     ? QStringLiteral(" xmlns:dt=\"urn:schemas-microsoft-com:datatypes\" dt:dt=\"bin.base64\"")
                     : QString());
            column.startTag = start + u'>';
            column.endTag = QStringLiteral("</") + column.element + u'>';
            column.emptyElement = start + QStringLiteral("/>");
            m_columns.push_back(column);
        }
        while (!recordset->IsEOF()) {
            // A refused row is skipped before any of its values are read for the file, and it is
            // not counted.
            if (CanExportRecord(recordset))
                ExportRow(recordset);
            recordset->MoveNextRow();
        }
        recordset->Close();
    });
}

void CZyrXmlExport::ExportRow(std::shared_ptr<CZyrRecordset> recordset)
{
    ZyrTransferStep("CZyrXmlExport::ExportRow(shared_ptr<CZyrRecordset>)", [&] {
        const bool clearGid = m_bClearGid && CanClearGid(recordset);
        // How the recordset reads is the same for all of the row's values.
        const bool block = recordset->IsMultiFetch();
        const int firstField = recordset->IsSelectListOnly() ? 1 : 0;
        const long row = recordset->GetRowsetIndex();
        // The raw text is taken only from a row that was fetched successfully; for any other
        // status every value goes through ColumnValue.
        const bool rowsetRow = recordset->GetRowStatus(row) == SqlRowStatus::Success;
        m_rowMarkup.clear();
        qsizetype length = 0;
        for (int i = 0; i < int(m_columns.size()); ++i) {
            const CColumn& column = m_columns[size_t(i)];
            // A secret column adds neither markup nor length, so m_rowMarkup can be shorter than
            // m_columns. WriteRowMarkup has to skip the same columns.
            if (column.secret)
                continue;
            // A plain column's raw text is the rowset's own, read without asking the recordset.
            const bool fromRowset = column.rowsetText && rowsetRow;
            QString value = fromRowset ? ZyrTrimmedRight(recordset->RowsetText(row, i))
                                       : ColumnValue(*recordset, i, block, i + firstField);
            // ColumnValue cuts texts itself in block mode; a value taken straight from the rowset
            // passes it by and has to be cut here to give the same text.
            if (fromRowset && column.cut)
                ZyrCutBlockText(value);
            // The key is emptied before the filter runs, so the profile sees the empty value and
            // has the last word on it.
            if (clearGid && column.element == recordset->GetGuidColumn())
                value.clear();
            FilterFieldValue(m_strTable, column.element, value);
            // A text's "&", "<" and ">" become references.
            QString markup = value.isEmpty() || column.base64 ? std::move(value) : ZyrTransferXmlText(std::move(value));
            // The length is that of the markup, not of the value: "a&b" has 3 characters but takes
            // 7. With a five-letter column name it adds 7 + 7 + 8 = 22, and an empty value adds 8.
            length += markup.isEmpty() ? column.emptyElement.size()
                                       : column.startTag.size() + markup.size() + column.endTag.size();
            m_rowMarkup.push_back(std::move(markup));
        }
        WriteRowMarkup(length);
        // The row goes to the file as one insertion, not one per value.
        if (!m_pDocument->AddElementMarkup(QStringLiteral("Row"), m_strRow, CZyrXmlDocument::kAddNoLineBreak))
            ThrowAddFailure(QStringLiteral("Nepodařilo se zapsat tag 'Row' do XML souboru !"));
        // Counted only once the document has taken the row, so neither count includes a row that
        // failed.
        ++m_nTableRows;
        ++m_nRows;
        if (m_pProgress && m_nTableRows % kProgressRows == 0) {
            m_pProgress->SetText(m_strProgressText + QStringLiteral(" (%1)").arg(m_nTableRows));
            TestCancel(kTablesCancelled);
        }
    });
}

// For callers that hold no row state, such as GetStringValue: asks the recordset for its mode and
// field numbering, which ExportRow looks up once per row and passes in.
QString CZyrXmlExport::ColumnValue(CZyrRecordset& recordset, int column)
{
    return ColumnValue(recordset, column, recordset.IsMultiFetch(), recordset.IsSelectListOnly() ? column + 1 : column);
}

QString CZyrXmlExport::ColumnValue(CZyrRecordset& recordset, int column, bool block, int field)
{
    const CODBCFieldInfo& info = m_columns[size_t(column)].info;
    if (block)
        return BlockText(recordset, column, info, field);
    const QString text = recordset.GetTransfer().GetStringValueForExport(field, info.m_nSQLType);
    // An empty decimal stays empty instead of being formatted as a number. Texts are not cut on
    // this path, which is the one outside block mode.
    return IsDecimalType(info.m_nSQLType) && !text.isEmpty() ? DecimalText(text, info) : text;
}

// Finds the column in the plan of the current table, ignoring case, so the recordset must be the
// one being exported. The value is read afresh, before any clearing of keys or filtering.
QString CZyrXmlExport::GetStringValue(std::shared_ptr<CZyrRecordset> recordset, const QString& column)
{
    return ZyrTransferStep("CZyrXmlExport::GetStringValue(...)", [&] {
        for (int i = 0; i < int(m_columns.size()); ++i) {
            if (m_columns[size_t(i)].element.compare(column, Qt::CaseInsensitive) == 0)
                return ColumnValue(*recordset, i);
        }
        return QString();
    });
}

// The length must be exactly the sum of the pieces copied below, because the copy does not check
// where the string ends. ExportRow adds it up by the same choice between an empty element and a
// pair of tags.
void CZyrXmlExport::WriteRowMarkup(qsizetype length)
{
    // The row is sized once and its pieces copied in: this runs for every value of the file, and
    // growing the row per piece costs more than the copy itself.
    m_strRow.resize(length);
    QChar* out = m_strRow.data();
    const auto copy = [&out](QStringView part) { out = std::copy(part.begin(), part.end(), out); };
    // Counts written values, not columns: with the second of three columns secret, the first and
    // third use markups 0 and 1.
    size_t value = 0;
    for (const CColumn& column : m_columns) {
        if (column.secret)
            continue;
        const QString& markup = m_rowMarkup[value++];
        if (markup.isEmpty()) {
            copy(column.emptyElement);
            continue;
        }
        copy(column.startTag);
        copy(markup);
        copy(column.endTag);
    }
}

void CZyrXmlExport::ExportDeleted()
{
    ZyrTransferStep("CZyrXmlExport::ExportDeleted()", [this] {
        // The section's element is written even when there is no deletion log or the global keys
        // are being cleared; it then stays empty.
        AddElement(QStringLiteral("nstdeletedinfo"), QString(), kBodyFailure);
        if (!GetDatabase()->HasDeletionLog() || m_bClearGid)
            return;
        Enter(kBodyFailure);
        // One recordset serves all tables; ExportDeletedTable sets its filter, opens it and closes
        // it again for each.
        CRsZyrDel deleted(GetDatabase());
        deleted.SetMultiFetch(kDeletedRowset, QStringLiteral("gDel, nUzlu, w_datupd"));
        deleted.SetSelectListOnly(true);
        deleted.SetReadInParts();
        if (m_pProgress) {
            m_pProgress->SetRange(0, int(m_tables.size()));
            m_pProgress->SetPos(0);
            m_pProgress->SetText(QStringLiteral("Probíhá export smazaných záznamů ..."));
        }
        // From the last table to the first, so the list "A;B;C" gives the deletions in the order
        // C, B, A, the reverse of the rows.
        for (qsizetype i = m_tables.size() - 1; i >= 0; --i) {
            if (m_pProgress)
                m_pProgress->SetText(
                    QStringLiteral("Probíhá export smazaných záznamů, tabulka '%1' ...").arg(m_tables[i]));
            ExportDeletedTable(m_tables[i], deleted);
            if (m_pProgress)
                m_pProgress->StepIt();
            TestCancel(kDeletedCancelled);
        }
        Leave(kBodyFailure);
        Leave(kBodyFailure);
    });
}

void CZyrXmlExport::ExportDeletedTable(const QString& table, CRsZyrDel& deleted)
{
    ZyrTransferStep("CZyrXmlExport::ExportDeletedTable(string&)", [&] {
        deleted.SetFilter(QStringLiteral("NazTabulky = ") + SqlTextLiteral(table));
        if (!deleted.Open())
            ZyrThrowTransferText(QStringLiteral("Nepodařilo se otevřít tabulku: '%1' !").arg(table));
        // Unlike in ExportTable, a table without log entries gets no element at all.
        if (!deleted.IsEOF()) {
            AddElement(QStringLiteral("Table"), QString(), kTableFailure);
            if (!m_pDocument->SetAttribute(QStringLiteral("Name"), table))
                ThrowAddFailure(kTableFailure);
            Enter(kTableFailure);
            // These names go with the select list of ExportDeleted by position, so the two must
            // change together. The first column, gDel, is written as "g".
            const char* elements[] = {"g", "nUzlu", "w_datupd"};
            for (; !deleted.IsEOF(); deleted.MoveNextRow()) {
                for (short i = 0; i < 3; ++i) {
                    CODBCFieldInfo info;
                    deleted.GetODBCFieldInfo(i, info);
                    // The log is read with its select list only, so result column i is field i +
                    // 1.
                    const QString text = BlockText(deleted, i, info, i + 1);
                    // An empty value is left out here, whereas a table row writes an empty
                    // element. The elements of all entries lie side by side under the table, with
                    // nothing around a single entry.
                    if (!text.isEmpty())
                        AddElement(QLatin1String(elements[i]), text,
                                   QStringLiteral("Nepodařilo se zapsat tag '%1' do XML souboru !").arg(elements[i]));
                }
                // Counts log entries, not the elements written for them.
                ++m_nDeleted;
            }
            Leave(kTableFailure);
        }
        deleted.Close();
    });
}
