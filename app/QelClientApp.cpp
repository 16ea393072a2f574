/*
 * Ties the framework's application object to this product: it supplies the core, user, command
 * line, document manager and main frame that the base class asks for, and answers the shell's
 * questions about them. Modules and templates are registered at start, and the destructor takes
 * the hooks back in a set order. Several getters only cast what the base holds and give null when
 * the type does not fit. CheckUser decides whether the program may go on, and fills the user
 * object with the rights from the user table.
 */
#include "app/QelClientApp.h"

#include "app/MainFrame.h"
#include "app/QelCommandLineInfo.h"
#include "app/QelCore.h"
#include "app/QelDocManager.h"
#include "app/QelListViewCaptions.h"
#include "app/QelShellRegistration.h"
#include "app/QelTemplateRegistration.h"
#include "app/ZyrTemplateFrame.h"
#include "exchange/crypto/ZyrTargetFile.h"
#include "exchange/view/ExchangeCommandIds.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsUzle.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/office/ZyrMsExcelTable.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/lists/ZyrClientListView.h"
#include "framework/util/ZyrShutdownHooks.h"
#include "framework/util/ZyrVersion.h"
#include "plan/outlines/KpOutlines.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelParam.h"
#include "product/core/QelPasswordCipher.h"
#include "product/core/QelZyrUser.h"
#include "product/core/RsUziv.h"
#include "product/core/UzivPassword.h"
#include "product/entity/QelTableCaptions.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// The yes value of the flag columns. The comparison is exact, so an empty or any other value
// counts as no.
const QString kYes = QStringLiteral("A");

QString Quoted(const QString& name)
{
    return QStringLiteral("Uživatel '") + name + QLatin1Char('\'');
}

} // namespace

CQelClientApp::CQelClientApp()
{
    // From here on QelGetShellApp finds this object; the destructor takes it back.
    QelSetShellApp(this);
}

CQelClientApp::~CQelClientApp()
{
    // Documents still open go to the user; the office object ends without showing more.
    CZyrMsWord& word = GetWord();
    word.HandOver();
    word.Quit();
    // The hook hands over Word documents, so it is cleared after Quit and before the shutdown,
    // where a finished transaction would otherwise reach for Word again.
    CZyrTransaction::SetFinishedHook({});
    CZyrClientListView::SetExcelExportHook({});
    // The shutdown that needs this layer runs before the layer is gone.
    ExitInstance();
    // What the modules keep for the run ends after the shell's own shutdown.
    ZyrRunShutdownHooks();
    // Another application object set in the meantime stays registered.
    if (QelGetShellApp() == this)
        QelSetShellApp(nullptr);
}

CQelClientVersion* CQelClientApp::GetAppVersion() const
{
    return dynamic_cast<CQelClientVersion*>(CZyrWinApp::GetAppVersion());
}

// The const_cast is needed because the core's getter is not const. The result is null when the
// global parameter object is not a CQelParam.
CQelShellContext* CQelClientApp::GetContext() const
{
    CZyrCore* core = const_cast<CQelClientApp*>(this)->GetCore();
    return dynamic_cast<CQelParam*>(core->GetParamGlobal());
}

CZyrDatabase* CQelClientApp::GetDatabase() const
{
    // The qualified name selects the base class's getter; a plain call could resolve to this very
    // method and never return.
    return const_cast<CQelClientApp*>(this)->CZyrDataApp::GetDatabase();
}

QString CQelClientApp::GetConnectionName() const
{
    return const_cast<CQelClientApp*>(this)->GetCore()->GetConnectionName();
}

QWidget* CQelClientApp::GetMainWindow() const
{
    return GetMainFrame();
}

QString CQelClientApp::GetCommandLineCommand() const
{
    const auto* info = dynamic_cast<const CQelCommandLineInfo*>(const_cast<CQelClientApp*>(this)->GetCommandLineInfo());
    // Empty unless the command line named a command with a positive id.
    return info && info->m_nCommandId > 0 ? info->GetSwitchWord() : QString();
}

// What n means depends on the command. Creating a node takes the name at 0 and the number at 1,
// deleting one takes the node at 0. Otherwise 0 is the file and 1 to 4 are the parameters, so n =
// 3 reads m_strParams[2]. Numbers out of range give an empty string.
QString CQelClientApp::GetCommandLineParam(int n) const
{
    const auto* info = dynamic_cast<const CQelCommandLineInfo*>(const_cast<CQelClientApp*>(this)->GetCommandLineInfo());
    if (!info)
        return QString();
    if (info->m_bCreateNode)
        return n == 0 ? info->m_strNewNodeName : n == 1 ? info->m_strNewNodeNumber : QString();
    if (info->m_nCommandId == kCmdDeleteNode)
        return n == 0 ? info->m_strNodeToDelete : QString();
    if (n == 0)
        return info->m_strFileParam;
    return n >= 1 && n <= 4 ? info->m_strParams[n - 1] : QString();
}

