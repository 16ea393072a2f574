#include "exchange/view/ExchangeModule.h"

#include "exchange/crypto/view/KeyLoginDialog.h"
#include "exchange/ftp/TrWizFtpClient.h"
#include "exchange/ftp/ZyrFtpClient.h"
#include "exchange/ftp/ZyrFtpFile.h"
#include "exchange/ftp/view/FtpCaptionIds.h"
#include "exchange/ftp/view/WizFtpClient.h"
#include "exchange/ftp/view/ZyrFtpProgressStatus.h"
#include "exchange/import/QelXmlImport.h"
#include "exchange/nodes/TrDelUzel.h"
#include "exchange/nodes/view/NodeCaptionIds.h"
#include "exchange/nodes/view/PrenUzleDlg.h"
#include "exchange/nodes/view/UzleForm.h"
#include "exchange/nodes/view/UzleList.h"
#include "exchange/transfer/TrFtpFollowUp.h"
#include "exchange/transfer/TrWizGenKey.h"
#include "exchange/transfer/TrWizPren.h"
#include "exchange/transfer/view/WizPren.h"
#include "exchange/transfer/view/WizPrenCaptionIds.h"
#include "exchange/update/ExchangeTables.h"
#include "exchange/update/TrWizFtpUpdate.h"
#include "exchange/update/view/UpdateCaptionIds.h"
#include "exchange/update/view/WizFtpUpdate.h"
#include "exchange/view/ExchangeCommandIds.h"
#include "exchange/view/ExchangeCommandRunners.h"
#include "exchange/view/ExchangeTemplateIds.h"
#include "exchange/view/TransferGeneralTable.h"
#include "framework/data/system/RsUzle.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/util/ZyrRegistrant.h"
#include "framework/util/ZyrShutdownHooks.h"
#include "measures/MeasuresTables.h"
#include "plan/PlanTables.h"
#include "plan/view/PlanModule.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/QelTemplateRow.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/processors/ProcessorsTables.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "exchange/view/ExchangeTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "exchange/view/ExchangeReports.inc"
};

// Captions of the node list and of the dialog of the nodes in a file.
constexpr SZyrStringRow kCaptions[] = {
#include "exchange/view/ExchangeCaptions.inc"
};

// The import's question about the nodes of a file: "Ano" goes on.
bool AskNodesInFile(const CQelXmlImport::NodesInFile& nodes, bool ownNodeInFile)
{
    CPrenUzleDlg dialog;
    for (const auto& [name, guid] : nodes) {
        dialog.m_arrNazUzlu << name;
        dialog.m_arrGidUzlu << guid;
    }
    dialog.m_bOwnNodeInFile = ownNodeInFile;
    return dialog.exec() == QDialog::Accepted;
}

// The password of a new key pair: false when the user cancels.
bool AskKeyPairPassword(QObject* parent, QString& password)
{
    CKeyLoginDialog dialog(qobject_cast<QWidget*>(parent));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    password = dialog.GetPassword();
    return true;
}

// The main window's entries of the exchange: its node list, the database's upkeep, the keys and the FTP transfers.
constexpr SZyrMenuEntry kMenuEntries[] = {
    {kPlaceSearch, 10, kTplUzleFormList, u"&Uzly"},
    {kPlaceToolsHead, 20, kCmdDeleteDeletedHistory, u"Odstranit historii smazaných záznamů"},
    {kPlaceToolsHead, 40, kCmdEncryptPassword, u"Zašifrovat heslo do databáze"},
    {kPlaceToolsHead, 50, kCmdRepairDatabase, u"Opravit a zkomprimovat databázi"},
    {kPlaceTools, 10},
    {kPlaceTools, 20, kCmdGenerateKeys, u"Generování soukromého a veřejného klíče pro podpis a šifrování"},
    {kPlaceTools, 30, kCmdShowKeyHash, u"Zobrazení kontrolního otisku veřejného klíče"},
    {kPlaceToolsTransfer, 30, kCmdFtpUpload, u"Přenést soubor na FTP server"},
    {kPlaceToolsTransfer, 40, kCmdFtpUpdate, u"Aktualizace z FTP serveru"},
};

} // namespace

void QelRegisterExchangeModule()
{
    const CZyrRegistrant registrant(QStringLiteral("exchange"));
    if (registrant.IsRepeated())
        return;
    ZyrRegisterMenuEntries(kMenuEntries);
    // The shared captions its wizards name.
    QelRegisterEntityCaptions();
    QelRegisterOrganisationsTables();
    QelRegisterProcessorsTables();
    QelRegisterMeasuresTables();
    QelRegisterPlanTables();
    QelRegisterPlanModule();
    QelRegisterExchangeTables();
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterExchangeCommandRunners();
    ZyrAddStringTable(kCaptions);
    ZYR_REGISTER_VIEW_CLASS(CUzleForm);
    ZYR_REGISTER_VIEW_CLASS(CUzleList);
    // A node row goes with all the node's data.
    CRsUzle::SetDeleteHook(&CTrDelUzel::DeleteQuietly);
    // The nodes of a transfer file are imported only when the user agrees.
    CQelXmlImport::SetNodesQuestion(&AskNodesInFile);
    // The FTP transfer's progress window and the sending command's wizard.
    CZyrFtpFile::SetWindowFactory(&CZyrFtpProgressStatus::Create);
    CTrWizFtpClient::SetWizardRunner(&CWizFtpClient::Run);
    // The transfer client's library is released once, after the last transfer.
    ZyrRegisterShutdownHook(QStringLiteral("StopFtpClient"), &StopFtpClient);
    // An export asked to send its file hands it to the FTP sending command.
    static CTrFtpFollowUp followUp;
    CTrWizPren::SetFollowUp(&followUp);
    // The key pair's password.
    CTrWizGenKey::SetPasswordDialog(&AskKeyPairPassword);
    // The update from the server: its wizard.
    CTrWizFtpUpdate::SetWizardRunner(&CWizFtpUpdate::Run);
    CTrWizFtpUpdate::SetListOpener([](int templateId) {
        if (CZyrDocManager* manager = ZyrGetDocManager())
            manager->OpenTemplate(templateId, nullptr);
    });
    // The transfer wizard of the transfer command.
    CTrWizPren::SetSheetFactory(&CWizPren::Create);
    // A crisis-plan export reads the rows of its general overviews from their source lists.
    CTrWizPren::SetGeneralTableFactory(&QelTransferGeneralTable);
}
