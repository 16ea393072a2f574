#include "app/QelDocManager.h"

#include "app/QelShellStrings.h"
#include "app/core/QelShellApp.h"
#include "app/core/ZyrClassRegistry.h"
#include "app/seed/QelDb.h"
#include "app/seed/TrWizCreasql.h"
#include "framework/data/RsUzle.h"
#include "framework/data/ZyrDatabase.h"
#include "framework/data/ZyrRecordset.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUser.h"
#include "framework/platform/DbException.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/ZyrWaitCursor.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <algorithm>

namespace {

using K = CQelRoutedCommand::EKind;

QHash<QString, CQelCommandRunner>& CommandRunners()
{
    // The command objects of the subsystems linked into the program.
    static QHash<QString, CQelCommandRunner> runners = {
        {QStringLiteral("CTrWizCreasql"),
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             CTrWizCreasql command;
             return command.Execute();
         }},
    };
    return runners;
}

CQelSearchEntry& SearchEntry()
{
    static CQelSearchEntry entry;
    return entry;
}

CQelShellApp* App()
{
    return QelGetShellApp();
}

CQelShellContext* Context()
{
    return App() ? App()->GetContext() : nullptr;
}

constexpr int kUsersOverview = 1678;
constexpr int kRecomputePlans = 1388;

} // namespace

void QelRegisterCommandClass(const QString& className, CQelCommandRunner runner)
{
    CommandRunners().insert(className, std::move(runner));
}

void QelSetSearchEntry(CQelSearchEntry entry)
{
    SearchEntry() = std::move(entry);
}

const std::vector<int>& CQelDocManager::GetSearchIds()
{
    static const std::vector<int> ids = [] {
        std::vector<int> list = {1025, 1031, 1047, 1082, 1088, 1097, 1102, 1115, 1128, 1141, 1147, 1152,
                                 1158, 1164, 1168, 1173, 1178, 1187, 1189, 1190, 1193, 1197, 1229, 1238,
                                 1251, 1263, 1279, 1284, 1291, 1298, 1312, 1316, 1321, 1327, 1330, 1340,
                                 1348, 1357, 1363, 1369, 1430, 1435, 1436, 1463, 1464, 1470, 1479, 1506,
                                 1518, 1523, 1532, 1676, 1719, 1720, 1721, 1737, 1740, 1814, 1818, 1838};
        for (int id = 1755; id <= 1765; ++id)
            list.push_back(id);
        std::sort(list.begin(), list.end());
        return list;
    }();
    return ids;
}

bool CQelDocManager::IsSearchId(int nId)
{
    return std::binary_search(GetSearchIds().begin(), GetSearchIds().end(), nId);
}

