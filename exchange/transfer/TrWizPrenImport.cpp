/*
 * Imports a transfer file, or hands a workbook over to ImportWorkbook. ImportZyr configures an
 * importer from the wizard's state, executes it, seeds a restored database and copies the results
 * into members. The outcome is packed into an SImportReport and passed to ReportAfterCommit, so
 * the user or the log hears of it once the rows are kept. Setters must precede Execute, and the
 * report must carry its own data because the importer is gone when ImportZyr returns.
 */
#include "exchange/import/QelXmlImport.h"
#include "exchange/import/ZyrHeaderFile.h"
#include "exchange/transfer/TrWizPren.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsUzle.h"
#include "framework/util/ZyrMessages.h"
#include "framework/util/ZyrRtfFile.h"

#include <optional>
#include <stdexcept>

namespace {

// The name alone decides, the content is not looked at: PLAN.XLSX is a workbook, plan.xlsm is not.
bool IsWorkbook(const QString& file)
{
    return file.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive) ||
           file.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
}

constexpr int kProtocolTitleSize = 28;

} // namespace

std::unique_ptr<CZyrXmlImport> CTrWizPren::CreateImporter()
{
    return std::make_unique<CQelXmlImport>();
}

void CTrWizPren::DoImportZyr()
{
    RunCaught(QStringLiteral("Chyba v importu dat:\n[CTrWizPren::DoImportZyr()]:\n"), &CTrWizPren::ImportZyr);
}

// Holds values rather than references to the wizard or the importer, since it runs after ImportZyr
// has finished with both.
struct CTrWizPren::SImportReport
{
    bool silent;
    // Set from m_bSilent, while silent comes from IsSilent(). It changes the log wording: errors
    // get a prefix and the success line goes without the counts.
    bool batch;
    QString file;
    FileOpener opener;
    QString counts;
    long rowsRefused;
    std::optional<QString> error;
    std::optional<CZyrMessages> messages;

    // An interactive run opens a protocol when there are messages and otherwise shows a box. A
    // silent run writes the transfer log first and then, if there is an application object, its
    // log.
    void operator()() const
    {
        // Refused rows are no success, whatever else the import kept.
        const QString success =
            rowsRefused > 0
                ? QStringLiteral("Import dat byl dokončen, počet odmítnutých záznamů: %1 !").arg(rowsRefused)
                : QStringLiteral("Import dat byl úspěšně dokončen !");
        const CZyrDataApp* app = CZyrDataApp::Current();
        if (!silent) {
            if (messages) {
                // The protocol holds what the box would have told.
                CZyrMessages protocol = *messages;
                // The counts begin with two line breaks, so the split yields two empty lines
                // first, which set them apart from the messages.
                for (const QString& line : counts.split(u'\n'))
                    protocol.AddUncounted(line);
                if (rowsRefused > 0)
                    protocol.Add(success);
                OpenImportMessages(file, protocol, opener);
            } else {
                ZyrShowMessage(rowsRefused > 0 ? EZyrMessage::Warning : EZyrMessage::Information, success + counts);
            }
            return;
        }
        // For the error X a batch run logs ERROR X and another silent run logs X; without an error
        // the transfer log gets an empty text.
        const QString line = error ? (batch ? QStringLiteral("ERROR ") + *error : *error) : QString();
        WriteTransferLog(file, line);
        if (!app)
            return;
        // What the protocol would have listed, the rows the import left out and why among it.
        if (messages)
            for (const QString& paragraph : messages->Paragraphs())
                if (!paragraph.isEmpty())
                    app->WriteLog(paragraph);
        app->WriteLog(error ? line : batch ? success : success + counts);
    }
};

