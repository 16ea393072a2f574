#pragma once

#include "product/entity/bases/RtForm.h"

#include <vector>

// The plans of persons by organisational unit, each unit on a page of its own: the unit's
// heading, a header row over the cells and one numbered row per person (the number starts again
// at 1 for every unit). The two plans differ in their cells, headings and texts around the rows.
class CRtOsobyPlan : public CRtForm
{
public:
    using CRtForm::CRtForm;

    void Build() override;

protected:
    // One boxed cell of the row: x and width of its box, and the text over it in the header row.
    struct SCellGroup
    {
        int x;
        int width;
        QString title;
    };
    // One cell of the plan after the name block, as wide as its characters in its style: the field it prints
    // (none: filled in by hand), or with a telephone an address whose telephone prints under it.
    struct SPlanCell
    {
        QString title;
        CZyrStyle* style = nullptr;
        int chars = 0;
        QString field;
        QString telephone;
    };

    // The plan's cells after the name block, left to right.
    virtual std::vector<SPlanCell> GetPlanCells() const = 0;
    // The heading's prefix and the header row's y.
    virtual QString GetHeadingPrefix() const = 0;
    virtual int GetHeaderRowY() const = 0;
    // What the plan prints above the header row and below the rows; nothing here.
    virtual void AddHeadTexts(CZyrReportBar*) {}
    virtual void AddFootTexts(CZyrReportBar*) {}

    static constexpr int kRowHeight = 750;
    // The name block: from the box's left to the end of the titles cell.
    SCellGroup m_nameBlock{};
    // The boxes of the cells after the name block.
    std::vector<SCellGroup> m_cells;

private:
    // A cell of the detail row at x (a second item in its lower half) with its own box, 20 before it and 20
    // wider; returns the next cell's x.
    int AddBoxedCell(CZyrReportBar* pDetail, CZyrReportItem* pItem, int x, bool registerFields,
                     CZyrReportItem* pBelow = nullptr);
    int AddPlanCell(CZyrReportBar* pDetail, const SPlanCell& cell, int width, int x);
    // The x of the next cell after one of the width at x.
    int NextCellX(int x, int width) const;
    // The header text in the width: its runs of blanks closed up, the longest first, as far as it needs and they go.
    QString FitTitle(QString title, int width) const;
    // The widths of the cells from x on, narrowed alike where the row would not fit its page slice.
    std::vector<int> FitCellWidths(const std::vector<SPlanCell>& cells, int x);
};
