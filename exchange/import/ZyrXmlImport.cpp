/*
 * Imports a transfer file, either plain XML with an optional signature file beside it or an
 * envelope that is first unpacked to a temporary XML file, through the database of the caller's
 * transaction. Execute() drives the run: Open() collects what the database says of itself,
 * compares versions and has Prepare() read the header and settle signature, sender and trust; then
 * rows, keys and deletions follow. These steps pass their results on in members, so their order
 * matters: the trust decision needs the header's sender and the outcome of the signature check. A
 * refusal is an exception that ends the run. The short methods that return a constant or ask the
 * recordset's transfer object hold the rules for single tables and rows.
 */
#include "exchange/import/ZyrXmlImport.h"

#include "exchange/ZyrTransferStep.h"
#include "exchange/import/ZyrImportRecordset.h"
#include "exchange/import/ZyrKeysAfterRows.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/platform/FileName.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/values/OleDateTime.h"
#include "framework/platform/values/UserLocale.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrProgressCallback.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// Used through RefuseSignature() for a failed check, a sender without a stored key, an envelope
// that names another node than its XML, and an unsigned file where signatures are required.
const QString kSignatureRefusal = QStringLiteral("Soubor '%1' neodpovídá elektronickému podpisu !");
const QString kOpenFailure = QStringLiteral("Nepodařilo se otevřít tabulku: '%1' !");
const QString kOwnSenderRefusal = QStringLiteral(
    "Soubor '%1' uvádí jako odesílatele vlastní uzel, ale není podepsán jeho klíčem: nebyl importován !");
const QString kNoSender = QStringLiteral("Soubor '%1' neuvádí platného odesílatele: nebyl importován !");
const QString kRestoreOfOtherNode =
    QStringLiteral("Soubor '%1' je souborem uzlu '%2' (%3), ale databáze obsahuje data vlastního uzlu '%4' (%5): "
                   "úplnou obnovu ze souboru jiného uzlu lze provést jen do databáze bez dat vlastního uzlu !");
const QString kEncryptedForNode =
    QStringLiteral("Soubor '%1' je zašifrován pro uzel, kterému je určen, a bez soukromého klíče uzlu jej nelze "
                   "importovat !\nImportujte jej průvodcem Nástroje -> Provést přenos souborů, kde zadáte soukromý "
                   "klíč uzlu a jeho heslo.");
const QString kTransferSection = QStringLiteral("Transfer");
const QString kForgedSender =
    QStringLiteral("Soubor '%1' uvádí v záhlaví jako odesílatele uzel %2, ale podle vlastních řádků je souborem uzlu "
                   "%3: soubor je podvržen a nebyl importován !");
const QString kKeylessSender =
    QStringLiteral("Soubor '%1' nebyl importován: jeho odesílatel, uzel '%2' (%3), nemá uložený veřejný klíč a soubory "
                   "se přijímají jen s ověřeným elektronickým podpisem !");
const QString kNodes = QStringLiteral("Uzle");
const QString kNodeKey = QStringLiteral("nUzlu");
const QString kNodeGuid = QStringLiteral("gUzlu");
const QString kSystem = QStringLiteral("ZyrSys");
const QString kSystemKey = QStringLiteral("nZyrSys");
const QString kSystemValue = QStringLiteral("HodnZyrSys");
// A GUID's text with braces and some blanks: a longer value names no node.
constexpr qsizetype kIdentityLength = 64;

// An identity row names another node; one without GUID (an export that clears them) names none.
bool IsOtherNodeGuid(const std::optional<QString>& node, const QString& sender)
{
    // Nullopt stands for a row that was not found and gives false like a blank text, so a caller
    // may dereference the node once this returns true.
    return node && !node->trimmed().isEmpty() && !CZyrXmlImport::IsSameNodeGuid(*node, sender);
}

QString ReadTransferSetting(const QString& key)
{
    // Without a core the setting reads as empty, the same as one that is not filled in: each
    // caller then falls back to its own default.
    const CZyrCore* core = ZyrAppCore();
    return core ? core->ReadIniString(kTransferSection, key) : QString();
}

} // namespace

