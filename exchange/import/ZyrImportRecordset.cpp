/*
 * Turns the rows of a transfer file into database writes, one table at a time. After SetSource and
 * SetFieldsInfoMap, PrepareForImport resets the state, SetImportFields builds the column list
 * m_values from a row, and SetImportRecord converts each row into that list, translating the
 * sender's integer keys to local ones through the shared key maps. AddNew or Edit then makes sure
 * that the writer exists, and Update hands the values over. Inserted rows may wait in the writer
 * until a batch goes out or SendPending or Close is called; m_pendingGuids names them meanwhile.
 */
#include "exchange/import/ZyrImportRecordset.h"

#include "exchange/ZyrTransferColumns.h"
#include "exchange/ZyrTransferStep.h"
#include "exchange/import/ZyrXmlImport.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/Cp1250.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/TextHelpers.h"

#include <stdexcept>

namespace {

const QString kNoKeyMap = QStringLiteral("Nebyl nalezen seznam klíčů na tabulce: '%1' !");
const QString kNoFieldType = QStringLiteral("Nepodařilo se najít typ pole '%1' pro tabulku: '%2' !");
const QString kNotConvertible = QStringLiteral("Hodnotu '%1' pole '%2' tabulky '%3' nelze převést na %4 !");
const QString kUnsupported =
    QStringLiteral("Typ pole %1 není podporován pro transformaci pro pole '%2' a tabulku: '%3' !");

// The import recordset's trail, the other way round than the importer's: a failure of its own
// leaves as a database exception, a database failure as a runtime error, each behind the step.
template <typename Body> auto RecordsetStep(const char* where, Body body)
{
    // Every value of every row passes here: the trail's text is made only for a failure.
    const auto step = [where] { return QLatin1Char('[') + QLatin1String(where) + QStringLiteral("]:"); };
    // Steps nest, and each level swaps the type. A bad number in SetLongValue starts as a runtime
    // error, leaves SetImportField as a CDBException and leaves SetImportRecord as a runtime error
    // again, with both prefixes in its text. Adding or removing a level therefore changes what the
    // caller has to catch.
    try {
        return body();
    } catch (const CDBException& e) {
        ZyrThrowTransferText(step() + QStringLiteral(" (CDBException* e)\n") + e.m_strError);
    } catch (const std::exception& e) {
        throw CDBException(SqlReturn::Error, QStringLiteral("HY000"), 0,
                           step() + QLatin1Char('\n') + QString::fromUtf8(e.what()));
    }
}

// The refusal of a column type that the import does not convert.
QString UnsupportedTypeText(int sqlType, const QString& column, const QString& table)
{
    const char* cType = nullptr;
    // The four named types get a message with their C type; any other type gets the general one.
    // The text is only built here, and SetImportFields throws it.
    switch (sqlType) {
    case SqlType::Real:
        cType = "SQL_C_FLOAT";
        break;
    case SqlType::TinyInt:
        cType = "SQL_C_UTINYINT";
        break;
    case SqlType::SmallInt:
        cType = "SQL_C_SSHORT";
        break;
    case SqlType::Bit:
        cType = "SQL_C_BIT";
        break;
    default:
        return QStringLiteral("Nepodařilo se najít vhodný typ pro transformaci pro pole '%1' a tabulku: '%2' !")
            .arg(column, table);
    }
    return kUnsupported.arg(QString::fromUtf8(cType), column, table);
}

bool IsNullTime(const SqlTimestamp& time)
{
    // The last day of 9999 at midnight stands for "no date", and SetImportField then leaves the
    // column NULL. The match is exact: 9999-12-31 23:59:59 is stored as a real time.
    return time ==
           SqlTimestamp{.year = 9999, .month = 12, .day = 31, .hour = 0, .minute = 0, .second = 0, .fraction = 0};
}

} // namespace

CZyrImportRecordset::CZyrImportRecordset(CZyrDatabase* pDatabase) : CZyrRecordset(pDatabase) {}

CZyrImportRecordset::~CZyrImportRecordset() = default;

void CZyrImportRecordset::SetSource(const CZyrTableInfo* tableInfo, KeyMaps* keys, RefusedKeys* refused)
{
    // Only the pointers are kept, so the table info and both maps must outlive the import of the
    // table. The maps are shared between tables: keys entered for one table are looked up by the
    // rows of others that refer to it.
    m_pTableInfo = tableInfo;
    m_pMapKeys = keys;
    m_pMapKeysRefused = refused;
}

void CZyrImportRecordset::SetFieldsInfoMap(const FieldsInfo* info)
{
    // Each entry of m_values points to its CZyrFieldInfo inside this map, so the map must stay
    // unchanged while m_values is in use.
    m_pMapFieldsInfo = info;
}

