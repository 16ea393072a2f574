/*
 * Imports the table part of the document: ImportTables walks the "Table" elements, ImportTable
 * prepares one table, and ImportRow gathers a row's fields and passes the row on to ImportRecord.
 * The steps share their state through members, so the table description must be chosen before the
 * columns are read, and the columns before the writers are made. SetTables and LoadNodeInfo supply
 * the table list and the known nodes that these steps consult, so both belong before ImportTables.
 * Rows of the "Uzle" table also pass ApplyNodeRule and GuardNodeKey, which may change or refuse
 * them. The file is read in its own order, and failures leave as exceptions that carry the name of
 * the step.
 */
#include "exchange/ZyrTransferColumns.h"
#include "exchange/ZyrTransferStep.h"
#include "exchange/import/ZyrImportRecordset.h"
#include "exchange/import/ZyrXmlImport.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/db/SqlCodes.h"
#include "framework/util/ZyrProgressCallback.h"
#include "product/core/ZyrCryptFunction.h"

#include <algorithm>
#include <stdexcept>

namespace {

const QString kNodes = QStringLiteral("Uzle");
const QString kNodeKey = QStringLiteral("nUzlu");
const QString kChangeTime = QStringLiteral("w_datupd");
const QString kPublicKey = QStringLiteral("PubKeyUzlu");
const QString kOpenFailure = QStringLiteral("Nepodařilo se otevřít tabulku: '%1' !");
constexpr char kTablesCancelled[] = "Import tabulek byl přerušen uživatelem !";
constexpr int kProgressRows = 100;
// Columns stand in "Row" of "Table" of "nstdata" of the root.
constexpr int kColumnDepth = 5;

// The fingerprint that the user compares; a key text of another form by its raw text.
QString Fingerprint(const QString& keyText)
{
    // No key gives an empty text here, not the fingerprint of an empty text.
    if (keyText.isEmpty())
        return QString();
    try {
        return CZyrCryptFunction::KeyFingerprint(keyText, true);
    } catch (const std::exception&) {
        // This second attempt has no handler of its own: what it throws reaches the caller.
        return CZyrCryptFunction::KeyFingerprint(keyText, false);
    }
}

// Two key texts are the same key when they agree once their line ends are set alike.
bool SameKey(QString a, QString b)
{
    // Both texts are parameters by value, so normalizing them in place leaves the caller's stored
    // and incoming keys as they were.
    CZyrCryptFunction::NormalizeKeyText(a);
    CZyrCryptFunction::NormalizeKeyText(b);
    return a == b;
}

} // namespace

void CZyrXmlImport::SetTables(const QString& list)
{
    ZyrTransferStep("CZyrXmlImport::SetTables()", [&] {
        m_mapTables.clear();
        // Empty parts are dropped, so "A;;B;" gives the two names A and B.
        for (const QString& name : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            m_vecTables << name;
            // Only the name is known here. The names of the primary key and GUID columns must be
            // filled in before SetFieldsInfo, which builds its SELECT texts from them.
            m_mapTables[name] = CZyrTableInfo{.strTable = name, .strPkColumn = QString(), .strGidColumn = QString()};
            // Indexing alone creates an empty entry, so a listed table has its key maps before its
            // first row is read.
            m_mapKeys[name];
            m_mapKeysMatched[name];
        }
    });
}

void CZyrXmlImport::LoadNodeInfo()
{
    CZyrParamGlobal* context = ZyrAppParamGlobal();
    if (!context)
        return;
    m_strGidUzluOwn = context->GetOwnNodeGuid();
    m_nUzluOwn = context->GetOwnNode();
    // The own node is already set at this point; a database without the node table's key column
    // merely adds no known nodes and no stored keys.
    if (!GetDatabase()->ColumnExists(kNodes, kNodeKey))
        return;
    CZyrRecordset nodes(GetDatabase());
    nodes.SetDefaultSQL(kNodes);
    // Fields 1 and 2 read in the loop follow the order of this list; a changed order would swap
    // GUIDs and keys.
    nodes.SetMultiFetch(CZyrRecordset::kRowsetSizeDefault, QStringLiteral("gUzlu, PubKeyUzlu"));
    nodes.SetSelectListOnly(true);
    if (!nodes.Open())
        ZyrThrowTransferText(kOpenFailure.arg(kNodes));
    for (; !nodes.IsEOF(); nodes.MoveNextRow()) {
        const QString guid = nodes.GetFieldText(1, true, true);
        // Without an own node the node rule knows no node; the keys still guard the signatures.
        if (!m_strGidUzluOwn.isEmpty())
            m_vecGidUzle << guid;
        // A node without a key gets an entry too. GuardNodeKey therefore tests the stored text for
        // being empty and not just for being there.
        m_mapPubKeyUzle[guid] = nodes.GetFieldText(2, true, true);
    }
    nodes.Close();
}

