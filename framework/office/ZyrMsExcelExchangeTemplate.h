#pragma once

#include <QString>

// One standardised table of the exchange workbooks: its number, the code that names its sheet,
// its caption, the text given with its selection and the counts of its last import or copy.
class CZyrMsExcelExchangeTemplate
{
public:
    CZyrMsExcelExchangeTemplate(int tableNumber, const QString& code, const QString& caption)
        : m_nTableNumber(tableNumber), m_strSheetName(code), m_strCode(code), m_strCaption(caption)
    {
    }
    virtual ~CZyrMsExcelExchangeTemplate() = default;

    int m_nTableNumber;
    // The sheet's name in the main and rejects workbooks and in every message.
    QString m_strSheetName;
    // The sheet's name in the target workbook of a copy.
    QString m_strCode;
    QString m_strCaption;
    // Handed to the table as its extra export filter.
    QString m_strExtraText;
    // Rows read less rows failed, and rows read.
    int m_nRowsImported = 0;
    int m_nRowsRead = 0;
};
