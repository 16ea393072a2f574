#include "app/QelShellRegistration.h"

#include "app/QelShellStrings.h"
#include "app/ShellCommandIds.h"
#include "app/ShellTemplateIds.h"
#include "app/UzivForm.h"
#include "app/UzivList.h"
#include "app/seed/QelModules.h"
#include "app/seed/TrWizCreasql.h"
#include "exchange/update/TrEvidPlanNst.h"
#include "framework/report/ZyrReportView.h"
#include "framework/ui/dialogs/ZyrProgress.h"
#include "framework/ui/docview/ZyrAccelTable.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/RsUziv.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/entity/QelCommandRequest.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/QelTemplateRow.h"

namespace {

using R = EQelRegistration;
using K = CQelRoutedCommand::EKind;

// The shell's own rows: the users.

constexpr SQelTemplateRow kShellTemplates[] = {
#include "app/ShellTemplates.inc"
};

constexpr SQelReportRow kShellReports[] = {
#include "app/ShellReports.inc"
};

// The plan sender: a plan list hands over its kind and selected plans and learns how many files went out; the menu
// and the command line send the own node's issue plans marked for automatic sending.
bool RunEvidPlanNst(const CQelRoutedCommand&, CZyrParamCreate* request)
{
    QObject* caller = QelRequestCaller(request);
    auto* list = dynamic_cast<CQelCommandParam*>(request);
    std::unique_ptr<CTrEvidPlanNst> command =
        list && caller ? std::make_unique<CTrEvidPlanNst>(caller, list->m_nExportMode, list->m_recordKeys)
                       : std::make_unique<CTrEvidPlanNst>();
    command->SetProgressFactory([caller](const QString& caption) { return CZyrProgressStatus::Open(caption, caller); });
    const bool done = command->Execute();
    if (done && list)
        list->m_nProblems = long(command->GetGroups().size());
    return done;
}

// The shell's own commands and those of the shared ids; each module registers the commands of its own ids.
constexpr CQelRoutedCommand kShellCommands[] = {
    {kCmdDeleteNode, K::CommandLineOnly, u"Odstranění uzlu", u"CTrDelUzel"},
    {kCmdExportKatList, K::Standard, u"Export katalogových listů", u"CTrExportKatList"},
    {kCmdExportKontaktyNokia, K::CommandLineOnly, u"Export kontaktů do Nokia", u"CTrExportKontaktyNokia"},
    {kCmdExportSkupinyNokia, K::CommandLineOnly, u"Export kontaktů skupin do Nokia", u"CTrExportSkupinyNokia"},
    {kCmdRecomputePlans, K::Standard, u"Přepočítat všechny plány", u"CTrHarmcalc"},
    {kCmdImportDrazniUrad, K::Standard, u"Import drážního úřadu", u"CTrImportDrazniUrad"},
    {kCmdImportKatList, K::Standard, u"Import katalogových listů", u"CTrImportKatList"},
    {kCmdInterniQXRInfra, K::CommandLineOnly, u"Interní přenos železniční infrastruktury z ciziho do vlastního uzlu",
     u"CTrInterniQXRInfra"},
    {kCmdInterniQBVBudSpoj, K::Standard, u"Interní přenos adres z QBV Bud do QBV Spoj", u"CTrInterniQBVBudSpoj"},
    {kCmdInterniQBVSpoj030, K::Standard, u"Interní přenos pro QBV vytvoření v QBV Spoj skupinu zdroje sil - odbor 030",
     u"CTrInterniQBVSpoj030"},
    {kCmdInterniQBVSpojZvl, K::Standard, u"Interní přenos pro QBV vytvoření v QBV Spoj skupinu zdroje sil - zvláštní",
     u"CTrInterniQBVSpojZvl"},
    {kCmdInterniQBVSpojZvlOck, K::Standard,
     u"Interní přenos pro QBV vytvoření v QBV Spoj skupinu zdroje sil -  kontakty pro očkování",
     u"CTrInterniQBVSpojZvlOck"},
    {kCmdMassInventory, K::RefusedOnZuka, u"Hromadná inventura", u"CTrWizInvent"},
    {kCmdDeleteDeletedHistory, K::Standard, u"Odstranění historie smazaných záznamů", u"CTrZyrDelDel"},
    {kCmdDeleteTransferHistory, K::Standard, u"Odstranění historie provedených přenosů", u"CTrZyrExpDel"},
    {kCmdDeleteSolver, K::DeleteSolver, u"Smazat vybraného řešitele", u"CRsRes"},
    {kCmdTpOpaFromDoc, K::Standard, u"Aktualizovat katalog typových opatření z MS Word souboru", u"CTrTpOpaFromDoc"},
    {kCmdDeleteProcessor, K::DeleteProcessor, u"Smazat vybraného zpracovatele", u"CRsZpr"},
    {kCmdWizCreasql, K::Standard, u"Vytvoření QELZYR na MS SQL databázi", u"CTrWizCreasql"},
    {kCmdGenerateKeys, K::Standard, u"Vygeneruje soukromý a veřejný klíč pro podpis a šifrování", u"CTrWizGenKey"},
    {kCmdShowKeyHash, K::Standard, u"Zobrazí kontrolní otisk veřejného klíče", u"CHashViewDialog"},
    {kCmdInsertPlanDocument, K::Standard, u"Nový dokument krizového plánování", u"CTrWizInsKp"},
    {kCmdInsertEvent, K::Standard, u"Nová mimořádná událost a její řešení", u"CTrWizInsKu"},
    {kCmdInsertSolver, K::Standard, u"Nový řešitel", u"CTrWizInsRes"},
    {kCmdInsertProcessor, K::Standard, u"Nový zpracovatel", u"CTrWizInsZpr"},
    {kCmdShowDataInMap, K::Standard, u"Zobrazení dat v mapě", u"CTrWizMapZakr"},
    {kCmdRecountBuildingPersons, K::Standard, u"Přepočítat počty osob v budově", u"CTrOhrozOsobyBud"},
    {kCmdRecalcNodeImpacts, K::Standard, u"Přepočítat odhady dopadů v uzlu", u"CTrDopadyCalc"},
    {kCmdEvaluateNodeRisks, K::Standard, u"Vyhodnotit rizika ohrožení v uzlu", u"CTrRizHodnUzle"},
    {kCmdTransfer, K::Standard, u"Přenos dat", u"CTrWizPren"},
    {kCmdExportMelta, K::Standard, u"Export požadavků na vlak pro systém MELTA", u"CTrWizPrenMelta"},
    {kCmdWordDocument, K::Standard, u"Vytvoření dokumentu MS Word", u"CTrWizWrdKp"},
    {kCmdMessageOverview, K::MessageOverview, u"Otevřít vše pro bezdrátovou komunikaci", nullptr},
    {kCmdInsertAddressPoints, K::Standard, u"Vložit adresní místa z RÚIAN ve formátu CSV", u"CTrWizAdresy"},
    {kCmdInsertMunicipalities, K::Standard, u"Vložit obce a obce s rozš. půs. z RÚIAN ve formátu CSV", u"CTrWizObce"},
    {kCmdDeleteZeroAccountItems, K::RefusedOnZuka, u"Odstranění nulových účetních položek", u"CTrEvidDel"},
    {kCmdTpkvCheck, K::RefusedOnZuka, u"Kontrola dat pro TPKV", u"CTrTpkvCheck"},
    {kCmdFtpUpload, K::Standard, u"Přenos dat na FTP server", u"CTrWizFtpClient"},
    {kCmdZepoCheck, K::Standard, u"Kontrola dat na ZEPO", u"CTrZepoCheck"},
    {kCmdFtpUpdate, K::Standard, u"Aktualizace z FTP serveru", u"CTrWizFtpUpdate"},
    {kCmdZepoCheckRun, K::Standard, u"Provést kontrolu dat na Zepo", u"CTrZepoCheck"},
    {kCmdZepoCheckProtocols, K::Standard, u"Vytvořit protokoly chyb pro ochraňovatele", u"CTrZepoCheckProt"},
    {kCmdZepoCatalogueXls, K::Standard, u"Vytvořit XLS katalogy pro ochraňovatele", u"CTrZepoProstrXls"},
    {kCmdLastChangeCheck, K::Standard, u"Kontrola dat na poslední změnu", u"CTrUpdateCheck"},
    {kCmdSplitAddressFiles, K::CommandLineOnly, u"Rozdělení souborů s adresními místy", u"CTrWizAdresySplit"},
    {kCmdAddAddressFiles, K::CommandLineOnly, u"Přidat soubory s adresními místy", u"CTrWizAdresyAdd"},
    {kCmdCreateNode, K::CreateNode, u"Vytvoření uzlu", nullptr},
    {kCmdGuidelineTpkvFull, K::GuidelinePdf, u"Otevřít pdf kompletní metodiky TPKV", u"Metodika TPKV kompletni.pdf"},
    {kCmdGuidelineTpkvShort, K::GuidelinePdf, u"Otevřít pdf stručné metodiky TPKV", u"Metodika TPKV strucna.pdf"},
    {kCmdGuidelineTpkvQmt, K::GuidelinePdf, u"Otevřít pdf metodiky TPKV pro QMT", u"Metodika TPKV QMT.pdf"},
    {kCmdGuidelineTpkvZuka, K::GuidelinePdf, u"Otevřít pdf metodiky TPKV pro ZUKA", u"Metodika TPKV ZUKA.pdf"},
    {kCmdIssuePlan, K::Standard, u"Vytvořit NST z plánu výdejů", u"CTrEvidPlanNst"},
    {kCmdInsertSituationReport, K::Standard, u"Nové situační hlášení", u"CTrCopyHlas"},
    {kCmdUpdatePersonsRadevi, K::Standard, u"Zaktualizuje osoby z RAdevi", u"CTrWizRadevi"},
    {kCmdInsertNsrkCards, K::Standard, u"Vloží karty opatření NSRK", u"CTrWizNsrk"},
    {kCmdEncryptPassword, K::Standard, u"Zašifruje heslo do databáze", u"CPswSecDialog"},
    {kCmdRepairDatabase, K::Standard, u"Opraví a zkomprimuje mdb databázi", u"CTrMdbManager"},
};

// The shell's own command objects.
void RegisterCommandRunners()
{
    const SQelCommandRunnerRow runners[] = {
        {u"CTrWizCreasql", QelRunOnStack<CTrWizCreasql>()},
        {u"CTrEvidPlanNst", RunEvidPlanNst},
    };
    QelRegisterCommandRunners(runners);
}

} // namespace

