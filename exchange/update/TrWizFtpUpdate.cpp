/*
 * Brings updates from the FTP server into this installation in two stages that share the members
 * of one command. DoPrepare reads the settings, lets the manifest into the update folder only once
 * its signature holds, drops the sets this node already has and asks the installed wizard which to
 * take. Exec relies on the folders and on m_chosen left by that stage: it downloads the files,
 * keeps those whose digest fits and applies the sets through CTrWizSetUpdate. ApplySets writes
 * each outcome back into m_chosen, from which Apply builds the summary, and m_bContinue stops the
 * later kinds once the user declines to go on.
 */
#include "exchange/update/TrWizFtpUpdate.h"

#include "exchange/crypto/ZyrSignFile.h"
#include "exchange/export/QelXmlExportProfiles.h"
#include "exchange/ftp/TrWizFtpClient.h"
#include "exchange/ftp/ZyrFtpFile.h"
#include "exchange/update/RsZyrUpd.h"
#include "exchange/update/TrWizSetUpdate.h"
#include "exchange/update/ZyrXmlUpdate.h"
#include "framework/data/ZyrClock.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/db/DbException.h"
#include "framework/util/DateTimeText.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/TextHelpers.h"
#include "product/core/QelParam.h"
#include "product/core/QelShellApp.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

const QString kUpdateKeySetting = QStringLiteral("UpdateKey");
// The manifest and its signature are a few kilobytes: a server that offers far more is refused at
// this bound, in megabytes, before its file fills the disk.
const QString kManifestLimitSetting = QStringLiteral("MaxManifestMB");
constexpr qint64 kManifestLimitMB = 16;
// A file whose size the manifest does not give is bounded by this setting, in megabytes: no program or data set of
// an update comes near it.
const QString kFileLimitSetting = QStringLiteral("MaxUpdateFileMB");
constexpr qint64 kFileLimitMB = 512;

// The bound of the setting in bytes, its default where it is not a positive number.
qint64 LimitBytes(const QString& setting, qint64 defaultMB)
{
    // An empty or non-numeric setting leaves ok false, and zero or a negative number fails the
    // test below, so these fall back to the default. A setting of "20" gives 20 * 1024 * 1024 =
    // 20971520 bytes.
    bool ok = false;
    const qint64 megabytes = CZyrFtpFile::ReadSetting(setting).toLongLong(&ok);
    return (ok && megabytes > 0 ? megabytes : defaultMB) * 1024 * 1024;
}
// Downloads arrive in this folder of the update folder and leave it only once checked.
const QString kStagingFolder = QStringLiteral(".stahovani/");

// The checked file of the staging folder replaces the update folder's copy.
void TakeStaged(const QString& localFolder, const QString& name)
{
    // QFile::rename does not overwrite an existing file, so the old copy has to go first.
    QFile::remove(localFolder + name);
    if (!QFile::rename(localFolder + kStagingFolder + name, localFolder + name))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se přesunout soubor '%1' do složky '%2' !").arg(name, localFolder));
}

// What an applied data set may have changed, by the profile of its file: the question and the list.
struct SChangedList
{
    // Held by reference, so the profile must live as long as the table.
    const SQelExportIdentity& profile;
    const char16_t* question;
    int templateId;
};
// Apply collects pointers to these rows and sorts them by address, so the order here is the order
// in which the user is asked. Moving a row changes the dialogs.
const SChangedList kChangedLists[] = {
    {.profile = kQelExportNoGidEvidPlanPri,
     .question = u"Při aktualizaci došlo ke změně plánu příjmů.\n\nPřejete si zobrazit plán příjmů?",
     .templateId = 1803},
    {.profile = kQelExportNoGidEvidPlanVyd,
     .question = u"Při aktualizaci došlo ke změně plánu výdejů.\n\nPřejete si zobrazit plán výdejů?",
     .templateId = 1799},
    {.profile = kQelExportNoGidEvidDoklNpri,
     .question = u"Při aktualizaci došlo ke změně naskladňovacích příkazů.\n\nPřejete si zobrazit naskladňovací "
                 u"příkazy?",
     .templateId = 1689},
    {.profile = kQelExportNoGidEvidDoklVpri,
     .question = u"Při aktualizaci došlo ke změně vyskladňovacích příkazů.\n\nPřejete si zobrazit vyskladňovací "
                 u"příkazy?",
     .templateId = 1693},
    {.profile = kQelExportNoGidEvidDoklPvst,
     .question = u"Při aktualizaci došlo ke změně povolení ke vstupu.\n\nPřejete si zobrazit povolení ke vstupu?",
     .templateId = 1709},
};

