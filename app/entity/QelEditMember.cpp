#include "app/entity/QelEditMember.h"

#include "app/entity/QelSupplyForm.h"
#include "framework/data/ZyrRecordset.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/ui/ZyrBoundColumn.h"
#include "framework/ui/ZyrComboBoxWithN.h"
#include "framework/ui/ZyrRecordView.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrNumber.h"
#include "registers/RsOrg.h"
#include "registers/RsPotreby.h"
#include "registers/RsSluzbyStav.h"
#include "registers/RsSmlouvy.h"

namespace {

// The built-in contract type "Ostatní", which a contract concluded on a supply form gets.
const QString kOtherContractType = QStringLiteral("2AD0803A-79F8-44E6-A8C1-97E0A84A430D");

// The contract a contract-name field works on: a contracts row itself, or the contract looked up
// by a need or a service state.
CRsSmlouvy* ContractOf(CZyrRecordset* pSet)
{
    if (auto* contract = dynamic_cast<CRsSmlouvy*>(pSet))
        return contract;
    if (auto* need = dynamic_cast<CRsPotreby*>(pSet))
        return need->m_pSmlouvy;
    if (auto* state = dynamic_cast<CRsSluzbyStav*>(pSet))
        return state->m_pSmlouvy;
    return nullptr;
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

void QelAddFieldCaption(int nId, const char* caption)
{
    if (ZyrUiString(nId).isEmpty())
        ZyrAddStrings({{nId, QString::fromUtf8(caption)}});
}

QString QelLinkCondition(CZyrBoundEdit* pEdit)
{
    return pEdit ? pEdit->GetQueryCondition() : QString();
}

QString QelComboCondition(const CZyrComboBox* pCombo)
{
    return QelComboText(pCombo).isEmpty() ? QString() : pCombo->GetQueryCondition();
}

QString QelComboText(const CZyrComboBox* pCombo)
{
    return pCombo ? pCombo->currentText() : QString();
}

QString QelComboKeyCondition(const QString& column, const CZyrComboBoxWithN* pCombo)
{
    if (QelComboText(pCombo).isEmpty())
        return QString();
    return column + QStringLiteral(" = ") + QString::number(pCombo->GetSelectedKey());
}

QString QelStartsWith(const QString& column, const QString& text)
{
    return text.isEmpty() ? QString() : SqlLikeCondition(column, text, false, true);
}

QString QelParenthesised(const QString& condition)
{
    return condition.isEmpty() ? condition : QLatin1Char('(') + condition + QLatin1Char(')');
}

QString QelEquals(const QString& column, const QString& text)
{
    return column + QStringLiteral(" = ") + SqlTextLiteral(text);
}

QString QelRowText(CZyrRecordset* pSet, const QString& column)
{
    const CZyrBoundColumn bound = ZyrFindBoundColumn(pSet, column);
    return bound ? *static_cast<const QString*>(bound.Member()) : QString();
}

void QelSetRowText(CZyrRecordset* pSet, const QString& column, const QString& text)
{
    if (const CZyrBoundColumn bound = ZyrFindBoundColumn(pSet, column)) {
        *static_cast<QString*>(bound.Member()) = text;
        bound.pSet->SetFieldNull(bound.Member(), text.isEmpty());
    }
}

void QelClearRowTexts(CZyrRecordset* pSet)
{
    for (const CZyrColumn& column : pSet->GetColumns()) {
        if (column.type == EZyrColumnType::Varchar)
            QelSetRowText(pSet, column.name, QString());
    }
}

bool CNazOrgEd::CommitValue()
{
    if (!CQelRelinkingEditOf::CommitValue())
        return false;
    if (GetText().isEmpty())
        ClearAndFillLinked();
    return true;
}

bool CPravdPricinyEd::CommitValue()
{
    if (!CQelEditOf::CommitValue())
        return false;
    // Without decimals of its own the value is read finely, so that 1.2 is capped as well.
    const bool unknown = GetDecimals() < 0;
    CZyrNumber number(unknown ? 9 : GetDecimals());
    number.ParseText(GetText());
    if (!number.IsEmpty() && number.GetValue() > 1) {
        number.SetValue(1);
        setText(number.Format(unknown));
    }
    return true;
}

bool CNazZalozkyEd::CommitValue()
{
    if (!CQelEditOf::CommitValue())
        return false;
    if (!GetText().isEmpty())
        setText(TextToFileName(GetText()));
    return true;
}

bool CNazSoubEd::CanCommit()
{
    if (!CQelEditOf::CanCommit())
        return false;
    RefillLinkedCombos();
    return true;
}

bool CNazSmlouvyExtEd::CommitValue()
{
    if (!CQelEditOf::CommitValue())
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
