#include "product/entity/fields/QelComboBox.h"

#include "framework/data/system/RsBase.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "product/entity/QelNodeScope.h"

namespace {

// The node condition on the form's recordset (the edited row's node, else the own node), then
// " AND " and the framework's condition; empty without a form recordset.
QString FormCondition(CZyrRecordset* pForm, const QString& condition)
{
    if (!pForm)
        return QString();
    long node = QelRowNode(pForm);
    if (node == 0)
        node = QelOwnNode();
    const QString scope = QelNodeCondition(pForm->GetSourceName(), node);
    return condition.isEmpty() ? scope : scope + QStringLiteral(" AND ") + condition;
}

// The node condition on the list recordset when it holds entity rows.
QString ListCondition(CZyrRecordset* pList, const QString& table, long node)
{
    if (node < 0 || !dynamic_cast<CRsBase*>(pList))
        return QString();
    return QelNodeCondition(table, node);
}

} // namespace

QString CQelComboBox::GetSourceText(CZyrRecordset* pSet) const
{
    return pSet ? pSet->GetSourceName() : QString();
}

QString CQelComboBox::GetListFilter() const
{
    return ListCondition(GetListRecordset(), GetSourceText(GetListRecordset()), QelFormNode(GetRecordView()));
}

QString CQelComboBox::GetQueryCondition() const
{
    return FormCondition(GetFormRecordset(), CZyrComboBox::GetQueryCondition());
}

QString CQelComboBoxWithN::GetListFilter() const
{
    CZyrRecordset* list = GetListRecordset();
    return ListCondition(list, list ? list->GetSourceName() : QString(), QelOwnNode());
}

QString CQelComboBoxWithN::GetQueryCondition() const
{
    return FormCondition(GetFormRecordset(), CZyrComboBoxWithN::GetQueryCondition());
}
