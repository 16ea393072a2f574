#pragma once

#include "sheets/view/contacts/ExcelTableQbvKontaktyHzs.h"

// The fire-rescue list as another office redistributes it, turned into rows of the import
// layout: each organisation is a block of its switchboard's name row, two rows of its further
// numbers and one row per person; a row without name, function and numbers ends the block.
class CExcelTableQbvKontaktyHzsCopy : public CExcelTableQbvKontaktyHzs
{
public:
    using CExcelTableQbvKontaktyHzs::CExcelTableQbvKontaktyHzs;

    bool AcceptRowForCopy(int row) override;
    // Writes the target row's cells of the import layout; nothing else of the row goes over.
    void CopyRowToTarget(int row) override;

private:
    enum class ECopyState
    {
        Name,
        FirstNumbers,
        SecondNumbers,
        Switchboard,
        Persons,
    };

    void WriteTarget(int row, const char* column, const QString& text);
    void WriteSwitchboardRow(int row);
    void WritePersonRow(int row);

    ECopyState m_copyState = ECopyState::Name;
    QString m_strSwitchboardName;
    QString m_strSwitchboardMobile1;
    QString m_strSwitchboardMobile2;
    QString m_strSwitchboardFax1;
    QString m_strSwitchboardFax2;
};