// The set kinds in the order of their numbers.
const QString* const kKindTypes[] = {&CZyrUpdateSet::kTypeProgram, &CZyrUpdateSet::kTypeWorkbook,
                                     &CZyrUpdateSet::kTypeNst, &CZyrUpdateSet::kTypeData};

// A function-local static is built on first use, so a runner can be installed at any point of the
// program's start. Until then it is empty, and Prepare tests for that before calling it.
CTrWizFtpUpdate::WizardRunner& Wizard()
{
    static CTrWizFtpUpdate::WizardRunner runner;
    return runner;
}

CTrWizFtpUpdate::ListOpener& Opener()
{
    static CTrWizFtpUpdate::ListOpener opener;
    return opener;
}

QString DateText(const std::tm& date)
{
    std::string text;
    DateTimeToStringDefault(date, text);
    return QString::fromStdString(text);
}

// The standard library's errors of one step of the command: a message for the user is shown as
// it stands, any other one fails the command behind the step's texts.
template <class Work>
bool Caught(CTrWizFtpUpdate& command, const QString& failure, const char* where, const QString& fallback, Work&& work)
{
    // std::logic_error derives from std::exception, so its handler must stay first or its messages
    // would get the technical prefix. The throwing helpers must not return, because no value
    // follows them.
    try {
        return work();
    } catch (const std::logic_error& e) {
        // An empty message opens no dialog; the error is thrown on either way.
        if (const QString text = QString::fromUtf8(e.what()); !text.isEmpty())
            command.ShowMessage(text, EZyrMessage::Plain);
        ZyrThrowShownError();
    } catch (const std::exception& e) {
        ZyrThrowDbError(failure + ZyrPrefixError(where, QString::fromUtf8(e.what())));
    } catch (...) {
        ZyrThrowDbError(ZyrPrefixError(where, fallback));
    }
}

} // namespace

void CTrWizFtpUpdate::SetWizardRunner(WizardRunner runner)
{
    Wizard() = std::move(runner);
}

void CTrWizFtpUpdate::SetListOpener(ListOpener opener)
{
    Opener() = std::move(opener);
}

// Every set records itself: the command holds no transaction of its own.
CTrWizFtpUpdate::CTrWizFtpUpdate() : CZyrTransaction(ZyrAppDatabase(), false) {}

// Only the owner's database goes to the base class. The owner itself is kept as a plain pointer
// for IsSilent, so it must outlive this command; without one the application's database is used.
CTrWizFtpUpdate::CTrWizFtpUpdate(CZyrTransaction* owner)
    : CZyrTransaction(owner ? owner->GetDatabase() : ZyrAppDatabase(), false), m_pOwner(owner)
{
}

CTrWizFtpUpdate::~CTrWizFtpUpdate() = default;

bool CTrWizFtpUpdate::RunMenu()
{
    CTrWizFtpUpdate command;
    const bool ok = command.Execute();
    // A cancelled wizard also fails the preparation but sets no error text, so nothing is shown
    // for it. An error that was already shown is not repeated.
    if (!command.GetPrepareResult() && !command.IsErrorShown() && !command.GetErrorText().isEmpty())
        command.ShowMessage(command.GetErrorText(), EZyrMessage::Information);
    return ok;
}

// An export running silently makes the update it started silent too, and DoPrepare then refuses to
// run.
bool CTrWizFtpUpdate::IsSilent() const
{
    return CZyrTransaction::IsSilent() || (m_pOwner && m_pOwner->IsSilent());
}