void QelRegisterShellCommands()
{
    const CZyrRegistrant registrant(QStringLiteral("app"));
    if (!registrant.IsRepeated())
        QelRegisterRoutedCommands(kShellCommands);
}

void QelRegisterShell()
{
    const CZyrRegistrant registrant(QStringLiteral("app"));
    if (registrant.IsRepeated())
        return;
    ZYR_REGISTER_RECORDSET_CLASS(CRsUziv);
    ZYR_REGISTER_VIEW_CLASS(CUzivList);
    ZYR_REGISTER_VIEW_CLASS(CUzivForm);
    // The report window's view, and its keys: print again, and zoom by the keypad's plus and minus.
    ZYR_REGISTER_VIEW_CLASS(CZyrReportView);
    ZyrRegisterAccelTable(kMenuReport, {{.keys = Qt::CTRL | Qt::Key_P, .command = kCmdReportPreviewAgain},
                                        {.keys = Qt::KeypadModifier | Qt::Key_Plus, .command = kCmdZoomIn},
                                        {.keys = Qt::KeypadModifier | Qt::Key_Minus, .command = kCmdZoomOut}});
    QelRegisterTemplateRows(kShellTemplates, kShellReports);
    QelRegisterShellCommands();
    RegisterCommandRunners();
    QelRegisterModules();
    // The templates' strings take their captions from every module's rows.
    QelAddShellStrings();
}
