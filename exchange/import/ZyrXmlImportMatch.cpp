/*
 * Decides whether the current row (m_vecRow) is inserted, updated or left out, and records which
 * local key its source key stands for. ImportRecord picks the path: a full restore inserts at
 * once, an empty GUID goes to SelectRecordNoGid, and a row with a GUID passes the node rules
 * before SelectRecord compares it. The paths meet in m_mapKeys, through which TranslateFk turns
 * references into local keys, so a referenced row has to be handled before the rows that point to
 * it. Batched rows are sent before a lookup and written rows are noted afterwards; otherwise the
 * GUID index would answer from an outdated state.
 */
#include "exchange/ZyrTransferColumns.h"
#include "exchange/ZyrTransferStep.h"
#include "exchange/import/ZyrXmlImport.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/data/system/RsZyrDel.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/values/TrimmedText.h"
#include "framework/util/TextHelpers.h"

#include <QRegularExpression>
#include <tuple>

// Matching an imported row to a local record: by its GUID, or without one by the unique key of
// the table's recordset class; and the maps through which the sender's keys become local keys.

namespace {

const QString kOpenFailure = QStringLiteral("Nepodařilo se otevřít tabulku: '%1' !");
const QString kNodes = QStringLiteral("Uzle");
const QString kNoKeyMap = QStringLiteral("Nebyl nalezen seznam klíčů na tabulce: '%1' !");
const QString kNoFieldType = QStringLiteral("Nepodařilo se najít typ pole '%1' pro tabulku: '%2' !");
const QString kZeroTarget = QStringLiteral("nPkTarget je 0 na tabulce: '%1' !");

// The tuple holds references, so both timestamps must outlive the comparison. It compares from the
// year down: 12:30:05 is later than 12:30:04 on the same day, and two times within one second are
// equal.
auto TimeParts(const SqlTimestamp& time)
{
    return std::tie(time.year, time.month, time.day, time.hour, time.minute, time.second);
}

// The node is part of the key, so one local record can be open to the rows of one node and closed
// to those of another. Tables A and B with node 7 give "A.B.7".
QString PermissionKey(const QString& table, const QString& referencedTable, long node)
{
    return table + QLatin1Char('.') + referencedTable + QLatin1Char('.') + QString::number(node);
}

} // namespace