// Declining the question about a full restore returns before anything is read or deleted. The
// question comes before the workbook branch, so it is asked for workbooks too.
void CTrWizPren::ImportZyr()
{
    if (m_bFullRestore && !IsSilent() &&
        !AskYesNo(QStringLiteral("Při importu dojde k vymazání všech současných dat v databázi!\n\n"
                                 "Jste si jist, že chcete před importem dat kompletně vyprázdnit celou databázi?")))
        return;
    if (IsWorkbook(m_strFileName)) {
        // The result members set further down, such as m_bImportDone, are not touched by this
        // method on the workbook path.
        ImportWorkbook();
        return;
    }
    const std::unique_ptr<CZyrXmlImport> created = CreateImporter();
    CZyrXmlImport& importer = *created;
    importer.SetTransaction(this);
    importer.SetTables(GetDatabase()->GetTableList());
    importer.SetFileName(m_strFileName);
    importer.SetDeleteAll(m_bFullRestore);
    importer.SetReplaceNodes(m_bRefuseUnknownNodes);
    importer.SetInsertNoGid(m_bInsertOnly);
    importer.SetAllowedTransferType(m_strImportOption1);
    importer.SetImportServer(m_strImportOption2);
    importer.SetInsertNodes(m_wizard.ownNodeBatch);
    importer.SetFileDbInfo(m_strHeaderDbName, m_strHeaderDbVersion);
    if (m_wizard.fileSigned) {
        // An unknown sender, or one without a stored key, fails the importer's signature check.
        CRsUzle sender(GetDatabase());
        sender.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(m_wizard.senderNodeGid));
        // Open is used instead of OpenOrThrow so that a failed query is treated like an unknown
        // sender: the key stays unset and the signature check is still switched on below.
        if (sender.Open()) {
            if (!sender.IsEOF())
                importer.SetSignerKey(sender.m_strPubKeyUzlu);
            sender.Close();
        }
        importer.SetCheckSign(true);
    }
    if (m_wizard.fileEncrypted) {
        // An NST file is decrypted by the importer with the private key. For the other encrypted
        // files the importer is given the name of an XML file and no decryption is requested.
        if (m_wizard.fileIsNst) {
            importer.SetPrivateKey(m_wizard.privateKeyFile, m_wizard.importPassword);
            importer.SetDecrypt(true);
        } else {
            importer.SetXmlFileName(m_wizard.decryptedXmlFile);
        }
    }
    if (m_bSilent)
        importer.SetBatchProgress();
    if (IsSilent())
        importer.SetUnattended();
    importer.SetProgressFactory(m_progressFactory);
    importer.Execute();
    // The code lists and system rows that the restored data lack commit with them, or not at all.
    if (m_bFullRestore && !GetDatabase()->SeedRestored())
        ZyrThrowShownError();

    // Copied into members because the importer is destroyed at the end of this method.
    m_strImportGuid = importer.GetGuid();
    m_strImportCaption = importer.GetCaption();
    m_bImportDone = true;
    m_nImportedNode = importer.GetReplacedNodeId();
    // The seeding of the reload converts data of an older version.
    if (CZyrDatabase* application = ZyrAppDatabase())
        application->SetImportedDbVersion(m_strHeaderDbVersion.isEmpty() ? ReadFileDbVersion() : m_strHeaderDbVersion);

    const QString counts =
        QStringLiteral("\n\nPočet záznamů určených pro aktualizaci: ") + QString::number(importer.m_nRowsRead) +
        QStringLiteral("\nPočet záznamů určených pro smazání: ") + QString::number(importer.m_nDeletionsRead) +
        QStringLiteral("\n\nPočet skutečně vložených záznamů: ") + QString::number(importer.m_nInserted) +
        QStringLiteral("\nPočet skutečně změněných záznamů: ") + QString::number(importer.m_nUpdated) +
        QStringLiteral("\nPočet skutečně smazaných záznamů: ") + QString::number(importer.m_nDeleted) +
        QStringLiteral("\nPočet záznamů odmítnutých v souvislosti") +
        QStringLiteral("\ns historií smazaných záznamů: ") + QString::number(importer.m_nRefused);
    // Nothing is told of a success before the commit has kept the rows.
    SImportReport report{.silent = IsSilent(),
                         .batch = m_bSilent,
                         .file = m_strFileName,
                         .opener = m_fileOpener,
                         .counts = counts,
                         .rowsRefused = importer.m_nRowsRefused,
                         .error = importer.HasError() ? std::optional(importer.GetErrorText()) : std::nullopt,
                         .messages = importer.HasMessages() ? std::optional(importer.GetMessages()) : std::nullopt};
    ReportAfterCommit(std::move(report));
}

// The fallback for a file whose version the wizard does not hold. An empty result means that the
// version is unknown; errors are swallowed because a finished import must not fail over it.
QString CTrWizPren::ReadFileDbVersion() const
{
    try {
        CZyrHeaderFile header;
        header.SetFileName(m_strFileName);
        // An NST file goes straight to the values. Other files need ReadHeader first, except one
        // that wants a password: none is at hand here, so its version stays unknown.
        if (!header.IsNst()) {
            if (header.NeedsPassword())
                return QString();
            header.ReadHeader();
        }
        return header.GetValues().databaseVersion;
    } catch (const std::exception&) {
        // The import has read the file; a header that cannot be read again converts nothing.
        return QString();
    }
}

// Runs without a wizard object, called from SImportReport, and therefore takes all it needs as
// arguments. Without an opener the protocol is still written, just not opened.
void CTrWizPren::OpenImportMessages(const QString& file, const CZyrMessages& messages, const FileOpener& opener)
{
    try {
        const QString protocol = CompanionFile(file, QStringLiteral(".rtf"));
        CZyrRtfFile rtf(protocol);
        rtf.Open();
        CZyrMessage title(QStringLiteral("Import souboru: ") + file);
        title.m_bBold = true;
        title.m_nFontSize = kProtocolTitleSize;
        rtf.Write(title);
        rtf.Write(messages);
        // Closed before the opener gets the name, so that the file is complete when another
        // program reads it.
        rtf.Close();
        if (opener)
            opener(protocol);
    } catch (const std::exception& e) {
        // The rethrown error loses its original type and keeps the text, converted as UTF-8 both
        // ways so that Czech letters survive.
        throw std::runtime_error(("[CTrWizPren::OpenImportMessages()]:\n" + QString::fromUtf8(e.what())).toStdString());
    }
}
