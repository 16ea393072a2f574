/*
 * Runs one export from a consistent read of the database to the finished file. Execute drives the
 * steps: Open writes the XML header, the table steps add the data, and the result is then packed
 * as an NST file, or encrypted and signed as asked. CommitTarget gives the files their final names
 * and sets m_bCommitted; while that flag is false, leaving Execute discards what was written. File
 * name, transaction, keys and header details have to be set before Execute, because the steps read
 * them from the members.
 */
#include "exchange/export/ZyrXmlExport.h"

#include "exchange/ZyrTransferStep.h"
#include "exchange/crypto/ZyrCryptFile.h"
#include "exchange/crypto/ZyrNstFile.h"
#include "exchange/crypto/ZyrSignFile.h"
#include "exchange/crypto/ZyrTargetFile.h"
#include "exchange/export/ZyrXmlExportText.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/data/transaction/ZyrTransactionScope.h"
#include "framework/platform/FileName.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/values/UserLocale.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrFolders.h"
#include "framework/util/ZyrProgressCallback.h"
#include "framework/util/ZyrXmlDocument.h"

#include <QDateTime>
#include <QFile>
#include <QScopeGuard>
#include <optional>

namespace {

const QString kHeaderTimeFormat = QStringLiteral("dd.MM.yyyy HH:mm:ss");
const QString kHeaderFailure = QStringLiteral("Nepodařilo se zapsat hlavičku XML souboru !");

// All reads of one export see one state of the database, so that a row and the rows it refers
// to agree: the export's own transaction, or the one its command began for it, reads one
// snapshot. A server is asked whether it does; an export that cannot have one is refused rather
// than written from rows that disagree. The embedded file keeps a snapshot in every transaction.
class CReadSnapshot
{
public:
    // Joins a transaction that is already running and begins its own only when there is none. A
    // joined one stays with its owner: m_scope is then empty and Commit does nothing.
    explicit CReadSnapshot(CZyrDatabase& database)
    {
        if (!database.InTransaction())
            m_scope.emplace(database, SDbTransactionUse{.reading = true, .snapshot = true});
        if (!database.IsPostgreSql())
            return;
        // The level is asked for even when the transaction was begun elsewhere, since its owner
        // may have chosen a weaker one. Under PostgreSQL's "read committed" each statement sees a
        // new snapshot, so two tables read in turn could disagree.
        COdbcStatement isolation(database);
        isolation.Prepare(QStringLiteral("SELECT current_setting('transaction_isolation')"));
        isolation.Execute();
        const QString level = isolation.Fetch() ? isolation.GetText(0).value_or(QString()) : QString();
        isolation.CloseCursor();
        // A query that returns no row leaves the level empty, which is refused like a level that
        // is too weak.
        if (!database.InTransaction() || (level != u"repeatable read" && level != u"serializable"))
            ZyrThrowTransferText(
                QStringLiteral("Export nelze provést: databáze nečte data exportu z jednoho snímku (izolace "
                               "transakce '%1') !")
                    .arg(level));
    }
    void Commit()
    {
        if (m_scope)
            m_scope->Commit();
    }

private:
    std::optional<CZyrTransactionScope> m_scope;
};

} // namespace

CZyrXmlExport::CZyrXmlExport() = default;

CZyrXmlExport::~CZyrXmlExport()
{
    // A successful Execute does not discard, so a temporary XML file that is still there goes at
    // this point. After a failed run this call finds the members already reset and has nothing
    // left to remove.
    DiscardFiles();
}

void CZyrXmlExport::DiscardFiles()
{
    // The document is closed before its file is removed, because Windows does not normally delete
    // a file that is still open.
    if (m_pDocument)
        m_pDocument->Close();
    m_pDocument.reset();
    // With a target object the XML lies under the target's own temporary name and is left to that
    // object; the path is removed here just for the separate temporary file of an NST or encrypted
    // export.
    if (!m_pTarget && !m_strXmlFile.isEmpty())
        QFile::remove(m_strXmlFile);
    m_strXmlFile.clear();
    m_pTarget.reset();
    m_pSignTarget.reset();
    // An encrypted file whose signature failed is no good without it.
    if (m_bCryptWritten && !m_bCommitted) {
        QFile::remove(m_strFileName);
        QFile::remove(ChangeExtension(m_strFileName, CZyrCryptFile::kKeyExtension));
    }
    m_bCryptWritten = false;
}