// Without a shell application the context comes from QelGetParam. Callers in this code test the
// result for null before using it.
CQelShellContext* CTrWizFtpUpdate::GetContext()
{
    const CQelShellApp* app = QelGetShellApp();
    return app ? app->GetContext() : QelGetParam();
}

const CZyrClock& CTrWizFtpUpdate::GetClock() const
{
    return m_pClock ? *m_pClock : CZyrClock::System();
}

void CTrWizFtpUpdate::ReadSettings()
{
    // The parts are joined without a separator, so the program folder has to end in one. The same
    // holds for the names appended to m_strLocalFolder later.
    m_strLocalFolder = QString::fromStdString(GetProgramFolder()) + kLocalSubFolder;
    CTrWizFtpClient server;
    server.ReadServerInfo();
    m_strServerLabel = server.GetServerLabel();
    m_strServerAddress = server.GetServerAddress();
    m_strRemoteFolder = kLocalSubFolder;
    // Such a node reads from "UPDATE/" + "_ZUKA/" = "UPDATE/_ZUKA/" on the server, while its local
    // folder stays "UPDATE/".
    if (CQelShellContext* context = GetContext(); context && context->IsZukaNode())
        m_strRemoteFolder += QStringLiteral("_ZUKA/");
    CZyrParamGlobal* global = ZyrAppParamGlobal();
    m_strOwnNodeGuid = global ? global->GetOwnNodeGuid() : QString();
}

bool CTrWizFtpUpdate::DoPrepare()
{
    // Nobody could choose the sets nor answer a failure.
    if (IsSilent()) {
        ReportError(kSilentRunText);
        return false;
    }
    return Caught(*this, QStringLiteral("Chyba v načtení UPDATE souboru:\n"), "CTrWizFtpUpdate::DoPrepare()",
                  QStringLiteral("Chyba při spolupráci s FTP Serverem při zjišťování existence aktualizace!"),
                  [this] { return Prepare(); });
}

// Works in a fixed order: drop the old local pair, download into the staging folder, check the
// signature there, then move both files in. Prepare can therefore open the local manifest only
// after a true result.
bool CTrWizFtpUpdate::FetchManifest()
{
    // Without a key no signature could be checked, so the run ends here, before the server is
    // asked for the manifest.
    const QString key = CZyrFtpFile::ReadSetting(kUpdateKeySetting);
    if (key.isEmpty()) {
        SetErrorText(QStringLiteral("Není nastaven veřejný klíč pro kontrolu aktualizací ('%1' v souboru ini) !")
                         .arg(kUpdateKeySetting));
        return false;
    }
    CZyrFtpFile ftp;
    // Asking first lets a server without a manifest end in a plain message instead of a failed
    // download.
    if (!ftp.ExistRemoteFile(m_strRemoteFolder + kManifestName, QString(), QString())) {
        SetErrorText(QStringLiteral("Na FTP serveru není k dispozici žádná aktualizace!"));
        return false;
    }
    const QString manifest = m_strLocalFolder + kManifestName;
    const QString signature = m_strLocalFolder + kSignatureName;
    // A manifest or signature of an earlier run must not stand in for the server's.
    QFile::remove(manifest);
    QFile::remove(signature);
    // A missing signature is not an error yet. It is left out of the download, and verified then
    // stays false below, so the user gets the same text as for a wrong signature.
    const bool signed_ = CZyrFtpFile().ExistRemoteFile(m_strRemoteFolder + kSignatureName, QString(), QString());
    QStringList files{m_strRemoteFolder + kManifestName};
    if (signed_)
        files << m_strRemoteFolder + kSignatureName;
    CZyrFtpFile download;
    // The limit is registered under the full remote path, the same string that is passed to the
    // download, and must be set before it starts.
    for (const QString& file : files)
        download.SetSizeLimit(file, LimitBytes(kManifestLimitSetting, kManifestLimitMB));
    const QString staging = m_strLocalFolder + kStagingFolder;
    // Clears what an interrupted run may have left, so that the check below cannot meet an old
    // file.
    QDir(staging).removeRecursively();
    // Empties the staging folder on every way out, exceptions included. After a success the two
    // files have already been moved away.
    const auto cleared = qScopeGuard([&staging] { QDir(staging).removeRecursively(); });
    // The target is given relative here, while the checker opens the files through
    // m_strLocalFolder. Both must name the same folder.
    download.DownLoadFile(files, kLocalSubFolder + kStagingFolder, QString(), QString(), true);
    CZyrSignFile checker;
    checker.SetFile(staging + kManifestName);
    checker.SetSignFile(staging + kSignatureName);
    checker.SetPublicKey(key);
    bool verified = false;
    try {
        verified = signed_ && checker.IsSignOK();
    } catch (const std::exception&) {
        // A signature that cannot be read signs nothing.
    }
    if (!verified) {
        SetErrorText(QStringLiteral("Soubor 'Update.xml' neodpovídá elektronickému podpisu !"));
        return false;
    }
    TakeStaged(m_strLocalFolder, kManifestName);
    TakeStaged(m_strLocalFolder, kSignatureName);
    return true;
}