void CZyrXmlImport::SetFieldsInfo()
{
    try {
        // The layout points into the field map, so the two are cleared together; a layout left
        // over would point at descriptions that no longer exist. The pointers in m_keyColumns are
        // set anew by ImportTable after this call.
        m_mapFieldsInfo.clear();
        m_vecColumnLayout.clear();
        m_bHasDatUpd = false;
        m_bHasNode = false;
        CZyrRecordset columns(GetDatabase());
        columns.SetDefaultSQL(m_tableInfo.strTable);
        columns.SetMultiFetch(1, QStringLiteral("*"));
        columns.SetSelectListOnly(true);
        // A primary key holds no NULL, so the filter gives an empty result: the query is opened
        // for its column descriptions, not for rows.
        if (!m_tableInfo.strPkColumn.isEmpty())
            columns.SetFilter(m_tableInfo.strPkColumn + QStringLiteral(" IS NULL"));
        if (!columns.Open())
            ZyrThrowTransferText(kOpenFailure.arg(m_tableInfo.strTable));
        const CZyrTableSchema* schema = nullptr;
        // The pointer stays null for a table that is not declared, and the sizes reported by the
        // driver then stand.
        for (const CZyrTableSchema& declared : GetDatabase()->GetTableSchemas()) {
            if (declared.table == m_tableInfo.strTable)
                schema = &declared;
        }
        for (short i = 0; i < columns.GetODBCFieldCount(); ++i) {
            CODBCFieldInfo odbc;
            columns.GetODBCFieldInfo(i, odbc);
            // The precision later bounds what ImportRow reads. A declared varchar of 50 keeps 50
            // even when the driver reports a long text, and its value is read up to 2 * 50 + 1 =
            // 101 characters. A long text with no declared length becomes -1, which leaves only
            // the general value limit.
            CZyrFieldInfo info{
                .strName = ZyrDeclaredColumnSpelling(*GetDatabase(), m_tableInfo.strTable, odbc.m_strName),
                .strFkTable = QString(),
                .nSqlType = odbc.m_nSQLType,
                .nPrecision = int(odbc.m_nPrecision),
                .nScale = odbc.m_nScale,
                .nNullability = odbc.m_nNullability,
            };
            // Drivers report a long text type for a wide varchar, with a limit of their own as its
            // size: the declared length is the column's.
            if (const CZyrColumn* column = schema ? schema->FindColumn(info.strName) : nullptr;
                column && column->type == EZyrColumnType::Varchar && column->length > 0)
                info.nPrecision = column->length;
            else if (info.nSqlType == SqlType::LongVarChar || info.nSqlType == SqlType::WLongVarChar)
                info.nPrecision = -1;
            // Only integer columns are looked at as foreign keys. The node key in any other table
            // is tied to the node table directly, without asking the database for its target.
            if (info.nSqlType == SqlType::Integer) {
                if (info.strName == kNodeKey && m_tableInfo.strTable != kNodes)
                    info.strFkTable = kNodes;
                else
                    info.strFkTable = GetDatabase()->GetFkTargetTable(m_tableInfo.strTable, info.strName);
            }
            if (info.strName == kChangeTime)
                m_bHasDatUpd = true;
            m_mapFieldsInfo[info.strName] = info;
        }
        columns.Close();
        m_bHasNode = m_mapFieldsInfo.contains(kNodeKey);
        // The order is primary key, change time, node key, and the last two appear only if the
        // table has them. Without w_datupd the node key moves from third place to second, so
        // whoever reads the result must go by m_bHasDatUpd and m_bHasNode.
        const QString matched = m_tableInfo.strPkColumn + (m_bHasDatUpd ? QStringLiteral(", w_datupd") : QString()) +
                                (m_bHasNode ? QStringLiteral(", ") + kNodeKey : QString());
        m_strGuidSelect = QStringLiteral("SELECT ") + matched + QStringLiteral(" FROM ") + m_tableInfo.strTable +
                          QStringLiteral(" WHERE ") + m_tableInfo.strGidColumn + QStringLiteral(" = ?");
        // Unlike the SELECT above, this one has no condition and puts the GUID first, so the
        // matched columns start one place later.
        m_strGuidIndexSelect = QStringLiteral("SELECT ") + m_tableInfo.strGidColumn + QStringLiteral(", ") + matched +
                               QStringLiteral(" FROM ") + m_tableInfo.strTable;
    } catch (const CDBException&) {
        // Database errors pass unchanged, so that a caller can still tell them by their type;
        // other errors are turned into a transfer text with the step's name.
        throw;
    } catch (const std::exception& e) {
        ZyrThrowTransferText(QStringLiteral("[CZyrXmlImport::SetFieldsInfo(const string& tableName)]:\n") +
                             QString::fromUtf8(e.what()));
    }
}