// The base class lets values, tables and rows through unchanged and keeps global keys; the
// profiles override these hooks to narrow that.
void CZyrXmlExport::FilterFieldValue(const QString&, const QString&, QString&) {}

bool CZyrXmlExport::CanExportTable(const QString&)
{
    return true;
}

bool CZyrXmlExport::CanExportRecord(std::shared_ptr<CZyrRecordset>)
{
    return true;
}

bool CZyrXmlExport::CanClearGid(std::shared_ptr<CZyrRecordset>)
{
    return false;
}

void CZyrXmlExport::SetTables(const QString& list)
{
    ZyrTransferStep("CZyrXmlExport::SetTables()", [&] {
        // "Osoby;Adresy;" splits into three parts, and the empty last one is dropped. An empty
        // list splits into one empty part, which is dropped too and leaves no tables.
        m_tables = list.split(QLatin1Char(';'));
        if (!m_tables.isEmpty() && m_tables.back().isEmpty())
            m_tables.removeLast();
    });
}

void CZyrXmlExport::SetHeaderInfo(const QString& nodeGuid, const QString& nodeName, const QString& nodeEmail,
                                  const QString& publicKey)
{
    m_header.nodeGuid = nodeGuid;
    m_header.nodeName = nodeName;
    m_header.nodeEmail = nodeEmail;
    m_header.publicKey = publicKey;
}

void CZyrXmlExport::SetFileName(const QString& path)
{
    // The ending of this name decides later whether an NST file is written, and the names of the
    // key and signature files are derived from it.
    m_strFileName =
        FileName::Decode(QByteArray::fromStdString(ResolveProgramPath(FileName::Encode(path).toStdString())));
}

void CZyrXmlExport::SetPrivateKey(const QString& keyFile, const QString& password)
{
    // The password lasts for one run: Execute wipes it on the way out, so it has to be set again
    // before another signed export.
    m_strPrivateKeyFile = keyFile;
    m_strPassword = password;
}

void CZyrXmlExport::SetCrypt(bool crypt, const QString& publicKey)
{
    m_bCrypt = crypt;
    m_strCryptKey = publicKey;
}

CZyrDatabase* CZyrXmlExport::GetDatabase() const
{
    // Null as long as no transaction is set; Execute checks for that before it reads anything.
    return m_pTransaction ? m_pTransaction->GetDatabase() : nullptr;
}

bool CZyrXmlExport::IsCommandLine() const
{
    const CZyrDataApp* app = CZyrDataApp::Current();
    return app && app->IsCommandLineRun();
}

EZyrAnswer CZyrXmlExport::ShowMessage(const QString& text, bool error)
{
    // An unattended command line run has nobody to answer, so the text is kept in m_strMessage and
    // the answer is No. Otherwise the message is shown and the answer is Ok.
    if (IsCommandLine() && !m_bInteractive) {
        m_strMessage = text;
        return EZyrAnswer::No;
    }
    ZyrShowMessage(error ? EZyrMessage::Error : EZyrMessage::Information, text);
    return EZyrAnswer::Ok;
}

