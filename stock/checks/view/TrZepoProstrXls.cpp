/*
 * Exports a catalogue workbook for each chosen node through the general workbook exchange of
 * CTrWizPren. DoPrepare runs the wizard and keeps its sheet, from which Exec later takes the node
 * choice and the folder, so Exec and GetXlsPath need a successful DoPrepare first. Exec numbers
 * the nodes, lets ExportNode write each file, then opens the folder and reports how many workbooks
 * exist.
 */
#include "stock/checks/view/TrZepoProstrXls.h"

#include "exchange/transfer/TrWizPren.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/TextHelpers.h"
#include "stock/checks/CheckNodes.h"
#include "stock/checks/view/ZepoProstrXlsPage.h"

#include <QFileInfo>

// Exec calls the opener untested, so each constructor has to supply one; an empty runner is
// allowed and means DoModal.
CTrZepoProstrXls::CTrZepoProstrXls() : m_folderOpener(OpenWithDesktop) {}

CTrZepoProstrXls::CTrZepoProstrXls(QObject* callingWindow)
    : CZyrTransaction(callingWindow), m_folderOpener(OpenWithDesktop)
{
}

// Needs the complete sheet class, which the header only declares.
CTrZepoProstrXls::~CTrZepoProstrXls() = default;

bool CTrZepoProstrXls::DoPrepare()
{
    m_pSheet = std::make_unique<CZepoProstrXlsSheet>(qobject_cast<QWidget*>(GetCallingWindow()));
    m_pSheet->AddPages();
    // Any result but Finish or OK ends the transaction before the own node is read.
    const int result = m_runner ? m_runner(*m_pSheet) : m_pSheet->DoModal();
    if (result != kCmdWizFinish && result != kCmdOk)
        return false;
    if (CZyrParamGlobal* param = ZyrAppParamGlobal())
        m_nOwnNode = param->GetOwnNode();
    return true;
}

bool CTrZepoProstrXls::Exec()
{
    const std::optional<std::vector<SCheckNode>> nodes = ReadCheckNodes(GetDatabase(), m_pSheet->m_page.GetNodeGuid());
    if (!nodes)
        return false;

    // Counted apart from the position, so a node without a workbook keeps its number: if the
    // second of three is missing, the files are 001 and 003 and the count is 2.
    int written = 0;
    int position = 0;
    // An exchange that fails ends the run; the workbooks written so far stay.
    for (const SCheckNode& node : *nodes)
        written += ExportNode(++position, node.guid, node.name) ? 1 : 0;
    const QString folder = m_pSheet->m_page.GetFolder();
    if (!m_folderOpener(folder))
        ShowMessage(CheckFolderNotOpenedText(folder), EZyrMessage::Warning);
    // The singular text is for exactly one workbook; 0 takes the plural text with its number.
    SetResultText(written == 1 ? QStringLiteral("Byl úspěšně vytvořen XLS katalog věcných prostředků pro "
                                                "ochraňovatele !")
                               : QStringLiteral("Byly úspěšně vytvořeny XLS katalogy věcných prostředků pro "
                                                "ochraňovatele !\n\nPočet vytvořených XLS katalogů: ") +
                                     QString::number(written));
    return true;
}

// The exchange's success is read from the disk, so the export and the test must use the very same
// path.
bool CTrZepoProstrXls::ExportNode(int nNode, const QString& guid, const QString& name)
{
    const QString path = GetXlsPath(nNode, name);
    // The workbook is saved under the path and closed: nothing is left to show.
    CTrWizPren::RunWorkbook({.database = GetDatabase(),
                             .mode = CTrWizPrenWorkbook::EMode::Export,
                             .fileName = path,
                             .sheets = {{.number = CTrWizPren::kWorkbookMeansCatalogue}},
                             .node = m_nOwnNode,
                             .custodian = guid});
    return QFileInfo::exists(path);
}

// The position keeps nodes of equal names in separate files: node 12 gives "Katalog prostredku -
// 012 - " and its name. The same position and name lead to the same path in a later run.
QString CTrZepoProstrXls::GetXlsPath(int nNode, const QString& name) const
{
    return m_pSheet->m_page.GetFolder() +
           TextToLongFileName(QStringLiteral("Katalog prostredku - ") +
                              QStringLiteral("%1").arg(nNode, 3, 10, QLatin1Char('0')) + QStringLiteral(" - ") + name) +
           QStringLiteral(".xlsx");
}
