/*
 * Creates a recordset's transfer object on first request, turns single field values into export
 * text, and collects the keys of a row and of the rows it refers to into a key memo. Both jobs
 * work directly on the recordset behind the transfer: the export uses its text cache and last-date
 * member, while the memo walk closes it and reopens it on one key. The walk passes from each
 * recordset's transfer to those of its lookups, and the shared memo ends it where a key was
 * already taken.
 */
#include "framework/data/recordset/ZyrRecordsetTransfer.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetPrivate.h"
#include "framework/util/ZyrDateTimeExchange.h"
#include "framework/util/ZyrFieldMemo.h"
#include "framework/util/ZyrMemoTables.h"

#include <QScopeGuard>
#include <charconv>
#include <new>
#include <stdexcept>

namespace {

// The shortest plain decimal text with "." that reads back as the same value: peers must get
// the stored number, not six significant digits of it.
template <typename T> QString ShortestPlainText(T value)
{
    // Fixed notation writes every digit without an exponent, so the largest double needs 309
    // digits and the smallest ones some 325 characters; 400 hold both. The value keeps its own
    // type: 0.1f gives "0.1", whereas widened to double it would give "0.10000000149011612".
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return error == std::errc() ? QString::fromLatin1(buffer, end - buffer) : QString::number(double(value), 'g', 17);
}

} // namespace

CZyrRecordsetTransfer& CZyrRecordset::GetTransfer()
{
    // CreateTransfer is virtual, so it is called on first use; from the base constructor a derived
    // class's override would not be reached.
    if (!m_d->m_transfer)
        m_d->m_transfer = CreateTransfer();
    return *m_d->m_transfer;
}

std::unique_ptr<CZyrRecordsetTransfer> CZyrRecordset::CreateTransfer()
{
    return std::make_unique<CZyrRecordsetTransfer>(*this);
}

QString CZyrRecordsetTransfer::GetStringValueForExport(int nField, int)
{
    CZyrRecordset& rs = m_recordset;
    if (!rs.m_d->m_bHasBinary)
        return rs.GetFieldText(nField, true, true);
    // The cache is keyed by the field number alone, so an entry is valid only for the row it was
    // read from.
    if (const auto cached = rs.m_d->m_textCache.constFind(nField); cached != rs.m_d->m_textCache.constEnd())
        return *cached;
    const QString context = QStringLiteral("[CZyrRecordsetTransfer::GetStringValueForExport(...)]: (CDBException* e)\n"
                                           "Tabulka: '") +
                            rs.GetDefaultSQL() + QStringLiteral("', pole: '") + rs.GetFieldName(nField) +
                            QStringLiteral("'\n");
    try {
        CDBVariant value;
        rs.GetFieldValue(short(rs.ResultColumn(nField)), value);
        QString text;
        GetStringValueFromVariant(text, value);
        // Binary texts stay out of the cache; asking for such a field again reads it again.
        if (value.m_dwType != CDBVariant::DBVT_BINARY)
            rs.m_d->m_textCache.insert(nField, text);
        return text;
    } catch (const CDBException& e) {
        // Return code, SQL state and native error pass through unchanged, so callers can still
        // tell errors apart; only the message gains the table and field.
        throw CDBException(e.m_nRetCode, e.m_strSqlState, e.m_nNativeError, context + e.m_strError);
    } catch (const std::bad_alloc&) {
        throw CDBException(SqlReturn::Error, QStringLiteral("HY001"), 0, context + QStringLiteral("Chyba paměti !"));
    }
}