void CZyrXmlImport::ImportRecord(CZyrRecordset& lookup)
{
    ZyrTransferStep("CZyrXmlImport::ImportRecord()", [&] {
        // A full restore looks nothing up: neither the node rules nor the deletion log are asked
        // for these rows.
        if (m_bDeleteAll) {
            InsertRecord();
            NoteWrittenRow();
            return;
        }
        if (m_strGid.isEmpty()) {
            if (!m_bEmptyGidAllowed)
                ZyrThrowTransferText(QStringLiteral("Na tabulce '%1' je prázdný globální klíč.\nImport pro typ přenosu "
                                                    "'%2'\nnení pro prázdný globální klíč podporován !")
                                         .arg(m_tableInfo.strTable, m_strNazTypuPren));
            QString newGuid;
            // The row gets a GUID just when it carries the column with an empty value. Without the
            // column newGuid stays empty, and AfterImportRecordNoGid receives it so.
            if (const QString* guid = FindCurrentRowFieldValue(m_tableInfo.strGidColumn); guid && guid->isEmpty()) {
                newGuid = NewGuidString();
                SetRowFieldValue(m_tableInfo.strGidColumn, newGuid, m_vecRow);
            }
            // The unique key may match any row written before this one, so the whole batch has to
            // be in the database first.
            SendPendingRows(QString());
            const int code = SelectRecordNoGid(lookup);
            // Code 2 leaves the insert to this method, while code 1 means that SelectRecordNoGid
            // has saved the update itself.
            if (code == 2) {
                InsertRecord();
                NoteWrittenRow();
            } else if (code == 1) {
                // Updated through its recordset class, whose save may change more than the row.
                m_rowsByGuid.Distrust();
            }
            // The hook gets status 0 for inserted, 1 for updated and 2 for refused, with a reason
            // just for refusals: code 7 becomes status 2 with reason 7, code 2 becomes status 0
            // with reason 0.
            const int status = code == 2 ? 0 : code == 1 ? 1 : 2;
            AfterImportRecordNoGid(status, code >= 3 ? code : 0, m_tableInfo.strTable, newGuid);
            return;
        }
        // A row without a source node, or of a node that has no flags, skips these rules and is
        // matched by its GUID alone.
        if (m_nUzluSource > 0) {
            const auto flags = m_mapNodeFlags.find(m_nUzluSource);
            if (flags != m_mapNodeFlags.end() && flags->second.bOwnNode) {
                // Another node's file that changes an own row later than here tried to change it.
                if (m_trust.IsOtherNodesFile() && !m_tableInfo.strGidColumn.isEmpty()) {
                    // An earlier row of the file with the same GUID may still be in the batch,
                    // where the lookup would not see it.
                    SendPendingRows(m_strGid);
                    const std::optional<CZyrGuidIndex::CRow> local = FindRowByGuid();
                    if (local && local->changed && TimeParts(m_tmDatUpd) > TimeParts(*local->changed))
                        ReportOwnRowChange();
                }
                // The own node's row is left out whether or not a change was reported; what
                // remains to do is to settle its key for the rows that refer to it.
                LeaveOutRow();
                return;
            }
            if (flags != m_mapNodeFlags.end() && flags->second.bInsertOnly) {
                // A node new here brings new rows only: a GUID that a row here holds stays that row's.
                // Its own node row is new, or was deleted with a node it replaces.
                SendPendingRows(m_strGid);
                // The node table is exempt, so a node row goes on to the insert even when a row
                // here has its GUID.
                if (m_tableInfo.strTable != kNodes && FindRowByGuid()) {
                    ++m_mapUnknownNodeRowsLeftOut[m_tableInfo.strTable];
                    LeaveOutRow();
                    return;
                }
                // This insert does not go through SelectRecord, so the deletion log is not
                // consulted for it.
                InsertRecord();
                NoteWrittenRow();
                return;
            }
        }
        SendPendingRows(m_strGid);
        // Code 0 writes nothing. If the row was matched, its key is mapped by then, so references
        // to it still resolve.
        const int code = SelectRecord();
        if (code == 1)
            UpdateRecord();
        else if (code == 2)
            InsertRecord();
        if (code == 1 || code == 2)
            NoteWrittenRow();
    });
}

// Returns 0 to leave the row, 1 to update the matched record and 2 to insert. A row changed at
// 10:00:05 against a local 10:00:04 gives 1; equal times, or a local record without a change time,
// give 0.
int CZyrXmlImport::SelectRecord()
{
    return ZyrTransferStep("CZyrXmlImport::SelectRecord()", [&] {
        const QString& table = m_tableInfo.strTable;
        if (m_tableInfo.strGidColumn.isEmpty())
            ZyrThrowTransferText(QStringLiteral("Nepodařilo se najít název gid pole pro tabulku: '%1' !").arg(table));
        const std::optional<CZyrGuidIndex::CRow> local = FindRowByGuid();
        int result = 2;
        // Zero cannot serve as a local key: TranslateFk takes a mapped 0 for a missing record, so
        // the import stops here instead of mapping it.
        if (local) {
            if (local->nKey == 0)
                ZyrThrowTransferText(kZeroTarget.arg(table));
            if (!m_bDeleteAll)
                MapKeysFromSourceToTarget(table, m_nPkSource, local->nKey);
            // Only a later change, to the second, brings the row in again.
            result = local->changed && TimeParts(m_tmDatUpd) > TimeParts(*local->changed) ? 1 : 0;
            // Another node's file neither changes a row of this node nor gives it to another node.
            if (local->node && *local->node == m_nUzluOwn && m_trust.GuardsOwnRows()) {
                // The count takes in matched own rows whose change time is no later than here; the
                // report is made just for a later one.
                ++m_mapOwnRowsKept[table];
                if (result == 1)
                    ReportOwnRowChange();
                result = 0;
            }
        }
        // A row deleted here does not come back through another node's file.
        if (result == 2 && m_bDeletionLog && IsLoggedAsDeleted()) {
            // No local key is mapped for the row, so a reference to it fails in TranslateFk.
            result = 0;
            m_mapKeysRefused[table].insert(m_nPkSource);
        }
        return result;
    });
}

