#include "registers/persons/view/reports/RtOsobyEvakuace.h"

#include "framework/report/ZyrReportBar.h"
#include "framework/report/ZyrReportItem.h"

using namespace Qt::StringLiterals;

QString CRtOsobyEvakuace::GetHeadingPrefix() const
{
    return u"PLÁN EVAKUACE:   "_s;
}

QStringList CRtOsobyEvakuace::AddPlanCells(CZyrReportBar* pDetail, int x)
{
    x = AddBoxedField(pDetail, u"varEvak"_s, 28, m_pHeaderTextStyle, x);
    x = AddBoxedField(pDetail, u"Mistnost"_s, 10, m_pHeaderTextStyle, x);
    // Filled in by hand.
    for (int chars : {20, 60})
        x = AddBoxedCell(pDetail,
                         new CZyrRIText(QString(), Chars(m_pSmallStyle, chars).width(), kRowHeight, m_pSmallStyle), x,
                         true);
    return {u"Spojení"_s, u"Místnost"_s, u"Evakuován"_s, u"Poznámka"_s};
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
