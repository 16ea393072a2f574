/*
 * Adds turnover values to two grouped stock views. Opening either one first runs an operation over
 * the period m_DatOd to m_DatDo that fills the view's m_turnovers, and then the base recordset
 * opens; each row change afterwards computes the added values for that row.
 */
#include "stock/documents/RsEvidDoklObraty.h"

#include "stock/operations/TrObraty.h"

CRsEvidDoklObraty::CRsEvidDoklObraty(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase), CEvidDoklTurnover(false)
{
    AddTurnoverVariables(*this);
}

void CRsEvidDoklObraty::Close()
{
    // The open closes first, before it reads; only the close of an open view empties the map, so
    // that a requery builds it anew.
    const bool open = IsOpen();
    // The open state is taken before this call, because closing the base ends it.
    CRsEvidDoklPoh::Close();
    if (open)
        m_turnovers.Clear();
}

bool CRsEvidDoklObraty::Open()
{
    CTrObraty turnover(m_turnovers, m_DatOd, m_DatDo);
    return turnover.Execute() && CRsEvidDoklPoh::Open();
}

void CRsEvidDoklObraty::OnBeforeOpen()
{
    CRsEvidDoklPoh::OnBeforeOpen();
    ResetTurnoverVariables();
}

void CRsEvidDoklObraty::OnRowChanged()
{
    CRsEvidDoklPoh::OnRowChanged();
    // Past the last row there are no fields to compute from.
    if (!IsEOF())
        ComputeTurnoverRow(*this);
}

CRsEvidDoklStavyObraty::CRsEvidDoklStavyObraty(CZyrDatabase* pDatabase)
    : CZyrDynCreate(pDatabase), CEvidDoklTurnover(true)
{
    AddTurnoverVariables(*this);
}

void CRsEvidDoklStavyObraty::Close()
{
    const bool open = IsOpen();
    CRsAnZdrojeProstr::Close();
    if (open)
        m_turnovers.Clear();
}

bool CRsEvidDoklStavyObraty::Open()
{
    CTrStavyObraty turnover(m_turnovers, m_DatOd, m_DatDo);
    // A failed fill short-circuits, so the base is not opened with an incomplete map.
    return turnover.Execute() && CRsAnZdrojeProstr::Open();
}

void CRsEvidDoklStavyObraty::OnBeforeOpen()
{
    CRsAnZdrojeProstr::OnBeforeOpen();
    ResetTurnoverVariables();
}

void CRsEvidDoklStavyObraty::OnRowChanged()
{
    CRsAnZdrojeProstr::OnRowChanged();
    if (!IsEOF())
        ComputeTurnoverRow(*this);
}
