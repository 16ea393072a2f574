/*
 * Keeps counts and sums as text while the layout runs. The layout reports a printed item or a
 * band, each variable compares it by pointer with its own trigger or reset band, and the virtual
 * Accumulate and Reset of its class then change m_strValue.
 */
#include "framework/report/ZyrReportVariable.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/report/ZyrReportBar.h"
#include "framework/report/ZyrReportItem.h"
#include "framework/util/NumberText.h"

CZyrReportVariable::CZyrReportVariable(CZyrReportItem* pTrigger, CZyrReportBar* pResetBand, const QString& field)
    : m_pTrigger(pTrigger), m_pResetBand(pResetBand), m_strFieldName(field)
{
}

void CZyrReportVariable::Reset()
{
    m_strValue.clear();
}

void CZyrReportVariable::Accumulate()
{
    Reset();
}

void CZyrReportVariable::AccumulateIfTriggered(const CZyrReportItem* pItem)
{
    if (m_pTrigger && m_pTrigger == pItem)
        Accumulate();
}

void CZyrReportVariable::ResetIfBand(const CZyrReportBar* pBand)
{
    if (m_pResetBand && m_pResetBand == pBand && !m_pResetBand->IsPageBand())
        Reset();
}

void CZyrReportVariable::ResetIfPageBand()
{
    if (m_pResetBand && m_pResetBand->IsPageBand())
        Reset();
}

// False means there is no recordset; an empty field still gives true with an empty text.
bool CZyrReportVariable::ReadField(const QString& field, QString& text) const
{
    const CZyrReportBar* band = m_pTrigger ? m_pTrigger->GetBand() : nullptr;
    CZyrRecordset* recordset = band ? band->GetRecordset() : nullptr;
    if (!recordset)
        return false;
    text = recordset->GetFieldTextByName(field, true, true);
    return true;
}

void CZyrRVCnt::Accumulate()
{
    m_strValue = QString::number(CZyrRecordset::TextToLong(m_strValue) + 1);
}

// The stored text carries the point, so the next count depends on TextToLong reading "2." as 2 to
// reach "3.".
void CZyrRVCntWithPoint::Accumulate()
{
    CZyrRVCnt::Accumulate();
    m_strValue += QLatin1Char('.');
}

void CZyrRVSum::Reset()
{
    m_strValue = kZero;
}

void CZyrRVSum::Accumulate()
{
    QString text;
    if (!ReadField(m_strFieldName, text))
        return;
    // Reset is virtual: a CZyrRVSumWithConst still empty here begins with its constant, not with
    // 0.00.
    if (m_strValue.isEmpty())
        Reset();
    if (!text.isEmpty())
        m_strValue = AddNumberText(m_strValue, text, 2);
}

CZyrRVSumWithConst::CZyrRVSumWithConst(CZyrReportItem* pTrigger, CZyrReportBar* pResetBand, const QString& field,
                                       const QString& constField)
    : CZyrRVSum(pTrigger, pResetBand, field), m_strConstField(constField)
{
}

void CZyrRVSumWithConst::Reset()
{
    CZyrRVSum::Reset();
    QString text;
    if (m_strConstField.isEmpty() || !ReadField(m_strConstField, text))
        return;
    // With a constant of 100.00, rows of 20.00 and 5.50 then bring the sum to 125.50.
    m_strValue = AddNumberText(kZero, text.isEmpty() ? kZero : text, 2);
}
