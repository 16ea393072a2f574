/*
 * Writes the stored differences of the last data comparison as RTF files, one for each chosen
 * node. DoPrepare runs the wizard and sizes the work, and Exec then walks the nodes and has
 * CreateProt gather one node's text and save it. DoPrepare must have succeeded before Exec or
 * GetProtocolPath is called, since both read the node, folder and kinds from the wizard sheet,
 * which stays alive in m_pSheet after it closes. The text grows in m_body, shared by CreateProt,
 * WriteGroup and WriteGroupErrors and started anew for each node.
 */
#include "stock/checks/view/TrZepoCheckProt.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsUzle.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrDateTime.h"
#include "framework/util/ZyrProgressCallback.h"
#include "framework/util/ZyrRtfFile.h"
#include "product/core/RsTypy.h"
#include "product/entity/fields/NazUzluGidCb.h"
#include "stock/checks/CheckNodes.h"
#include "stock/checks/view/ZepoCheckProtPage.h"
#include "stock/reserves/RsZepoKont.h"
#include "stock/reserves/RsZepoKontSpar.h"

#include <QStringList>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kTitleSize = 28;

void AddBold(CZyrMessages& body, const QString& text)
{
    CZyrMessage message(text);
    message.m_bBold = true;
    body.AddMessage(message);
}

} // namespace

// Exec calls the folder opener without testing it, so both constructors must set one. The runner
// and the progress factory may stay empty: the first falls back to DoModal, the second makes Exec
// answer false.
CTrZepoCheckProt::CTrZepoCheckProt() : m_folderOpener(OpenWithDesktop) {}

CTrZepoCheckProt::CTrZepoCheckProt(QObject* callingWindow)
    : CZyrTransaction(callingWindow), m_folderOpener(OpenWithDesktop)
{
}

// Defined here because the header only forward-declares the sheet class, and the unique_ptr needs
// the complete type to delete it.
CTrZepoCheckProt::~CTrZepoCheckProt() = default;

bool CTrZepoCheckProt::DoPrepare()
{
    if (CZyrParamGlobal* param = ZyrAppParamGlobal())
        m_nOwnNode = param->GetOwnNode();
    m_pSheet = std::make_unique<CZepoCheckProtSheet>(qobject_cast<QWidget*>(GetCallingWindow()));
    m_pSheet->AddPages();
    const int result = m_runner ? m_runner(*m_pSheet) : m_pSheet->DoModal();
    if (result != kCmdWizFinish && result != kCmdOk)
        return false;
    const CZepoCheckProtPage& page = m_pSheet->m_page;
    // The page sets this flag when Finish is accepted, so it can be asked only after the wizard
    // has ended.
    if (page.IsListEmpty()) {
        ShowMessage(QStringLiteral("Nebyl vybrán žádný typ chyby !"), EZyrMessage::Warning);
        return false;
    }
    // The node count serves only the length of the progress bar; Exec reads the nodes to process
    // itself.
    m_nNodes = 1;
    if (IsAllNodes()) {
        CRsUzle nodes;
        nodes.InitializeWithoutLookups();
        m_nNodes = int(nodes.CountAll());
    }
    m_nGroups = 0;
    for (std::size_t group = 0; group < kZepoProtGroups.size(); ++group)
        m_nGroups += HasGroup(group) ? 1 : 0;
    // Zero is still possible with a filled list, when no row's group name belongs to an area of
    // kZepoProtGroups.
    if (GetStepCount() == 0) {
        ShowMessage(QStringLiteral("Počet kroků pro zpracování je 0 !"), EZyrMessage::Warning);
        return false;
    }
    return true;
}

bool CTrZepoCheckProt::IsAllNodes() const
{
    return m_pSheet->m_page.GetNodeGuid() == CNazUzluGidCb::kAllNodesValue;
}

// Goes by the kinds left in the list at Finish, not by the check boxes: a ticked group without
// rows gets no section, heading word or progress step.
bool CTrZepoCheckProt::HasGroup(std::size_t group) const
{
    return !m_pSheet->m_page.GetKinds(group).empty();
}