// Answers from the GUID index while that vouches for the GUID, and otherwise asks the database. An
// empty result means that the table has no such row.
std::optional<CZyrGuidIndex::CRow> CZyrXmlImport::FindRowByGuid()
{
    if (!m_rowsByGuid.IsLoaded()) {
        // The rows still in the batch are read with the others.
        SendPendingRows(QString());
        m_rowsByGuid.Load(*GetDatabase(), m_strGuidIndexSelect,
                          {.key = true, .changed = m_bHasDatUpd, .node = m_bHasNode});
    }
    // A vouched GUID that Find does not return is a definite "no such row", so new rows need no
    // statement of their own.
    if (m_rowsByGuid.Vouches(m_strGid)) {
        const CZyrGuidIndex::CRow* row = m_rowsByGuid.Find(m_strGid);
        return row ? std::optional(*row) : std::nullopt;
    }
    // One statement per table, bound anew for each row: a filter spelled into the text would make
    // the database parse a new statement for every row.
    COdbcStatement& found = GetDatabase()->PreparedStatement(m_strGuidSelect);
    found.BindParameter(1, m_strGid);
    found.Execute();
    std::optional<CZyrGuidIndex::CRow> row;
    if (found.Fetch()) {
        // The node's position depends on the change time: key 0, time 1, node 2, or key 0, node 1
        // in a table without a change time. The select list of m_strGuidSelect has to keep this
        // order.
        const std::optional<qint64> node = m_bHasNode ? found.GetLong(m_bHasDatUpd ? 2 : 1) : std::nullopt;
        // A null key becomes 0, which SelectRecord rejects with an error and LeaveOutRow treats as
        // no local row.
        row = CZyrGuidIndex::CRow{.nKey = long(found.GetLong(0).value_or(0)),
                                  .changed = m_bHasDatUpd ? found.GetTimestamp(1) : std::nullopt,
                                  .node = node ? std::optional<long>(long(*node)) : std::nullopt};
    }
    // The prepared statement serves the next row too, and ODBC does not execute a statement again
    // while its cursor is open.
    found.CloseCursor();
    return row;
}

// Writes nothing to the table, but settles the source key as mapped or refused. Without that, a
// later row referring to it would find the key in neither map.
void CZyrXmlImport::LeaveOutRow()
{
    ZyrTransferStep("CZyrXmlImport::LeaveOutRow()", [this] {
        // A key mapped already stays: the own node's row of a file without its GUID is mapped by the node rule.
        if (const auto keys = m_mapKeys.find(m_tableInfo.strTable);
            keys != m_mapKeys.end() && keys->second.Contains(m_nPkSource))
            return;
        // The rows that follow may refer to it: they find the local row, or are refused with it.
        SendPendingRows(m_strGid);
        const std::optional<CZyrGuidIndex::CRow> local = FindRowByGuid();
        if (local && local->nKey != 0) {
            MapKeysFromSourceToTarget(m_tableInfo.strTable, m_nPkSource, local->nKey);
        } else {
            // The key goes into both sets: the first marks it as refused, the second tells that
            // the deletion history was not the reason.
            m_mapKeysRefused[m_tableInfo.strTable].insert(m_nPkSource);
            m_mapOwnRowsGone[m_tableInfo.strTable].insert(m_nPkSource);
            // A row deleted here leaves its GUID in the deletion log: one without was never here.
            if (m_bDeletionLog && !m_strGid.isEmpty() && !IsLoggedAsDeleted())
                ++m_mapOwnRowsInvented[m_tableInfo.strTable];
        }
    });
}