// Three results are possible: an empty or unreadable text gives a timestamp of zeros, a value that
// parses but cannot be split into parts gives -1 in each part, and otherwise the parts are copied.
// Fractions of a second are dropped.
SqlTimestamp ZyrImportTime(const QString& text)
{
    // Peers write date-times in the Czech form, the header in its fixed one; both read so. The
    // locale's patterns are taken once: a file holds a date-time or more in every row.
    static const CUserLocale czech(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    COleDateTime value;
    if (text.isEmpty() || !value.ParseDateTime(text, 0, czech))
        return SqlTimestamp{};
    // The parts from one conversion of the value, not one each.
    SYSTEMTIME time;
    if (!value.GetAsSystemTime(time))
        return SqlTimestamp{.year = -1, .month = -1, .day = -1, .hour = -1, .minute = -1, .second = -1, .fraction = 0};
    return SqlTimestamp{.year = time.wYear,
                        .month = time.wMonth,
                        .day = time.wDay,
                        .hour = time.wHour,
                        .minute = time.wMinute,
                        .second = time.wSecond,
                        .fraction = 0};
}

CZyrXmlImport::CZyrXmlImport() = default;

CZyrXmlImport::~CZyrXmlImport()
{
    // The document is closed first, because Windows does not remove a file that is still open.
    // Only the unpacked XML of an envelope is deleted: for a plain file m_strXmlFileName stays
    // empty, and the comparison keeps the imported file itself from being removed.
    m_xml.Close();
    if (!m_strXmlFileName.isEmpty() && m_strXmlFileName != m_strFileName && QFileInfo::exists(m_strXmlFileName))
        QFile::remove(m_strXmlFileName);
    m_strPrivKeyPassword.fill(QChar(0));
}

bool CZyrXmlImport::IsFkNullAllowed(const QString&, const QString&)
{
    return false;
}

void CZyrXmlImport::AfterImportRecordNoGid(int, int, const QString&, const QString&) {}

void CZyrXmlImport::OnFkPermission(const QString&, const QString&, const CZyrXmlRow&, long, CZyrRecordset&, bool, bool)
{
}

void CZyrXmlImport::BeforeImportTable(const QString&) {}

void CZyrXmlImport::AfterImportTable(const QString&) {}

bool CZyrXmlImport::CanUpdateMatched(const QString&, long sourceKey, long targetKey, CZyrRecordset& recordset)
{
    // The table name is not used here: the decision rests on the two keys and on the transfer
    // object of the recordset.
    return recordset.GetTransfer().CanUpdateImported(sourceKey, targetKey);
}

bool CZyrXmlImport::UpdateMatched(const QString&, const CZyrXmlRow& row, CZyrRecordset& recordset)
{
    return recordset.GetTransfer().UpdateImported(row, m_messages);
}

bool CZyrXmlImport::CanInsertUnmatched(const QString&, const CZyrXmlRow& row, CZyrRecordset& recordset)
{
    return recordset.GetTransfer().CanInsertImported(row, m_messages);
}

bool CZyrXmlImport::CanMapMatched(const QString&, const CZyrXmlRow& row, long targetKey, CZyrRecordset& recordset)
{
    return recordset.GetTransfer().CanMatchImported(row, targetKey);
}

bool CZyrXmlImport::NeedsFkCheck(const QString&, const QString& referencedTable, CZyrRecordset& recordset)
{
    return recordset.GetTransfer().NeedsFkCheck(referencedTable);
}

bool CZyrXmlImport::CanAttachToFk(const QString&, const QString& referencedTable, const CZyrXmlRow& row, long localKey,
                                  CZyrRecordset& recordset, bool exists)
{
    // The arguments change places on the way: the row goes as a pointer, and exists comes before
    // localKey.
    return recordset.GetTransfer().IsSharedTable(referencedTable, &row, exists, localKey);
}

bool CZyrXmlImport::CanImportRecord(const QString&, CZyrXmlRow&)
{
    return true;
}

bool CZyrXmlImport::CanDeleteRecord(const QString&, const QString&, const QString&)
{
    // With m_bDeleteAll, Execute() has already called DeleteAllTables() before the rows, and
    // single deletions are then refused for each table.
    return !m_bDeleteAll;
}

bool CZyrXmlImport::CanImportTable(const QString& table)
{
    // Looks at m_tableInfo and not only at the argument, so the caller must have set it for this
    // table before. LoadKeyColumns() leaves the key column empty for a table the database does not
    // register, and such a table is refused here.
    if (m_tableInfo.strTable.isEmpty() || m_tableInfo.strPkColumn.isEmpty())
        return false;
    // These two tables are taken only by a run with m_bDeleteAll, while the two named below are
    // refused in either case. Thus ZyrSys gives false in an ordinary import and true in a full
    // one, ZyrExp false in both.
    if (table == QLatin1String("ZyrSys") || table == QLatin1String("ZyrEvent"))
        return m_bDeleteAll;
    return table != QLatin1String("ZyrExp") && table != QLatin1String("ZyrDel");
}

void CZyrXmlImport::OnFieldValue(const QString&, const QString&, QString&) {}

void CZyrXmlImport::BeforeImportRecord(const QString&, CZyrXmlRow&) {}

void CZyrXmlImport::DeleteNode(const QString&) {}

void CZyrXmlImport::SetFileName(const QString& name)
{
    // The member keeps the resolved path, not the name as given: messages show it, and the
    // destructor compares the temporary file's name with it.
    m_strFileName =
        FileName::Decode(QByteArray::fromStdString(ResolveProgramPath(FileName::Encode(name).toStdString())));
}

// Has to be called before Open() in a run that is not from the command line: CheckDbVersion()
// compares these two values there before the header is read. ReadHeader() later replaces them with
// the file's own.
void CZyrXmlImport::SetFileDbInfo(const QString& name, const QString& version)
{
    m_strFileNazDb = name;
    m_strFileVerDb = version;
}

// Storing the key does not switch decryption on: ReadNst() hands both values over only when
// m_bDecrypt is set.
void CZyrXmlImport::SetPrivateKey(const QString& keyFile, const QString& password)
{
    m_strPrivKeyFile = keyFile;
    m_strPrivKeyPassword = password;
}

bool CZyrXmlImport::IsCommandLineRun() const
{
    const CZyrDataApp* app = CZyrDataApp::Current();
    return app && app->IsCommandLineRun();
}

// Callers must be ready for an answer that no user gave: a command line run gets No even for a
// text that has only an OK button, and an unattended run offers Yes or Ok.
EZyrAnswer CZyrXmlImport::AskUser(const QString& text, EZyrMessage kind, EZyrButtons buttons)
{
    // Tested before m_bUnattended, so a run that is both gets No, with the text kept in
    // m_strError.
    if (IsCommandLineRun()) {
        m_strError = text;
        return EZyrAnswer::No;
    }
    if (m_bUnattended)
        return ZyrAnswerUnattended(text, buttons, buttons == EZyrButtons::YesNo ? EZyrAnswer::Yes : EZyrAnswer::Ok);
    return ZyrAsk(kind, text, buttons);
}

// Throws instead of returning null, which is why the callers use the result without a test.
CZyrDatabase* CZyrXmlImport::GetDatabase() const
{
    if (!m_pTransaction)
        ZyrThrowTransferText(QStringLiteral("Není nastavena transakce !"));
    if (!m_pTransaction->GetDatabase())
        ZyrThrowTransferText(QStringLiteral("Není nastavena transakční databáze !"));
    return m_pTransaction->GetDatabase();
}

void CZyrXmlImport::Execute()
{
    ZyrTransferStep("CZyrXmlImport::Execute()", [this] {
        // Fetched before the file is touched, so a missing transaction or database ends the run at
        // once.
        CZyrDatabase* database = GetDatabase();
        // A run outside a transaction keeps what it wrote before a failure: the log says so first.
        if (!database->InTransaction())
            if (CZyrDataApp* app = CZyrDataApp::Current())
                app->WriteLog(QStringLiteral("Import bez transakce: při chybě zůstanou provedené změny v databázi."));
        Open();
        // The file's order of rows and of deletions need not follow the references: they are
        // checked when the caller commits.
        if (database->InTransaction())
            database->DeferForeignKeysToCommit();
        BeforeImport();
        if (m_bDeleteAll) {
            // Must stay ahead of DeleteAllTables(): an exception from it then comes while the
            // tables still hold their rows.
            CheckWholeFile();
            DeleteAllTables();
        }
        // The keys of a table filled from empty are checked once for all its rows, before the
        // deletions, which must fail on a row that still refers to theirs. Rows without GUID are
        // looked up by their unique key, whose indexes stay.
        std::optional<CZyrKeysAfterRows> keys;
        // The object lives in an optional outside the condition so that it lasts over
        // ImportTables(). If that throws, its destructor puts the keys back while the exception
        // passes on to the caller.
        if (database->InTransaction() && !m_bDeleteAll)
            keys.emplace(*database, DatabaseTables(), !m_bEmptyGidAllowed);
        ImportTables();
        // Called by hand and not left to the destructor, which only logs a failure: a row that
        // breaks a key has to stop the import here.
        if (keys)
            keys->Restore();
        ImportDeleted();
        LeaveRoot();
        AfterImport();
        // Counted anew from zero: keys refused in each table, less those in m_mapOwnRowsGone. With
        // 3 refused in one table, 2 in another and 1 own row gone, the result is 4.
        m_nRefused = 0;
        for (const auto& [table, keys] : m_mapKeysRefused)
            m_nRefused += long(keys.size());
        for (const auto& [table, keys] : m_mapOwnRowsGone)
            m_nRefused -= long(keys.size());
        Close();
    });
}

void CZyrXmlImport::Open()
{
    ZyrTransferStep("CZyrXmlImport::Open()", [this] {
        // A second call does nothing until Close() resets the flag, so Execute() can follow a
        // caller's own Open().
        if (m_bOpen)
            return;
        Init();
        // Of the two calls just one does any work. A command line run waits for the header's
        // values; the others compare what SetFileDbInfo() supplied, so the user is asked before
        // the file is unpacked.
        CheckDbVersion(true);
        Prepare();
        CheckDbVersion(false);
        m_bOpen = true;
    });
}

void CZyrXmlImport::Init()
{
    ZyrTransferStep("CZyrXmlImport::Init()", [this] {
        // Done once for the object's life: Close() leaves this flag alone, and a later Open() goes
        // on with the values loaded here.
        if (m_bInitialized)
            return;
        m_pApp = CZyrDataApp::Current();
        if (!m_pApp)
            ZyrThrowTransferText(QStringLiteral("Chyba inicializace m_pApp !"));
        SetDatabaseInfo();
        LoadKeyColumns();
        LoadNodeInfo();
        m_bDeletionLog = GetDatabase()->HasDeletionLog();
        bool ok = false;
        // A missing, unreadable, zero or negative setting falls back to 512. The product is
        // computed in 64 bits, so 4096 and more do not overflow an int; a setting of 64 gives
        // 67108864.
        const qint64 megabytes = ReadTransferSetting(QStringLiteral("MaxValueMB")).toLongLong(&ok);
        m_nMaxValueLength = (ok && megabytes > 0 ? megabytes : 512) * 1024 * 1024;
        m_bInitialized = true;
    });
}

void CZyrXmlImport::SetDatabaseInfo()
{
    ZyrTransferStep("CZyrXmlImport::SetDatabaseInfo()", [this] {
        // Opens one recordset for each number and copies the text before closing it. A missing row
        // gives an empty text and no error; an empty database name makes CheckDbVersion() skip the
        // comparison of names.
        const auto value = [this](long number) {
            CRsZyrSys system(GetDatabase());
            system.SetFilter(QStringLiteral("nZyrSys = ") + QString::number(number));
            if (!system.Open())
                ZyrThrowTransferText(kOpenFailure.arg(system.GetDefaultSQL()));
            const QString text = system.IsEOF() ? QString() : system.m_strHodnZyrSys;
            system.Close();
            return text;
        };
        m_strNazDb = value(CRsZyrSys::kDatabaseName);
        m_strVerDb = value(CRsZyrSys::kDatabaseVersion);
    });
}

// Only fills in the entries that m_mapTables already has. A table without a registration gets
// empty columns instead of an error, and CanImportTable() turns it away later.
void CZyrXmlImport::LoadKeyColumns()
{
    for (auto& [name, info] : m_mapTables) {
        const CZyrRecordsetInfo* registered = GetDatabase()->FindTableInfo(name);
        info.strPkColumn = registered ? registered->keyColumn : QString();
        info.strGidColumn = registered ? registered->guidColumn : QString();
    }
}

QStringList CZyrXmlImport::DatabaseTables() const
{
    CZyrDatabase* database = GetDatabase();
    // Never opened: it serves only to turn a table's name into the form the database uses, which
    // CZyrKeysAfterRows expects.
    CZyrRecordset names(database);
    QStringList tables;
    for (const QString& table : m_vecTables)
        if (database->FindTableInfo(table))
            tables << names.GetTableName(table);
    return tables;
}

void CZyrXmlImport::Prepare()
{
    ZyrTransferStep("CZyrXmlImport::Prepare()", [this] {
        // A command line run shows progress only as a batch. Without a factory the import goes on
        // silently, but a factory that returns nothing is an error.
        if ((!IsCommandLineRun() || m_bBatch) && m_progressFactory) {
            m_pProgress = m_progressFactory(QStringLiteral("Import dat"));
            if (!m_pProgress)
                ZyrThrowTransferText(QStringLiteral("Nepodařilo se vytvořit informační dialog !"));
            m_pProgress->SetRange(0, 0);
            m_pProgress->SetStep(1);
            m_pProgress->SetText(QStringLiteral("Probíhá příprava importu ..."));
        }
        const bool nst = CZyrNstFile::IsNstFile(m_strFileName);
        try {
            if (nst) {
                m_strXmlFileName = CZyrNstFile::GetTempFileName();
                ReadNst();
            } else {
                // m_strXmlFileName stays empty on this path, by which ReadHeader() and
                // ReadFileIdentity() know to read the given file itself.
                m_signFile.SetFile(m_strFileName);
                m_bSigned = QFileInfo::exists(m_signFile.GetSignFileName());
            }
            ReadHeader();
            // For an envelope ReadNst() has already asked this, with the node named by the
            // envelope; a plain file names its sender only in the header just read.
            if (!nst)
                CheckSignatureRequired(m_strGidUzluSender, m_strNazUzluSender);
            // The verified envelope vouches for its XML only when that names the same sender.
            if (nst && m_bSigned && !IsSameNodeGuid(m_strGidUzluSender, m_strNstNodeGuid))
                RefuseSignature();
            // A signature file lying beside a plain file is reason enough for the check, even when
            // the caller did not ask for one.
            if (!nst && (m_bSigned || m_bCheckSign))
                CheckSign();
            if (!m_bSigned)
                CheckUnsignedFile();
            // Needs the final m_bSignVerified and the header's sender, so it cannot move above the
            // checks. The sender and restore checks below read their answers from m_trust.
            m_trust = SZyrImportTrust::Decide(m_strGidUzluSender, m_bSignVerified, m_bDeleteAll, m_strGidUzluOwn,
                                              m_nUzluOwn, MayChangeUsers());
            if (m_trust.RefusesOwnSender())
                ZyrThrowTransferText(kOwnSenderRefusal.arg(m_strFileName));
            // Reads through a document of its own, so m_xml keeps its place behind the header for
            // the import of the rows.
            const CFileIdentity identity = ReadFileIdentity();
            CheckSender(identity);
            CheckIdentity(identity);
            if (m_trust.TakesOverOwnNode())
                CheckRestoreOfOtherNode();
        } catch (...) {
            // A refused envelope leaves nothing of its content behind.
            m_xml.Close();
            // Removes only the unpacked copy, after the document that reads it is closed; a plain
            // import file stays. The destructor tests for the file again and finds nothing left to
            // do.
            if (nst)
                QFile::remove(m_strXmlFileName);
            throw;
        }
    });
}

void CZyrXmlImport::ReadHeader()
{
    // An unpacked envelope is read from its temporary file, a plain one directly.
    const QString file = m_strXmlFileName.isEmpty() ? m_strFileName : m_strXmlFileName;
    m_strPrevious.clear();
    if (!m_xml.Open(file, CZyrXmlDocument::kDocReadFile))
        ZyrThrowTransferText(QStringLiteral("Nepodařilo se pro čtení otevřít soubor: '%1' !").arg(file));
    if (!m_xml.FindElement())
        ZyrThrowTransferText(QStringLiteral("Nepodařilo se najít první element XML souboru: '%1' !").arg(file));
    CheckElementLimits();
    ExpectOneOfElements(QStringLiteral("nst"), QStringLiteral("obznst"));
    EnterAndFindNext();
    ExpectElement(QStringLiteral("nstheader"));
    EnterElement();
    const QString datdavky = ReadNextValue(QStringLiteral("datdavky"));
    // An empty or unreadable date does not stop the import: the member then holds zeros.
    m_tmDatDavky = ZyrImportTime(datdavky);
    m_strEmailUzluSender = ReadNextValue(QStringLiteral("emailuzlu"));
    m_strGDavky = ReadNextValue(QStringLiteral("gdavky"));
    m_strGTypuPren = ReadNextValue(QStringLiteral("gtypupren"));
    m_strNazTypuPren = ReadNextValue(QStringLiteral("naztypupren"));
    m_strGidUzluSender = ReadNextValue(QStringLiteral("guzlu"));
    m_strNazUzluSender = ReadNextValue(QStringLiteral("nazuzlu"));
    m_strPopisDavky = ReadNextValue(QStringLiteral("popisdavky"));
    // From here on name and version are the file's own, whatever SetFileDbInfo() set; the version
    // check of a command line run depends on that.
    m_strFileNazDb = ReadNextValue(QStringLiteral("nazdb"));
    m_strFileVerDb = ReadNextValue(QStringLiteral("verdb"));
    const QString headerKey = ReadNextValue(QStringLiteral("pubkeyuzlu"));
    InitTransferType();
    LeaveElement();
    // The key of the header is only a text of the batch: what checks a signature is the key
    // stored for the node.
    m_strPubKeySender = headerKey;
}

// Known means that FindStoredNodeKey() returns a pointer, even to an empty key, unlike in
// StoredNodeKey(). For an unknown sender listsSender decides: false, a node table without it,
// refuses the file, while nullopt, no node table read, becomes true and lets it pass.
void CZyrXmlImport::CheckSender(const CFileIdentity& identity)
{
    // A node this database does not know yet introduces itself in the file's node table; a file
    // without one (a data set) names its sender and no more.
    if (m_trust.sender.trimmed().isEmpty() ||
        (!FindStoredNodeKey(m_trust.sender) && !identity.listsSender.value_or(true)))
        ZyrThrowTransferText(kNoSender.arg(m_strFileName));
}

void CZyrXmlImport::CheckIdentity(const CFileIdentity& identity) const
{
    for (const std::optional<QString>& node : {identity.firstNode, identity.systemNode})
        if (IsOtherNodeGuid(node, m_strGidUzluSender))
            ZyrThrowTransferText(kForgedSender.arg(m_strFileName, m_strGidUzluSender, node->trimmed()));
}

// Repeats the test of CheckIdentity() on the row being imported, because ReadFileIdentity() stops
// early and may not reach each such row. m_tableInfo and m_nPkSource must already describe the
// current row. A row without the field says nothing and passes.
void CZyrXmlImport::CheckIdentityRow()
{
    const bool first = m_tableInfo.strTable == kNodes && m_nPkSource == 1;
    const bool system = m_tableInfo.strTable == kSystem && m_nPkSource == CRsZyrSys::kNodeGuid;
    if (!first && !system)
        return;
    const QString* node = FindCurrentRowFieldValue(first ? kNodeGuid : kSystemValue);
    if (node && IsOtherNodeGuid(*node, m_strGidUzluSender))
        ZyrThrowTransferText(kForgedSender.arg(m_strFileName, m_strGidUzluSender, node->trimmed()));
}

CZyrXmlImport::CFileIdentity CZyrXmlImport::ReadFileIdentity() const
{
    // The node and system tables come before the tables that follow them in the database's
    // order: the file is read no further than that.
    CFileIdentity identity;
    // The later of the two positions bounds the search; a missing table counts as -1, and with
    // both missing nothing is read. With positions 4 and 9, a table at 6 is skipped and one at 12
    // ends the reading.
    const qsizetype last = std::max(m_vecTables.indexOf(kNodes), m_vecTables.indexOf(kSystem));
    CZyrXmlDocument file;
    if (last < 0 ||
        !file.Open(m_strXmlFileName.isEmpty() ? m_strFileName : m_strXmlFileName, CZyrXmlDocument::kDocReadFile) ||
        !file.FindElement() || !file.EnterElement())
        return identity;
    // Steps over the header and whatever else precedes the data. If the element is not found,
    // entering fails below and the identity is returned with nothing set.
    while (file.FindElement() && file.GetElementName() != QLatin1String("nstdata")) {
    }
    if (!file.EnterElement())
        return identity;
    while (file.FindElement() && file.GetElementName() == QLatin1String("Table")) {
        const QString table = file.GetAttribute(QStringLiteral("Name"));
        const bool nodes = table == kNodes;
        if (!nodes && table != kSystem) {
            // A table this database lacks says nothing of the order.
            if (m_vecTables.indexOf(table) > last)
                break;
            continue;
        }
        // Turns nullopt into false, since a node table exists now, yet keeps a true found in an
        // earlier one. It stands before the table is entered, so that an empty node table counts
        // too.
        if (nodes)
            identity.listsSender = identity.listsSender.value_or(false);
        if (!file.EnterElement())
            continue;
        while (file.FindElement() && file.GetElementName() == QLatin1String("Row")) {
            if (!file.EnterElement())
                continue;
            QString key;
            QString guid;
            // Both fields are gathered before either is judged, so their order within the row does
            // not matter.
            while (file.FindElement()) {
                const QString name = file.GetElementName();
                if (name == (nodes ? kNodeKey : kSystemKey))
                    key = file.GetElementText(kIdentityLength).trimmed();
                else if (name == (nodes ? kNodeGuid : kSystemValue))
                    guid = file.GetElementText(kIdentityLength);
            }
            file.LeaveElement();
            if (nodes && IsSameNodeGuid(guid, m_strGidUzluSender))
                identity.listsSender = true;
            if (nodes && key == QLatin1String("1"))
                identity.firstNode = guid;
            if (!nodes && key == QString::number(CRsZyrSys::kNodeGuid))
                identity.systemNode = guid;
        }
        file.LeaveElement();
    }
    return identity;
}

// Returns only when the database holds no data of the own node. Otherwise it throws in any case:
// the query below serves just to put the own node's name into the message, and a missing row
// leaves that name empty.
void CZyrXmlImport::CheckRestoreOfOtherNode()
{
    if (!HoldsOwnData())
        return;
    CZyrRecordset own(GetDatabase());
    own.SetDefaultSQL(kNodes);
    own.SetMultiFetch(1, QStringLiteral("NazUzlu"));
    own.SetSelectListOnly(true);
    own.SetFilter(QStringLiteral("nUzlu = ") + QString::number(m_nUzluOwn));
    if (!own.Open())
        ZyrThrowTransferText(kOpenFailure.arg(own.GetDefaultSQL()));
    const QString ownName = own.IsEOF() ? QString() : own.GetFieldText(1, true, true);
    own.Close();
    ZyrThrowTransferText(
        kRestoreOfOtherNode.arg(m_strFileName, m_strNazUzluSender, m_trust.sender, ownName, m_strGidUzluOwn));
}

// Asks each table that has the node's column for one row of the own node and stops at the first
// hit.
bool CZyrXmlImport::HoldsOwnData()
{
    // The seed writes no row of a node: any row of the own node beside its node row is its data.
    CZyrDatabase* database = GetDatabase();
    const CZyrRecordset naming(database);
    for (const CZyrTableSchema& schema : database->GetTableSchemas()) {
        if (schema.table == kNodes || !schema.FindColumn(kNodeKey))
            continue;
        COdbcStatement& rows =
            database->PreparedStatement(QStringLiteral("SELECT nUzlu FROM ") + naming.GetTableName(schema.table) +
                                        QStringLiteral(" WHERE nUzlu = ?"));
        rows.BindParameter(1, SqlValue(qint64(m_nUzluOwn)));
        rows.Execute();
        const bool found = rows.Fetch();
        // Closed before the result is used, so that the prepared statement is free again on both
        // ways out.
        rows.CloseCursor();
        if (found)
            return true;
    }
    return false;
}

void CZyrXmlImport::ReadNst()
{
    ZyrTransferStep("CZyrXmlImport::ReadNst()", [this] {
        try {
            CZyrTransferHeader values;
            quint32 number = 0;
            bool encrypted = false;
            m_nstFile.SetNstFile(m_strFileName);
            // Fills m_bSigned, the encryption flag and the sender's identity before anything is
            // unpacked, which lets the refusals below come before the content is written out.
            m_nstFile.SetHeaderFile(values, number, encrypted, m_bSigned);
            // Unpacked without its key, an encrypted envelope is no more than damaged data.
            if (encrypted && !m_bDecrypt)
                ZyrThrowTransferText(kEncryptedForNode.arg(m_strFileName));
            m_strNstNodeGuid = values.nodeGuid;
            CheckSignatureRequired(m_strNstNodeGuid, values.nodeName);
            // Whatever the caller set, a signed envelope is checked, with the key of its sender.
            m_bCheckSign = m_bCheckSign || m_bSigned;
            // Throws when the sender has no stored key, so such an envelope is refused before it
            // is unpacked.
            const QString key = m_bCheckSign ? StoredNodeKey(m_strNstNodeGuid) : QString();
            m_nstFile.SetProgress(m_pProgress.get());
            m_nstFile.SetXmlFile(m_strXmlFileName);
            m_nstFile.SetCheckSign(m_bCheckSign, key);
            m_nstFile.SetDecrypt(m_bDecrypt, m_bDecrypt ? m_strPrivKeyFile : QString(),
                                 m_bDecrypt ? m_strPrivKeyPassword : QString());
            m_nstFile.NstToXml();
            bool verified = false;
            try {
                verified = m_nstFile.CheckSign();
            } catch (const std::exception&) {
                // An exception from the check counts as a failed one, so the user gets the same
                // refusal and not a technical error.
                verified = false;
            }
            if (!verified)
                RefuseSignature();
            // Not simply true: an unsigned envelope can get this far as well, and it must not
            // count as verified in the trust decision.
            m_bSignVerified = m_bSigned;
        } catch (...) {
            // The envelope object holds a bare pointer to the progress object, which Close()
            // destroys, so it is cleared on failure and on success alike.
            m_nstFile.SetProgress(nullptr);
            throw;
        }
        m_nstFile.SetProgress(nullptr);
    });
}

// For plain files only, and after ReadHeader(), since the key is looked up by the sender the
// header names. m_bSignVerified is set last, when neither the lookup nor the check has refused the
// file.
void CZyrXmlImport::CheckSign()
{
    ZyrTransferStep("CZyrXmlImport::CheckSign()", [this] {
        m_bCheckSign = true;
        m_signFile.SetFile(m_strFileName);
        m_signFile.SetPublicKey(StoredNodeKey(m_strGidUzluSender));
        bool verified = false;
        try {
            verified = m_signFile.IsSignOK();
        } catch (const std::exception&) {
            verified = false;
        }
        if (!verified)
            RefuseSignature();
        m_bSignVerified = true;
    });
}

QString CZyrXmlImport::StoredNodeKey(const QString& nodeGuid)
{
    // No node, no key: nothing can verify the file, and the check refuses it.
    const QString* key = nodeGuid.isEmpty() ? nullptr : FindStoredNodeKey(nodeGuid);
    if (!key || key->isEmpty())
        RefuseSignature();
    // Relies on RefuseSignature() not returning: with no stored key the pointer would be null
    // here.
    return *key;
}

void CZyrXmlImport::RefuseSignature() const
{
    ZyrThrowTransferText(kSignatureRefusal.arg(m_strFileName));
}

// Only the word Ano, in upper or lower case, switches the requirement on; an empty or any other
// value leaves it off. The setting is read anew at each call.
bool CZyrXmlImport::IsSignatureRequired()
{
    return ReadTransferSetting(QStringLiteral("RequireSignature")).compare(QLatin1String("Ano"), Qt::CaseInsensitive) ==
           0;
}

// Comes before the signature checks so that a sender without a key gets a message that says so. A
// file from a sender with a key passes here even if unsigned; CheckUnsignedFile() deals with that.
void CZyrXmlImport::CheckSignatureRequired(const QString& nodeGuid, const QString& nodeName) const
{
    if (!IsSignatureRequired())
        return;
    if (const QString* key = FindStoredNodeKey(nodeGuid); !key || key->isEmpty())
        ZyrThrowTransferText(kKeylessSender.arg(m_strFileName, nodeName, nodeGuid));
}

void CZyrXmlImport::CheckUnsignedFile()
{
    if (IsSignatureRequired())
        RefuseSignature();
}

void CZyrXmlImport::CheckDbVersion(bool beforeHeader)
{
    ZyrTransferStep("CZyrXmlImport::CheckDbVersion()", [&] {
        // Lets the early call through in runs that are not from the command line and the late call
        // in those that are.
        if (beforeHeader == IsCommandLineRun())
            return;
        if (!m_strNazDb.isEmpty() && m_strNazDb != m_strFileNazDb)
            ZyrThrowTransferText(QStringLiteral("Nesouhlasí název aktuální a importované databáze !\n\n"
                                                "Aktuální databáze: '%1'\nImportovaná databáze: '%2'")
                                     .arg(m_strNazDb, m_strFileNazDb));
        // Compared as plain text, so 1.0 and 1.00 differ. The flag is set on the command line too,
        // where the import goes on without the question below.
        m_bVersionDiffers = m_strVerDb != m_strFileVerDb;
        if (!m_bVersionDiffers || IsCommandLineRun())
            return;
        const QString question =
            QStringLiteral("Neshodují se verze v přenosovém souboru a v cílové databázi !\n\n"
                           "Přenosový soubor: Databáze %1 verze %2\n"
                           "Cílová databáze: Databáze %3 verze %4\n\n"
                           "Bude proveden převod dat.\n"
                           "Pokud dojde při převodu dat k chybě, bude obnoven původní stav cílové databáze.\n\n"
                           "Chcete pokračovat ?")
                .arg(m_strFileNazDb, m_strFileVerDb, m_strNazDb, m_strVerDb);
        // An answer other than Yes ends the import as a cancellation with no text, not as an
        // error.
        if (AskUser(question, EZyrMessage::Question, EZyrButtons::YesNo) != EZyrAnswer::Yes)
            ZyrThrowTransferCancel(QString());
    });
}

void CZyrXmlImport::Close()
{
    m_pInsert.reset();
    m_pUpdate.reset();
    m_xml.Close();
    // Lets Open() prepare a file again, while the data loaded by Init() is kept.
    m_bOpen = false;
    m_pProgress.reset();
}

// Gives the local key of the node flagged bInsertOnly, or 0 when no node has the flag or its key
// has no counterpart in m_mapKeys. With source node 7 flagged and 7 mapped to 23, the result is
// 23.
long CZyrXmlImport::GetReplacedNodeId() const
{
    long source = 0;
    bool found = false;
    for (const auto& [key, flags] : m_mapNodeFlags) {
        // The loop runs on after a hit, so of several flagged nodes the last in the map's order
        // counts.
        if (flags.bInsertOnly) {
            source = key;
            found = true;
        }
    }
    if (!found)
        return 0;
    const auto nodes = m_mapKeys.find(QStringLiteral("Uzle"));
    if (nodes == m_mapKeys.end())
        return 0;
    return nodes->second.Find(source).value_or(0);
}
