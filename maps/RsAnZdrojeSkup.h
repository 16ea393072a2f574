#pragma once

#include "framework/data/RsBase.h"

// A named group of resources (table AnZdrojeSkup); a map profile shows the positions of the
// members of a group of mobile resources as one layer.
class CRsAnZdrojeSkup : public CZyrDynCreate<CRsAnZdrojeSkup, CRsBase>
{
public:
    explicit CRsAnZdrojeSkup(CZyrDatabase* pDatabase = nullptr);

    long m_nAnZdrojeSkup = 0;
    QString m_gAnZdrojeSkup;
    QString m_strNazAnZdrojeSkup;
    long m_nKodTypuSkup = 0;

protected:
    // Per node and kind of resources: the name.
    void DefineUniqueKey() override;
};
