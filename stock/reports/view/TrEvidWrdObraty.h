#pragma once

#include "framework/util/ZyrDateTime.h"
#include "stock/reports/view/TrEvidWrd2011.h"

#include <QString>
#include <memory>
#include <vector>

class CObratySum;
class CRsEvidDoklObraty;
class CZyrClock;
class CZyrRecordset;

// The overview of stock state and turnover of exactly the rows a document turnover list shows: a
// section with its own page header per organisation, record store and nomenclature, an item block
// per means and a table per price index, with sums per classification, item and overview.
class CTrEvidWrdObraty : public CTrEvidWrd2011
{
public:
    explicit CTrEvidWrdObraty(QObject* owner);
    ~CTrEvidWrdObraty() override;

    // Takes over the list's statement and period; the own open runs the turnover again.
    void SetSource(const CRsEvidDoklObraty& list);
    // Today's date of the page header; the system's clock by default.
    void SetClock(const CZyrClock* clock) { m_pClock = clock; }

    bool DoPrepare() override;

protected:
    // A column of the classification table: its heading, width, alignment and what its data cell
    // shows (a column of the row, or a figure of its sums).
    struct SColumn
    {
        const char* heading;
        double width;
        bool right;
        const char* column = nullptr;
        int value = -1;
    };

    // The five texts that group the rows.
    struct SGroup
    {
        QString organisation;
        QString store;
        QString nomenclature;
        QString means;
        QString priceIndex;
    };

    void WriteObraty() override;

    // The variant's choices.
    virtual const char* OrganisationColumn() const;
    virtual const std::vector<SColumn>& Columns() const;
    virtual std::unique_ptr<CObratySum> NewSum() const;
    // One row of the current classification: printed and summed; the caret after it, the row read.
    virtual void WriteClassRow();
    // Before the classification's "Za klasifikaci:" line.
    virtual void WriteClassEnd() {}
    // After an item block and after the overview's own line.
    virtual void WriteItemEnd() {}
    virtual void WriteReportEnd() {}

    // Takes over the list's statement into the own recordset of the list's class.
    void TakeSource(std::unique_ptr<CZyrRecordset> source, const CZyrRecordset& list, const CZyrDateTime& from,
                    const CZyrDateTime& to);
    CZyrRecordset& Source() const { return *m_pSource; }
    QString Text(const char* column) const;
    // Appends a row to the classification table with the row's texts and its figures.
    void WriteDataRow(const CObratySum& row);
    // A sum line: a table of its own, or a row of the table at the selection; the sums reset.
    void WriteSumLine(CObratySum& sums, const QString& label, bool newTable);
    void MoveToNextRow();
    bool IsNewPageGroup() const;
    // The cells of the row at the caret in Arial 9, the first ones left-aligned and the others
    // right; the caret ends in the last one.
    void TypeCells(const QStringList& texts, bool bold, int leftCells);

    SGroup m_current;
    SGroup m_page;
    SGroup m_item;
    SGroup m_class;
    std::unique_ptr<CObratySum> m_pClassSum;
    std::unique_ptr<CObratySum> m_pItemSum;
    std::unique_ptr<CObratySum> m_pReportSum;

private:
    void ReadGroupValues();
    void ResetGroups();
    bool IsNewItemGroup() const;
    bool IsNewClassGroup() const;
    void WriteGroupHeader(bool first);
    void WriteItemBlock();
    void WriteClassRows();
    // The cells aligned as the classification table's columns.
    void TypeCells(const QStringList& texts, bool bold);
    QString PeriodText() const;

    std::unique_ptr<CZyrRecordset> m_pSource;
    CZyrDateTime m_From = CZyrDateTime::NullDate();
    CZyrDateTime m_To = CZyrDateTime::NullDate();
    const CZyrClock* m_pClock = nullptr;
};
