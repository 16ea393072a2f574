/*
 * Declares the columns of a tabular report, with a base class that keeps layout and state and
 * derived kinds that choose the items. The state sits in parallel arrays: texts, styles, sizes and
 * points are indexed by cell, positions and items by position. Setters fill these arrays, the
 * layout methods work on them, and the position getters turn a cell into an item the first time it
 * is asked for. The base getters return null, so a kind overrides those it can print.
 */
#pragma once

#include "framework/report/ZyrReportBar.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <array>

class CZyrReportItem;
class CZyrReportTable;
class CZyrReportTemplate;
class CZyrReportVariable;
class CZyrStyle;

// One column of a tabular report: the field it prints, the title above it and the totals below
// it, all at one x with one width. It is placed to the right of its anchor column, creates each
// cell's item on the first request and hands out the same item position afterwards.
class CZyrReportColumn
{
public:
    // The order matters. Measure takes the common width from kTitle to kEnd and handles kExtra and
    // later as totals, and GroupPositionOf needs the three group cells in sequence. kCellCount
    // stays last because it sizes the arrays.
    enum ECell
    {
        kTitle,
        kDetail,
        kExtra,
        kSummary,
        kEnd,
        kGroup1,
        kGroup2,
        kGroup3,
        kCellCount
    };

    // The first column has a null anchor; InheritFromAnchor and PlaceAfterAnchor then do nothing.
    CZyrReportColumn(const QString& field, CZyrReportColumn* pAnchor);
    virtual ~CZyrReportColumn() = default;

    void SetTemplate(CZyrReportTemplate* pTemplate) { m_pTemplate = pTemplate; }
    void SetTable(CZyrReportTable* pTable);
    void SetTitle(const QString& title) { m_texts[kTitle] = title; }
    void SetTitleFromResource(int nStringId);
    // A total cell with a text is measured by that text, and one without by the detail's width.
    void SetText(ECell cell, const QString& text) { m_texts[size_t(cell)] = text; }
    // With 0 the detail cell is not measured from this number, and only the other cells or a list
    // width give the column its width.
    void SetWidthChars(int chars) { m_nWidthChars = chars; }
    const QString& GetFieldName() const { return m_strFieldName; }
    // Gives the slot as it stands, without making the item: before GetDetailPosition its item is
    // null and its point is (0, 0).
    CZyrReportItemPosition& GetDetailPositionRef() { return m_positions[kDetailPosition]; }
    bool IsVisible() const { return m_bVisible; }
    CZyrReportColumn* GetAnchor() const { return m_pAnchor; }
    void SetAnchor(CZyrReportColumn* pAnchor) { m_pAnchor = pAnchor; }
    // Null until CreateStyles or InheritFromAnchor has filled the cell.
    CZyrStyle* GetStyle(ECell cell) const { return m_styles[size_t(cell)]; }
    QSize GetCellSize(ECell cell) const { return m_sizes[size_t(cell)]; }
    QPoint GetCellPos(ECell cell) const { return m_points[size_t(cell)]; }
    int GetColumnGap() const { return m_nColumnGap; }
    // Null until one of the AddSumVariable methods has been called on a visible column.
    CZyrReportVariable* GetSumVariable() const { return m_pSumVariable; }

    void SetVisible(bool visible);
    void SetFramed(bool framed);
    void SetTitleFramed(bool framed);
    void CenterAll();
    virtual void CreateStyles(int alignment);

    void InheritFromAnchor();
    // Needs the styles, and has to run before placing, since the next column's x depends on this
    // one's width.
    void Measure();
    // For the column that starts a row. If it is hidden, the next visible one is placed instead.
    void PlaceFirst();
    // Reads the anchor's points and sizes, so columns are placed from left to right. It needs the
    // template even for a column in a table.
    void PlaceAfterAnchor();

    virtual CZyrReportItemPosition* GetTitlePosition() { return nullptr; }
    virtual CZyrReportItemPosition* GetDetailPosition() { return nullptr; }
    virtual CZyrReportItemPosition* GetSparePosition() { return nullptr; }
    virtual CZyrReportItemPosition* GetExtraPosition() { return nullptr; }
    virtual CZyrReportItemPosition* GetSummaryPosition() { return nullptr; }
    virtual CZyrReportItemPosition* GetEndPosition() { return nullptr; }
    virtual CZyrReportItemPosition* GetSinglePosition() { return nullptr; }
    virtual CZyrReportItemPosition* GetGroupPosition1(CZyrReportBar*, const QString&) { return nullptr; }
    virtual CZyrReportItemPosition* GetGroupPosition2(CZyrReportBar*, const QString&) { return nullptr; }
    virtual CZyrReportItemPosition* GetGroupPosition3(CZyrReportBar*, const QString&) { return nullptr; }

    // An empty field sums the column's own field.
    CZyrReportVariable* AddSumVariable(CZyrReportBar* pResetBand, const QString& field = QString());
    // Like AddSumVariable, but the sum is made with a start field as well.
    CZyrReportVariable* AddSumVariableFrom(CZyrReportBar* pResetBand, const QString& field, const QString& startField);

protected:
    // The item positions: one per cell kind, with the single band's between end and group 1.
    enum EPosition
    {
        // These values are not the same as the cells': kSinglePosition shifts the group positions
        // by one, so a cell must not be used as a position.
        kTitlePosition,
        kDetailPosition,
        kExtraPosition,
        kSummaryPosition,
        kEndPosition,
        kSinglePosition,
        kGroup1Position,
        kGroup2Position,
        kGroup3Position,
        kPositionCount
    };