bool CTrWizFtpUpdate::Prepare()
{
    ReadSettings();
    if (!FetchManifest())
        return false;
    QList<CZyrUpdateSet> sets;
    CZyrXmlUpdate reader(m_strLocalFolder + kManifestName);
    reader.Open();
    reader.Fill(sets, m_strOwnNodeGuid);
    reader.Close();
    // Starts afresh, so a repeated preparation does not offer a set twice.
    m_candidates.clear();
    for (const CZyrUpdateSet& set : sets) {
        CZyrUpdateSet applied;
        // For a label not yet recorded the record stays blank, and the set is compared with that
        // blank record.
        ReadAppliedUpdate(set.m_strLabel, applied);
        if (set.IsNewerThan(applied))
            m_candidates.append(set);
    }
    if (m_candidates.isEmpty()) {
        SetErrorText(QStringLiteral("Nebyly nalezeny žádné nové aktualizace!"));
        return false;
    }
    // A missing runner counts as Cancel: no labels and a quiet false. An empty list is different,
    // since it means Finish with no row left, and gets its own message below.
    const std::optional<QStringList> labels = Wizard() ? Wizard()(*this) : std::nullopt;
    if (!labels)
        return false;
    // These are copies, so the marks set while applying do not reach m_candidates.
    m_chosen = KeepByLabels(m_candidates, *labels);
    if (m_chosen.isEmpty()) {
        ShowMessage(QStringLiteral("Nebylo vybráno nic k aktualizaci!"), EZyrMessage::Information);
        return false;
    }
    return true;
}

// The order of the labels does not matter: candidates A, B, C with labels C, A give A, C. Labels
// without a candidate are ignored.
QList<CZyrUpdateSet> CTrWizFtpUpdate::KeepByLabels(const QList<CZyrUpdateSet>& candidates, const QStringList& labels)
{
    QList<CZyrUpdateSet> kept;
    for (const CZyrUpdateSet& set : candidates)
        if (labels.contains(set.m_strLabel))
            kept.append(set);
    return kept;
}

void CTrWizFtpUpdate::ReadAppliedUpdate(const QString& label, CZyrUpdateSet& record)
{
    CRsZyrUpd applied(GetDatabase());
    applied.SetOwnLabelFilter(label);
    applied.OpenOrThrow();
    // Only the label is cleared when no row is found. The other fields keep what the caller passed
    // in, so a fresh record should be handed over.
    record.m_strLabel.clear();
    if (!applied.IsEOF()) {
        record.m_strLabel = applied.m_strLabelUpd;
        record.m_strType = applied.m_strTypeUpd;
        record.m_strVersion = applied.m_strVerUpd;
        record.m_strNote = applied.m_strNoteUpd;
        short year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        applied.m_datDatUpd.GetParts(year, month, day, hour, minute, second);
        // Zeroes the fields that are not set below, such as the weekday and the daylight saving
        // flag.
        record.m_tmDate = std::tm{};
        // std::tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
        // RecordAppliedUpdate converts the other way.
        record.m_tmDate.tm_year = year - 1900;
        record.m_tmDate.tm_mon = month - 1;
        record.m_tmDate.tm_mday = day;
        record.m_tmDate.tm_hour = hour;
        record.m_tmDate.tm_min = minute;
        record.m_tmDate.tm_sec = second;
    }
    applied.Close();
}