const std::vector<CQelRoutedCommand>& CQelDocManager::GetCommands()
{
    static const std::vector<CQelRoutedCommand> commands = {
        {1383, K::CommandLineOnly, u"Odstranění uzlu", u"CTrDelUzel"},
        {1384, K::Standard, u"Export katalogových listů", u"CTrExportKatList"},
        {1386, K::CommandLineOnly, u"Export kontaktů do Nokia", u"CTrExportKontaktyNokia"},
        {1387, K::CommandLineOnly, u"Export kontaktů skupin do Nokia", u"CTrExportSkupinyNokia"},
        {kRecomputePlans, K::Standard, u"Přepočítat všechny plány", u"CTrHarmcalc"},
        {1389, K::Standard, u"Import drážního úřadu", u"CTrImportDrazniUrad"},
        {1390, K::Standard, u"Import katalogových listů", u"CTrImportKatList"},
        {1391, K::CommandLineOnly, u"Interní přenos železniční infrastruktury z ciziho do vlastního uzlu",
         u"CTrInterniQXRInfra"},
        {1392, K::Standard, u"Interní přenos adres z QBV Bud do QBV Spoj", u"CTrInterniQBVBudSpoj"},
        {1393, K::Standard, u"Interní přenos pro QBV vytvoření v QBV Spoj skupinu zdroje sil - odbor 030",
         u"CTrInterniQBVSpoj030"},
        {1394, K::Standard, u"Interní přenos pro QBV vytvoření v QBV Spoj skupinu zdroje sil - zvláštní",
         u"CTrInterniQBVSpojZvl"},
        {1395, K::Standard, u"Interní přenos pro QBV vytvoření v QBV Spoj skupinu zdroje sil -  kontakty pro očkování",
         u"CTrInterniQBVSpojZvlOck"},
        {1396, K::RefusedOnZuka, u"Hromadná inventura", u"CTrWizInvent"},
        {1397, K::Standard, u"Odstranění historie smazaných záznamů", u"CTrZyrDelDel"},
        {1398, K::Standard, u"Odstranění historie provedených přenosů", u"CTrZyrExpDel"},
        {1400, K::DeleteSolver, u"Smazat vybraného řešitele", u"CRsRes"},
        {1401, K::Standard, u"Aktualizovat katalog typových opatření z MS Word souboru", u"CTrTpOpaFromDoc"},
        {1402, K::Standard, u"Vytvoření náhledu do MS Word", u"CTrWizWrdKp"},
        {1403, K::Standard, u"Vytvoření náhledu do MS Word s komentářem", u"CTrWizWrdKp"},
        {1404, K::Standard, u"Vytvoření náhledu do MS Word s podřízenými kapitolami", u"CTrWizWrdKp"},
        {1405, K::DeleteProcessor, u"Smazat vybraného zpracovatele", u"CRsZpr"},
        {1406, K::Standard, u"Vytvoření QELZYR na MS SQL databázi", u"CTrWizCreasql"},
        {1407, K::Standard, u"Vygeneruje soukromý a veřejný klíč pro podpis a šifrování", u"CTrWizGenKey"},
        {1408, K::Standard, u"Zobrazí kontrolní otisk veřejného klíče", u"CHashViewDialog"},
        {1409, K::Standard, u"Nový dokument krizového plánování", u"CTrWizInsKp"},
        {1410, K::Standard, u"Nová mimořádná událost a její řešení", u"CTrWizInsKu"},
        {1411, K::Standard, u"Nový řešitel", u"CTrWizInsRes"},
        {1412, K::Standard, u"Nový zpracovatel", u"CTrWizInsZpr"},
        {1415, K::Standard, u"Zobrazení dat v mapě", u"CTrWizMapZakr"},
        {1419, K::Standard, u"Přenos dat", u"CTrWizPren"},
        {1420, K::Standard, u"Export požadavků na vlak pro systém MELTA", u"CTrWizPrenMelta"},
        {1422, K::Standard, u"Vytvoření dokumentu MS Word", u"CTrWizWrdKp"},
        {1423, K::Standard, u"Vytvoření vyrozumění", u"CTrWizZpr"},
        {1431, K::Standard, u"Nastavení datumu posledního přečtení GPS", u"CTrWizMapParam"},
        {1432, K::Standard, u"Nastavení implicitního mapového profilu", u"CTrWizMapParam"},
        {1499, K::MessageOverview, u"Otevřít vše pro bezdrátovou komunikaci", nullptr},
        {1562, K::Standard, u"Vložit adresní místa z RÚIAN ve formátu CSV", u"CTrWizAdresy"},
        {1563, K::Standard, u"Vložit obce a obce s rozš. půs. z RÚIAN ve formátu CSV", u"CTrWizObce"},
        {1568, K::RefusedOnZuka, u"Odstranění nulových účetních položek", u"CTrEvidDel"},
        {1569, K::RefusedOnZuka, u"Kontrola dat pro TPKV", u"CTrTpkvCheck"},
        {1597, K::Standard, u"Přenos dat na FTP server", u"CTrWizFtpClient"},
        {1598, K::Standard, u"Kontrola dat na ZEPO", u"CTrZepoCheck"},
        {1602, K::Standard, u"Aktualizace z FTP serveru", u"CTrWizFtpUpdate"},
        {1607, K::Standard, u"Provést import dat z Zepo", u"CTrWizPren"},
        {1610, K::Standard, u"Provést kontrolu dat na Zepo", u"CTrZepoCheck"},
        {1617, K::Standard, u"Vytvořit protokoly chyb pro ochraňovatele", u"CTrZepoCheckProt"},
        {1627, K::Standard, u"Vytvořit XLS katalogy pro ochraňovatele", u"CTrZepoProstrXls"},
        {1653, K::Standard, u"Kontrola dat na poslední změnu", u"CTrUpdateCheck"},
        {1752, K::CommandLineOnly, u"Rozdělení souborů s adresními místy", u"CTrWizAdresySplit"},
        {1753, K::CommandLineOnly, u"Přidat soubory s adresními místy", u"CTrWizAdresyAdd"},
        {1754, K::CreateNode, u"Vytvoření uzlu", nullptr},
        {1778, K::GuidelinePdf, u"Otevřít pdf kompletní metodiky TPKV", u"Metodika TPKV kompletni.pdf"},
        {1779, K::GuidelinePdf, u"Otevřít pdf stručné metodiky TPKV", u"Metodika TPKV strucna.pdf"},
        {1780, K::GuidelinePdf, u"Otevřít pdf metodiky TPKV pro QMT", u"Metodika TPKV QMT.pdf"},
        {1794, K::GuidelinePdf, u"Otevřít pdf metodiky TPKV pro ZUKA", u"Metodika TPKV ZUKA.pdf"},
        {1815, K::Standard, u"Vytvořit NST z plánu výdejů", u"CTrEvidPlanNst"},
        {1819, K::Standard, u"Nové situační hlášení", u"CTrCopyHlas"},
        {1824, K::Standard, u"Zaktualizuje osoby z RAdevi", u"CTrWizRadevi"},
        {1825, K::Standard, u"Vloží karty opatření NSRK", u"CTrWizNsrk"},
        {1830, K::Standard, u"Zašifruje heslo do databáze", u"CPswSecDialog"},
        {1836, K::Standard, u"Opraví a zkomprimuje mdb databázi", u"CTrMdbManager"},
    };
    return commands;
}

