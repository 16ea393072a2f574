/*
 * Builds an XML export from the wizard's choices and runs it. CreateProfile maps the transfer type
 * to a profile and, where the type calls for a selection, fills the profile's record lists from
 * the database. ExportZyr then gives that profile the sender's identity, the note, the file name
 * and the signing and encryption keys, executes it, and turns the counts into a report for the log
 * or a message. The follow-up handler is shared by all wizards in the process: it is set through
 * SetFollowUp and read when the report is composed.
 */
#include "exchange/export/QelXmlExportProfiles.h"
#include "exchange/transfer/TrTransferFollowUp.h"
#include "exchange/transfer/TrWizPren.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsUzle.h"

namespace {

// Types from this number up are exported with m_bClearGid set, see the end of CreateProfile.
constexpr int kFirstDataSetType = 1000;

// The static lives in a function so that it exists on first use, whatever the order of
// initialisation. The reference lets SetFollowUp and RunFollowUps work on the same pointer;
// nothing here deletes what it points to.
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
    // The node is set before collect runs, because the node name passed to collect is read back
    // from the profile.
    profile->SetTransaction(command);
    profile->SetStoreNodeGid(storeNode);
    collect(profile->GetMemoTables(), profile->GetStoreNodeName());
    return profile;
}

// A profile of the rows that the selection puts into its record lists.
template <class Profile> std::unique_ptr<CZyrXmlExport> Selected(const std::function<void(CZyrMemoTables&)>& select)
{
    // A selector that finds nothing may throw; the unique_ptr then discards the half-filled
    // profile and no export starts.
    auto profile = std::make_unique<Profile>();
    select(profile->GetMemoTables());
    return profile;
}

} // namespace

std::unique_ptr<CZyrXmlExport> CTrWizPren::CreateGroupProfile()
{
    // The group number is used twice: here to choose the profile class and in SelectOwnNodeRows as
    // an index into kOwnNodeGroups. Both must keep the same order, for instance 1 for
    // CQelXmlExportOrg here and for the Org table there.
    const int group = m_wizard.dataGroup;
    const auto select = [this, group](CZyrMemoTables& memo) { SelectOwnNodeRows(group, memo); };
    switch (group) {
    case 0:
        return Selected<CQelXmlExportNl>(select);
    case 1:
        return Selected<CQelXmlExportOrg>(select);
    case 2:
        return Selected<CQelXmlExportZdroje>(select);
    default:
        ZyrThrowDbError(QStringLiteral("Nebyl nalezen přenos pro volbu: ") + QString::number(m_nExportType));
    }
}

// Chooses among three profiles: the own node alone, a choice that includes the own node, and a
// choice of other nodes. SelectNodes then fills the list and throws if it is empty or if checked
// rows refer to a node outside it.
std::unique_ptr<CZyrXmlExport> CTrWizPren::CreateNodesProfile()
{
    CZyrParamGlobal* context = ZyrAppParamGlobal();
    const long own = context ? context->GetOwnNode() : 0;
    std::unique_ptr<CQelXmlExportUzle> profile;
    QList<long> chosen = m_wizard.selectedNodes;
    // In this mode the list chosen in the wizard is ignored and replaced by the own node.
    if (m_nExportType == kModeOwnNode) {
        profile = std::make_unique<CQelXmlExportUzelVlastni>();
        chosen = {own};
    } else if (m_wizard.ownNodeSelected || chosen.contains(own)) {
        profile = std::make_unique<CQelXmlExportUzle>();
    } else {
        profile = std::make_unique<CQelXmlExportUzleCizi>();
    }
    SelectNodes(chosen, profile->GetMemoRecords());
    return profile;
}

// The pointer is stored as it is, so the handler must outlive the exports that use it. A null
// pointer takes the handler out again.
void CTrWizPren::SetFollowUp(CTrTransferFollowUp* followUp)
{
    FollowUp() = followUp;
}

// Returns the text to be appended to the success report, empty when neither follow-up is asked
// for. Without a handler a requested upload is reported as failed, while a requested update check
// adds nothing.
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
        // Tells two failures apart: once the update was prepared, the user is pointed to the menu
        // for another try; before that, the handler's own error text is shown, if there is one.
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

