#include "exchange/export/QelXmlExportProfiles.h"
#include "exchange/transfer/TrTransferFollowUp.h"
#include "exchange/transfer/TrWizPren.h"
#include "framework/data/RsUzle.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrDatabase.h"
#include "framework/data/ZyrDbError.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"

namespace {

// The export types whose selection of records is not in the program yet, and what it selects.
struct CPendingSelection
{
    int exportType;
    const char16_t* selection;
};
const CPendingSelection kPendingSelections[] = {
    {.exportType = 2, .selection = u"dokumentu nebo kapitol KP"},
    {.exportType = 3, .selection = u"listů pro export do MS Excel"},
    {.exportType = 4, .selection = u"skupiny záznamů vlastního uzlu"},
    {.exportType = 5, .selection = u"vybraných uzlů"},
    {.exportType = 6, .selection = u"dat pro TPKV"},
    {.exportType = 7, .selection = u"dat pro TPKV"},
    {.exportType = 8, .selection = u"vlastního uzlu"},
    {.exportType = CTrWizPren::kModeStockItems, .selection = u"účetních položek skladu"},
    {.exportType = CTrWizPren::kModeTemplates, .selection = u"situačních šablon"},
    {.exportType = 1008, .selection = u"mapových ikon"},
};

constexpr int kFirstDataSetType = 1000;

CTrTransferFollowUp*& FollowUp()
{
    static CTrTransferFollowUp* followUp = nullptr;
    return followUp;
}

// A plan or document data set for the store node: its records gathered, its note its description.
template <class Profile>
std::unique_ptr<CZyrXmlExport> StoreProfile(CZyrTransaction* command, const QString& storeNode,
                                            const std::function<void(CZyrMemoTables&, const QString&)>& collect)
{
    auto profile = std::make_unique<Profile>();
    profile->SetTransaction(command);
    profile->SetStoreNodeGid(storeNode);
    collect(profile->GetMemoTables(), profile->GetStoreNodeName());
    return profile;
}

} // namespace

void CTrWizPren::SetFollowUp(CTrTransferFollowUp* followUp)
{
    FollowUp() = followUp;
}

QString CTrWizPren::RunFollowUps()
{
    CTrTransferFollowUp* followUp = FollowUp();
    QString report;
    if (m_bFtpUpload)
        report += followUp && followUp->Upload(*this, m_strFileName)
                      ? QStringLiteral("\nByl proveden přenos na FTP server!")
                      : QStringLiteral("\nPřenos na FTP server se nezdařil!\n"
                                       "Přenos na FTP server můžete opakovat v menu 'Nástroje'.");
    if (m_bUpdateCheck) {
        bool prepared = false;
        QString error;
        if (followUp && followUp->Update(*this, prepared, error))
            report += QStringLiteral("\nByla spuštěna aktualizace z FTP serveru!");
        else if (prepared)
            report += QStringLiteral("\nAktualizace z FTP serveru se nezdařila!\n"
                                     "Aktualizaci z FTP serveru můžete opakovat v menu 'Nástroje'.");
        else if (!error.isEmpty())
            report += u'\n' + error;
    }
    return report;
}