// Removes characters without checking the form, so any text passes: " {0a1b-2c} " becomes
// "0A1B-2C", and a text of braces and blanks becomes empty.
QString CZyrXmlImport::CanonicalNodeGuid(const QString& guid)
{
    QString canonical;
    canonical.reserve(guid.size());
    for (const QChar c : guid)
        if (c != QLatin1Char('{') && c != QLatin1Char('}') && !c.isSpace())
            canonical += c.toUpper();
    return canonical;
}

// The canonical form is tested, so the pattern needs neither braces nor lower case. The hyphens
// are required: 32 digits in one run do not match.
bool CZyrXmlImport::IsNodeGuid(const QString& guid)
{
    static const QRegularExpression kForm(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    return kForm.match(CanonicalNodeGuid(guid)).hasMatch();
}

// Two empty texts count as the same node, so a caller for whom an empty GUID means "unknown" has
// to test for that first.
bool CZyrXmlImport::IsSameNodeGuid(const QString& a, const QString& b)
{
    return CanonicalNodeGuid(a) == CanonicalNodeGuid(b);
}

// Reads the local row and adds one message; neither the row nor the database is changed.
void CZyrXmlImport::ReportOwnRowChange()
{
    // Text columns compare as the file writes them; the names and the rights are shown with both values.
    const QString& table = m_tableInfo.strTable;
    QStringList columns;
    // Holds the place in m_vecRow of each selected column, since skipped columns shift the
    // numbering: for a row of key, GUID and name, columns[0] is the name and fields[0] is 2.
    std::vector<size_t> fields;
    for (size_t i = 0; i < m_vecRow.size() && i < m_vecRowColumns.size(); ++i) {
        const CZyrFieldInfo* info = m_vecRowColumns[i];
        if (info != m_keyColumns.pGid && ZyrIsTransferTextType(info->nSqlType)) {
            columns << info->strName;
            fields.push_back(i);
        }
    }
    QStringList changes;
    if (!columns.isEmpty()) {
        // Names cannot be bound as parameters, so the columns and the table are spelled into the
        // statement and the GUID alone is bound.
        COdbcStatement& local = GetDatabase()->PreparedStatement(
            QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + table +
            QStringLiteral(" WHERE ") + m_tableInfo.strGidColumn + QStringLiteral(" = ?"));
        local.BindParameter(1, m_strGid);
        local.Execute();
        if (local.Fetch()) {
            for (qsizetype i = 0; i < columns.size(); ++i) {
                // A null counts as an empty text and blanks at the end are ignored on both sides,
                // so padding of a fixed-width column is not reported as a change.
                const QString before = ZyrTrimmedRight(local.GetText(int(i)).value_or(QString()));
                const QString after = ZyrTrimmedRight(m_vecRow[fields[size_t(i)]].value);
                if (before == after)
                    continue;
                const QString& column = columns[i];
                // A column outside this list is reported by name alone, which keeps its old and
                // new values out of the messages.
                const bool shown = column.startsWith(QLatin1String("Naz")) || column == QLatin1String("Jmeno") ||
                                   column == QLatin1String("Prijmeni") ||
                                   (table == QLatin1String("Uziv") && column.startsWith(QLatin1String("Je")));
                // The three values are filled in by one arg call, so a "%1" inside a value stays
                // text and is not replaced in turn.
                changes << (shown ? QStringLiteral("%1 '%2' -> '%3'").arg(column, before, after) : column);
            }
        }
        local.CloseCursor();
    }
    // The message is added even with an empty list, as when the rows differ in a number or a date
    // but in no text column.
    AddNumberedMessage(
        QStringLiteral("Tabulka '%1': soubor jiného uzlu měnil záznam vlastního uzlu '%2'%3; záznam "
                       "zůstal beze změny.")
            .arg(table, m_strGid,
                 changes.isEmpty() ? QString() : QStringLiteral(": ") + changes.join(QStringLiteral(", "))));
}

// The log is searched by GUID alone, whatever table the entry came from, so one index serves all
// tables of the import.
bool CZyrXmlImport::IsLoggedAsDeleted()
{
    static const QString kDeletedSelect = QStringLiteral("SELECT gDel FROM ") + CRsZyrDel::kTable;
    if (!m_deletedGuids.IsLoaded())
        m_deletedGuids.Load(*GetDatabase(), kDeletedSelect, {});
    if (m_deletedGuids.Vouches(m_strGid))
        return m_deletedGuids.Find(m_strGid) != nullptr;
    COdbcStatement& deleted = GetDatabase()->PreparedStatement(kDeletedSelect + QStringLiteral(" WHERE gDel = ?"));
    deleted.BindParameter(1, m_strGid);
    deleted.Execute();
    const bool logged = deleted.Fetch();
    deleted.CloseCursor();
    return logged;
}

void CZyrXmlImport::NoteWrittenRow()
{
    // The GUID is taken from the row and not from m_strGid, which stays empty when ImportRecord
    // has put a new GUID into the row.
    const QString* guid = FindCurrentRowFieldValue(m_tableInfo.strGidColumn);
    if (!guid)
        return;
    const auto info = m_mapFieldsInfo.find(m_tableInfo.strGidColumn);
    // A length of 0 means that none is known, and the length test is skipped. With a length of 38,
    // a GUID text of 40 characters makes the whole index distrusted.
    const int length = info == m_mapFieldsInfo.end() ? 0 : info->second.nPrecision;
    // The writer stores such a GUID otherwise than the row has it: no GUID of the index can be trusted.
    if (guid->contains(QLatin1Char('\r')) || guid->contains(QLatin1Char('\n')) || (length > 0 && guid->size() > length))
        m_rowsByGuid.Distrust();
    else
        m_rowsByGuid.SetWritten(*guid);
}

void CZyrXmlImport::ForgetKnownRows()
{
    m_rowsByGuid.Distrust();
    m_deletedGuids.Distrust();
}

// Returns 1 when the matched record was updated here, 2 when the caller has to insert, and 3 to 9
// for the refusals that GetRefusalText words. References are checked first, then the unique key,
// then the hooks for mapping and updating.
int CZyrXmlImport::SelectRecordNoGid(CZyrRecordset& lookup)
{
    return ZyrTransferStep("CZyrXmlImport::SelectRecordNoGid()", [&] {
        const QString& table = m_tableInfo.strTable;
        m_strUniqueFilter.clear();
        // The copy gets local keys while m_vecRow keeps the sender's, because the loop below needs
        // both for the same field.
        CZyrXmlRow translated = m_vecRow;
        if (!TranslateFk(translated))
            return 3;
        // With this option the unique key is not asked, so a row equal to an existing one is
        // inserted beside it. Its references have been checked by now.
        if (m_bInsertNoGid)
            return 2;
        const CZyrRecordsetClass* recordsetClass = GetDatabase()->FindRecordsetClass(lookup.GetDefaultSQL());
        if (!recordsetClass)
            ZyrThrowTransferText(QStringLiteral("Nulový ukazatel na Runtime Class !"));
        std::unique_ptr<CZyrRecordset> recordset = recordsetClass->CreateObject(GetDatabase());
        if (!recordset)
            ZyrThrowTransferText(QStringLiteral("Nulový ukazatel na CZyrRecordset !"));
        // This first opening serves just to let the recordset class build its unique condition
        // from the translated values. It is closed again because later steps open it with other
        // filters.
        recordset->Initialize();
        recordset->SetKeyNullFilter();
        if (!recordset->Open())
            ZyrThrowTransferText(kOpenFailure.arg(table));
        recordset->SetUniqueCondition(QString());
        recordset->DefineUniqueKeyFromValues(&translated);
        m_strUniqueFilter = recordset->GetUniqueCondition();
        recordset->Close();

        for (const CZyrXmlField& field : m_vecRow) {
            const auto info = m_mapFieldsInfo.find(field.name);
            if (info == m_mapFieldsInfo.end())
                ZyrThrowTransferText(kNoFieldType.arg(field.name, table));
            const QString& referenced = info->second.strFkTable;
            if (referenced.isEmpty() || field.value.isEmpty())
                continue;
            // For a reference 15 that was translated to 240, the matched keys are asked with 15
            // and the permission with 240.
            const long source = CZyrRecordset::TextToLong(field.value);
            const QString* translatedValue = FindRowFieldValue(field.name, translated);
            const long local = translatedValue ? CZyrRecordset::TextToLong(*translatedValue) : 0;
            if (local == 0)
                return 3;
            const auto matched = m_mapKeysMatched.find(referenced);
            if (matched == m_mapKeysMatched.end())
                ZyrThrowTransferText(kNoKeyMap.arg(lookup.GetDefaultSQL()));
            // Permission concerns records that the import matched to existing ones; a reference to
            // any other record passes without it.
            if (!matched->second.Contains(source))
                continue;
            const long node = GetRowNode(m_vecRow);
            bool exists = false;
            bool allowed = false;
            // The hooks decide once per table, referenced table, node and local key, and later
            // rows reuse the answer. For those rows exists stays false in the call of
            // OnFkPermission, whatever the first check found.
            if (IsFirstFkPermission(table, referenced, local, node)) {
                if (NeedsFkCheck(table, referenced, *recordset))
                    exists =
                        IsExistRecordForFk(*recordset, field.name + QStringLiteral(" = ") + QString::number(local));
                allowed = CanAttachToFk(table, referenced, translated, local, *recordset, exists);
                SetFkPermission(table, referenced, local, node, allowed);
            } else {
                allowed = GetFkPermission(table, referenced, local, node);
            }
            OnFkPermission(table, referenced, translated, local, *recordset, exists, allowed);
            if (!allowed)
                return 4;
        }

        bool found = false;
        // Without a unique condition there is nothing to search by, and the row counts as
        // unmatched.
        if (!m_strUniqueFilter.isEmpty()) {
            lookup.SetFilter(m_strUniqueFilter);
            if (!lookup.Open())
                ZyrThrowTransferText(kOpenFailure.arg(table));
            found = !lookup.IsEOF();
            // A lookup that found a record stays open, since its key is still to be read below.
            if (!found)
                lookup.Close();
        }
        if (!found)
            return CanInsertUnmatched(table, m_vecRow, *recordset) ? 2 : 7;
        const long target = CZyrRecordset::TextToLong(lookup.GetFieldText(1, true, true));
        lookup.Close();
        if (target == 0)
            ZyrThrowTransferText(kZeroTarget.arg(table));
        if (!CanMapMatched(table, translated, target, *recordset))
            return 5;
        // Mapped before the update is decided: after reason 6 or 8 the rows that refer to this one
        // still attach to the existing record. After reason 5 the key stays unmapped, and they are
        // refused with reason 3.
        MapKeysFromSourceToTarget(table, m_nPkSource, target);
        if (!CanUpdateMatched(table, m_nPkSource, target, *recordset))
            return 6;
        recordset->SetFilter(m_strUniqueFilter);
        if (!recordset->Open())
            ZyrThrowTransferText(kOpenFailure.arg(table));
        // The lookup has just found this record, so an empty result here means that the two
        // recordsets disagree, and the row is refused with reason 9.
        if (recordset->IsEOF()) {
            recordset->Close();
            return 9;
        }
        recordset->Edit();
        // A save that the recordset's own rules refuse is no update either.
        if (UpdateMatched(table, translated, *recordset) && recordset->Update()) {
            ++m_nUpdated;
            recordset->Close();
            return 1;
        }
        // Drops the edit begun above, so values that UpdateMatched may have set are not saved.
        recordset->CancelUpdate();
        recordset->Close();
        return 8;
    });
}

// The table's map must exist beforehand; a missing one is an error and is not created here. A
// second row with source key 15 in one table stops the import, whatever its target.
void CZyrXmlImport::MapKeysFromSourceToTarget(const QString& table, long sourceKey, long targetKey)
{
    ZyrTransferStep("CZyrXmlImport::MapKeysFromSourceToTarget()", [&] {
        const auto keys = m_mapKeys.find(table);
        if (keys == m_mapKeys.end())
            ZyrThrowTransferText(kNoKeyMap.arg(table));
        // One file never carries two rows of a table with one key.
        if (!keys->second.Insert(sourceKey, targetKey))
            ZyrThrowTransferText(
                QStringLiteral("Byly nalezeny dva záznamy se stejným Pk na tabulce: '%1' !").arg(table));
        // The matched keys serve the permission check in SelectRecordNoGid, which runs just for
        // transfer types that allow empty GUIDs.
        if (!m_bEmptyGidAllowed)
            return;
        const auto matched = m_mapKeysMatched.find(table);
        if (matched == m_mapKeysMatched.end())
            ZyrThrowTransferText(kNoKeyMap.arg(table));
        matched->second.Insert(sourceKey, targetKey);
    });
}

// Replaces the references of the row in place, for example "15" by "240". On false the fields
// before the failing one are already translated, so the caller has to pass a copy or discard the
// row.
bool CZyrXmlImport::TranslateFk(CZyrXmlRow& row)
{
    return ZyrTransferStep("CZyrXmlImport::TranslateFk()", [&] {
        const QString& table = m_tableInfo.strTable;
        for (CZyrXmlField& field : row) {
            const auto info = m_mapFieldsInfo.find(field.name);
            if (info == m_mapFieldsInfo.end())
                ZyrThrowTransferText(kNoFieldType.arg(field.name, table));
            const QString& referenced = info->second.strFkTable;
            // An empty reference points to nothing and stays as it is.
            if (referenced.isEmpty() || field.value.isEmpty())
                continue;
            const long source = CZyrRecordset::TextToLong(field.value);
            const auto keys = m_mapKeys.find(referenced);
            // A missing map for the referenced table is an error that ends the import, while a
            // missing key in an existing map refuses just this row.
            if (keys == m_mapKeys.end())
                ZyrThrowTransferText(
                    QStringLiteral("Nebyl nalezen seznam klíčů na tabulce: '%1' pro FkTableName = '%2' !")
                        .arg(table, referenced));
            // A row that names itself as its parent, such as key 12 with reference 12, cannot be
            // resolved before it has a local key of its own, so it is refused.
            bool toItself = false;
            if (referenced == table) {
                const QString* own = FindRowFieldValue(m_tableInfo.strPkColumn, row);
                const long ownKey = own ? CZyrRecordset::TextToLong(*own) : 0;
                toItself = ownKey != 0 && ownKey == source;
            }
            const std::optional<long> local = keys->second.Find(source);
            if (!local || toItself || *local == 0)
                return false;
            field.value = QString::number(*local);
        }
        return true;
    });
}

// True while no decision is stored, which GetFkPermission cannot tell from a stored refusal. Ask
// this first.
bool CZyrXmlImport::IsFirstFkPermission(const QString& table, const QString& referencedTable, long localKey,
                                        long node) const
{
    const auto decisions = m_mapFkPermission.find(PermissionKey(table, referencedTable, node));
    return decisions == m_mapFkPermission.end() || !decisions->second.contains(localKey);
}

// Opens and closes the caller's recordset, which therefore has to be closed on entry. It also
// replaces the filter, so the caller sets its own before opening again.
bool CZyrXmlImport::IsExistRecordForFk(CZyrRecordset& recordset, const QString& condition)
{
    return ZyrTransferStep("CZyrXmlImport::IsExistRecordForFk()", [&] {
        recordset.SetFilter(recordset.GetTransfer().TransformText(condition));
        if (!recordset.Open())
            ZyrThrowTransferText(kOpenFailure.arg(recordset.GetDefaultSQL()));
        const bool exists = !recordset.IsEOF();
        recordset.Close();
        return exists;
    });
}

void CZyrXmlImport::SetFkPermission(const QString& table, const QString& referencedTable, long localKey, long node,
                                    bool allowed)
{
    // The entry is created when needed, and a second decision for the same record replaces the
    // first.
    m_mapFkPermission[PermissionKey(table, referencedTable, node)][localKey] = allowed;
}

bool CZyrXmlImport::GetFkPermission(const QString& table, const QString& referencedTable, long localKey,
                                    long node) const
{
    const auto decisions = m_mapFkPermission.find(PermissionKey(table, referencedTable, node));
    // No stored decision counts as not allowed.
    if (decisions == m_mapFkPermission.end())
        return false;
    const auto decision = decisions->second.find(localKey);
    return decision != decisions->second.end() && decision->second;
}

// The numbers are the refusal codes of SelectRecordNoGid, so a code added there needs its text
// here or it is shown as an unknown error.
QString CZyrXmlImport::GetRefusalText(int reason)
{
    switch (reason) {
    case 3:
        return QStringLiteral("Nebyl nalezen odkaz na relační záznam !");
    case 4:
        return QStringLiteral("Není povoleno připojit záznam do existujících relačních záznamů !");
    case 5:
        return QStringLiteral("Záznam již existuje a není povoleno na něj přepojit relační záznamy !");
    case 6:
        return QStringLiteral("Záznam již existuje a není povoleno jej aktualizovat !");
    case 7:
        return QStringLiteral("Nebyla splněna podmínka pro vložení záznamu !");
    case 8:
        return QStringLiteral("Nebyla splněna podmínka pro aktualizaci záznamu !");
    case 9:
        return QStringLiteral("Vnitřní systémová chyba !");
    default:
        return QStringLiteral("Neznámá chyba");
    }
}

// A row without the column gives false, even when the value compared is empty.
bool CZyrXmlImport::IsRowFieldValue(const QString& column, const QString& value, const CZyrXmlRow& row)
{
    const QString* found = FindRowFieldValue(column, row);
    return found && *found == value;
}

// Changes the first field of that name and adds none: a row without the column stays as it was.
void CZyrXmlImport::SetRowFieldValue(const QString& column, const QString& value, CZyrXmlRow& row)
{
    for (CZyrXmlField& field : row) {
        if (field.name == column) {
            field.value = value;
            return;
        }
    }
}

// A null pointer means that the row lacks the column, while an empty value gives a pointer to an
// empty text. The pointer leads into the row and must not be kept once fields are added to it.
const QString* CZyrXmlImport::FindRowFieldValue(const QString& column, const CZyrXmlRow& row)
{
    for (const CZyrXmlField& field : row) {
        if (field.name == column)
            return &field.value;
    }
    return nullptr;
}

const QString* CZyrXmlImport::FindCurrentRowFieldValue(const QString& column) const
{
    return FindRowFieldValue(column, m_vecRow);
}

// Does not look for an existing field of that name. A second one would go unseen, because
// FindRowFieldValue and SetRowFieldValue stop at the first.
void CZyrXmlImport::AddRowField(const QString& column, const QString& value, CZyrXmlRow& row)
{
    row.push_back(CZyrXmlField{.name = column, .value = value, .flag = 0});
}

// Rows without the node column give 0 and so share the permission decisions stored under node 0.
long CZyrXmlImport::GetRowNode(const CZyrXmlRow& row)
{
    const QString* node = FindRowFieldValue(QStringLiteral("nUzlu"), row);
    return node ? CZyrRecordset::TextToLong(*node) : 0;
}