bool CQelClientApp::HasGsmFlag() const
{
    const auto* info = dynamic_cast<const CQelCommandLineInfo*>(const_cast<CQelClientApp*>(this)->GetCommandLineInfo());
    return info && info->m_bMessageOverview;
}

std::optional<CQelTransferSwitches> CQelClientApp::GetTransferSwitches() const
{
    const auto* line = dynamic_cast<const CQelCommandLineInfo*>(const_cast<CQelClientApp*>(this)->GetCommandLineInfo());
    // No value tells the caller that this is not a command line run, which differs from a run with
    // every switch off.
    if (!line || !IsCommandLineRun())
        return std::nullopt;
    return CQelTransferSwitches{.bImport = line->m_bImport,
                                .bExport = line->m_bExport,
                                .bDeleteAll = line->m_bDeleteAll,
                                .bDelete = line->m_bDelete,
                                .bNoTransaction = line->m_bNoTransaction,
                                .bInsertOnly = line->m_bInsertOnly,
                                .bProgress = line->m_bProgress,
                                .strFile = line->m_strTransferFile,
                                .strExportProfile = line->m_strExportProfile,
                                .strExportNote = line->m_strExportNote,
                                .strImportParam3 = line->m_strImportParam3,
                                .strImportParam4 = line->m_strImportParam4};
}

void CQelClientApp::LoadCommandLine(const QStringList& arguments, bool fullRestore)
{
    auto* line = dynamic_cast<CQelCommandLineInfo*>(GetCommandLineInfo());
    if (!line)
        return;
    // Switches of an earlier command line must not carry over into this one. An empty argument
    // list stops after the reset, and fullRestore then has no effect.
    line->Reset();
    if (arguments.isEmpty())
        return;
    line->ParseCommandLine(arguments);
    // A full restore turns the switch on but never turns off one given on the line.
    line->m_bDeleteAll = line->m_bDeleteAll || fullRestore;
}

void CQelClientApp::CloseDocumentWindows()
{
    const QWidget* main = GetMainFrame();
    // The main window is a template frame too and must be left out, since closing it ends the
    // program. A frame may refuse to close; that is not reported here.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* frame = dynamic_cast<CZyrTemplateFrame*>(window); frame && frame != main)
            frame->close();
}

// Created on the first call and then published through ZyrSetDocManager, so code that uses
// ZyrGetDocManager, such as the tree view, depends on this having run once.
CZyrDocManager* CQelClientApp::GetDocManager() const
{
    if (!m_pDocManager) {
        m_pDocManager = std::make_unique<CQelZyrDocManager>();
        ZyrSetDocManager(m_pDocManager.get());
    }
    return m_pDocManager.get();
}

