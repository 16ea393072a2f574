#include "framework/office/ZyrMsWordColumn.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrNumber.h"

CZyrMsWordColumn::CZyrMsWordColumn(const QString& field, const QString& header, int width, int alignment)
    : m_strHeader(header), m_strFieldName(field), m_nWidth(width), m_nAlignment(alignment)
{
}

CZyrMsWordColumn::CZyrMsWordColumn(const QString& field, int headerId, int width, int alignment)
    : CZyrMsWordColumn(field, ZyrUiString(headerId), width, alignment)
{
}

CZyrMsWordColumn::CZyrMsWordColumn(CZyrRecordset* ownRecordset, const QString& field, int headerId, int width,
                                   int alignment)
    : CZyrMsWordColumn(field, headerId, width, alignment)
{
    m_pOwnRecordset = ownRecordset;
}

void CZyrMsWordColumn::SetGroupHeading(const QString& text, int span)
{
    m_strGroupHeading = text;
    m_nGroupSpan = span;
}

QString CZyrMsWordColumn::FieldText(CZyrRecordset& recordset) const
{
    return recordset.GetFieldTextByName(m_strFieldName, m_bRawText, true);
}

bool CZyrMsWordColumn::RememberValue(const QString& text)
{
    const bool changed = text != m_strPreviousValue;
    if (changed)
        m_bUnchanged = false;
    m_strPreviousValue = text;
    return changed;
}

void CZyrMsWordColumn::WriteCell(CZyrRecordset& recordset, CZyrMsWord& word)
{
    QString text = m_bCounter ? IntToString(m_nRowNumber) : FieldText(recordset);
    if (m_bRepeatMark) {
        if (m_bUnchanged && text == m_strPreviousValue)
            text = QString::fromLatin1(kRepeatMark);
        m_bUnchanged = true;
    } else if (!text.isEmpty()) {
        text += m_strSuffix;
    }
    if (m_bBold)
        word.TypeBoldText(text);
    else
        word.TypeText(text);
}

CZyrMsWordColumnVar::CZyrMsWordColumnVar(const QString& field, const QString& header, int width, int alignment)
    : CZyrMsWordColumn(field, header, width, alignment)
{
    m_bComputed = true;
}

CZyrMsWordColumnVar::CZyrMsWordColumnVar(const QString& field, int headerId, int width, int alignment)
    : CZyrMsWordColumn(field, headerId, width, alignment)
{
    m_bComputed = true;
}

CZyrMsWordColumnCnt::CZyrMsWordColumnCnt(const QString& field, const QString& header, int width, int alignment)
    : CZyrMsWordColumn(field, header, width, alignment)
{
    m_bCounter = true;
    m_bComputed = true;
}

CZyrMsWordColumnNum::CZyrMsWordColumnNum(const QString& field, const QString& header, int width, int alignment,
                                         int decimals)
    : CZyrMsWordColumn(field, header, width, alignment), m_nDecimals(decimals)
{
}

CZyrMsWordColumnNum::CZyrMsWordColumnNum(const QString& field, int headerId, int width, int alignment, int decimals)
    : CZyrMsWordColumn(field, headerId, width, alignment), m_nDecimals(decimals)
{
}

void CZyrMsWordColumnNum::WriteCell(CZyrRecordset& recordset, CZyrMsWord& word)
{
    const QString raw = recordset.GetFieldTextByName(m_strFieldName, true, true);
    if (raw.isEmpty())
        return;
    CZyrNumber number(m_nDecimals);
    // Rounded to three decimals first, so that a stored value reads the same from every database.
    number.SetText(RoundNumberText(raw, 3));
    word.TypeText(number.Format(false));
}