const CQelRoutedCommand* CQelDocManager::FindCommand(int nId)
{
    for (const CQelRoutedCommand& command : GetCommands()) {
        if (command.id == nId)
            return &command;
    }
    return nullptr;
}

bool CQelDocManager::OpenTemplate(int nTemplateId, CZyrParamCreate* pRequest)
{
    if (IsSearchId(nTemplateId)) {
        OpenSearch(pRequest, nTemplateId);
        return true;
    }
    if (const CQelRoutedCommand* command = FindCommand(nTemplateId))
        return RunCommand(*command, pRequest);
    // The users overview always shows this installation's node.
    if (nTemplateId == kUsersOverview) {
        if (CQelShellContext* context = Context())
            context->SetCurNode(context->GetOwnNode());
    }
    return CZyrClientDocManager::OpenTemplate(nTemplateId, pRequest);
}

void CQelDocManager::OpenSearch(CZyrParamCreate* pRequest, int nQueryId)
{
    if (SearchEntry())
        SearchEntry()(nQueryId, pRequest);
    else
        ZyrMessageBox(QelShellFormat(kStrSearchNotBuilt, QString::number(nQueryId)), MB_OK | MB_ICONINFORMATION);
}

bool CQelDocManager::RunCommandObject(const CQelRoutedCommand& command, CZyrParamCreate* pRequest)
{
    const CQelCommandRunner runner = CommandRunners().value(QString::fromUtf16(command.commandClass));
    if (!runner) {
        ZyrMessageBox(QelShellFormat(kStrFeatureNotBuilt, QString::fromUtf16(command.caption)),
                      MB_OK | MB_ICONINFORMATION);
        return false;
    }
    return runner(command, pRequest);
}

bool CQelDocManager::RunCommand(const CQelRoutedCommand& command, CZyrParamCreate* pRequest)
{
    CQelShellApp* app = App();
    switch (command.kind) {
    case K::Standard:
        return RunCommandObject(command, pRequest);
    case K::CommandLineOnly:
        return app && app->IsCommandLineRun() && RunCommandObject(command, pRequest);
    case K::RefusedOnZuka:
        if (CQelShellContext* context = Context(); context && context->IsZukaNode()) {
            ZyrMessageBox(QelShellString(kStrNotForZuka), MB_OK | MB_ICONWARNING);
            return false;
        }
        return RunCommandObject(command, pRequest);
    case K::GuidelinePdf:
        OpenGuidelinePdf(QString::fromUtf16(command.commandClass));
        return true;
    case K::DeleteProcessor:
        DeleteOwnerRecord(QString::fromUtf16(command.commandClass), Context() ? Context()->GetCurZpr() : 0, command);
        return true;
    case K::DeleteSolver:
        DeleteOwnerRecord(QString::fromUtf16(command.commandClass), Context() ? Context()->GetCurRes() : 0, command);
        return true;
    case K::CreateNode:
        return CreateNode();
    case K::MessageOverview:
        OpenMessageOverview(pRequest);
        return true;
    }
    return false;
}