void CZyrXmlExport::Execute()
{
    // Scope guards run in reverse order of declaration, on an exception too: files are discarded
    // first, then the password is wiped.
    const auto forget = qScopeGuard([this] {
        m_strPassword.fill(QChar(0));
        m_strPassword.clear();
    });
    // A failed or cancelled export leaves nothing half written behind, not even for a while.
    const auto discard = qScopeGuard([this] {
        if (!m_bCommitted)
            DiscardFiles();
    });
    ZyrTransferStep("CZyrXmlExport::Execute()", [this] {
        if (!m_pTransaction)
            ZyrThrowTransferText(QStringLiteral("Není nastavena transakce !"));
        CZyrDatabase* database = GetDatabase();
        if (!database)
            ZyrThrowTransferText(QStringLiteral("Není nastavena transakční databáze !"));
        // Peers read dates in the Czech form, whatever this process's regional settings are.
        const CUserLocaleScope czech(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        // The snapshot has to exist before Open, which already reads the database name and version
        // for the header.
        CReadSnapshot snapshot(*database);
        Open();
        BeforeExport();
        ExportTables();
        ExportDeleted();
        // An NST file takes care of encryption and signature itself in WriteNst, so the separate
        // steps below are for the other formats.
        if (m_bNst) {
            WriteNst();
        } else {
            // Encryption comes before the signature, because SignXml signs the encrypted file and
            // needs it finished.
            if (m_bCrypt)
                CryptXml();
            if (m_bSign)
                SignXml();
        }
        // From here on the files stay: if AfterExport or the snapshot's Commit throws,
        // m_bCommitted is already set and the discard guard leaves them in place.
        CommitTarget();
        AfterExport();
        snapshot.Commit();
        Close();
    });
}

void CZyrXmlExport::Open()
{
    ZyrTransferStep("CZyrXmlExport::Open()", [this] {
        // A repeated call does nothing until Close clears m_bOpen.
        if (m_bOpen)
            return;
        Init();
        Prepare();
        m_bOpen = true;
    });
}

void CZyrXmlExport::Init()
{
    ZyrTransferStep("CZyrXmlExport::Init()", [this] {
        // Close does not reset this flag, so the identity and the database values are read once
        // for each object, and later changes to the description are not picked up.
        if (m_bInitialised)
            return;
        if (!CZyrDataApp::Current())
            ZyrThrowTransferText(QStringLiteral("Chyba inicializace m_pApp !"));
        m_header.profileGuid = GetGuid();
        m_header.profileCaption = GetCaption();
        m_strDescription = GetDescription();
        if (m_header.profileGuid.isEmpty() || m_header.profileCaption.isEmpty() || m_strDescription.isEmpty())
            ZyrThrowTransferText(QStringLiteral("Chyba inicializace identifikace exportu !"));
        SetDatabaseInfo();
        m_bInitialised = true;
    });
}

void CZyrXmlExport::SetDatabaseInfo()
{
    ZyrTransferStep("CZyrXmlExport::SetDatabaseInfo()", [this] {
        const auto value = [this](long number) {
            CRsZyrSys system(GetDatabase());
            system.SetFilter(QStringLiteral("nZyrSys = ") + QString::number(number));
            if (!system.Open())
                ZyrThrowTransferText(
                    QStringLiteral("Nepodařilo se otevřít tabulku: '%1' !").arg(system.GetDefaultSQL()));
            // A missing row gives an empty header value and not a failure; a table that cannot be
            // opened ends the export.
            const QString text = system.IsEOF() ? QString() : system.m_strHodnZyrSys;
            system.Close();
            return text;
        };
        m_header.databaseName = value(CRsZyrSys::kDatabaseName);
        m_header.databaseVersion = value(CRsZyrSys::kDatabaseVersion);
    });
}

void CZyrXmlExport::Prepare()
{
    ZyrTransferStep("CZyrXmlExport::Prepare()", [this] {
        // Without a factory, or in an unattended command line run, m_pProgress stays null, which
        // is why later uses test it or pass it on as a plain pointer. A factory that returns null
        // ends the export.
        if ((!IsCommandLine() || m_bInteractive) && m_progressFactory) {
            m_pProgress = m_progressFactory(QStringLiteral("Export dat"));
            if (!m_pProgress)
                ZyrThrowTransferText(QStringLiteral("Nepodařilo se vytvořit informační dialog !"));
            m_pProgress->SetRange(0, 0);
            m_pProgress->SetStep(1);
            m_pProgress->SetText(QStringLiteral("Probíhá příprava exportu ..."));
        }
        m_bNst = CZyrNstFile::IsNstFile(m_strFileName);
        const QString openFailure = QStringLiteral("Nepodařilo se pro zápis otevřít soubor: '%1' !").arg(m_strFileName);
        // NST and encrypted exports first need the complete plain XML as a separate source file.
        // Other exports write straight to the target's temporary name, which becomes the final
        // file in CommitTarget.
        if (m_bNst || m_bCrypt) {
            m_strXmlFile = CZyrNstFile::GetTempFileName();
        } else {
            try {
                m_pTarget = std::make_unique<CZyrTargetFile>(m_strFileName);
            } catch (const std::runtime_error&) {
                ZyrThrowTransferText(openFailure);
            }
            m_strXmlFile = m_pTarget->Path();
        }
        m_pDocument = std::make_unique<CZyrXmlDocument>();
        if (m_strXmlFile.isEmpty() || !m_pDocument->Open(m_strXmlFile, CZyrXmlDocument::kDocWriteFile))
            ZyrThrowTransferText(openFailure);

        if (!m_pDocument->InsertNode(CZyrXmlDocument::kNodeProcessingInstruction,
                                     QStringLiteral("xml version=\"1.0\" encoding=\"windows-1250\"")))
            ZyrThrowTransferText(kHeaderFailure);
        AddElement(QStringLiteral("nst"), QString(), kHeaderFailure);
        // Enter moves into the element just added, so the following ones become its children: nst
        // holds nstheader, and nstheader holds the fields listed below.
        Enter(kHeaderFailure);
        AddElement(QStringLiteral("nstheader"), QString(), kHeaderFailure);
        Enter(kHeaderFailure);
        // gdavky gets a new GUID on each call, so two exports of the same data still carry
        // different batch identifiers.
        const std::pair<const char*, QString> elements[] = {
            {"datdavky", QDateTime::currentDateTime().toString(kHeaderTimeFormat)},
            {"emailuzlu", m_header.nodeEmail},
            {"gdavky", NewGuidString()},
            {"gtypupren", m_header.profileGuid},
            {"naztypupren", m_header.profileCaption},
            {"guzlu", m_header.nodeGuid},
            {"nazuzlu", m_header.nodeName},
            {"popisdavky", m_header.batchNote},
            {"nazdb", m_header.databaseName},
            {"verdb", m_header.databaseVersion},
            {"pubkeyuzlu", m_header.publicKey},
        };
        for (const auto& [name, text] : elements)
            AddElement(QLatin1String(name), text, kHeaderFailure);
        // Leaves nstheader but not nst, so that what the export adds next lands beside the header
        // inside the root element.
        Leave(kHeaderFailure);
    });
}

void CZyrXmlExport::Close()
{
    if (m_pDocument)
        m_pDocument->Close();
    m_pDocument.reset();
    m_bOpen = false;
    m_pProgress.reset();
}

void CZyrXmlExport::CloseDocument()
{
    // WriteNst, CryptXml, SignXml and CommitTarget all call this, so a call after the first simply
    // returns.
    if (!m_pDocument)
        return;
    // The result is checked because buffered data may be written only on closing, and a full disk
    // can show up this late. The error code is fetched before reset destroys the document that
    // holds it.
    const bool closed = m_pDocument->Close();
    const int error = m_pDocument->GetFileError();
    m_pDocument.reset();
    if (!closed)
        ZyrThrowWriteFailure(m_strFileName, error);
}

void CZyrXmlExport::ThrowAddFailure(const QString& failure) const
{
    // A write the disk refused is what the user has to know of, not the element it stopped at.
    if (const int error = m_pDocument->GetFileError())
        ZyrThrowWriteFailure(m_strFileName, error);
    ZyrThrowTransferText(failure);
}

void CZyrXmlExport::AddElement(const QString& name, const QString& text, const QString& failure)
{
    if (!m_pDocument->AddElement(name, ZyrTransferXmlText(text),
                                 CZyrXmlDocument::kAddNoLineBreak | CZyrXmlDocument::kAddKeepReferences))
        ThrowAddFailure(failure);
}

void CZyrXmlExport::Enter(const QString& failure)
{
    if (!m_pDocument->EnterElement())
        ThrowAddFailure(failure);
}

void CZyrXmlExport::Leave(const QString& failure)
{
    if (!m_pDocument->LeaveElement())
        ThrowAddFailure(failure);
}

void CZyrXmlExport::TestCancel(const char* message)
{
    // Cancelling throws, so the export unwinds through Execute and its files are discarded.
    // Without a progress object there is nothing to cancel with.
    if (m_pProgress && m_pProgress->TakeCancel())
        ZyrThrowTransferCancel(QString::fromUtf8(message));
}

void CZyrXmlExport::WriteNst()
{
    ZyrTransferStep("CZyrXmlExport::WriteNst()", [this] {
        // The XML has to be complete on disk before it is read as the source of the NST file.
        CloseDocument();
        CZyrNstFile nst;
        nst.SetXmlFile(m_strXmlFile);
        nst.SetNstFile(m_strFileName);
        nst.SetHeaderFromExport(m_header, m_bCrypt, m_bSign);
        nst.SetSign(m_bSign, m_strPrivateKeyFile, m_strPassword);
        nst.SetCrypt(m_bCrypt, m_strCryptKey);
        nst.SetProgress(m_pProgress.get());
        nst.XmlToNst();
    });
}

void CZyrXmlExport::CryptXml()
{
    ZyrTransferStep("CZyrXmlExport::CryptXml()", [this] {
        CloseDocument();
        CZyrCryptFile crypt;
        crypt.SetSourceFile(m_strXmlFile);
        crypt.SetTargetFile(m_strFileName);
        crypt.SetPublicKey(m_strCryptKey);
        crypt.SetProgress(m_pProgress.get());
        crypt.CryptFile();
        // Set only after CryptFile has returned: if encryption throws, DiscardFiles does not
        // remove a file that has the target name.
        m_bCryptWritten = true;
    });
}

void CZyrXmlExport::SignXml()
{
    ZyrTransferStep("CZyrXmlExport::SignXml()", [this] {
        CloseDocument();
        // The signature is of the file as it travels: the encrypted one, or the plain XML that is
        // still under its temporary name.
        m_pSignTarget = std::make_unique<CZyrTargetFile>(ChangeExtension(m_strFileName, CZyrSignFile::kExtension));
        CZyrSignFile sign;
        sign.SetFile(m_bCrypt ? m_strFileName : m_strXmlFile);
        sign.SetSignFile(m_pSignTarget->Path());
        sign.SetPassword(m_strPassword);
        sign.SetPrivateKeyFile(m_strPrivateKeyFile);
        if (m_pProgress) {
            m_pProgress->SetRange(0, 100);
            m_pProgress->SetPos(0);
            m_pProgress->SetText(QStringLiteral("Probíhá podpis exportovaného souboru ..."));
        }
        sign.SignFile();
        if (m_pProgress)
            m_pProgress->SetPos(100);
    });
}

void CZyrXmlExport::CommitTarget()
{
    // For a plain unsigned export this is the first close, so a failed last write throws before an
    // existing file is replaced.
    CloseDocument();
    // Null for NST and encrypted exports, whose file was already written under its final name.
    if (m_pTarget)
        m_pTarget->Commit();
    if (m_pSignTarget)
        m_pSignTarget->Commit();
    // The header reader would take the new file for encrypted or signed by what lies beside it.
    if (!m_bNst && !m_bCrypt)
        QFile::remove(ChangeExtension(m_strFileName, CZyrCryptFile::kKeyExtension));
    // A plain signed export removes an old key file but keeps its new signature; a plain unsigned
    // one written over an encrypted and signed export removes both companions.
    if (!m_bNst && !m_bSign)
        QFile::remove(ChangeExtension(m_strFileName, CZyrSignFile::kExtension));
    // Set last, so that a Commit that throws still leads to the discard in Execute.
    m_bCommitted = true;
}
