#include "registers/contracts/view/SmlouvyExtEd.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/contracts/view/QelSupplyForm.h"
#include "registers/organisations/RsOrg.h"

namespace {

// The built-in contract type "Ostatní", which a contract concluded on a supply form gets.
const QString kOtherContractType = QStringLiteral("2AD0803A-79F8-44E6-A8C1-97E0A84A430D");

// The contract a contract-name field works on: a contracts row itself, or the contract the row
// looks up (a need's or a service state's, whose registers lie above this one).
CRsSmlouvy* ContractOf(CZyrRecordset* pSet)
{
    if (auto* contract = dynamic_cast<CRsSmlouvy*>(pSet))
        return contract;
    return pSet ? pSet->FindLookupOfClass<CRsSmlouvy>() : nullptr;
}

// The name of the organisation of the processor that the form's record belongs to.
QString ProcessorOrgName(CZyrRecordView* pView)
{
    CZyrRecordset* record = pView ? pView->GetRecordset() : nullptr;
    CZyrRecordset* processor = record ? record->FindLookup(QStringLiteral("nZpr")) : nullptr;
    CZyrRecordset* org = processor ? processor->FindLookup(QStringLiteral("nOrg")) : nullptr;
    return QelRowText(org, QStringLiteral("NazOrg"));
}

} // namespace

namespace QelEditSpecs {
constexpr E NazSmlouvy{.column = "NazSmlouvy",
                       .captionId = kCapNazSmlouvy,
                       .targetId = kPickSmlouvyProcessorRecord,
                       .templateId = kTplSmlouvyList,
                       .flags = E::kRelink};
constexpr E NazSmlouvyExt{.column = "NazSmlouvy",
                          .captionId = kCapNazSmlouvy,
                          .targetId = kPickSmlouvyProcessorRecord,
                          .templateId = kTplSmlouvyList,
                          .flags = kS | E::kRelink,
                          .create = QelEditOf<CNazSmlouvyExtEd>};
} // namespace QelEditSpecs

bool CNazSmlouvyExtEd::CommitValue()
{
    if (!CQelEditMember::CommitValue())
        return false;
    CRsSmlouvy* contract = ContractOf(GetRecordset());
    if (!contract)
        return true;
    if (GetText().isEmpty()) {
        QelClearRowTexts(contract);
        contract->m_nSmlouvy = kPseudoNullLong;
        ClearAndFillLinked();
        return true;
    }
    FillLinked(true);
    auto* supplyForm = dynamic_cast<CQelSupplyForm*>(GetParentWindow());
    if (contract != GetRecordset() || !supplyForm)
        return true;
    if (contract->m_pOrgPrij)
        QelSetRowText(contract->m_pOrgPrij, QStringLiteral("NazOrg"), ProcessorOrgName(GetRecordView()));
    if (contract->m_pOrgPosk)
        QelSetRowText(contract->m_pOrgPosk, QStringLiteral("NazOrg"), supplyForm->GetSupplierName());
    contract->m_nTypuSmlouvy = contract->GetDatabase()->GetTypeKey(kOtherContractType);
    contract->SetFieldNull(&contract->m_nTypuSmlouvy, false);
    return true;
}