void CZyrXmlImport::SetCurrentTable(const QString& table)
{
    // A table that was not listed gets an empty description, so nothing of the table before it
    // remains. The description is a copy: changes to m_tableInfo do not reach m_mapTables.
    const auto found = m_mapTables.find(table);
    m_tableInfo = found == m_mapTables.end() ? CZyrTableInfo{} : found->second;
}

void CZyrXmlImport::ImportTables()
{
    ZyrTransferStep("CZyrXmlImport::ImportTables()", [this] {
        NextElement();
        ExpectElement(QStringLiteral("nstdata"));
        // If the element cannot be entered there is nothing to import, and since nothing was
        // entered LeaveElement must not be called either. ImportTable and ImportRow follow the
        // same rule.
        if (!m_xml.EnterElement())
            return;
        m_strPrevious = QStringLiteral("nstdata");
        m_deletedGuids.Clear();
        if (m_pProgress) {
            m_pProgress->SetRange(0, int(m_vecTables.size()));
            m_pProgress->SetPos(0);
            m_pProgress->SetText(QStringLiteral("Probíhá import tabulek ..."));
        }
        while (m_xml.FindElement()) {
            CheckElementLimits();
            ExpectElement(QStringLiteral("Table"));
            const QString name = ReadAttribute(QStringLiteral("Name"));
            SetCurrentTable(name);
            if (m_pProgress) {
                m_strProgressText = QStringLiteral("Probíhá import tabulky '%1' ...").arg(name);
                m_pProgress->SetText(m_strProgressText);
            }
            m_nRowsTable = 0;
            // A table that is not taken is never entered; the next FindElement goes on to the
            // element after it.
            if (CanImportTable(name))
                ImportTable();
            if (m_pProgress) {
                // The bar follows the table's place in the list, not in the file: the third listed
                // table sets it to 3 whenever it comes. A table outside the list leaves the bar
                // where it is.
                const qsizetype index = m_vecTables.indexOf(name);
                if (index >= 0)
                    m_pProgress->SetPos(int(index) + 1);
                if (m_pProgress->TakeCancel())
                    ZyrThrowTransferCancel(QString::fromUtf8(kTablesCancelled));
            }
        }
        LeaveElement();
    });
}

