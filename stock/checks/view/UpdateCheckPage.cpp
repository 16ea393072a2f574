/*
 * Asks for the node and the period of change that the last-change audit works with. The wizard
 * shows the single page, and after Finish or OK Run copies the page's choice out to the caller.
 * Values pass between controls and members in DoDataExchange, and GetChoice reads the members
 * alone.
 */
#include "stock/checks/view/UpdateCheckPage.h"

#include "framework/data/system/RsUzle.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "stock/checks/view/CheckPageParts.h"
#include "stock/view/StockCaptionIds.h"

namespace {

// The second date names the first as its row, which sets both on one line of the form.
const CZyrFormDecl kDeclaration{
    .templateId = CUpdateCheckPage::kTemplate,
    .controls =
        {
            CheckText("Bude provedena kontrola dat na poslední provedenou změnu."),
            CheckText("Do protokolu budou vypsány tabulky, které pro zvolený uzel a časové rozmezí mají v záznamech "
                      "změnu."),
            {.id = kNodeControl, .field = CheckNodeField, .label = "Název uzlu:"},
            {.id = kDatOd, .field = ZyrDateField, .label = "Datum změny záznamu od: "},
            {.id = kDatDo, .field = ZyrDateField, .label = "do: ", .row = kDatOd},
        },
};

} // namespace

CUpdateCheckPage::CUpdateCheckPage() : CZyrPropertyPageEx(kDeclaration, 0, kStrUpdateCheck, kStrUpdateCheckPar)
{
    setWindowTitle(ZyrUiString(kStrUpdateCheck));
}

CUpdateCheckPage::~CUpdateCheckPage() = default;

// The node record must be bound before UpdateData(false), since that call runs DoDataExchange,
// which hands the record to the node control. Without a record the page does not open.
bool CUpdateCheckPage::OnInitDialog()
{
    if (!CZyrPropertyPageEx::OnInitDialog())
        return false;
    m_pNode = CheckBindNodeRecord(*this, QString());
    if (!m_pNode)
        return false;
    UpdateData(false);
    return true;
}

// The wizard has one page, so Finish is the only button asked for.
bool CUpdateCheckPage::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

void CUpdateCheckPage::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    CheckExchangeNode(*this, pDX, m_pNode.get());
    DDX_FieldDateTime(pDX, kDatOd, m_from, nullptr, 0, true, false);
    DDX_FieldDateTime(pDX, kDatDo, m_to, nullptr, 0, true, false);
}

// Reflects the last exchange, not text typed since. Without a node record the node is empty, and
// dates never exchanged are still the NULL date.
SUpdateCheckChoice CUpdateCheckPage::GetChoice() const
{
    return {.nodeGuid = m_pNode ? m_pNode->m_gUzlu : QString(), .from = m_from, .to = m_to};
}

CUpdateCheckWizard::CUpdateCheckWizard(QWidget* parent) : CZyrPropertySheetEx(kStrUpdateCheck, parent) {}

void CUpdateCheckWizard::AddPages()
{
    AddPage(&m_page);
}

// Adds the page itself, so the caller must not call AddPages first, and one wizard object serves
// one run. On cancel the caller's choice is left untouched.
bool CUpdateCheckWizard::Run(SUpdateCheckChoice& choice)
{
    AddPages();
    const int result = DoModal();
    if (result != kCmdWizFinish && result != kCmdOk)
        return false;
    choice = m_page.GetChoice();
    return true;
}
