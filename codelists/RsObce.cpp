/*
 * Binds the municipalities to their table, each with a lookup of its ORP, and defines a key of
 * three parts.
 */
#include "codelists/RsObce.h"

#include "codelists/RsOrp.h"

CRsObce::CRsObce(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Obce"));
    AddKeyColumn(QStringLiteral("nObce"), &m_nObce);
    AddGuidColumn(QStringLiteral("gObce"), &m_gObce);
    AddColumn(QStringLiteral("nOrp"), &m_nOrp);
    AddColumn(QStringLiteral("IdeObce"), &m_strIdeObce);
    AddColumn(QStringLiteral("NazObce"), &m_strNazObce);
    // Constructing a municipality also constructs a CRsOrp and its two lookups, so a lookup back
    // from there would recurse without end.
    m_pOrp = AddLookup(&m_nOrp, QStringLiteral("nOrp"), std::make_unique<CRsOrp>(pDatabase));
}

void CRsObce::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nOrp, QStringLiteral("nOrp"), true);
    unique.AddText(&m_strIdeObce, QStringLiteral("IdeObce"));
    AddUniqueFilter(unique);
}