void CQelClientApp::RegisterModules()
{
    // New documents are based on the template named after the program, beside it; what a
    // command leaves open is shown when it ends.
    GetWord().SetTemplate(GetProgramFolder(), QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    // The hook captures nothing, so it holds no pointer to this object; the destructor still has
    // to clear it.
    CZyrTransaction::SetFinishedHook([] { GetWord().HandOver(); });
    CZyrClientListView::SetExcelExportHook(CZyrMsExcelTable::ExportList);
    QelRegisterShell();
    // The edition chooses among the outlines the modules registered.
    if (CQelClientVersion* edition = GetAppVersion())
        edition->AllowPlanOutlines(QelPlanOutlineKinds());
    // What exports of a killed run left half written goes before anything is exported again.
    CZyrTargetFile::RemoveStaleTemporariesOfEarlierRuns();
}

void CQelClientApp::RegisterTemplates()
{
    // Called for its effect: it creates the manager that the next line dereferences.
    GetDocManager();
    QelRegisterTemplates(*m_pDocManager);
}

void CQelClientApp::DeleteDocManager()
{
    // The shared pointer is cleared before the object goes, so nobody is left with a dangling one.
    // A manager set by someone else is kept.
    if (ZyrGetDocManager() == m_pDocManager.get())
        ZyrSetDocManager(nullptr);
    m_pDocManager.reset();
}

std::unique_ptr<CZyrFrameWnd> CQelClientApp::CreateMainFrame()
{
    auto frame = std::make_unique<CMainFrame>();
    // On failure the half built frame is destroyed here and the caller gets null.
    if (!frame->Create())
        return nullptr;
    return frame;
}

QString CQelClientApp::GetAppTitle() const
{
    return GetProductName() + QLatin1Char(' ') + GetDatabase()->GetRequiredVersion();
}

QString CQelClientApp::GetTableCaption(const QString& table, const QString& column) const
{
    // Captions may be asked for before RegisterModules has run, so the registration is requested
    // here too and has to bear repeated calls.
    QelRegisterShell();
    return QelTableCaption(table, column);
}

QString CQelClientApp::GetRecordsetCaption(const CZyrRecordset& recordset) const
{
    QelRegisterShell();
    return QelRecordsetCaption(recordset);
}

std::vector<SQelListViewCaption> CQelClientApp::GetListViewCaptions() const
{
    return QelListViewCaptions();
}

CQelCore* CQelClientApp::GetQelCore()
{
    // The cast is unchecked and holds because CreateCore makes a CQelCore; an override of
    // CreateCore must keep to that type.
    return static_cast<CQelCore*>(GetCore());
}

std::unique_ptr<CZyrCore> CQelClientApp::CreateCore()
{
    return std::make_unique<CQelCore>(GetSettingsPath());
}

std::unique_ptr<CZyrUser> CQelClientApp::CreateUserObject()
{
    return std::make_unique<CQelZyrUser>();
}

std::unique_ptr<CZyrCommandLineInfo> CQelClientApp::CreateCommandLineInfo()
{
    return std::make_unique<CQelCommandLineInfo>();
}

CZyrLoginDialog* CQelClientApp::GetLoginDialog()
{
    return GetQelCore()->GetLoginDialog();
}

QString CQelClientApp::DecryptPassword(const QString& text)
{
    // The cipher is made anew from the settings on each call, so none is kept between calls.
    return CQelPasswordCipher::FromSettings(*GetCore()).DecryptPassword(text);
}

// True lets the program go on. Users that are defined go through CheckUserRow; a missing edition
// counts as having none. A database error is shown and refuses the login rather than passing it.
bool CQelClientApp::CheckUser()
{
    try {
        if (!GetAppVersion() || !GetAppVersion()->UsersDefined()) {
            // Without a user nobody would be asked, and everyone would have every right.
            if (IsLoginRequired()) {
                ZyrWarn(
                    QStringLiteral("Přihlášení uživatele je v nastavení vyžadováno, ale vlastní uzel nemá žádného "
                                   "aktivního uživatele: program nelze spustit!") +
                    QStringLiteral("\n\nPrvního správce založte takto: vyjměte z oddílu [Database] souboru nastavení "
                                   "\"%1\" položku Login, přidejte oddíl [Program] s řádkem Edition=ADMIN, "
                                   "spusťte program a v \"Nástroje\" → \"Správa uživatelů\" → \"Nový "
                                   "záznam\" uložte uživatele s volbami \"Uživatel je aktivní\" a \"Admin "
                                   "(vše)\".")
                        .arg(GetSettingsPath()));
                return false;
            }
            // No users and no login demanded: the user object is dropped, and code such as
            // CMainFrame::Create then works with a null user.
            DeleteUser();
            return true;
        }
        return CheckUserRow();
    } catch (const CDBException& e) {
        ZyrWarn(e.m_strError);
        return false;
    }
}

// The checks run from name to node, row, active account and password, and rights are added only
// after all of these pass. Each refusal tells the user its reason, while a recordset that does not
// open returns false without a message here.
bool CQelClientApp::CheckUserRow()
{
    CZyrUser* user = GetUser();
    const QString name = user ? user->GetName() : QString();
    // An automatic login skips the password check and the renewal of the hash. It still needs a
    // name, an active row and at least one right.
    const bool automatic = user && user->GetAutomatic() != 0;
    const auto refuse = [](const QString& text) {
        ZyrWarn(text);
        return false;
    };
    if (name.isEmpty())
        return refuse(automatic ? QStringLiteral("Uživatel nemá přihlašovací jméno!")
                                : QStringLiteral("Uživatel nezadal přihlašovací jméno!"));

    // The system record knows this installation's node by its GUID, while user rows refer to the
    // node by number, so the number is looked up first.
    CRsUzle nodes;
    nodes.SetFilter(QStringLiteral("gUzlu = ") +
                    SqlTextLiteral(GetCore()->GetSysRecordset()->GetValue(CRsZyrSys::kNodeGuid)));
    if (!nodes.Open())
        return false;
    if (nodes.IsEOF())
        return refuse(QStringLiteral("Nepodařilo se najít hlavní uzel!"));
    const long node = nodes.m_nUzlu;
    nodes.Close();

    // Both conditions apply: the user must belong to this node, so the same name under another
    // node does not match. Both sides are put in upper case, so "novak" finds "Novak". The typed
    // name goes through SqlTextLiteral because it becomes part of the statement.
    CRsUziv users;
    users.AddFilter(QStringLiteral("nUzlu = ") + QString::number(node));
    users.AddFilter(QStringLiteral("{fn UCASE(NazUziv)} = ") + SqlTextLiteral(name.toUpper()));
    if (!users.Open())
        return false;
    if (users.IsEOF())
        return refuse(Quoted(name) + QStringLiteral(" není uveden v seznamu uživatelů!"));
    // Tested before the password, so an inactive account gets this answer whatever password was
    // typed.
    if (users.m_strJeAktivni != kYes)
        return refuse(Quoted(name) + QStringLiteral(" nemá aktivní účet!"));
    // The typed password is checked against the stored hash; the two are not compared as text.
    if (!automatic && !CUzivPassword::Verify(user->GetPassword(), users.m_strHesloUziv))
        return refuse(Quoted(name) + QStringLiteral(" zadal chybné přihašovací heslo!"));

    // Pairs each flag column with the right it grants. The entries point into the recordset's
    // fields, so they are valid only as long as users exists. A new flag column needs just one
    // more pair.
    const std::pair<const QString*, int> flags[] = {
        {&users.m_strJeUzelPzZhp, CZyrUser::kNodeEmergencyStocks},
        {&users.m_strJeUzelQmt, CZyrUser::kNodeQmt},
        {&users.m_strJeUzelZukaUstr, CZyrUser::kNodeZukaHeadquarters},
        {&users.m_strJeUzelZukaPob, CZyrUser::kNodeZukaBranch},
        {&users.m_strJeUzelTpkvRid, CZyrUser::kNodeTpkvDirectorate},
        {&users.m_strJeWrite, CZyrUser::kWrite},
        {&users.m_strJeRead, CZyrUser::kRead},
        {&users.m_strJeManag, CZyrUser::kManager},
        {&users.m_strJeAdmin, CZyrUser::kAdmin},
        {&users.m_strJeZakl, CZyrUser::kBasic},
        {&users.m_strJeDisp, CZyrUser::kDispatcher},
    };
    // The name as the table writes it from now on (messages keep the name as entered).
    user->SetNameAndPassword(users.m_strNazUziv, user->GetPassword());
    for (const auto& [flag, code] : flags) {
        // Rights from flags carry -1, whereas the processor and solver rights below carry the
        // number from the row.
        if (*flag == kYes)
            user->AddRight(code, -1);
    }
    // A column without a value reads as kPseudoNullLong, not 0. With m_nRes = 7 the user gets the
    // solver right for 7; with the pseudo-null nothing is added.
    if (users.m_nZpr != kPseudoNullLong)
        user->AddRight(CZyrUser::kProcessor, users.m_nZpr);
    if (users.m_nRes != kPseudoNullLong)
        user->AddRight(CZyrUser::kSolver, users.m_nRes);
    // Key and hash strength are taken before the recordset closes, because the update below runs
    // after that.
    const long key = users.m_nUziv;
    // Automatic logins are left out: their password was not verified, and storing its hash could
    // replace the real one.
    const bool weak = !automatic && CRsUziv::IsHashWeak(users.m_strHesloUziv);
    users.Close();
    // The password just proved is stored at the cost this program writes; a renewal that fails
    // keeps the old hash, renewed at the next login.
    if (weak) {
        CZyrDatabase* database = GetDatabase();
        database->SetSqlTable(users.GetTableName(QStringLiteral("Uziv")));
        // Limits the update to this user's row; without it the new hash would go to the others as
        // well.
        database->SetSqlWhere(QStringLiteral("nUziv = ") + QString::number(key));
        database->SqlUpdate(QStringLiteral("HesloUziv = ") + SqlTextLiteral(CRsUziv::HashTyped(user->GetPassword())));
    }
    // Comes after the flags and both numbers, since any one of them may supply the only right. An
    // active user with the correct password is still refused when the row grants nothing.
    if (!user->HasAnyRight())
        return refuse(Quoted(name) + QStringLiteral(" není zařazen do žádných přístupových práv!"));
    return true;
}