void CZyrXmlImport::ImportTable()
{
    ZyrTransferStep("CZyrXmlImport::ImportTable(string&)", [this] {
        // A table element that cannot be entered returns before the hooks, so neither
        // BeforeImportTable nor AfterImportTable runs for it.
        if (!m_xml.EnterElement())
            return;
        m_strPrevious = QStringLiteral("Table");
        m_rowsByGuid.Clear();
        // What a hook of the last table wrote is read afresh.
        if (m_deletedGuids.IsDistrusted())
            m_deletedGuids.Clear();
        // The hook runs before the columns are read, so a change it makes to the table is seen by
        // SetFieldsInfo.
        BeforeImportTable(m_tableInfo.strTable);
        SetFieldsInfo();
        // Gives null for a column the table lacks. ImportRow compares these pointers with the
        // description of a found column, which is never null, so a missing key column simply
        // matches nothing. The field map must not be refilled while rows are read.
        const auto column = [this](const QString& name) {
            const auto found = m_mapFieldsInfo.find(name);
            return found == m_mapFieldsInfo.end() ? nullptr : &found->second;
        };
        m_keyColumns = {.pPk = column(m_tableInfo.strPkColumn),
                        .pNode = column(kNodeKey),
                        .pGid = column(m_tableInfo.strGidColumn),
                        .pChangeTime = column(kChangeTime)};
        CZyrRecordset lookup(GetDatabase());
        lookup.SetDefaultSQL(m_tableInfo.strTable);
        lookup.SetMultiFetch(1, m_tableInfo.strPkColumn + (m_bHasDatUpd ? QStringLiteral(", w_datupd") : QString()));
        lookup.SetSelectListOnly(true);
        // The writers are handed the addresses of the table description and the field map, so they
        // are made only after SetFieldsInfo has filled the map.
        m_pInsert = CreateWriter(0);
        m_pUpdate = CreateWriter(1);
        while (m_xml.FindElement()) {
            CheckElementLimits();
            ExpectElement(QStringLiteral("Row"));
            ImportRow(lookup);
        }
        const std::pair<const std::map<QString, long>*, const char*> counts[] = {
            {&m_mapOwnRowsKept, "Tabulka '%1': záznamy vlastního uzlu, které soubor jiného uzlu měnil, zůstaly beze "
                                "změny: %2"},
            {&m_mapUnknownNodeRowsLeftOut, "Tabulka '%1': záznamy uzlu, který databáze nezná, s globálním klíčem "
                                           "záznamu této databáze nebyly importovány: %2"},
            {&m_mapOwnRowsAdded, "Tabulka '%1': záznamy přidané vlastnímu uzlu: %2"},
        };
        // A table without an entry in a map gets no message for it. The first arg fills in the
        // table's name, the second the count.
        for (const auto& [rows, text] : counts)
            if (const auto found = rows->find(m_tableInfo.strTable); found != rows->end())
                AddNumberedMessage(QString::fromUtf8(text).arg(m_tableInfo.strTable).arg(found->second));
        if (m_tableInfo.strTable == kNodes && m_nNodesNotGuid > 0)
            AddNumberedMessage(QStringLiteral("Tabulka '%1': záznamy uzlů, jejichž identifikátor není GUID, nebyly "
                                              "importovány: %2")
                                   .arg(m_tableInfo.strTable)
                                   .arg(m_nNodesNotGuid));
        // The collected rows include the invented ones, so these are subtracted: with 5 rows gone,
        // 2 of them invented, the first message says 3 and the second 2.
        if (const auto gone = m_mapOwnRowsGone.find(m_tableInfo.strTable); gone != m_mapOwnRowsGone.end()) {
            const long invented = m_mapOwnRowsInvented[m_tableInfo.strTable];
            if (long(gone->second.size()) > invented)
                AddNumberedMessage(QStringLiteral("Tabulka '%1': záznamy vlastního uzlu, které soubor jiného uzlu "
                                                  "vrátil, ale které zde již nejsou, nebyly importovány: %2")
                                       .arg(m_tableInfo.strTable)
                                       .arg(long(gone->second.size()) - invented));
            if (invented > 0)
                AddNumberedMessage(QStringLiteral("Tabulka '%1': záznamy, které soubor jiného uzlu vydává za záznamy "
                                                  "vlastního uzlu, ačkoli zde nikdy nebyly, nebyly importovány: %2")
                                       .arg(m_tableInfo.strTable)
                                       .arg(invented));
        }
        // Both writers are closed and released before the hook runs and before the next table
        // refills the members they were given. From here on SendPendingRows finds no insert writer
        // and does nothing.
        m_pUpdate->Close();
        m_pInsert->Close();
        m_pUpdate.reset();
        m_pInsert.reset();
        m_rowsByGuid.Clear();
        AfterImportTable(m_tableInfo.strTable);
        LeaveElement();
    });
}

std::unique_ptr<CZyrImportRecordset> CZyrXmlImport::CreateWriter(int mode)
{
    auto writer = std::make_unique<CZyrImportRecordset>(GetDatabase());
    writer->SetSource(&m_tableInfo, &m_mapKeys, &m_mapKeysRefused);
    writer->SetFieldsInfoMap(&m_mapFieldsInfo);
    // Keys are mapped unless m_bDeleteAll is set.
    writer->SetKeyMapping(!m_bDeleteAll);
    writer->SetImporter(this);
    writer->PrepareForImport(mode);
    return writer;
}

void CZyrXmlImport::SendPendingRows(const QString& guid)
{
    // An empty GUID sends whatever is waiting. With a GUID, rows are sent only if that one is
    // among them, so a lookup for it can find the row in the table while other lookups leave the
    // batch together.
    if (m_pInsert && (guid.isEmpty() || m_pInsert->IsPending(guid)))
        m_pInsert->SendPending();
}

