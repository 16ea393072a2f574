/*
 * Runs a one-field wizard page that obtains a document identifier, either typed or picked from a
 * list. OnInitDialog gives the page an unsaved document row and binds the edit to it. A pick
 * opened by OnCommand returns through DoDataExchange as a single-control exchange and fills the
 * edit, while a full exchange moves the text between edit and row. GetIdentifier then reads the
 * result from that row.
 */
#include "stock/operations/view/EvidVydToPrePage.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrFieldControl.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/view/OnePageWizard.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockEd.h"

#include <QWidget>
#include <memory>

namespace {

// Called twice by the constructor: once for the form declaration and once for m_controls, which
// the required-field check reads later. Both lists must stay the same, so change them here only.
std::vector<CZyrControlDecl> PageControls(const CTrEvidVydToPre::SVariant& variant)
{
    return {
        {.id = kIdeEvidDokl,
         .field = QelField<QE::IdeEvidDokl>,
         .column = "IdeEvidDokl",
         .label = QString::fromUtf8(variant.label),
         .required = variant.requiredCaptionId},
        {.id = kBrowseFile, .field = ZyrCommandButtonField, .label = "...", .row = kIdeEvidDokl},
    };
}

CZyrFormDecl PageDeclaration(const CTrEvidVydToPre::SVariant& variant)
{
    return {.templateId = variant.pageTemplateId, .focusId = kIdeEvidDokl, .controls = PageControls(variant)};
}

} // namespace

// Only a reference to the variant is kept, so the variant must outlive the page.
CEvidVydToPrePage::CEvidVydToPrePage(const CTrEvidVydToPre::SVariant& variant)
    : CZyrPropertyPageEx(PageDeclaration(variant), variant.titleId, variant.titleId, variant.subtitleId),
      m_variant(variant), m_controls(PageControls(variant))
{
}

CRsEvidDokl* CEvidVydToPrePage::GetBuffer() const
{
    return static_cast<CRsEvidDokl*>(GetRecordset());
}

QString CEvidVydToPrePage::GetIdentifier() const
{
    return GetBuffer() ? GetBuffer()->m_strIdeEvidDokl : QString();
}

bool CEvidVydToPrePage::OnInitDialog()
{
    auto buffer = std::make_unique<CRsEvidDokl>();
    buffer->InitializeWithoutLookups();
    // Nothing is read: the row only carries the identifier and is never saved.
    buffer->SetEmptyFilter();
    // The row has to be in place before the field can be bound to one of its columns, and the
    // binding comes before the base class initialises the page.
    if (!EditRecordset(buffer.release()))
        return false;
    auto* field = dynamic_cast<CZyrFieldControl*>(ZyrFindControl(this, kIdeEvidDokl));
    // The cast gives null both for a missing control and for one of another type; either way the
    // page fails to initialise.
    if (!field || !field->BindColumn(this, GetBuffer()))
        return false;
    if (auto* edit = dynamic_cast<CZyrBoundEdit*>(field))
        edit->SetStartsEdit(true);
    return CZyrPropertyPageEx::OnInitDialog();
}

bool CEvidVydToPrePage::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

void CEvidVydToPrePage::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    auto* field = dynamic_cast<CZyrFieldControl*>(ZyrFindControl(this, kIdeEvidDokl));
    // An exchange that comes before OnInitDialog has bound the field stops here, after the base
    // class's part.
    if (!GetBuffer() || !field || !field->IsBound())
        return;
    // A single-control exchange ends here: it neither writes to the page's own row nor runs the
    // required check, so picking a document cannot raise a message about an empty field.
    if (IsSingleControlExchange()) {
        // Only the pick this page asked for brings a document's identifier.
        if (GetExchangeCtrlId() == m_variant.pickId && dynamic_cast<CRsEvidDokl*>(GetExchangeSet()))
            field->ExchangeWith(pDX, GetExchangeSet());
        return;
    }
    field->ExchangeWith(pDX, GetBuffer());
    // Checked after the exchange, with the caption that the variant gives for the field.
    ValidateDeclaredRequired(pDX, m_controls);
}

bool CEvidVydToPrePage::OnCommand(int nId, qintptr argument)
{
    if (nId != kBrowseFile)
        return CZyrPropertyPageEx::OnCommand(nId, argument);
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    // The pick id passed here is the one DoDataExchange compares with, so the two must stay equal
    // for a picked document to arrive. The filter uses node 0 when there are no global parameters.
    OpenTemplate(
        m_variant.pickerTemplateId, m_variant.pickId, GetBuffer(),
        SqlKeyTerm(QStringLiteral("EvidDokl.nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0),
        QStringLiteral("DatEvidDokl DESC"), nullptr);
    return true;
}

bool CEvidVydToPrePage::RunInSheet(CEvidVydToPrePage& page, QObject* callingWindow, const SheetRunner& run)
{
    return COnePageWizard::Run(page, page.GetVariant().titleId, callingWindow, run);
}
