#include "app/entity/QelEditMember.h"

#include "framework/data/ZyrRecordset.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/ui/ZyrBoundColumn.h"
#include "framework/ui/ZyrComboBoxWithN.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrNumber.h"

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