std::unique_ptr<CZyrXmlExport> CTrWizPren::CreateProfile()
{
    const auto plans = [this](CZyrMemoTables& memo, const QString& node) { CollectPlans(m_recordKeys, memo, node); };
    const auto documents = [this](CZyrMemoTables& memo, const QString& node) {
        CollectDocuments(m_recordKeys, memo, node);
    };
    std::unique_ptr<CZyrXmlExport> profile;
    switch (m_nExportType) {
    case 0:
        profile = std::make_unique<CQelXmlExportAll>();
        break;
    case 1:
        profile = std::make_unique<CQelXmlExportVisit>();
        break;
    case kFirstDataSetType:
        profile = std::make_unique<CQelXmlExportNoGid>();
        break;
    case kModeReceiptPlans:
        profile = StoreProfile<CQelXmlExportNoGidEvidPlanPri>(this, m_strStoreNodeGid, plans);
        break;
    case kModeIssuePlans:
        profile = StoreProfile<CQelXmlExportNoGidEvidPlanVyd>(this, m_strStoreNodeGid, plans);
        break;
    case kModeStockingOrders:
        profile = StoreProfile<CQelXmlExportNoGidEvidDoklNpri>(this, m_strStoreNodeGid, documents);
        break;
    case kModeUnstockingOrders:
        profile = StoreProfile<CQelXmlExportNoGidEvidDoklVpri>(this, m_strStoreNodeGid, documents);
        break;
    case kModeEntryPermits:
        profile = StoreProfile<CQelXmlExportNoGidEvidDoklPvst>(this, m_strStoreNodeGid, documents);
        break;
    default:
        for (const CPendingSelection& pending : kPendingSelections)
            if (pending.exportType == m_nExportType)
                ZyrThrowDbError(QStringLiteral("Výběr ") + QString::fromUtf16(pending.selection) +
                                QStringLiteral(" pro export zatím není v programu k dispozici !"));
        ZyrThrowDbError(QStringLiteral("Nebyl nalezen přenos pro volbu: ") + QString::number(m_nExportType));
    }
    if (IsSenderMode(m_nExportType)) {
        m_strNote = profile->GetDescription();
        m_bCompletionMessage = false;
    }
    profile->m_bClearGid = m_nExportType >= kFirstDataSetType;
    return profile;
}

QString CTrWizPren::NodePublicKey(const QString& nodeGuid)
{
    CRsUzle node(GetDatabase());
    node.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(nodeGuid));
    if (!node.Open())
        ZyrThrowDbError(QString());
    if (node.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nebyl nalezen uzel: ") + nodeGuid);
    const QString key = node.m_strPubKeyUzlu;
    node.Close();
    return key;
}

void CTrWizPren::DoExportZyr()
{
    RunCaught(QStringLiteral("Chyba v exportu dat:\n[CTrWizPren::DoExportZyr()]:\n"), &CTrWizPren::ExportZyr);
}

void CTrWizPren::ExportZyr()
{
    CZyrDatabase* database = GetDatabase();
    const QString tables = database->GetTableList();
    std::unique_ptr<CZyrXmlExport> exporter = CreateProfile();

    CZyrParamGlobal* context = ZyrAppParamGlobal();
    const QString ownGuid = context ? context->GetOwnNodeGuid() : QString();
    CRsUzle own(database);
    own.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(ownGuid));
    if (!own.Open())
        ZyrThrowDbError(QString());
    if (own.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nebyl nalezen uzel: ") + ownGuid);

    exporter->SetTransaction(this);
    exporter->SetTables(tables);
    exporter->SetHeaderInfo(ownGuid, own.m_strNazUzlu, own.m_strEmailUzlu, own.m_strPubKeyUzlu);
    own.Close();
    exporter->SetNote(m_strNote);
    exporter->SetFileName(m_strFileName);
    if (m_wizard.sign) {
        exporter->SetPrivateKey(m_wizard.privateKeyFile, m_wizard.keyPassword);
        exporter->SetSign(true);
    }
    if (m_wizard.encrypt) {
        const QString key = NodePublicKey(m_wizard.targetNodeGid);
        if (key.isEmpty())
            ZyrThrowDbError(QStringLiteral("Nebyl nalezen veřejný klíč pro uzel: ") + m_wizard.targetNodeGid);
        exporter->SetCrypt(true, key);
    }
    if (!IsSilent())
        exporter->SetProgressFactory(m_progressFactory);
    exporter->Execute();
    if (!m_bResultReport)
        return;

    const QString report = RunFollowUps() + QStringLiteral("\n\nPočet vyexportovaných platných záznamů: ") +
                           QString::number(exporter->GetRowCount()) +
                           QStringLiteral("\nPočet záznamů v historii smazaných záznamů: ") +
                           QString::number(exporter->GetDeletedCount());
    const QString success = QStringLiteral("Export dat byl úspěšně dokončen!") + report;
    if (IsSilent()) {
        if (exporter->HasMessage()) {
            WriteLog(exporter->GetMessage());
        } else {
            CZyrTransaction::WriteLog(success);
            WriteTransferLog(QString());
        }
    } else if (m_bCompletionMessage) {
        ShowMessage(success, EZyrMessage::Information);
    }
}
