/*
 * Builds a one-page wizard that asks for a node, or all nodes, and a target folder. A static
 * declaration describes the controls, and DoDataExchange moves their values to and from the node
 * record and the folder string in both directions. OnInitDialog creates the record before the
 * first exchange; after Finish the caller reads the result through GetNodeGuid and GetFolder.
 */
#include "stock/checks/view/ZepoProstrXlsPage.h"

#include "framework/data/system/RsUzle.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/NazUzluGidCb.h"
#include "stock/checks/view/CheckPageParts.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockControlIds.h"

namespace {

const CZyrFormDecl kDeclaration{
    .templateId = CZepoProstrXlsPage::kTemplate,
    .controls =
        {
            CheckText("Budou vytvořeny XLS katalogy prostředků pro ochraňovatele podle zvolených parametrů:"),
            {.id = kNodeControl, .field = CheckNodeField, .label = "Název uzlu:"},
            CheckText("Zadejte složku, do které se uloží XLS katalogy prostředků:"),
            {.id = kSlozkaProtokolu, .field = CheckFolderField, .fill = EZyrFill::Row},
            {.id = kBrowseFile, .field = ZyrCommandButtonField, .label = "Vyhledat...", .row = kSlozkaProtokolu},
        },
};

} // namespace

CZepoProstrXlsPage::CZepoProstrXlsPage()
    : CZyrPropertyPageEx(kDeclaration, 0, kStrZepoProstrXls, kStrZepoProstrXlsPar), m_strFolder(CheckStartFolder())
{
    setWindowTitle(ZyrUiString(kStrZepoProstrXls));
}

// Defined here because the header only forward-declares CRsUzle, and unique_ptr needs the complete
// type to delete it.
CZepoProstrXlsPage::~CZepoProstrXlsPage() = default;

bool CZepoProstrXlsPage::OnInitDialog()
{
    if (!CZyrPropertyPageEx::OnInitDialog())
        return false;
    // The record must be bound before UpdateData(false), since DoDataExchange passes its pointer
    // on to CheckExchangeNode.
    m_pNode = CheckBindNodeRecord(*this, CNazUzluGidCb::kAllNodesValue);
    if (!m_pNode)
        return false;
    UpdateData(false);
    return true;
}

bool CZepoProstrXlsPage::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

void CZepoProstrXlsPage::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    CheckExchangeNode(*this, pDX, m_pNode.get());
    DDX_FieldText(pDX, kSlozkaProtokolu, m_strFolder, nullptr);
}

bool CZepoProstrXlsPage::OnCommand(int nId, qintptr argument)
{
    if (nId != kBrowseFile)
        return CZyrPropertyPageEx::OnCommand(nId, argument);
    OnBrowseFolder();
    return true;
}

void CZepoProstrXlsPage::OnBrowseFolder()
{
    // Takes over what the user has typed first; otherwise UpdateData(false) after a successful
    // browse would overwrite a node just chosen with the old one. When browsing returns false, the
    // controls stay as they are.
    UpdateData(true);
    if (CheckBrowseFolder(this, m_strFolder))
        UpdateData(false);
}

QString CZepoProstrXlsPage::GetNodeGuid() const
{
    // Without a bound record, as before OnInitDialog, the answer is all nodes.
    return m_pNode ? m_pNode->m_gUzlu : CNazUzluGidCb::kAllNodesValue;
}

QString CZepoProstrXlsPage::GetFolder() const
{
    return CheckFolderWithSlash(m_strFolder);
}

CZepoProstrXlsSheet::CZepoProstrXlsSheet(QWidget* parent) : CZyrPropertySheetEx(kStrZepoProstrXls, parent) {}

void CZepoProstrXlsSheet::AddPages()
{
    AddPage(&m_page);
}