bool CTrZepoCheckProt::Exec()
{
    std::unique_ptr<CZyrProgressCallback> progress =
        m_progressFactory ? m_progressFactory(GetCallingWindow()) : nullptr;
    if (!progress)
        return false;
    progress->SetText(QStringLiteral("Vytváření protokolů... "));
    progress->SetPos(0);
    // One step is one group of one node: 12 nodes with 2 groups make 24 steps.
    progress->SetRange(0, GetStepCount());
    progress->SetStep(1);

    const std::optional<std::vector<SCheckNode>> nodes = ReadCheckNodes(GetDatabase(), m_pSheet->m_page.GetNodeGuid());
    if (!nodes)
        return false;

    // Raised before the call, so the number is also the node's position from 1 in the file name
    // and the progress text.
    int written = 0;
    for (const SCheckNode& node : *nodes) {
        ++written;
        CreateProt(written, node.guid, node.name,
                   QStringLiteral("Uzel ") + QString::number(written) + QStringLiteral(", vytváření protokolu, "),
                   *progress);
    }
    // The files are complete by now, so a folder that cannot be opened brings a warning and the
    // run still succeeds.
    const QString folder = m_pSheet->m_page.GetFolder();
    if (!m_folderOpener(folder))
        ShowMessage(CheckFolderNotOpenedText(folder), EZyrMessage::Warning);
    SetResultText(written == 1 ? QStringLiteral("Byl úspěšně vytvořen protokol kontroly dat !")
                               : QStringLiteral("Byly úspěšně vytvořeny protokoly kontroly dat !\n\n"
                                                "Počet vytvořených protokolů: ") +
                                     QString::number(written));
    return true;
}

// Builds the whole text in memory first and opens the file last. A cancel therefore leaves no file
// for the node in progress, while the files of earlier nodes stay.
void CTrZepoCheckProt::CreateProt(int nNode, const QString& guid, const QString& name, const QString& prefix,
                                  CZyrProgressCallback& progress)
{
    // Without this reset the file would begin with the sections of the nodes before it.
    m_body = CZyrMessages();
    m_body.AddEmptyLine();
    if (!name.isEmpty()) {
        AddBold(m_body, QStringLiteral("Název uzlu:\t\t") + name);
        QStringList headers;
        for (std::size_t group = 0; group < kZepoProtGroups.size(); ++group) {
            if (HasGroup(group))
                headers << QString::fromUtf8(kZepoProtGroups[group].headerText);
        }
        m_body.AddUncounted(QStringLiteral("Kontrola ") + headers.join(QStringLiteral(", ")));
    }
    for (std::size_t group = 0; group < kZepoProtGroups.size(); ++group) {
        if (!HasGroup(group))
            continue;
        progress.SetText(prefix + QString::fromUtf8(kZepoProtGroups[group].progressText));
        WriteGroup(kZepoProtGroups[group], guid);
        // Asked after each group, so a cancel takes effect once the group's query has been read to
        // its end. The abort is thrown outside the try block below and is not reworded as a file
        // error.
        if (progress.TakeCancel())
            ZyrThrowUserAbort();
        progress.StepIt();
    }
    try {
        CZyrRtfFile file(GetProtocolPath(nNode, name));
        file.Open();
        CZyrDateTime today;
        today.SetToday();
        CZyrMessage title(QStringLiteral("Kontrola dat na ZEPO ze dne:\t\t") + today.FormatDate());
        title.m_bBold = true;
        title.m_nFontSize = kTitleSize;
        file.Write(title);
        file.Write(m_body);
        file.Close();
    } catch (const std::runtime_error& e) {
        ZyrThrowDbError(QStringLiteral("Chyba ve vytvoření kontrolního protokolu:\n") +
                        ZyrPrefixError("CTrZepoCheckProt::CreateProt()", QString::fromUtf8(e.what())));
    }
}

