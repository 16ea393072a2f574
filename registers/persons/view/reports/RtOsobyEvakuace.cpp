#include "registers/persons/view/reports/RtOsobyEvakuace.h"

#include "framework/report/ZyrReportBar.h"
#include "framework/report/ZyrReportItem.h"

using namespace Qt::StringLiterals;

QString CRtOsobyEvakuace::GetHeadingPrefix() const
{
    return u"PLÁN EVAKUACE:   "_s;
}

std::vector<CRtOsobyPlan::SPlanCell> CRtOsobyEvakuace::GetPlanCells() const
{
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
    // Under the note cell, its last box.
    const SCellGroup& note = m_cells.back();
    pFoot->AddItem(new CZyrRIText(u"Podpis: _____________________"_s, note.width - 20, kRowHeight, m_pLabelStyle),
                   note.x + 20, 1500, true);
}
