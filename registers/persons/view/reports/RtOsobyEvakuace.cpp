/*
 * Supplies the evacuation plan's own texts and cells to the layout that CRtOsobyPlan::Build draws.
 * Build asks for the cells first, and adds the foot texts only once the cells are placed.
 */
#include "registers/persons/view/reports/RtOsobyEvakuace.h"

#include "framework/report/ZyrReportBar.h"
#include "framework/report/ZyrReportItem.h"
#include "framework/report/ZyrStyle.h"

using namespace Qt::StringLiterals;

QString CRtOsobyEvakuace::GetHeadingPrefix() const
{
    return u"PLÁN EVAKUACE:   "_s;
}

std::vector<CRtOsobyPlan::SPlanCell> CRtOsobyEvakuace::GetPlanCells() const
{
    // The widths are wishes, 28 + 10 + 20 + 60 characters, which the base narrows when the page
    // lacks room. A cell with an empty field is printed blank.
    return {{.title = u"Spojení"_s, .style = m_pHeaderTextStyle, .chars = 28, .field = u"varEvak"_s, .telephone = {}},
            {.title = u"Místnost"_s, .style = m_pHeaderTextStyle, .chars = 10, .field = u"Mistnost"_s, .telephone = {}},
            {.title = u"Evakuován"_s, .style = m_pSmallStyle, .chars = 20, .field = {}, .telephone = {}},
            {.title = u"Poznámka"_s, .style = m_pSmallStyle, .chars = 60, .field = {}, .telephone = {}}};
}

void CRtOsobyEvakuace::AddHeadTexts(CZyrReportBar* pHead)
{
    pHead->AddItem(new CZyrRIText(u"Dne: _____________"_s, m_nameBlock.width, kRowHeight, m_pLabelStyle), m_nameBlock.x,
                   2000, true);
}

void CRtOsobyEvakuace::AddFootTexts(CZyrReportBar* pFoot)
{
    pFoot->AddItem(
        new CZyrRIText(u"Evakuováno celkem: _____________ osob"_s, m_nameBlock.width, kRowHeight, m_pLabelStyle),
        m_nameBlock.x, 1500, true);
    // Whole, ending where the note cell, the last box, ends: the cell is narrower than the line, and the paper's
    // edge lies beyond it.
    const SCellGroup& note = m_cells.back();
    // Measuring the text lets it end flush with the cell: with the note cell at 10000, 4000 wide,
    // and a text of 3000, it starts at 11000 and ends at 14000. The cell list must not be empty
    // here, which the four cells above ensure.
    const QString signature = u"Podpis: _____________________"_s;
    const int width = m_pLabelStyle->MeasureText(signature).width();
    pFoot->AddItem(new CZyrRIText(signature, width, kRowHeight, m_pLabelStyle), note.x + note.width - width, 1500,
                   true);
}