// The selections run while the profile is created, so an empty or cancelled selection throws
// before ExportZyr has set a file name or executed anything.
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
    case 2:
        profile = Selected<CQelXmlExportKp>([this](CZyrMemoTables& memo) { SelectKpDocument(memo); });
        break;
    case 4:
        profile = CreateGroupProfile();
        break;
    case 5:
    case kModeOwnNode:
        profile = CreateNodesProfile();
        break;
    case 6:
    case kModeClientAuthority:
        profile = CreateClientAuthorityProfile();
        break;
    // The braces give the local variable its own scope; without them the later case labels would
    // jump past its initialisation. The typed pointer is kept until the store node, here given by
    // ident and key, has been set.
    case kModeStockItems: {
        auto items = std::make_unique<CQelXmlExportNoGidEvidUct>();
        items->SetStoreNode(m_wizard.storeIdent, m_wizard.storeKey);
        CollectStoreResources(m_recordKeys, items->GetMemoTables(), m_wizard.storeIdent, m_wizard.storeKey);
        profile = std::move(items);
        break;
    }
    case kModeTemplates:
        profile = Selected<CQelXmlExportNoGidHlasSabl>(
            [this](CZyrMemoTables& memo) { SelectSituationTemplates(m_recordKeys, memo); });
        break;
    case kModeMapIcons:
        profile = Selected<CQelXmlExportNoGidMapObr>([this](CZyrMemoTables& memo) { SelectMapIcons(memo); });
        break;
    default:
        ZyrThrowDbError(QStringLiteral("Nebyl nalezen přenos pro volbu: ") + QString::number(m_nExportType));
    }
    // The note typed in the wizard is replaced here, which works because ExportZyr passes
    // m_strNote to the exporter after this call. Clearing the flag suppresses the closing message
    // box.
    if (IsSenderMode(m_nExportType)) {
        m_strNote = profile->GetDescription();
        m_bCompletionMessage = false;
    }
    // Type 1000 sets the flag, type 5 clears it.
    profile->m_bClearGid = m_nExportType >= kFirstDataSetType;
    return profile;
}

// A missing node throws, but a node without a stored key returns an empty string, which ExportZyr
// turns into an error of its own.
QString CTrWizPren::NodePublicKey(const QString& nodeGuid)
{
    CRsUzle node(GetDatabase());
    node.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(nodeGuid));
    node.OpenOrThrow();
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
    // Must come before SetNote and the closing message, since it may change m_strNote and
    // m_bCompletionMessage.
    std::unique_ptr<CZyrXmlExport> exporter = CreateProfile();

    CZyrParamGlobal* context = ZyrAppParamGlobal();
    const QString ownGuid = context ? context->GetOwnNodeGuid() : QString();
    CRsUzle own(database);
    own.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(ownGuid));
    own.OpenOrThrow();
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
        // The data are encrypted for the receiver, so the key is the target node's and not the
        // sender's. An empty key ends the export before Execute.
        const QString key = NodePublicKey(m_wizard.targetNodeGid);
        if (key.isEmpty())
            ZyrThrowDbError(QStringLiteral("Nebyl nalezen veřejný klíč pro uzel: ") + m_wizard.targetNodeGid);
        exporter->SetCrypt(true, key);
    }
    if (!IsSilent())
        exporter->SetProgressFactory(m_progressFactory);
    exporter->Execute();
    // Returning here skips the follow-ups as well, because RunFollowUps is called while the report
    // is composed.
    if (!m_bResultReport)
        return;

    const QString report = RunFollowUps() + QStringLiteral("\n\nPočet vyexportovaných platných záznamů: ") +
                           QString::number(exporter->GetRowCount()) +
                           QStringLiteral("\nPočet záznamů v historii smazaných záznamů: ") +
                           QString::number(exporter->GetDeletedCount());
    const QString success = QStringLiteral("Export dat byl úspěšně dokončen!") + report;
    if (IsSilent()) {
        // A message from the exporter takes the place of the success text, and in that case no
        // transfer log line is written here.
        if (exporter->HasMessage()) {
            WriteLog(exporter->GetMessage());
        } else {
            // The qualified name calls the base class's version even if this class overrides it.
            CZyrTransaction::WriteLog(success);
            WriteTransferLog(QString());
        }
    } else if (m_bCompletionMessage) {
        ShowMessage(success, EZyrMessage::Information);
    }
}
