#pragma once

#include "framework/util/ZyrDateTime.h"
#include "stock/operations/TurnoverMap.h"

#include <QString>

class CZyrRecordset;

// What a state-and-turnover view adds to its rows: the period, the turnover map that its open
// fills, and the texts each row shows from the map by the row's group key, among them the state at
// the end of the period (the current state with the movements after the period taken back).
class CEvidDoklTurnover
{
public:
    // The period the list sets before it opens the view; the NULL date leaves a bound open.
    CZyrDateTime m_DatOd = CZyrDateTime::NullDate();
    CZyrDateTime m_DatDo = CZyrDateTime::NullDate();

    QString m_varDatOd;
    QString m_varDatDo;
    QString m_varCenZas;
    QString m_varMnoZasMJ;
    QString m_varMnoZasMan;
    QString m_varMnoZasPom;
    QString m_varMnoPrijemObd;
    QString m_varMnoVydejObd;
    QString m_varMnoPrijem;
    QString m_varMnoVydej;
    QString m_varMnoStav;
    QString m_varCenPrijem;
    QString m_varCenVydej;
    QString m_varCenStav;

    const TurnoverMap& GetTurnovers() const { return m_turnovers; }

protected:
    // withinPeriod: the rows show the movements within the period as well.
    explicit CEvidDoklTurnover(bool withinPeriod) : m_bWithinPeriod(withinPeriod) {}

    // Registers the texts on the view in their order.
    void AddTurnoverVariables(CZyrRecordset& view);
    void ResetTurnoverVariables();
    // The texts of the current row; a row whose group has no sums keeps the zeros.
    void ComputeTurnoverRow(CZyrRecordset& row);

    TurnoverMap m_turnovers;

private:
    bool m_bWithinPeriod;
};
