#pragma once

#include "framework/data/system/RsBase.h"

// The items of the nomenclature (table Nomen), per node: an identifier and a name.
class CRsNomen : public CZyrDynCreate<CRsNomen, CRsBase>
{
public:
    explicit CRsNomen(CZyrDatabase* pDatabase = nullptr);

    long m_nNomen = 0;
    QString m_gNomen;
    QString m_strIdeNomen;
    QString m_strNazNomen;

protected:
    // A name left empty is stored as "-".
    bool BeforeSave() override;
};