void CZyrXmlImport::ImportRow(CZyrRecordset& lookup)
{
    try {
        if (!m_xml.EnterElement())
            return;
        m_strPrevious = QStringLiteral("Row");
        // All values of the last row are reset, because a column may be absent from this one: a
        // row without w_datupd would otherwise carry the time of the row before it. A source key
        // of 0 stands for a row that brought none.
        m_vecRow.clear();
        m_vecRowColumns.clear();
        m_strGid.clear();
        m_nPkSource = 0;
        m_nUzluSource = 0;
        m_tmDatUpd = SqlTimestamp{};
        while (m_xml.FindElement()) {
            QString column = CheckElementLimits();
            // Tested before the value is read, so the content of such a column enters neither the
            // row nor the OnFieldValue hook.
            if (ZyrIsSecretTransferColumn(m_tableInfo.strTable, column))
                continue;
            // The index counts the columns accepted so far; secret and unknown columns do not
            // raise it. A column the table does not have is skipped without an error.
            const CZyrFieldInfo* info = RowColumnInfo(column, m_vecRowColumns.size());
            if (!info)
                continue;
            const int type = info->nSqlType;
            // For a binary column the presence of any attribute marks the value as Base64; the
            // attribute's name is not looked at.
            const char flag =
                (type == SqlType::Binary || type == SqlType::VarBinary || type == SqlType::LongVarBinary) &&
                        !m_xml.GetAttributeName(0).isEmpty()
                    ? kZyrBase64Field
                    : 0;
            // A text column's value is read up to twice its length (line breaks shrink when they are
            // written): a longer one is refused by its length, never kept whole.
            QString text = ReadElementText(kColumnDepth, ZyrIsTransferTextType(type) && info->nPrecision > 0
                                                             ? 2 * qsizetype(info->nPrecision) + 1
                                                             : -1);
            // The column's description is the column: its role is known without comparing names.
            if (info == m_keyColumns.pPk)
                m_nPkSource = CZyrRecordset::TextToLong(text);
            if (info == m_keyColumns.pNode)
                m_nUzluSource = CZyrRecordset::TextToLong(text);
            if (info == m_keyColumns.pGid)
                m_strGid = text;
            if (info == m_keyColumns.pChangeTime && !text.isEmpty())
                m_tmDatUpd = ZyrImportTime(text);
            // The hook has to come before the moves below, which leave the name and the text
            // without their values.
            OnFieldValue(m_tableInfo.strTable, column, text);
            // Moved, not copied: each copy of a text is a shared count changed twice, per column of
            // every row.
            m_vecRow.push_back(CZyrXmlField{.name = std::move(column), .value = std::move(text), .flag = flag});
            // Grows by one with each accepted column: it gives RowColumnInfo its next index and
            // lets it notice a column that comes twice.
            m_vecRowColumns.push_back(info);
        }
        // FindElement also ends the loop when the file breaks off. Without this check the columns
        // read up to the break would be imported as a whole row.
        CheckNotCut();
        CheckIdentityRow();
        // The node rule applies only to rows of the node table with a key of at least 1; other
        // rows count as taken. A refused row is not written, but it is still left properly and
        // counted as read.
        const bool nodeTaken = m_tableInfo.strTable != kNodes || m_nPkSource < 1 || ApplyNodeRule();
        if (nodeTaken && CanImportRecord(m_tableInfo.strTable, m_vecRow)) {
            BeforeImportRecord(m_tableInfo.strTable, m_vecRow);
            ImportRecord(lookup);
        }
        m_vecRow.clear();
        LeaveElement();
        ++m_nRowsTable;
        ++m_nRowsRead;
        // The counter has already been raised, so the user's cancel is looked at after rows 100,
        // 200 and so on. A table of 99 rows is checked only once it is finished, in ImportTables.
        if (m_pProgress && m_nRowsTable % kProgressRows == 0) {
            m_pProgress->SetText(m_strProgressText + QStringLiteral(" (%1)").arg(m_nRowsTable));
            if (m_pProgress->TakeCancel())
                ZyrThrowTransferCancel(QString::fromUtf8(kTablesCancelled));
        }
    } catch (const CDBException&) {
        throw;
    } catch (const std::exception& e) {
        // A cancel noticed inside a table is a failure of the row step.
        ZyrThrowTransferText(QStringLiteral("[CZyrXmlImport::ImportRow(shared_ptr<CZyrRecordset>)]:\n") +
                             QString::fromUtf8(e.what()));
    }
}

