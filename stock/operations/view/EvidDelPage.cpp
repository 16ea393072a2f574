/*
 * Shows one date edit and hands the date entered there to the caller; the deletion its texts
 * announce is not done here. The date lives in a CRsEvidDokl row that OnInitDialog creates,
 * presets and binds to the edit. DoDataExchange then moves the value between edit and row, and
 * GetDate reads it from the row. Before OnInitDialog has set up the row, GetDate answers with the
 * null date.
 */
#include "stock/operations/view/EvidDelPage.h"

#include "framework/data/ZyrClock.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEditDate.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelCaptionIds.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockControlIds.h"

#include <memory>
#include <vector>

namespace {

constexpr int kPageTemplateId = 8637;

CZyrControlDecl Text(const char* text)
{
    return {.id = kZyrStaticText, .field = ZyrTextField, .label = QString::fromUtf8(text), .fill = EZyrFill::Row};
}

std::vector<CZyrControlDecl> PageControls()
{
    return {
        Text("Budou vymazány ty nulové účetní položky, které mají datum posledního"),
        Text("evidenčního dokladu menší nebo shodné s uvedeným datumem."),
        Text("Nulové účetní položky bez evidenčního dokladu nebudou odstraněny."),
        Text("Datum evidenčních dokladů, ke kterému se"),
        {.id = kDatEvidDokl,
         .field = ZyrDateField,
         .column = "DatEvidDokl",
         .label = "odstraní účetní položky s nulovým účet. množstvím:",
         .required = kCapDatum},
        Text("Před spuštěním této funkce proveďte zálohu celé databáze !"),
    };
}

CZyrEditDate* DateEdit(QWidget* page)
{
    // Null when the control is missing or is not a date edit; both callers test for it.
    return dynamic_cast<CZyrEditDate*>(ZyrFindControl(page, kDatEvidDokl));
}

} // namespace

CEvidDelPage::CEvidDelPage(const CZyrClock& clock)
    : CZyrPropertyPageEx({.templateId = kPageTemplateId, .focusId = kDatEvidDokl, .controls = PageControls()},
                         kStrOdstraneniNulovych, kStrOdstraneniNulovych, kStrZadaniDatumu),
      m_clock(clock)
{
}

CRsEvidDokl* CEvidDelPage::GetBuffer() const
{
    // The unchecked cast holds because OnInitDialog gives the page a CRsEvidDokl and no other kind
    // of row.
    return static_cast<CRsEvidDokl*>(GetRecordset());
}

CZyrDateTime CEvidDelPage::GetDate() const
{
    return GetBuffer() ? GetBuffer()->m_DatEvidDokl : CZyrDateTime::NullDate();
}

bool CEvidDelPage::OnInitDialog()
{
    auto buffer = std::make_unique<CRsEvidDokl>();
    buffer->InitializeWithoutLookups();
    // Nothing is read: the row only carries the date and is never saved.
    buffer->SetEmptyFilter();
    // release() gives up ownership whatever the result, so from here on the row is reached through
    // GetBuffer alone.
    if (!EditRecordset(buffer.release()))
        return false;
    short year = 0;
    short month = 0;
    short day = 0;
    short hour = 0;
    short minute = 0;
    short second = 0;
    // Just the year is used, the other parts being filled because GetParts takes them all. A clock
    // anywhere in 2024 presets 31 December 2022.
    m_clock.Now().GetParts(year, month, day, hour, minute, second);
    // Two years back, so that the items of the last closed year are not touched by mistake.
    GetBuffer()->m_DatEvidDokl = CZyrDateTime(year - 2, 12, 31);
    CZyrEditDate* edit = DateEdit(this);
    // Binding has to come before UpdateData below, because DoDataExchange passes over an edit that
    // is not bound and the preset would not be shown.
    if (!edit || !edit->BindColumn(this, GetBuffer()))
        return false;
    edit->SetStartsEdit(true);
    if (!CZyrPropertyPageEx::OnInitDialog())
        return false;
    // The page opens with what the rows hold.
    UpdateData(false);
    return true;
}

bool CEvidDelPage::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

void CEvidDelPage::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    // Without a row or a bound edit, the exchange ends with the base class's part.
    CZyrEditDate* edit = DateEdit(this);
    if (!GetBuffer() || !edit || !edit->IsBound())
        return;
    edit->ExchangeWith(pDX, GetBuffer());
    // The declarations are built anew just to be checked; the date is the one control among them
    // with a required caption.
    ValidateDeclaredRequired(pDX, PageControls());
}