    // The position of the cell, its item made by make(text, size, style) on the first call.
    template <typename Make> CZyrReportItemPosition* Cell(EPosition position, ECell cell, Make make);
    // The single band's number item of the sum, in the end cell.
    CZyrReportItemPosition* SingleCell();
    CZyrReportColumn* NextVisible();
    CZyrReportColumn* Next() const;
    CZyrReportVariable* SumVariable(CZyrReportBar* pResetBand, const QString& field, const QString* startField);
    CZyrReportVariable* GroupVariable(CZyrReportBar* pResetBand, const QString& field);
    CZyrReportTemplate* Template() const { return m_pTemplate; }

    // Bridges that shift by counting from the first group: kGroup2 is 6 and kGroup1 is 5, so the
    // result is 6 + 1 = 7, which is kGroup2Position. Valid for the group cells only.
    static EPosition GroupPositionOf(ECell cell) { return EPosition(kGroup1Position + (cell - kGroup1)); }

private:
    CZyrReportTemplate* m_pTemplate = nullptr;
    CZyrReportTable* m_pTable = nullptr;
    // Chooses between table and template for column order, list width and origins; SetTable keeps
    // it in step with m_pTable.
    bool m_bInTable = false;
    // The distance from the bottom of the anchor's title to the extra cell, used by
    // PlaceAfterAnchor.
    int m_nExtraGap = 200;
    // The space between the anchor and this column; framing lowers it to 70.
    int m_nColumnGap = 100;
    bool m_bVisible = true;
    bool m_bFramed = false;
    bool m_bTitleFramed = false;
    // The column to the left. Hiding a column changes the anchor of the next visible one.
    CZyrReportColumn* m_pAnchor;
    std::array<CZyrReportItemPosition, kPositionCount> m_positions;
    // A null entry means that the item has not been made yet; Cell tests this to make each item
    // once.
    std::array<CZyrReportItem*, kPositionCount> m_items{};
    CZyrReportVariable* m_pSumVariable = nullptr;
    std::array<QString, kCellCount> m_texts;
    int m_nWidthChars = 0;
    QString m_strFieldName;
    // May point to the anchor's styles after InheritFromAnchor, so a change through one column can
    // show in another.
    std::array<CZyrStyle*, kCellCount> m_styles{};
    std::array<QSize, kCellCount> m_sizes{};
    std::array<QPoint, kCellCount> m_points{};
};

// A column of text.
class CZyrRCText : public CZyrReportColumn
{
public:
    using CZyrReportColumn::CZyrReportColumn;
    CZyrReportItemPosition* GetTitlePosition() override;
    CZyrReportItemPosition* GetDetailPosition() override;
    CZyrReportItemPosition* GetExtraPosition() override;
    CZyrReportItemPosition* GetSummaryPosition() override;
    CZyrReportItemPosition* GetEndPosition() override;
    CZyrReportItemPosition* GetSinglePosition() override;
    CZyrReportItemPosition* GetGroupPosition1(CZyrReportBar* pResetBand, const QString& field) override;
    CZyrReportItemPosition* GetGroupPosition2(CZyrReportBar* pResetBand, const QString& field) override;
    CZyrReportItemPosition* GetGroupPosition3(CZyrReportBar* pResetBand, const QString& field) override;

private:
    CZyrReportItemPosition* TextCell(EPosition position, ECell cell);
};

// A column of numbers, with sums in its total cells.
class CZyrRCNum : public CZyrReportColumn
{
public:
    using CZyrReportColumn::CZyrReportColumn;
    CZyrReportItemPosition* GetTitlePosition() override;
    CZyrReportItemPosition* GetDetailPosition() override;
    CZyrReportItemPosition* GetExtraPosition() override;
    CZyrReportItemPosition* GetSummaryPosition() override;
    CZyrReportItemPosition* GetEndPosition() override;
    CZyrReportItemPosition* GetSinglePosition() override;
    CZyrReportItemPosition* GetGroupPosition1(CZyrReportBar* pResetBand, const QString& field) override;
    CZyrReportItemPosition* GetGroupPosition2(CZyrReportBar* pResetBand, const QString& field) override;
    CZyrReportItemPosition* GetGroupPosition3(CZyrReportBar* pResetBand, const QString& field) override;

protected:
    // A variable item of the value shown by this column's kind.
    virtual CZyrReportItem* MakeValueItem(CZyrReportVariable* pVariable, QSize size, CZyrStyle* pStyle);
    // The total cells of one column all print its single sum variable.
    CZyrReportItemPosition* SumCell(EPosition position, ECell cell);
    // Unlike SumCell, gives each group cell a variable of its own, so every level can start again
    // at its own band.
    CZyrReportItemPosition* GroupCell(ECell cell, CZyrReportBar* pResetBand, const QString& field);
};

// A column of amounts of money, titled right-aligned.
class CZyrRCCurrency : public CZyrRCNum
{
public:
    using CZyrRCNum::CZyrRCNum;
    // Only the title differs from a number column here; the detail cell keeps the number field
    // item.
    CZyrReportItemPosition* GetTitlePosition() override;

protected:
    CZyrReportItem* MakeValueItem(CZyrReportVariable* pVariable, QSize size, CZyrStyle* pStyle) override;
};