// Finds the description of a row's column, by its place in the layout if possible and by name
// otherwise. When rows keep the same column order, the first one fills the layout and the later
// ones need neither the map nor the search for duplicates.
const CZyrFieldInfo* CZyrXmlImport::RowColumnInfo(const QString& column, size_t index)
{
    // The layout is the columns of a row read before, each once, and up to the index it is this
    // row's columns: the column at its place there is none that the row brought already.
    if (index < m_vecColumnLayout.size() && ZyrSameColumnName(m_vecColumnLayout[index].name, column))
        return m_vecColumnLayout[index].info;
    const auto found = m_mapFieldsInfo.find(column);
    if (found == m_mapFieldsInfo.end())
        return nullptr;
    const CZyrFieldInfo* info = &found->second;
    // A row whose column comes twice is no row of this table's form.
    if (std::find(m_vecRowColumns.begin(), m_vecRowColumns.end(), info) != m_vecRowColumns.end())
        ZyrThrowTransferText(QStringLiteral("Změnil se počet polí, importovat lze pouze XML záznamy o "
                                            "konstantním počtu polí a to v tabulce: '%1' !")
                                 .arg(m_tableInfo.strTable));
    // From the first difference on, the layout is replaced by this row's order. With a layout of
    // A, B, C and a row of A, C, the call for C has index 1: the layout is cut to A and becomes A,
    // C.
    if (index <= m_vecColumnLayout.size()) {
        m_vecColumnLayout.resize(index);
        m_vecColumnLayout.push_back({.name = column, .info = info});
    }
    return info;
}

// Settles which node a row of the node table means and whether it may be written. It returns false
// only for an identifier that is not a GUID; a node that is missing and may not be inserted throws
// instead.
bool CZyrXmlImport::ApplyNodeRule()
{
    bool replaced = false;
    // A row without a GUID stands for the own node and takes its GUID.
    if (m_strGid.isEmpty()) {
        m_strGid = m_strGidUzluOwn;
        replaced = true;
    } else if (!IsNodeGuid(m_strGid)) {
        // Rows that name the node by this key are refused with it.
        ++m_nNodesNotGuid;
        m_mapKeysRefused[kNodes].insert(m_nPkSource);
        return false;
    } else {
        // The node's GUID as this database writes it, so that every lookup finds its row.
        m_strGid = CanonicalNodeGuid(m_strGid);
        for (const auto& [stored, key] : m_mapPubKeyUzle)
            if (IsSameNodeGuid(stored, m_strGid))
                m_strGid = stored;
        SetRowFieldValue(QStringLiteral("gUzlu"), m_strGid, m_vecRow);
    }
    const QString& guid = m_strGid;
    bool unknown = std::none_of(m_vecGidUzle.begin(), m_vecGidUzle.end(),
                                [&](const QString& stored) { return IsSameNodeGuid(stored, guid); });
    const bool ownGuid = !m_strGidUzluOwn.isEmpty() && IsSameNodeGuid(guid, m_strGidUzluOwn);
    // In a file that is not another node's, the own GUID leaves this false, so the row goes
    // through the key check like any other. The separate ownGuid still keeps the own node from
    // being deleted below.
    bool own = ownGuid && m_trust.IsOtherNodesFile();
    if (replaced) {
        // Ties the file's key to the own node's key: if the file calls it 7 and it is 1 here, 7 is
        // mapped to 1 for the rows that refer to it.
        MapKeysFromSourceToTarget(kNodes, m_nPkSource, m_nUzluOwn);
        own = true;
    }
    const QString* name = FindCurrentRowFieldValue(QStringLiteral("NazUzlu"));
    const QString nodeName = name ? *name : QStringLiteral("Uzel nezjištěn");
    if (m_bReplaceNodes && !m_bInsertNodes && unknown)
        ZyrThrowTransferText(
            QStringLiteral("Uzel '%1' s názvem '%2' nebyl v databázi nalezen a jeho vložení není povoleno!")
                .arg(guid, nodeName));
    if (!own && unknown && IsCommandLineRun())
        m_pApp->WriteLog(QStringLiteral("Uzel '%1' s názvem '%2' nebyl v databázi, bude vložen.").arg(guid, nodeName));
    // Must come before the deletion below, which sets unknown to true: GuardNodeKey would then
    // look for no stored key and treat the incoming one as the node's first.
    if (!own)
        GuardNodeKey(unknown);
    // Once the old node is deleted the row can only be inserted, hence the change of unknown.
    if (m_bReplaceNodes && !own && !ownGuid) {
        DeleteNode(guid);
        unknown = true;
    }
    // Stored under the file's key for the node, not under the key it has in this database.
    m_mapNodeFlags[m_nPkSource] = CZyrNodeFlags{.bOwnNode = own, .bInsertOnly = unknown};
    return true;
}