void CQelDocManager::OpenGuidelinePdf(const QString& fileName)
{
    CQelShellApp* app = App();
    const QString path = (app ? app->GetProgramFolder() : QString()) + u'/' + fileName;
    if (!QFileInfo::exists(path) || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        ZyrMessageBox(QelShellString(kStrPdfNotOpened) + path, MB_OK | MB_ICONWARNING);
}

void CQelDocManager::DeleteOwnerRecord(const QString& recordsetClass, long nKey, const CQelRoutedCommand& command)
{
    const CZyrRecordsetClass* runtimeClass = ZyrFindRecordsetClass(recordsetClass);
    if (!runtimeClass) {
        ZyrMessageBox(QelShellFormat(kStrFeatureNotBuilt, QString::fromUtf16(command.caption)),
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    CQelShellApp* app = App();
    CZyrDatabase* database = app ? app->GetDatabase() : nullptr;
    try {
        std::unique_ptr<CZyrRecordset> set = runtimeClass->CreateObject(database);
        set->InitializeWithoutLookups();
        set->SetKeyFilter(nKey);
        if (!set->Open())
            return;
        bool deleted = false;
        if (!set->IsEOF()) {
            // A row of another node is never deleted here, and then nothing is waited for.
            if (!set->IsOwnRow()) {
                set->Close();
                ZyrMessageBox(ZyrUiString(kStrForeignNodeRow), MB_OK | MB_ICONWARNING);
                return;
            }
            set->Delete();
            deleted = true;
        }
        set->Close();
        if (deleted) {
            std::unique_ptr<CZyrRecordset> check = runtimeClass->CreateObject(database);
            check->InitializeWithoutLookups();
            check->OpenWaitForNoRows(nKey);
            check->Close();
        }
        if (QWidget* main = app ? app->GetMainWindow() : nullptr)
            ZyrSendCommand(main, kCmdReload);
    } catch (const CDBException& e) {
        if (!e.m_strError.isEmpty())
            ZyrMessageBox(e.m_strError, MB_OK | MB_ICONWARNING);
    }
}

bool CQelDocManager::CreateNode()
{
    CQelShellApp* app = App();
    if (!app || !app->IsCommandLineRun() ||
        app->GetCommandLineCommand().compare(QStringLiteral("createnode"), Qt::CaseInsensitive) != 0)
        return false;
    // Emptying the database is for administrators and managers only (without a user check, for
    // everyone, as the tools menu is).
    const CZyrUser* user = app->GetUser();
    if (user && !user->HasRight(0) && !user->HasRight(1)) {
        app->WriteLog(QelShellString(kStrNoRightToEmpty));
        return false;
    }
    CZyrDatabase* database = app->GetDatabase();
    if (!database || !database->EmptyDatabase(false)) {
        app->WriteLog(QStringLiteral("Nepodařilo se vymazat tabulky!"));
        return false;
    }
    // A new node starts without the default map profile.
    if (auto* product = dynamic_cast<CQelDb*>(database))
        product->SetSeedMapProfile(false);
    app->ReloadAfterDataChange();
    try {
        // The emptied database gets its own node's row again, which takes the new name.
        CQelShellContext* context = app->GetContext();
        const long node = context ? CRsUzle(database).GetNodeIdByGid(context->GetOwnNodeGuid()) : 0;
        const QString name = app->GetCommandLineParam(0);
        const long number = app->GetCommandLineParam(1).toLong();
        database->ExecuteSQL(QStringLiteral("UPDATE Uzle SET NazUzlu = %1, PorUzlu = %2 WHERE nUzlu = %3")
                                 .arg(SqlTextLiteral(name))
                                 .arg(number)
                                 .arg(node));
    } catch (const CDBException& e) {
        app->WriteLog(e.m_strError);
        return false;
    }
    return true;
}

void CQelDocManager::OpenMessageOverview(CZyrParamCreate* pRequest)
{
    for (int id : {1537, 1540, 1109}) {
        if (CQelShellContext* context = Context())
            context->SetCurNode(context->GetOwnNode());
        OpenTemplate(id, pRequest);
    }
}

bool CQelZyrDocManager::OpenTemplate(int nTemplateId, CZyrParamCreate* pRequest)
{
    CZyrWaitCursor wait;
    return CQelDocManager::OpenTemplate(nTemplateId, pRequest);
}