QString CZyrImportRecordset::Table() const
{
    return GetDefaultSQL();
}

const CZyrFieldInfo& CZyrImportRecordset::FieldInfo(const QString& name) const
{
    const auto info = m_pMapFieldsInfo->find(name);
    if (info == m_pMapFieldsInfo->end())
        ZyrThrowTransferText(kNoFieldType.arg(name, Table()));
    return info->second;
}

CZyrImportValue* CZyrImportRecordset::FindValue(const QString& name)
{
    // The rows of a file carry their columns in one order: the next column is tried first.
    size_t index = m_nLastValue + 1 < m_values.size() ? m_nLastValue + 1 : 0;
    // The search goes once round the list from the place after the last hit. With three columns
    // and the last hit at 2 it starts at 0, so a row in the usual order needs one comparison per
    // column; with the last hit at 1 it tries 2, 0 and 1 before giving up.
    for (size_t tried = 0; tried < m_values.size(); ++tried) {
        if (ZyrSameColumnName(m_values[index].strName, name)) {
            m_nLastValue = index;
            return &m_values[index];
        }
        index = index + 1 < m_values.size() ? index + 1 : 0;
    }
    return nullptr;
}

void CZyrImportRecordset::PrepareForImport(int mode)
{
    RecordsetStep("CZyrImportRecordset::PrepareForImport(...)", [&] {
        // Any mode other than 0 means update. The table name set next is also what Table() returns
        // in the messages.
        m_bUpdateMode = mode;
        SetDefaultSQL(m_pTableInfo->strTable);
        SetKeyColumn(m_pTableInfo->strPkColumn);
        // An empty list is what lets SetImportFields build the columns of the new table, and it
        // also drops the key map pointers held by the old values. The writer goes too, as its
        // table, columns and mode are fixed when it is made.
        m_values.clear();
        m_nLastValue = 0;
        m_pWriter.reset();
        m_pendingGuids.clear();
        // Only inserts with key mapping draw new keys. They count on from the highest key in the
        // table: with 500 there, the first row gets 501 and the next 502.
        if (mode == 0 && m_bMapKeys)
            m_nLastKey = SelectMaxKey(GetDatabase());
    });
}

int CZyrImportRecordset::SetImportFields(const CZyrXmlRow& row)
{
    return RecordsetStep("CZyrImportRecordset::SetImportFields(...)", [&] {
        // The columns are fixed by the first row after PrepareForImport; later calls return 0 and
        // change nothing.
        if (!m_values.empty())
            return 0;
        m_bBinaryColumns = false;
        for (const CZyrXmlField& field : row) {
            const CZyrFieldInfo& info = FieldInfo(field.name);
            CZyrImportValue value{
                .nType = 0, .strName = field.name, .nSqlType = short(info.nSqlType), .pInfo = &info, .value = {}};
            const int type = info.nSqlType;
            // Numeric, decimal, big integer and GUID values travel as text, so their digits are
            // not rounded through a double. Only a plain integer column becomes kLong and so
            // reaches SetLongValue, the one place where keys are translated.
            if (ZyrIsTransferTextType(type) || type == SqlType::Numeric || type == SqlType::Decimal ||
                type == SqlType::BigInt || type == SqlType::Guid)
                value.nType = CZyrImportValue::kText;
            else if (type == SqlType::Double || type == SqlType::Float)
                value.nType = CZyrImportValue::kDouble;
            else if (ZyrIsTransferDateType(type))
                value.nType = CZyrImportValue::kDateTime;
            else if (type == SqlType::Integer)
                value.nType = CZyrImportValue::kLong;
            else if (ZyrIsTransferBinaryType(type)) {
                // Settled by the flag in this row for the whole table: SetImportField goes by
                // nType and does not look at the flag of later rows.
                value.nType =
                    field.flag == kZyrBase64Field ? CZyrImportValue::kBinaryBase64 : CZyrImportValue::kBinaryText;
                m_bBinaryColumns = true;
            }
            if (value.nType == 0)
                ZyrThrowTransferText(UnsupportedTypeText(type, field.name, Table()));
            value.Reset();
            m_values.push_back(value);
        }
        return int(m_values.size());
    });
}