// Decides which public key the row carries when it is written. It never refuses the row: where the
// incoming key is not accepted, the stored one is put in its place and the node's other columns
// are still imported.
void CZyrXmlImport::GuardNodeKey(bool unknown)
{
    const QString* stored = unknown ? nullptr : FindStoredNodeKey(m_strGid);
    const QString* incoming = FindCurrentRowFieldValue(kPublicKey);
    const QString* name = FindCurrentRowFieldValue(QStringLiteral("NazUzlu"));
    const QString nodeName = name ? *name : QString();
    // A node stored with an empty key counts as one without a key, so the next key it brings is
    // handled as its first.
    const bool keyStored = stored && !stored->isEmpty();
    // A file that brings no key for the node says nothing of it.
    if (!incoming || incoming->isEmpty()) {
        // The writer empties a column the row lacks: the stored key is written back.
        if (keyStored && incoming)
            SetRowFieldValue(kPublicKey, *stored, m_vecRow);
        else if (keyStored)
            AddRowField(kPublicKey, *stored, m_vecRow);
        return;
    }
    // Keys that differ only in their line ends need no question and no log entry; the row keeps
    // the text it brought.
    if (keyStored && SameKey(*stored, *incoming))
        return;
    if (!keyStored) {
        // A first key: a verified file vouches for it, of any other the log keeps the fingerprint.
        if (!m_bSignVerified && m_pApp)
            m_pApp->WriteLog(QStringLiteral("Uzel '%1' (%2): jeho první veřejný klíč byl převzat ze souboru '%3' bez "
                                            "ověřeného podpisu. Otisk klíče: %4")
                                 .arg(nodeName, m_strGid, m_strFileName, Fingerprint(*incoming)));
        return;
    }
    // Only a file whose signature a stored key verified may bring another key, and only when the user takes it.
    if (!m_bSignVerified) {
        m_pApp->WriteLog(QStringLiteral("Uzel '%1' (%2) přináší v souboru bez ověřeného podpisu jiný veřejný klíč, "
                                        "než je uložen; uložený klíč zůstává. Otisk přineseného klíče: %3")
                             .arg(nodeName, m_strGid, Fingerprint(*incoming)));
    } else if (IsCommandLineRun()) {
        // A command line run has nobody to ask, so even a verified file does not change the key
        // there.
        m_pApp->WriteLog(
            QStringLiteral("Uzel '%1' (%2) přináší jiný veřejný klíč, než je uložen; uložený klíč zůstává.")
                .arg(nodeName, m_strGid));
    } else {
        const QString question = QStringLiteral("Uzel '%1' (%2) přináší jiný veřejný klíč, než je uložen.\n\n"
                                                "Otisk uloženého klíče: %3\nOtisk nového klíče: %4\n\n"
                                                "Přejete si nový klíč přijmout ?")
                                     .arg(nodeName, m_strGid, Fingerprint(*stored), Fingerprint(*incoming));
        // No is the preset answer, and only a plain Yes leaves the incoming key in the row.
        if (ZyrAsk(EZyrMessage::Question, question, EZyrButtons::YesNo, EZyrAnswer::No) == EZyrAnswer::Yes)
            return;
    }
    // Each path that did not accept the new key ends here, and the writer then gets the stored
    // key.
    SetRowFieldValue(kPublicKey, *stored, m_vecRow);
}

// Null means that the node is not stored, while a pointer to an empty text means a node without a
// key. The pointer leads into m_mapPubKeyUzle and holds only as long as that entry does.
const QString* CZyrXmlImport::FindStoredNodeKey(const QString& nodeGuid) const
{
    // Each entry is compared as a GUID, since the same GUID can be written in more than one way
    // and a search by text could miss it.
    for (const auto& [guid, key] : m_mapPubKeyUzle) {
        if (IsSameNodeGuid(guid, nodeGuid))
            return &key;
    }
    return nullptr;
}
