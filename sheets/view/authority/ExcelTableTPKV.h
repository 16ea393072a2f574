#pragma once

#include "framework/office/ZyrMsExcelExchange.h"
#include "sheets/view/base/ExcelSheetOf.h"
#include "sheets/view/base/ExcelTable.h"

#include <QString>

// The base of the authority's sheets. The authority's code lists replace the node's copy: the
// rows that came from the authority are cancelled before the sheet is read, each sheet row
// revives or adds its row, and what stays cancelled is deleted where nothing refers to it. A
// faulty row is marked with its error and the import goes on without asking.
class CExcelTableTPKV : public CExcelTable
{
public:
    CExcelTableTPKV(CExcelExchange* exchange, int tableNumber);

    // The text trimmed; raises the length error when that is longer than the set's column.
    QString CheckLength(const QString& text, const CZyrRecordset& set, const QString& column) const;
    // The same, cut to the column's size without an error.
    static void SetCutText(QString& field, const CZyrMsExcelColumn* sheetColumn, const CZyrRecordset& set,
                           const QString& column);
    // The cell read as plain decimal text and written at the decimals; NULL for an empty cell or a
    // column the workbook lacks, and anything but a number fails the row.
    static void SetDecimal(QString& field, const CZyrMsExcelColumn* sheetColumn, int decimals, CZyrRecordset& set);
    // "N" (valid) only for the text "P" exactly, else "A".
    static void SetCancelledFromValidity(QString& field, const CZyrMsExcelColumn* sheetColumn);
    // "A" when the program runs the authority's edition, else "N": the lists that the node may
    // also keep itself are the authority's only there.
    static QString TpkvEditionFlag();

    // Every own-node row of the set's table: the cancel field := "A".
    void MarkAllCancelled(CZyrRecordset& set, QString& cancelled);
    // The own node's rows of the authority only.
    void MarkTpkvCancelled(CZyrRecordset& set, QString& cancelled);
    // As MarkTpkvCancelled, each row's code also gets a placeholder "*00001", "*00002"… that no
    // other row of the node holds, so that codes the authority moved between its identifiers
    // never collide.
    void MarkTpkvCancelledRenamed(CZyrRecordset& set, QString& cancelled, QString& code, const QString& codeColumn);
    // Deletes the cancelled rows of the authority that nothing refers to.
    void DeleteTpkvCancelled(CZyrRecordset& set);
    // Deletes every cancelled row of the own node that nothing refers to.
    void DeleteCancelled(CZyrRecordset& set);

protected:
    // The row match of a code list whose rows write no other row of its table: the own node's row
    // with the column equal to the sheet column's untrimmed text, after the text passed the length
    // check.
    SRowMatch FindMatch(const QString& column, const CZyrMsExcelColumn* sheetColumn) const;
    // The same, a row the column does not find looked for by the code column's text.
    SRowMatch FindMatchElseByCode(const QString& column, const CZyrMsExcelColumn* sheetColumn,
                                  const QString& codeColumn, const CZyrMsExcelColumn* codeSheetColumn) const;
    // A recordset of the sheet's table on the exchange's database.
    template <typename T> std::unique_ptr<CZyrRecordset> NewRecordset() const
    {
        auto set = std::make_unique<T>(GetExchange()->GetDatabase());
        set->Initialize();
        return set;
    }
    // Opens the own node's list of the template once the import is committed (at once when no
    // command runs it): a list on the application's connection sees the rows only then.
    void OpenOwnNodeListAfterCommit(int templateId) const;

    // Writes the set's row; a refused write ends the sheet with the table's name.
    static void Save(CZyrRecordset& set);

private:
    void MarkCancelled(CZyrRecordset& set, QString& cancelled, const QString& condition, QString* code,
                       const QString& codeColumn);
    void DeleteCancelledWhere(CZyrRecordset& set, const QString& condition);
    QString TpkvCondition(const CZyrRecordset& set) const;
};

// An authority's sheet of the recordset class TSet (on the authority's base TBase).
template <class TSet, class TBase = CExcelTableTPKV> class CExcelTpkvSheetOf : public CExcelSheetOf<TSet, TBase>
{
public:
    using CExcelSheetOf<TSet, TBase>::CExcelSheetOf;

protected:
    using typename CExcelSheetOf<TSet, TBase>::Column;
    // A value column of an authority's sheet: width 100, left aligned, mandatory.
    static Column Value(const char* field, const char* caption)
    {
        return Column::Computed(field, caption, 100).Mandatory();
    }
};
