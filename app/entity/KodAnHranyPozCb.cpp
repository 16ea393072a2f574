/*
 * Offers the codes of a requirement, a list that depends on the record in the form.
 * RequirementCodes builds the enumeration anew at each call from the requirement's resource and
 * task, and the fill, the selected key and the shown text all go through it. The data exchange
 * refills the list before it shows a value.
 */
#include "app/entity/KodAnHranyPozCb.h"

#include "framework/data/ZyrColumn.h"
#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrBoundColumn.h"
#include "framework/ui/ZyrDataExchange.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnHranyPoz.h"

namespace {

constexpr long kMeansResource = 1;

long LongColumn(CZyrRecordset* pSet, const QString& name)
{
    const CZyrBoundColumn column = ZyrFindBoundColumn(pSet, name);
    // The member is read as a long below, so a missing column or one of another type has to stop
    // here.
    if (!column || column.pColumn->type != EZyrColumnType::Integer)
        return kPseudoNullLong;
    return *static_cast<const long*>(column.Member());
}

} // namespace

CKodAnHranyPozCb::CKodAnHranyPozCb(QWidget* parent)
    : CQelComboBoxWithN(QStringLiteral("KodAnHranyPoz"), QString(), parent)
{
    SetSelectionCheck(false);
}

std::optional<CKodAnHranyPoz> CKodAnHranyPozCb::RequirementCodes() const
{
    const auto* requirement = dynamic_cast<const CRsAnHranyPoz*>(GetFormRecordset());
    if (!requirement)
        return std::nullopt;
    CZyrRecordset* resource = requirement->GetResourceRecordset();
    const CRsAnHrany* task = requirement->GetTaskRecordset();
    if (!resource || !task)
        return std::nullopt;
    // Only a resource with KodTypu 1 has its nTypuProstr read; with KodTypu 2 the kind is the
    // pseudo-null, and the task's code alone is known.
    const long kind = LongColumn(resource, QStringLiteral("KodTypu")) == kMeansResource
                          ? LongColumn(resource, QStringLiteral("Prostr.nTypuProstr"))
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

long CKodAnHranyPozCb::GetSelectedKey() const
{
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
    // Only on the way from the record to the control: clearing the list while saving would lose
    // the user's choice.
    if (!pDX->m_bSaveAndValidate) {
        clear();
        FillFromRecordset();
    }
    CQelComboBoxWithN::DoItemDataExchange(pDX, pValue, pSet);
}
