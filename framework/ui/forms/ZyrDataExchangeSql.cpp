#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrCurrency.h"

namespace {

// The first column of the statement's first row as the routines read a variant: 16- and 32-bit
// integers as they are, text as a decimal integer, anything else as the fallback.
std::optional<long> FirstValue(CZyrDatabase* pDatabase, const QString& sql, long otherType)
{
    CRecordset recordset(pDatabase);
    recordset.Open(CRecordset::forwardOnly, sql, CRecordset::readOnly);
    if (recordset.IsEOF())
        return std::nullopt;
    CDBVariant value;
    recordset.GetFieldValue(0, value);
    switch (value.m_dwType) {
    case CDBVariant::DBVT_NULL:
        return std::nullopt;
    case CDBVariant::DBVT_SHORT:
        return value.m_iVal;
    case CDBVariant::DBVT_LONG:
        return value.m_lVal;
    case CDBVariant::DBVT_ASTRING:
        return std::strtol(value.m_strVal.trimmed().toUtf8().constData(), nullptr, 10);
    default:
        return otherType;
    }
}

} // namespace

void DDV_Required(CDataExchange* pDX, const QString& value, int nCaptionId)
{
    if (!pDX->m_bSaveAndValidate || !value.trimmed().isEmpty())
        return;
    ZyrWarn(ZyrUiFormatString(kStrFieldRequired, ZyrUiString(nCaptionId)));
    pDX->Fail();
}

void DDV_GreaterThanZero(CDataExchange* pDX, const QString& value, int nCaptionId)
{
    if (!pDX->m_bSaveAndValidate || StringToDouble(value) > 0)
        return;
    ZyrWarn(ZyrUiFormatString(kStrGreaterThanZero, ZyrUiString(nCaptionId)));
    pDX->Fail();
}

void DDV_MinLength(CDataExchange* pDX, const QString& value, int nMinimum)
{
    if (!pDX->m_bSaveAndValidate || value.size() >= nMinimum)
        return;
    ZyrWarn(ZyrUiFormatString(kStrMinLength, QString::number(nMinimum)));
    pDX->Fail();
}

QString MakeUpperCopy(const QString& text)
{
    return text.toUpper();
}

QString NormalizeCurrencyText(const QString& text)
{
    CZyrCurrency currency;
    currency.SetText(text, false);
    return currency.Format();
}

int SelectMaxValue(CZyrDatabase* pDatabase, CZyrRecordset* pSet, const QString& column, bool bUseBaseFilter)
{
    if (pSet->GetTableName().isEmpty())
        return 0;
    return int(pSet->SelectMaxNumber(column, bUseBaseFilter, pDatabase));
}

QString SelectUniqueKeyValue(CZyrDatabase* pDatabase, CZyrRecordset* pSet)
{
    const QString table = pSet->GetTableName();
    if (table.isEmpty())
        return QStringLiteral("NULL");
    QString sql = QStringLiteral("SELECT ") + pSet->GetKeyColumn() + QStringLiteral(" FROM ") + table;
    pSet->SetUniqueCondition(QString());
    pSet->DefineUniqueKey();
    if (!pSet->GetUniqueCondition().isEmpty())
        sql += QStringLiteral(" WHERE ") + pSet->GetUniqueCondition();
    const std::optional<long> key = FirstValue(pDatabase, sql, 0);
    return key ? QString::number(*key) : QStringLiteral("NULL");
}
