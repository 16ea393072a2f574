#pragma once

#include "framework/data/recordset/ZyrFontColumns.h"
#include "framework/data/recordset/ZyrLookup.h"
#include "framework/data/system/RsBase.h"

class CRsMapObr;

// The display style of one map-profile entry: colours, symbols, line and fill patterns, sizes and
// the label font (table MapAtrib), and the map icon drawn at its points. As the lookup of an entry the style
// belongs to it.
class CRsMapAtrib : public CZyrDynCreate<CRsMapAtrib, CRsBase>, public CZyrFontColumns
{
public:
    explicit CRsMapAtrib(CZyrDatabase* pDatabase = nullptr);

    // A new row gets the default style only while set (the default).
    void SetApplyDefaults(bool apply) { m_bApplyDefaults = apply; }

    // The values of the source style come into this row; its icon becomes the own node's icon of the same
    // name, copied there when the node has none. Throws the database's exception "Tabulka MapObr nelze
    // otevřít." when the icons cannot be read.
    void CopyStyleFrom(const CRsMapAtrib& source);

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

    CZyrLookup<CRsMapObr> m_pMapObr;

protected:
    void SetDefaultValues() override;
    // A style without a base colour declares no unique key.
    void DefineUniqueKey() override;

private:
    // The own node's icon of the same name as the source icon, copied there when missing; the pseudo-null
    // for a source icon that is no longer stored.
    long OwnIconLike(long sourceIcon);

    bool m_bApplyDefaults = true;
};