// True means that Apply ran to its end, not that each set succeeded. Failed sets are settled with
// the user in ApplySets.
bool CTrWizFtpUpdate::Exec()
{
    return Caught(*this, QStringLiteral("Chyba v FTP přenosu:\n"), "CTrWizFtpUpdate::Exec()",
                  QStringLiteral("Chyba aktualizace!"), [this] {
                      Apply();
                      return true;
                  });
}

// Entries that end in a line break are set apart by a blank line: "a\n" followed by "b\n" gives
// "a\n\nb\n".
void CTrWizFtpUpdate::AddSummary(const QString& line)
{
    if (!m_strSummary.isEmpty())
        m_strSummary += u'\n';
    m_strSummary += line;
}

// Applies the kinds in the order 1, 3, 2, 0, which is not the order of their numbers. Each later
// kind runs only while m_bContinue holds.
void CTrWizFtpUpdate::Apply()
{
    QStringList remote;
    CZyrFtpFile download;
    const qint64 bound = LimitBytes(kFileLimitSetting, kFileLimitMB);
    for (const CZyrUpdateSet& set : m_chosen)
        for (const CZyrUpdateFile& file : set.m_files) {
            // The set's folder exists only on the server: directory "X" and file "a.nst" give
            // "UPDATE/X/a.nst" remotely but plain "a.nst" locally. Sets naming the same file
            // therefore share one local copy.
            remote << m_strRemoteFolder + (set.m_strDir.isEmpty() ? QString() : set.m_strDir + u'/') +
                          file.m_strFileName;
            // A file is no larger than the signed manifest says, or than the setting where it says nothing.
            download.SetSizeLimit(remote.back(), file.m_nSize >= 0 ? file.m_nSize : bound);
        }
    const QString staging = m_strLocalFolder + kStagingFolder;
    QDir(staging).removeRecursively();
    {
        const auto cleared = qScopeGuard([&staging] { QDir(staging).removeRecursively(); });
        download.DownLoadFile(remote, kLocalSubFolder + kStagingFolder, QString(), QString(), false);
        // No file comes in that the signed manifest does not vouch for; its set fails when applied.
        for (const CZyrUpdateSet& set : m_chosen)
            for (const CZyrUpdateFile& file : set.m_files) {
                // A staged file with the right digest replaces the local copy. Otherwise a local
                // copy that already matches stays, and one that does not is deleted.
                const QString staged = staging + file.m_strFileName;
                // A file named by two sets was taken with the first.
                if (QFile::exists(staged) && CTrWizSetUpdate::IsDigestOK(staged, file.m_strSha256))
                    TakeStaged(m_strLocalFolder, file.m_strFileName);
                else if (!CTrWizSetUpdate::IsDigestOK(m_strLocalFolder + file.m_strFileName, file.m_strSha256))
                    QFile::remove(m_strLocalFolder + file.m_strFileName);
            }
    }

    m_strSummary.clear();
    m_bContinue = true;
    ApplySets(1);
    // Workbook lines follow one another without a blank line.
    for (const CZyrUpdateSet& set : m_chosen)
        if (set.m_bApplied && set.m_strType == CZyrUpdateSet::kTypeWorkbook)
            m_strSummary +=
                QStringLiteral("- ") + set.m_strLabel + QStringLiteral(", verze: ") + set.m_strVersion + u'\n';
    std::vector<const SChangedList*> changed;
    // Sets applied before the user stopped are still reported, because each loop goes by
    // m_bApplied.
    if (m_bContinue) {
        ApplySets(3);
        bool dataImported = false;
        for (const CZyrUpdateSet& set : m_chosen) {
            if (!set.m_bApplied || set.m_strType != CZyrUpdateSet::kTypeData)
                continue;
            dataImported = true;
            AddSummary(QStringLiteral("- Vložen datový soubor '") + set.m_strLabel + QStringLiteral("', s popisem '") +
                       set.m_strNote + QStringLiteral("', ze dne: ") + DateText(set.m_tmDate) + u'\n');
            // The result is the profile GUID of the import. The search in changed keeps two sets
            // of the same profile from raising the same question twice.
            for (const SChangedList& list : kChangedLists)
                if (set.m_strResult == QString::fromUtf16(list.profile.guid) &&
                    std::find(changed.begin(), changed.end(), &list) == changed.end())
                    changed.push_back(&list);
        }
        // The imported rows are committed set by set: the main window shows them from now on.
        if (CQelShellApp* app = QelGetShellApp(); app && dataImported)
            app->ReloadAfterDataChange();
    }
    if (m_bContinue) {
        ApplySets(2);
        for (const CZyrUpdateSet& set : m_chosen)
            if (set.m_bApplied && set.m_strType == CZyrUpdateSet::kTypeNst)
                AddSummary(QStringLiteral("- Stažen soubor '") + set.m_strLabel + QStringLiteral("', ze dne: ") +
                           DateText(set.m_tmDate) + QStringLiteral(", uložen do: '") + m_strLocalFolder +
                           QStringLiteral("'\n"));
        if (m_bContinue) {
            ApplySets(0);
            for (const CZyrUpdateSet& set : m_chosen)
                if (set.m_bApplied && set.m_strType == CZyrUpdateSet::kTypeProgram)
                    AddSummary(QStringLiteral("- ") + set.m_strLabel + QStringLiteral(", verze: ") + set.m_strVersion +
                               u'\n');
        }
    }
    // Each applied set adds a line, so an empty summary also means that changed is empty and there
    // is nothing to ask.
    if (m_strSummary.isEmpty()) {
        ShowMessage(QStringLiteral("Informacemi z FTP serveru nebylo nic aktualizováno!"), EZyrMessage::Information);
        return;
    }
    ShowMessage(QStringLiteral("Z FTP serveru bylo aktualizováno:\n\n") + m_strSummary, EZyrMessage::Information);
    // The lists are in the order of the marks, asked first and opened afterwards.
    std::sort(changed.begin(), changed.end());
    std::vector<int> open;
    for (const SChangedList* list : changed)
        if (AskYesNo(QString::fromUtf16(list->question)))
            open.push_back(list->templateId);
    CQelShellContext* context = GetContext();
    for (const int templateId : open) {
        // Set again before each list, so that every one opens for the own node even if the
        // previous one moved the current node.
        if (context)
            context->SetCurNode(context->GetOwnNode());
        if (Opener())
            Opener()(templateId);
    }
}

// The kind is an index into kKindTypes, so it must lie between 0 and 3.
void CTrWizFtpUpdate::ApplySets(int kind)
{
    // Taken by non-const reference, because Apply later reads the marks from m_chosen.
    for (CZyrUpdateSet& set : m_chosen) {
        if (set.m_strType != *kKindTypes[kind])
            continue;
        CTrWizSetUpdate command(this, kind, set);
        if (command.Execute()) {
            set.m_bApplied = true;
            set.m_strResult = command.GetResult();
            continue;
        }
        // Yes goes on with the next set of the kind. No, the default button, leaves the rest of
        // this kind and the later kinds unapplied.
        if (!AskYesNo(
                QStringLiteral("Chyba při aktualizaci '") + ZyrQuotedValue(set.m_strLabel) + QStringLiteral("':\n\n") +
                    ZyrAppendText(command.GetErrorText(), QStringLiteral("\n\nPřejete si pokračovat v aktualizaci?")),
                EZyrDefaultButton::No)) {
            m_bContinue = false;
            return;
        }
    }
}
