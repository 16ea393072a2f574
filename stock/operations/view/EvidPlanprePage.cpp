/*
 * Collects the values that complete a transfer made from a plan: a target group, a target store
 * and two yes or no flags. They are held in a CRsEvidDokl row that OnInitDialog creates, presets
 * and binds to the four fields. DoDataExchange keeps fields and row in step. RunInSheet shows the
 * page in a sheet of its own and reports whether it was confirmed; as the page outlives that
 * sheet, TakeTarget can read the row afterwards.
 */
#include "stock/operations/view/EvidPlanprePage.h"

#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrFieldControl.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/entity/fields/QelComboBoxMember.h"
#include "product/entity/fields/QelField.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/view/StockBt.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockCb.h"
#include "stock/view/StockControlIds.h"

#include <QWidget>
#include <memory>

namespace {

constexpr int kPageTemplateId = 8730;
// Drives both the binding in OnInitDialog and the exchange in DoDataExchange. A control added to
// the declaration with a column has to be listed here too, or its value never reaches the row
// through these loops.
constexpr int kBoundIds[] = {kNazEvidInventSkup2, kIdeEvidSkladu2, kJeOchr1, kJeOchr2};

// One maker for both check buttons: the template argument picks the class, and the instantiated
// function has the signature a declaration's field expects.
template <typename Button> QWidget* CheckField(const CZyrControlDecl& declaration)
{
    auto* button = new Button;
    button->setText(declaration.label);
    return button;
}

CZyrControlDecl Note(const char* text)
{
    return {.id = kZyrStaticText, .field = ZyrTextField, .label = QString::fromUtf8(text), .fill = EZyrFill::Row};
}

CZyrFormDecl PageDeclaration()
{
    return {.templateId = kPageTemplateId,
            .focusId = kNazEvidInventSkup2,
            .controls = {
                {.id = kNazEvidInventSkup2,
                 .field = QelField<QS::NazEvidInventSkupNa>,
                 .column = "nEvidInventSkup2",
                 .label = "Na invent. skup.:"},
                {.id = kIdeEvidSkladu2,
                 .field = QelField<QS::IdeEvidSkladu>,
                 .column = "nEvidSkladu2",
                 .label = "Na evidenční sklad:"},
                {.id = kJeOchr1,
                 .field = CheckField<CJeOchr1Bt>,
                 .column = "JeOchr1",
                 .label = "Ochraňovatel předává ?",
                 .fill = EZyrFill::Row},
                {.id = kJeOchr2,
                 .field = CheckField<CJeOchr2Bt>,
                 .column = "JeOchr2",
                 .label = "Ochraňovatel přebírá ?",
                 .fill = EZyrFill::Row},
                Note("Jestliže nevyplníte na jakou inv. skupinu, použije se inv. skupina z plánu."),
                Note("Jestliže nevyplníte na jaký evidenční sklad, použije se evidenční sklad z plánu."),
            }};
}

} // namespace

CEvidPlanprePage::CEvidPlanprePage()
    : CZyrPropertyPageEx(PageDeclaration(), kStrHodnotyProPrevody, kStrHodnotyProPrevody, kStrDoplnteNasledujici)
{
}

CRsEvidDokl* CEvidPlanprePage::GetBuffer() const
{
    // The unchecked cast holds because OnInitDialog installs a CRsEvidDokl and nothing else.
    return static_cast<CRsEvidDokl*>(GetRecordset());
}

void CEvidPlanprePage::TakeTarget(CTrEvidPlanDokl::STransferTarget& target) const
{
    // Without a row, the target stays exactly as the caller filled it.
    const CRsEvidDokl* buffer = GetBuffer();
    if (!buffer)
        return;
    // The ids are copied as they stand, kPseudoNullLong included; the plan's own values are not
    // put in here.
    target.m_nEvidInventSkup = buffer->m_nEvidInventSkup2;
    target.m_nEvidSkladu = buffer->m_nEvidSkladu2;
    // Whatever is not exactly "A", an empty text included, becomes "N", so the target receives one
    // of just two values.
    target.m_strJeOchr1 = buffer->m_strJeOchr1 == QLatin1String("A") ? QStringLiteral("A") : QStringLiteral("N");
    target.m_strJeOchr2 = buffer->m_strJeOchr2 == QLatin1String("A") ? QStringLiteral("A") : QStringLiteral("N");
}

bool CEvidPlanprePage::OnInitDialog()
{
    auto buffer = std::make_unique<CRsEvidDokl>();
    buffer->InitializeWithoutLookups();
    // Nothing is read: the row only carries the choice and is never saved.
    buffer->SetEmptyFilter();
    // Ownership of the row is given up here even if the call fails.
    if (!EditRecordset(buffer.release()))
        return false;
    // The presets are no target group, no target store, the first flag on and the second off. They
    // go into the row before UpdateData(false) carries them to the fields.
    CRsEvidDokl& row = *GetBuffer();
    row.m_nEvidInventSkup2 = kPseudoNullLong;
    row.m_nEvidSkladu2 = kPseudoNullLong;
    row.m_strJeOchr1 = QStringLiteral("A");
    row.m_strJeOchr2 = QStringLiteral("N");
    // A control that is missing, of another kind or impossible to bind stops the page from
    // opening, so it does not run with a field that would lose its input.
    for (const int id : kBoundIds) {
        auto* field = dynamic_cast<CZyrFieldControl*>(ZyrFindControl(this, id));
        if (!field || !field->BindColumn(this, GetBuffer()))
            return false;
        // Either target may stay empty: the plan's own value is taken.
        if (auto* combo = dynamic_cast<CZyrComboBox*>(field))
            combo->SetSelectionCheck(false);
    }
    if (!CZyrPropertyPageEx::OnInitDialog())
        return false;
    // The page opens with the row's presets, not with whatever its combos offer first.
    UpdateData(false);
    return true;
}

bool CEvidPlanprePage::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

void CEvidPlanprePage::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    if (!GetBuffer())
        return;
    for (const int id : kBoundIds) {
        // Looked up again at each exchange, with fields not yet bound skipped, so an exchange
        // before OnInitDialog is through does no harm to them.
        auto* field = dynamic_cast<CZyrFieldControl*>(ZyrFindControl(this, id));
        // A full exchange goes through all four fields against the page's row. An exchange for a
        // single control handles just the field with the matching id, and against the set named
        // for that exchange instead.
        if (field && field->IsBound() && (!IsSingleControlExchange() || GetExchangeCtrlId() == id))
            field->ExchangeWith(pDX, IsSingleControlExchange() ? GetExchangeSet() : GetBuffer());
    }
}

bool CEvidPlanprePage::RunInSheet(CEvidPlanprePage& page, QObject* callingWindow, const SheetRunner& run)
{
    // Declared outside the block because the sheet is destroyed at its end, while the result is
    // still needed after it.
    int result = kCmdCancel;
    {
        // If the calling window is null or not a widget, the cast gives null and the sheet opens
        // without a parent.
        CZyrPropertySheetEx sheet(kStrHodnotyProPrevody, qobject_cast<QWidget*>(callingWindow));
        sheet.AddPage(&page);
        sheet.SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
        // A given runner takes the place of DoModal and its return value is judged in the same
        // way; an empty one means the usual modal run.
        result = run ? run(sheet) : sheet.DoModal();
        // The page outlives the sheet, which must not delete it with its widgets.
        page.setParent(nullptr);
    }
    // Finish and OK both count as confirmed, any other result as cancelled.
    return result == kCmdWizFinish || result == kCmdOk;
}
