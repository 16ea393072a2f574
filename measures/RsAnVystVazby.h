#pragma once

#include "measures/RsAnVyst.h"

class CRsAnHrany;

// An edge (table AnVystVazby) in the link overview of a main project, with the outline number of
// the place of its project.
class CRsAnVystVazby : public CZyrDynCreate<CRsAnVystVazby, CRsAnVyst>
{
public:
    explicit CRsAnVystVazby(CZyrDatabase* pDatabase = nullptr);
    // Without the flag the two lookups are not attached.
    CRsAnVystVazby(CZyrDatabase* pDatabase, bool withLookups);
    ~CRsAnVystVazby() override;

    long m_nAnVystVazby = 0;
    QString m_gAnVystVazby;
    long m_nUzlu = kPseudoNullLong;
    long m_nAnHrany = 0;

    CZyrLookup<CRsAnHrany> m_pAnHrany;
};
