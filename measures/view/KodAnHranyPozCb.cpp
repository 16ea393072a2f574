/*
 * Fills a combo with requirement texts that depend on the current task and resource.
 * RequirementCodes derives the code list afresh at each call, and filling, reading the selection
 * and showing the value all go through it, so they agree on the same record. When no list can be
 * derived, the combo stays empty and the selected key is the null value.
 */
#include "measures/view/KodAnHranyPozCb.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "measures/RsAnHrany.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/resources/RsAnHranyPoz.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"

CKodAnHranyPozCb::CKodAnHranyPozCb(QWidget* parent) : CKodAnHranyPozCb(QStringLiteral("KodAnHranyPoz"), parent) {}

CKodAnHranyPozCb::CKodAnHranyPozCb(const QString& column, QWidget* parent)
    : CQelComboBoxWithN(column, QString(), parent)
{
    SetSelectionCheck(false);
}

std::optional<CKodAnHranyPoz> CKodAnHranyPozCb::RequirementCodes() const
{
    const auto* requirement = dynamic_cast<const CRsAnHranyPoz*>(GetFormRecordset());
    if (!requirement)
        return std::nullopt;
    const CRsAnZdroje* resource = requirement->GetResourceRecordset();
    // The task that a form edits beside its requirements gives its kind as it is being typed.
    const CZyrRecordView* form = ZyrFindRecordView(this);
    const auto* task = form ? dynamic_cast<const CRsAnHrany*>(form->GetRecordset()) : nullptr;
    // With no task in the surrounding form, the requirement's own task record is used.
    if (!task)
        task = dynamic_cast<const CRsAnHrany*>(requirement->GetTaskRecordset());
    if (!resource || !task)
        return std::nullopt;
    // Only a resource of the means type with its m_pProstr row has a kind; others pass the null
    // value on.
    const long kind = resource->m_nKodTypu == CRsAnZdroje::kMeans && resource->m_pProstr
                          ? resource->m_pProstr->m_nTypuProstr
                          : kPseudoNullLong;
    return CKodAnHranyPoz(kind, task->m_nKodUkolu);
}

void CKodAnHranyPozCb::FillFromRecordset()
{
    if (!IsBound())
        return;
    if (const std::optional<CKodAnHranyPoz> codes = RequirementCodes()) {
        for (long code = 0; code < codes->GetCount(); ++code)
            addItem(codes->GetText(code), qlonglong(code));
    }
}

int CKodAnHranyPozCb::GetCaptionId() const
{
    return kCapKodAnHranyPoz;
}

long CKodAnHranyPozCb::GetSelectedKey() const
{
    // The key is found from the item's text through the code list, not taken from the stored loop
    // index; with nothing selected the base class answers.
    const int index = currentIndex();
    if (index < 0)
        return CQelComboBoxWithN::GetSelectedKey();
    const std::optional<CKodAnHranyPoz> codes = RequirementCodes();
    return codes ? codes->CodeListIndexOf(itemText(index)) : kPseudoNullLong;
}

QString CKodAnHranyPozCb::GetValueText()
{
    if (!m_pLong)
        return QString();
    const std::optional<CKodAnHranyPoz> codes = RequirementCodes();
    return codes ? codes->GetText(*m_pLong) : QString();
}

void CKodAnHranyPozCb::DoItemDataExchange(CDataExchange* pDX, long* pValue, CZyrRecordset* pSet)
{
    // Only loading rebuilds the list. Clearing it while saving would lose the selection about to
    // be read.
    if (!pDX->m_bSaveAndValidate) {
        clear();
        FillFromRecordset();
    }
    CQelComboBoxWithN::DoItemDataExchange(pDX, pValue, pSet);
}