// The count is known only after the differences are written, so its line closes the section; it
// appears for a count of 0 too.
void CTrZepoCheckProt::WriteGroup(const SZepoProtGroup& group, const QString& guid)
{
    const long count = WriteGroupErrors(group, guid);
    m_body.AddEmptyLine();
    AddBold(m_body, QString::fromUtf8(group.countText) + QString::number(count));
}

// Writes one numbered heading for each compared key with its differences beneath, and answers the
// number of differences, not of keys. Key K1 with two differences and K2 with one give two
// headings and the result 3.
long CTrZepoCheckProt::WriteGroupErrors(const SZepoProtGroup& group, const QString& guid)
{
    // Lets the numbering of the key headings start afresh in each group.
    m_body.ResetCount();
    CRsZepoKontSpar differences(GetDatabase());
    differences.Initialize();
    CRsZepoKont& kind = *differences.m_pZepoKont;
    // The field list and the sort below name columns of ZepoKont and Typy, so both lookups must be
    // in use before the query opens.
    kind.SetUsed();
    kind.m_pTypyKont->SetUsed();
    // GetFieldText below goes by the position in this list, counted from 1: 1 key, 2 reference
    // value, 3 compared value, 5 kind name. Changing the order here means changing those numbers.
    differences.SetMultiFetch(50, QStringLiteral("ZepoKontSpar.KlicSpar, ZepoKontSpar.HodnRef, ZepoKontSpar.HodnKont, "
                                                 "ZepoKont.PorZepoKont, Typy.NazTypu"));
    // Takes the rows stored under the own node that concern the given node. The area is told by
    // its pair column, which must be filled for a row to belong to the group.
    differences.SetFilter(QStringLiteral("ZepoKontSpar.nUzlu = ") + QString::number(m_nOwnNode) +
                          QStringLiteral(" AND ZepoKontSpar.gUzluSpar = ") + SqlTextLiteral(guid) +
                          QStringLiteral(" AND ") + ZepoCheckAreaPairColumn(group.area) +
                          QStringLiteral(" IS NOT NULL"));
    // The key must come first: the loop starts a heading whenever the key changes, so scattered
    // rows of one key would repeat its heading.
    differences.SetSort(QStringLiteral("ZepoKontSpar.KlicSpar, ZepoKont.PorZepoKont, ZepoKontSpar.PorZepoKontSpar"));
    if (!differences.Open())
        return 0;
    long count = 0;
    QString previousKey;
    for (; !differences.IsEOF(); differences.MoveNextRow()) {
        const QString key = differences.GetFieldText(1);
        if (key != previousKey) {
            previousKey = key;
            m_body.AddEmptyLine();
            m_body.AddNumbered(key + QStringLiteral(": "));
        }
        const QString reference = differences.GetFieldText(2);
        const QString compared = differences.GetFieldText(3);
        // Empty values are put in words and others in quotes: an empty reference against 5 ends as
        // "Má být nevyplněno. Je '5'."
        m_body.AddUncounted(
            QStringLiteral("- ") + differences.GetFieldText(5) + QStringLiteral(". Má být ") +
            (reference.isEmpty() ? QStringLiteral("nevyplněno. Je ")
                                 : QLatin1Char('\'') + reference + QStringLiteral("'. Je ")) +
            (compared.isEmpty() ? QStringLiteral("nevyplněno.") : QLatin1Char('\'') + compared + QStringLiteral("'.")));
        ++count;
    }
    differences.Close();
    return count;
}

// The position is padded to three digits, so files sort in node order: node 7 gives "Kontrola dat
// - 007 - " and its name. It also keeps nodes of the same name apart. The extension is added after
// the name conversion and is not subject to it.
QString CTrZepoCheckProt::GetProtocolPath(int nNode, const QString& name) const
{
    return m_pSheet->m_page.GetFolder() +
           TextToLongFileName(QStringLiteral("Kontrola dat - ") +
                              QStringLiteral("%1").arg(nNode, 3, 10, QLatin1Char('0')) + QStringLiteral(" - ") + name) +
           QStringLiteral(".rtf");
}
