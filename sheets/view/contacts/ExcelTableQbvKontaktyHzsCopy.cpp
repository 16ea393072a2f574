/*
 * Walks the source rows with a small state machine: the state says which line of an organisation's
 * block comes next. The switchboard's name and numbers wait in members until the block's first
 * person row and are then repeated on each person row. AcceptRowForCopy has to see a row before
 * CopyRowToTarget, as it ends a block, while the other state changes happen in the copying.
 * m_nFailedRows is the distance from the source row up to its target row.
 */
#include "sheets/view/contacts/ExcelTableQbvKontaktyHzsCopy.h"

#include "framework/office/ZyrMsExcel.h"
#include "framework/office/ZyrMsExcelColumn.h"

// An empty row ends only a block that has reached its persons. In an earlier state it changes
// nothing, so the block goes on waiting for the same line.
bool CExcelTableQbvKontaktyHzsCopy::AcceptRowForCopy(int)
{
    for (const char* field : {kNameField, kFunctionField, kMobileField, kPhoneField, kFaxField}) {
        if (!Value(field).isEmpty())
            return true;
    }
    // The empty row between two organisations' blocks.
    if (m_copyState == ECopyState::Persons)
        m_copyState = ECopyState::Name;
    return false;
}

void CExcelTableQbvKontaktyHzsCopy::WriteTarget(int row, const char* column, const QString& text)
{
    m_targetSheet.Range(QLatin1String(column) + QString::number(row)).SetLiteral(text);
}

void CExcelTableQbvKontaktyHzsCopy::WriteSwitchboardRow(int row)
{
    WriteTarget(row, "B", QStringLiteral("*"));
    WriteTarget(row, "C", QStringLiteral("Spojovatelka"));
    WriteTarget(row, "F", m_strSwitchboardFax1);
    WriteTarget(row, "G", m_strSwitchboardFax2);
    WriteTarget(row, "J", m_strSwitchboardName);
    WriteTarget(row, "K", m_strSwitchboardMobile1);
    WriteTarget(row, "L", m_strSwitchboardMobile2);
}

void CExcelTableQbvKontaktyHzsCopy::WritePersonRow(int row)
{
    const QString name = Value(kNameField).trimmed();
    // A row without a name is marked in B, as the switchboard row is, and its C is left alone.
    if (name.isEmpty()) {
        WriteTarget(row, "B", QStringLiteral("*"));
    } else {
        WriteTarget(row, "A", QStringLiteral("*"));
        WriteTarget(row, "C", name);
    }
    WriteTarget(row, "D", Value(kFunctionField));
    WriteTarget(row, "F", QString(Value(kMobileField)).remove(QStringLiteral("T:")));
    WriteTarget(row, "G", QString(Value(kPhoneField)).remove(QStringLiteral("F:")));
    WriteTarget(row, "J", m_strSwitchboardName);
    WriteTarget(row, "K", m_strSwitchboardMobile1);
    WriteTarget(row, "L", m_strSwitchboardMobile2);
}

void CExcelTableQbvKontaktyHzsCopy::CopyRowToTarget(int row)
{
    // The block's first three rows make one switchboard row; the rows they took are skipped in
    // the target.
    switch (m_copyState) {
    case ECopyState::Name:
        m_strSwitchboardName = Value(kNameField).trimmed();
        ++m_nFailedRows;
        m_copyState = ECopyState::FirstNumbers;
        return;
    case ECopyState::FirstNumbers:
        m_strSwitchboardMobile1 = Value(kMobileField).trimmed();
        m_strSwitchboardFax1 = Value(kFaxField).trimmed();
        ++m_nFailedRows;
        m_copyState = ECopyState::SecondNumbers;
        return;
    case ECopyState::SecondNumbers:
        m_strSwitchboardMobile2 = Value(kMobileField).trimmed();
        m_strSwitchboardFax2 = Value(kFaxField).trimmed();
        ++m_nFailedRows;
        m_copyState = ECopyState::Switchboard;
        return;
    case ECopyState::Switchboard:
        // This one source row gives two target rows, hence the decrement between them. With
        // m_nFailedRows at 0 and a block starting in row 2, rows 2 to 4 raise it to 3; row 5 then
        // puts the switchboard in row 2 and its person in row 3.
        GetExchange()->ActivateTargetWorkbook();
        WriteSwitchboardRow(row - m_nFailedRows);
        --m_nFailedRows;
        m_copyState = ECopyState::Persons;
        break;
    case ECopyState::Persons:
        GetExchange()->ActivateTargetWorkbook();
        break;
    }
    WritePersonRow(row - m_nFailedRows);
    // Excel selects a range only on the active sheet, so the workbook is switched back before the
    // Select.
    GetExchange()->ActivateWorkbook();
    m_sourceSheet.Range(QStringLiteral("A") + QString::number(row)).Select();
}