int CZyrImportRecordset::SetImportRecord(const CZyrXmlRow& row)
{
    // Returns 1 when the row is ready to be written and 0 when it is refused. A refused row leaves
    // the values partly filled, which the reset at the start of the next call clears.
    return RecordsetStep("CZyrImportRecordset::SetImportRecord(...)", [&] {
        // Emptied first because an empty text, or a column absent from this row, sets nothing
        // below and must not inherit the previous row's value.
        for (CZyrImportValue& value : m_values)
            value.Reset();
        m_strGid.clear();
        m_nMappedSource.reset();
        for (const CZyrXmlField& field : row) {
            if (SetImportField(field, row) == 0) {
                // A refused row takes no local key: rows referring to it are refused in turn.
                if (m_nMappedSource)
                    (*m_pMapKeys)[Table()].Erase(*m_nMappedSource);
                // The local number is not taken back: if source key 7 had drawn 501 and the row is
                // refused, the next row gets 502 and 501 stays unused.
                m_nMappedSource.reset();
                return 0;
            }
        }
        return 1;
    });
}

int CZyrImportRecordset::SetImportField(const CZyrXmlField& field, const CZyrXmlRow& row)
{
    return RecordsetStep("CZyrImportRecordset::SetImportField(...)", [&] {
        CZyrImportValue* value = FindValue(field.name);
        // A row may not bring a column that the first row did not have, as the writer's statement
        // is built from the first row's columns.
        if (!value)
            ZyrThrowTransferText(QStringLiteral("Změnil se počet polí, importovat lze pouze XML záznamy o konstantním "
                                                "počtu polí a to v tabulce: '%1' !")
                                     .arg(Table()));
        const CZyrFieldInfo& info = *value->pInfo;
        const QString& text = field.value;
        const auto notConvertible = [&](const char* kind) {
            ZyrThrowTransferText(kNotConvertible.arg(text, field.name, Table(), QString::fromUtf8(kind)));
        };
        switch (value->nType) {
        case CZyrImportValue::kLong:
            return SetLongValue(*value, text, row) ? 1 : 0;
        case CZyrImportValue::kDouble:
            if (!text.isEmpty()) {
                bool ok = false;
                const double number = QStringView(text).trimmed().toDouble(&ok);
                if (!ok)
                    notConvertible("číslo");
                // The pseudo-null number stands for a missing value, so the column stays NULL.
                // Dates and plain integers have such markers too.
                if (number != kPseudoNullDouble)
                    value->value = number;
            }
            return 1;
        case CZyrImportValue::kText:
            if (!text.isEmpty()) {
                QString stored = text;
                // Taken from the row's own text for Update, which uses it in m_pendingGuids and in
                // its error messages.
                if (field.name == m_pTableInfo->strGidColumn)
                    m_strGid = text;
                NormalizeLineBreaks(stored);
                // Measured after the line breaks are normalized, since that is the text to be
                // stored. With a precision of 50, 50 characters pass and 51 refuse the row; a
                // precision of 0 or -1 sets no limit.
                if (ZyrIsTransferTextType(info.nSqlType) && info.nPrecision > 0 && stored.size() > info.nPrecision) {
                    RefuseOverlongValue(field.name, info.nPrecision, row);
                    return 0;
                }
                value->value = std::move(stored);
            }
            return 1;
        case CZyrImportValue::kBinaryText:
            // An unflagged binary column carries readable text, which is stored as its
            // Windows-1250 bytes.
            if (!text.isEmpty())
                value->value = Cp1250::Encode(text);
            return 1;
        case CZyrImportValue::kBinaryBase64:
            if (!text.isEmpty()) {
                QByteArray base64 = text.toLatin1();
                // The strict decoding below stops at any character outside the Base64 alphabet, so
                // the line breaks and blanks of wrapped data have to go first.
                base64.removeIf([](char c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t'; });
                const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
                if (!decoded)
                    notConvertible("binární data (Base64)");
                if (!decoded.decoded.isEmpty())
                    value->value = decoded.decoded;
            }
            return 1;
        case CZyrImportValue::kDateTime:
            if (!text.isEmpty()) {
                const SqlTimestamp time = ZyrImportTime(text);
                // Year 0 is how ZyrImportTime reports a text that it cannot read; an empty text
                // never gets this far.
                if (time.year == 0)
                    notConvertible("datum a čas");
                if (!IsNullTime(time))
                    value->value = time;
            }
            return 1;
        default:
            ZyrThrowTransferText(
                QStringLiteral("Nepodařilo se najít podporovaný typ pro transformaci pro pole '%1' a tabulku: '%2' !")
                    .arg(field.name, Table()));
        }
    });
}

void CZyrImportRecordset::RefuseOverlongValue(const QString& column, int length, const CZyrXmlRow& row)
{
    // Looked up in the row instead of taken from m_strGid, because the GUID column may come after
    // the overlong one and not have been read yet.
    const QString* guid = CZyrXmlImport::FindRowFieldValue(m_pTableInfo->strGidColumn, row);
    const QString text = QStringLiteral("Hodnota pole '%1' záznamu '%2' tabulky '%3' je delší než %4 znaků, "
                                        "záznam nebyl importován !")
                             .arg(column, guid ? *guid : QString(), Table())
                             .arg(length);
    if (CZyrDataApp* app = CZyrDataApp::Current())
        app->WriteLog(text);
    if (m_pImport)
        m_pImport->AddNumberedMessage(text);
    // The sender's key is remembered, not a local one, because rows that refer to this one carry
    // the sender's key. SetLongValue checks this set when it finds no mapping.
    if (const QString* source = CZyrXmlImport::FindRowFieldValue(m_pTableInfo->strPkColumn, row))
        (*m_pMapKeysRefused)[Table()].insert(CZyrRecordset::TextToLong(*source));
}

bool CZyrImportRecordset::SetLongValue(CZyrImportValue& value, const QString& text, const CZyrXmlRow& row)
{
    // True without a value means that the column stays NULL. False comes back in one case only:
    // the row refers to a refused row and must be refused as well.
    if (text.isEmpty())
        return true;
    bool ok = false;
    const long number = QStringView(text).trimmed().toLong(&ok);
    if (!ok)
        ZyrThrowTransferText(kNotConvertible.arg(text, value.strName, Table(), QStringLiteral("celé číslo")));
    if (!m_bMapKeys) {
        if (number != kPseudoNullLong)
            value.value = qint64(number);
        return true;
    }
    const QString& table = m_pTableInfo->strTable;
    if (value.strName == m_pTableInfo->strPkColumn) {
        if (!value.pKeys) {
            const auto keys = m_pMapKeys->find(table);
            if (keys == m_pMapKeys->end())
                ZyrThrowTransferText(kNoKeyMap.arg(table));
            value.pKeys = &keys->second;
        }
        CZyrKeyMap& keys = *value.pKeys;
        long local = 0;
        // An update must find its key already in the map, while an insert draws the next number
        // and enters it, so that later rows can refer to it. Insert fails when the file has the
        // same source key twice.
        if (m_bUpdateMode) {
            const std::optional<long> mapped = keys.Find(number);
            if (!mapped)
                ZyrThrowTransferText(QStringLiteral("Nebyl nalezen cílový Pk na tabulce: '%1' !").arg(table));
            local = *mapped;
        } else {
            local = ++m_nLastKey;
            if (!keys.Insert(number, local))
                ZyrThrowTransferText(
                    QStringLiteral("Byly nalezeny dva záznamy se stejným Pk na tabulce: '%1' !").arg(table));
            // Noted only for a mapping that this row has made, so that a refusal in
            // SetImportRecord erases that one and never a mapping used by an update.
            m_nMappedSource = number;
        }
        if (local == 0)
            ZyrThrowTransferText(QStringLiteral("Nebyl nastaven cílový Pk na tabulce: '%1' !").arg(table));
        value.value = qint64(local);
        return true;
    }
    const QString& referenced = value.pInfo->strFkTable;
    if (referenced.isEmpty()) {
        if (number != kPseudoNullLong)
            value.value = qint64(number);
        return true;
    }
    if (!value.pKeys) {
        const auto keys = m_pMapKeys->find(referenced);
        if (keys == m_pMapKeys->end())
            ZyrThrowTransferText(QStringLiteral("Nebyl nalezen seznam klíčů na tabulce: '%1' pro FkTableName = '%2' !")
                                     .arg(table, referenced));
        value.pKeys = &keys->second;
    }
    const QString* own = CZyrXmlImport::FindRowFieldValue(m_pTableInfo->strPkColumn, row);
    const long ownSource = own ? CZyrRecordset::TextToLong(*own) : 0;
    const std::optional<long> mapped = value.pKeys->Find(number);
    // The comparison with ownSource is needed because the row's own key may already be mapped by
    // now. If 7 has become 501, row 7 with parent 7 gets NULL, while row 8 with parent 7 gets 501.
    // As this test precedes the refused check, a missing parent in the same table does not refuse
    // the row.
    if (referenced == table && (number == ownSource || !mapped))
        return true; // a parent not imported before the row, or the row itself: NULL
    if (mapped) {
        value.value = qint64(*mapped);
        return true;
    }
    // Refusals spread along the references: if row 7 of one table is refused, row 20 of a second
    // table pointing to 7 is refused and noted here, and so is a row of a third table pointing to
    // 20.
    if (const auto refused = m_pMapKeysRefused->find(referenced);
        refused != m_pMapKeysRefused->end() && refused->second.contains(number)) {
        (*m_pMapKeysRefused)[table].insert(ownSource);
        return false;
    }
    // The last resort for a key that is neither mapped nor refused: NULL where the importer allows
    // it for this pair of tables, otherwise the import fails.
    if (m_pImport && m_pImport->IsFkNullAllowed(table, referenced))
        return true;
    ZyrThrowTransferText(
        QStringLiteral("Nebyl nastaven cílový Fk na tabulce: '%1' pro FkTableName = '%2' !").arg(table, referenced));
}

void CZyrImportRecordset::CreateWriter()
{
    if (m_pWriter)
        return;
    QStringList columns;
    // The statement takes its columns in the order of m_values, and Update adds the values in that
    // same order.
    for (const CZyrImportValue& value : m_values)
        columns << value.strName;
    m_pWriter = std::make_unique<CZyrBulkWriter>(
        *GetDatabase(), GetTableName(), columns,
        m_bUpdateMode ? CDbRowWriter::Mode::Update : CDbRowWriter::Mode::Insert, m_pTableInfo->strGidColumn);
}

void CZyrImportRecordset::AddNew()
{
    RecordsetStep("CZyrImportRecordset::AddNew()", [&] { CreateWriter(); });
}

void CZyrImportRecordset::Edit()
{
    RecordsetStep("CZyrImportRecordset::Edit()", [&] {
        // The GUID of the record to change must be set anew for every row, because CancelRow
        // clears it after each successful Update.
        if (m_strUpdateGuid.isEmpty())
            ZyrThrowTransferText(QStringLiteral("Nebyl nalezen záznam pro tabulku: '%1' !").arg(Table()));
        CreateWriter();
    });
}

bool CZyrImportRecordset::Update()
{
    const auto where = [this] { return QStringLiteral("\n(Table='%1', Gid='%2')").arg(Table(), m_strGid); };
    try {
        // EndRow may send the batch by itself, and comparing RowsSent before and after shows
        // whether it did. If the count is unchanged, the new row is still waiting and its GUID
        // joins m_pendingGuids; if it rose, the waiting rows are out and the set is emptied.
        const qint64 sent = m_pWriter->RowsSent();
        // Handed over, not copied: the row's values are reset below.
        for (CZyrImportValue& value : m_values)
            m_pWriter->Add(std::move(value.value));
        // In update mode the GUID that selects the record follows the column values, so it has to
        // be added last, before EndRow.
        if (m_bUpdateMode)
            m_pWriter->Add(m_strUpdateGuid);
        m_pWriter->EndRow();
        if (m_bUpdateMode) {
            // One statement per update, so that a record that is not there is told.
            if (m_pWriter->Flush() == 0)
                ZyrThrowTransferText(QStringLiteral("Nebyl nalezen záznam pro tabulku: '%1' !").arg(Table()));
        } else if (m_pWriter->RowsSent() == sent) {
            m_pendingGuids.insert(m_strGid);
        } else {
            m_pendingGuids.clear();
        }
    } catch (const CDBException& e) {
        ZyrThrowTransferText(QStringLiteral("[CZyrImportRecordset::Update()]: (CDBException* e)\n") +
                             CZyrDatabase::TranslateSqlError(e.m_strError) + where());
    } catch (const std::exception& e) {
        ZyrThrowTransferText(QStringLiteral("[CZyrImportRecordset::Update()]:\n") + QString::fromUtf8(e.what()) +
                             where());
    }
    CancelRow();
    return true;
}

void CZyrImportRecordset::CancelRow()
{
    for (CZyrImportValue& value : m_values)
        value.Reset();
    // Only the note of the source key is dropped; the mapping itself stays in the key map, where
    // later rows need it to translate their references.
    m_nMappedSource.reset();
    m_strUpdateGuid.clear();
}

void CZyrImportRecordset::SendPending()
{
    if (!m_pWriter)
        return;
    try {
        m_pWriter->Flush();
    } catch (const CDBException& e) {
        // The set is emptied on failure as well as on success. The message names only the table,
        // since the batch may hold many rows and no single GUID can be blamed.
        m_pendingGuids.clear();
        ZyrThrowTransferText(QStringLiteral("[CZyrImportRecordset::Update()]: (CDBException* e)\n") +
                             CZyrDatabase::TranslateSqlError(e.m_strError) +
                             QStringLiteral("\n(Table='%1')").arg(Table()));
    }
    m_pendingGuids.clear();
}

void CZyrImportRecordset::Close()
{
    // The waiting rows must go out while the writer still exists and before the base class closes
    // the recordset.
    SendPending();
    m_pWriter.reset();
    CZyrRecordset::Close();
}