void CZyrRecordsetTransfer::GetStringValueFromVariant(QString& text, const CDBVariant& value)
{
    CZyrRecordset& rs = m_recordset;
    try {
        // A type without a case here leaves the text as it came in, just as NULL does; the export
        // passes in an empty string.
        switch (value.m_dwType) {
        case CDBVariant::DBVT_NULL:
            return;
        case CDBVariant::DBVT_BOOL:
            text = QString::number(value.m_boolVal ? 1 : 0);
            return;
        case CDBVariant::DBVT_UCHAR:
            text = QString::number(value.m_chVal);
            return;
        case CDBVariant::DBVT_SHORT:
            text = QString::number(value.m_iVal);
            return;
        case CDBVariant::DBVT_LONG:
            text = QString::number(value.m_lVal);
            return;
        case CDBVariant::DBVT_SINGLE:
            text = ShortestPlainText(value.m_fltVal);
            return;
        case CDBVariant::DBVT_DOUBLE:
            text = ShortestPlainText(value.m_dblVal);
            return;
        case CDBVariant::DBVT_DATE: {
            // The hide-seconds setting belongs to the recordset's date member, so it is carried
            // over the assignment and still governs the Format call.
            const int hideSeconds = rs.m_tmLastDate.GetHideSeconds();
            rs.m_tmLastDate = ZyrDateTimeFromTimestamp(value.m_date, false);
            rs.m_tmLastDate.SetHideSeconds(hideSeconds);
            text = rs.m_tmLastDate.Format(false, false, QString());
            return;
        }
        case CDBVariant::DBVT_BINARY: {
            CLongBinary field;
            field.SetData(value.m_binary);
            if (rs.HasBinaryData())
                _ZyrFieldMemoLongBinaryToStdCodingString(field, text);
            else
                _ZyrFieldMemoLongBinaryToStdString(field, text);
            return;
        }
        case CDBVariant::DBVT_ASTRING:
            text = value.m_strVal;
            return;
        }
    } catch (const std::runtime_error& e) {
        throw ZyrDbError(QStringLiteral("[CZyrRecordsetTransfer::GetStringValueFromVariant(...)]:\n") +
                         QString::fromUtf8(e.what()));
    }
}

void CZyrRecordsetTransfer::FillPkInMemo(long key, CZyrMemoTables& memo, int nDepth)
{
    CZyrRecordset& rs = m_recordset;
    if (key == rs.m_nNullKey || memo.Contains(rs.GetDefaultSQL(), key))
        return;
    // Added before any lookup is followed, so rows that refer to each other in a circle end at the
    // check above.
    memo.Add(rs.GetDefaultSQL(), key);
    if (rs.m_d->m_bMultiFetch)
        throw ZyrDbError(
            QStringLiteral("Interní chyba: klíče nelze přenést do paměti ze záznamů čtených po dávkách !"));
    if (rs.IsOpen())
        rs.Close();
    rs.CreateParentLookup(false);
    rs.Initialize();

    const QString savedFilter = rs.GetFilter();
    const QString savedBaseFilter = rs.m_d->m_strBaseFilter;
    // Puts both filters back on an exception too, for instance when the open fails.
    const auto restore = qScopeGuard([&] {
        rs.SetFilter(savedFilter);
        rs.m_d->m_strBaseFilter = savedBaseFilter;
    });
    rs.SetKeyFilter(key);
    // The key condition moves into the base filter, where it replaces the saved one for this open,
    // and the ordinary filter is left empty.
    rs.m_d->m_strBaseFilter = rs.GetFilter();
    rs.SetFilter(QString());
    rs.OpenOrThrow();
    // With depth 1 the lookups' keys are added through calls with depth 0, which follow no lookups
    // of their own. A negative depth never counts down to 0, so only the memo or a missing row
    // stops it.
    if (!rs.IsEOF() && nDepth != 0) {
        for (const auto& lookup : rs.m_d->m_lookups) {
            CZyrRecordsetTransfer& transfer = lookup->GetTransfer();
            if (transfer.m_bInKeyMemo && lookup->m_d->m_pFkValue)
                transfer.FillPkInMemo(*lookup->m_d->m_pFkValue, memo, nDepth - 1);
        }
    }
    // Both hooks run at depth 0 and for a key without a row as well, and before Close, while the
    // recordset is still open.
    AddExtraPkInMemo(memo);
    FillRelatedPkInMemo(key, memo);
    rs.Close();
}
