/*
 * Carries out one update set on files that already lie in the owner's local folder. Exec checks
 * the digests of the whole set first, then handles each file according to the kind, and writes the
 * record only after the last file went through. Helpers report trouble by throwing; Exec turns
 * that into an error text and false, which the owning command puts before the user.
 */
#include "exchange/update/TrWizSetUpdate.h"

#include "exchange/import/ZyrHeaderFile.h"
#include "exchange/transfer/TrWizPren.h"
#include "exchange/update/RsZyrUpd.h"
#include "exchange/update/TrWizFtpUpdate.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/db/DbException.h"
#include "framework/util/TextHelpers.h"

#include <QCryptographicHash>
#include <QFile>
#include <stdexcept>

namespace {

// The transfer command on a downloaded data file, without its wizard: the database named in the
// file's header goes to the import as the wizard's header reader would hand it on.
class CUpdateImport final : public CTrWizPren
{
public:
    // The file's name must be set before Execute, since the header is read from it here. An
    // unreadable header fails the preparation with its own text.
    bool DoPrepare() override
    {
        if (!CTrWizPren::DoPrepare())
            return false;
        try {
            CZyrHeaderFile header;
            header.SetFileName(m_strFile);
            header.ReadHeader();
            SetImportHeader(header.GetValues().databaseName, header.GetValues().databaseVersion);
        } catch (const std::exception& e) {
            SetErrorText(QString::fromUtf8(e.what()));
            return false;
        }
        return true;
    }
    QString m_strFile;
};

} // namespace

// The set is copied, so the caller reads the outcome through GetResult. The owner must not be null
// and must outlive the command, because LocalPath asks it for the folder.
CTrWizSetUpdate::CTrWizSetUpdate(CTrWizFtpUpdate* owner, int kind, const CZyrUpdateSet& set)
    : CZyrTransaction(owner), m_pOwner(owner), m_nKind(kind), m_set(set)
{
    // The program set first exports the whole database as the archive the new program loads.
    SetReadsOneSnapshot(m_nKind == 0);
}

QString CTrWizSetUpdate::LocalPath(const QString& name) const
{
    return m_pOwner->GetLocalFolder() + name;
}

bool CTrWizSetUpdate::IsDigestOK(const QString& path, const QString& sha256)
{
    // SHA-256 has 32 bytes, thus 64 hex digits. A manifest entry with an empty or cut digest fails
    // here without the file being read.
    if (sha256.size() != 64)
        return false;
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A missing or unreadable file counts as a mismatch.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return false;
    return hash.result().toHex().compare(sha256.toLatin1(), Qt::CaseInsensitive) == 0;
}

bool CTrWizSetUpdate::Exec()
{
    m_strResult.clear();
    try {
        // Checking comes before the first file is applied: if the second of two files is damaged,
        // the first is not imported either.
        CheckDigests();
        for (const CZyrUpdateFile& file : m_set.m_files)
            ApplyFile(file);
        RecordAppliedUpdate();
        return true;
    } catch (const CDBException& e) {
        SetErrorText(e.m_strError);
    } catch (const std::logic_error& e) {
        // Caught ahead of std::exception, its base class, so that the message stays as it is,
        // without the technical prefix.
        SetErrorText(QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        SetErrorText(ZyrPrefixError("CTrWizFtpUpdate::DoUpdate()", QString::fromUtf8(e.what())));
    }
    return false;
}

void CTrWizSetUpdate::CheckDigests()
{
    // Only what the signed manifest vouches for is applied or kept.
    for (const CZyrUpdateFile& file : m_set.m_files) {
        const QString path = LocalPath(file.m_strFileName);
        if (IsDigestOK(path, file.m_strSha256))
            continue;
        // The rejected copy does not stay in the update folder. The throw ends the check at the
        // first mismatch, so later files are not looked at.
        QFile::remove(path);
        ZyrThrowDbError(QStringLiteral("Soubor '") + ZyrQuotedValue(file.m_strFileName) +
                        QStringLiteral("' neodpovídá kontrolnímu součtu uvedenému v souboru Update.xml !"));
    }
}

void CTrWizSetUpdate::ApplyFile(const CZyrUpdateFile& file)
{
    switch (m_nKind) {
    case 0:
        RunInstaller(file);
        break;
    case 1:
        ImportExcelFile(file);
        break;
    case 3:
        ImportDataFile(file);
        break;
    default:
        // An NST file stays in the local update folder.
        break;
    }
}

void CTrWizSetUpdate::ImportExcelFile(const CZyrUpdateFile& file)
{
    // The summary is not shown: the update reports the set as a whole.
    CTrWizPren::RunWorkbook({.database = GetDatabase(),
                             .mode = CTrWizPrenWorkbook::EMode::Import,
                             .fileName = LocalPath(file.m_strFileName)});
}

void CTrWizSetUpdate::ImportDataFile(const CZyrUpdateFile& file)
{
    CUpdateImport transfer;
    transfer.m_strFile = LocalPath(file.m_strFileName);
    transfer.SetCommandLine(CTrWizPrenArguments{.bImport = true, .bProgress = true, .strFile = transfer.m_strFile});
    // The import runs without dialogs, so its error text is fetched below and passed on in the
    // exception.
    transfer.SetSilent();
    if (!transfer.Execute()) {
        QString text = QStringLiteral("Nebyl dokončen import souboru '") + file.m_strFileName + QStringLiteral("'!");
        if (!transfer.GetErrorText().isEmpty())
            text += QStringLiteral("\n\n") + transfer.GetErrorText();
        ZyrThrowDbError(text);
    }
    // With several files the last one wins. Apply compares this GUID with its table of lists to
    // offer.
    m_strResult = transfer.GetImportedProfileGuid();
}

void CTrWizSetUpdate::RecordAppliedUpdate()
{
    CRsZyrUpd applied(GetDatabase());
    applied.SetOwnLabelFilter(m_set.m_strLabel);
    applied.OpenOrThrow();
    // An existing row of the label is overwritten, so applying a newer version updates the record
    // instead of adding a second one.
    if (applied.IsEOF())
        applied.AddNew();
    else
        applied.Edit();
    applied.m_strLabelUpd = m_set.m_strLabel;
    applied.m_strTypeUpd = m_set.m_strType;
    applied.m_strVerUpd = m_set.m_strVersion;
    applied.m_strNoteUpd = m_set.m_strNote;
    const std::tm& date = m_set.m_tmDate;
    // Turns the std::tm offsets back: 124 and 2 become year 2024 and month 3.
    applied.m_datDatUpd =
        CZyrDateTime(date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min, date.tm_sec);
    // The result is kept so that the recordset is closed before a failure is thrown. That failure
    // makes Exec return false although the files were already applied.
    const bool saved = applied.Update();
    applied.Close();
    if (!saved)
        ZyrThrowDbError(
            QStringLiteral("Provedenou aktualizaci se nepodařilo zapsat do seznamu provedených aktualizací !"));
}
