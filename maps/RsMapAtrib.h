#pragma once

#include "framework/data/RsBase.h"
#include "framework/data/ZyrFontColumns.h"

// The display style of one map-profile entry: colours, symbols, line and fill patterns, sizes and
// the label font (table MapAtrib). As the lookup of an entry the style belongs to it.
class CRsMapAtrib : public CZyrDynCreate<CRsMapAtrib, CRsBase>, public CZyrFontColumns
{
public:
    explicit CRsMapAtrib(CZyrDatabase* pDatabase = nullptr);

    // A new row gets the default style only while set (the default).
    void SetApplyDefaults(bool apply) { m_bApplyDefaults = apply; }

    long m_nMapAtrib = 0;
    QString m_gMapAtrib;
    long m_nKodBarvy = 0;
    long m_nKodBarvyPozice = 0;
    QString m_strJeNadpis;
    QString m_strJeNadpisUniq;
    long m_nStylPlochy = 0;
    QString m_strJeAnsiToOem;
    long m_nStylUseku = 0;
    long m_nStylBodu = 0;
    long m_nStylPozice = 0;
    long m_nKodBarvyHranice = 0;
    long m_nKodBarvyHranicePozice = 0;
    long m_nRozmerBodu = 0;
    long m_nRozmerPozice = 0;
    long m_nRozmerCary = 0;
    long m_nRozmerCaryPozice = 0;
    long m_nMapObr = 0;
    // The picture of the chosen map icon, kept with the style.
    CLongBinary m_Obr;

protected:
    void SetDefaultValues() override;
    // A style without a base colour declares no unique key.
    void DefineUniqueKey() override;

private:
    bool m_bApplyDefaults = true;
};
