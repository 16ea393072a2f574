/*
 * Asks for a group through a one-page wizard backed by an empty recordset that serves only as a
 * buffer. OnInitDialog creates the buffer and binds both edits to it, DoDataExchange moves values
 * between edits and buffer, and Ask reads the identifier from it once the sheet has closed. A
 * group picked from the list arrives as a single-control exchange, which takes the picked record
 * in place of the buffer.
 */
#include "registers/resources/view/groups/SkupinaPage.h"

#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/groups/SkupinyEd.h"

#include <memory>

namespace {

// Only the identifier is required; the name depends on it and the browse button shares its row.
// DoDataExchange reads the same declaration for its check of required fields.
const CZyrFormDecl kDeclaration{
    .templateId = CSkupinaPage::kDialog,
    .controls =
        {
            {.id = kIdeSkupiny,
             .field = QelField<QE::IdeSkupiny>,
             .column = "IdeSkupiny",
             .label = "Ident. skupiny:",
             .required = kCapIdeSkupiny},
            {.id = kBrowseFile, .field = ZyrCommandButtonField, .label = "...", .row = kIdeSkupiny},
            {.id = kNazSkupiny,
             .field = QelField<QE::NazSkupiny>,
             .column = "NazSkupiny",
             .label = "Název skupiny:",
             .follows = kIdeSkupiny,
             .link = EZyrControlLink::Dependent},
        },
};

// Null when the page has no control of this id or the control is not a bound edit.
CZyrBoundEdit* Edit(const QWidget* page, int nId)
{
    return dynamic_cast<CZyrBoundEdit*>(ZyrFindControl(page, nId));
}

} // namespace

CSkupinaPage::CSkupinaPage(int nCaptionId)
    : CZyrPropertyPageEx(kDeclaration, nCaptionId, kStrVyhledaniSkupiny, kStrZadejteIdeSkupiny)
{
    setWindowTitle(QStringLiteral("Vyhledat skupinu"));
}

// The cast holds because OnInitDialog gives the page a CRsSkupiny and nothing else.
CRsSkupiny* CSkupinaPage::GetBuffer() const
{
    return static_cast<CRsSkupiny*>(GetRecordset());
}

bool CSkupinaPage::OnInitDialog()
{
    auto buffer = std::make_unique<CRsSkupiny>();
    // The page shows two columns of the group itself, so the lookups are left out.
    buffer->InitializeWithoutLookups();
    // Nothing is read: the buffer starts empty and is never saved.
    buffer->SetFilter(QStringLiteral("1 = 0"));
    // The page takes the buffer over here, and GetBuffer returns it from now on; the binding below
    // needs that.
    if (!EditRecordset(buffer.release()))
        return false;
    for (const int id : {kIdeSkupiny, kNazSkupiny}) {
        CZyrBoundEdit* edit = Edit(this, id);
        // A missing edit or a failed binding stops the initialisation. The unchecked call on the
        // name edit after the loop relies on this.
        if (!edit || !dynamic_cast<CZyrFieldControl*>(edit)->BindColumn(this, GetBuffer()))
            return false;
        edit->SetStartsEdit(true);
    }
    // The name only shows the group found.
    Edit(this, kNazSkupiny)->SetEditable(false);
    return CZyrPropertyPageEx::OnInitDialog();
}

bool CSkupinaPage::OnSetActive()
{
    // The page is the only one in the wizard, so it offers Finish as soon as it is active.
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

void CSkupinaPage::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    if (!GetBuffer())
        return;
    for (const int id : {kIdeSkupiny, kNazSkupiny}) {
        auto* field = dynamic_cast<CZyrFieldControl*>(ZyrFindControl(this, id));
        if (!field || !field->IsBound())
            continue;
        // A picked group fills both edits; else each shows or takes the buffer's value.
        field->ExchangeWith(pDX, IsSingleControlExchange() ? GetExchangeSet() : GetBuffer());
    }
    // Required fields are checked only in a full exchange: while a picked group is being filled
    // in, an empty identifier is no error yet.
    if (!IsSingleControlExchange())
        ValidateDeclaredRequired(pDX, kDeclaration.controls);
}

bool CSkupinaPage::OnCommand(int nId, qintptr argument)
{
    if (nId == kBrowseFile) {
        PickGroup();
        return true;
    }
    return CZyrPropertyPageEx::OnCommand(nId, argument);
}

void CSkupinaPage::PickGroup()
{
    CZyrBoundEdit* identifier = Edit(this, kIdeSkupiny);
    if (!identifier || !GetBuffer())
        return;
    // What is already typed in the identifier narrows the list; an edit without a buffer has
    // nothing to pick for, so the method returns before this.
    QString filter;
    QString column;
    identifier->AppendFilter(filter, column);
    OpenTemplate(identifier->GetLookupTemplateId(), kPickSkupiny, GetBuffer(), filter, column, nullptr);
}

// The result says only that the user finished the wizard. On any other ending the caller's
// identifier stays as it was; on Finish it is trimmed, so " 001 " comes back as "001".
bool CSkupinaPage::Ask(int nCaptionId, QString& identifier)
{
    CSkupinaPage page(nCaptionId);
    CZyrPropertySheetEx sheet(nCaptionId);
    sheet.AddPage(&page);
    sheet.SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    const bool finished = sheet.DoModal() == kCmdWizFinish;
    // The page lives on this stack: the sheet must not delete it with its own widgets.
    page.setParent(nullptr);
    if (finished && page.GetBuffer())
        identifier = page.GetBuffer()->m_strIdeSkupiny.trimmed();
    return finished;
}
