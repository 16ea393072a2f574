#pragma once

#include "framework/data/system/RsBase.h"

// A reference row of the register copy (record store, means, material): the import inserts it as a
// lookup and never changes it again, and a row saved from its form is marked by hand for good.
class CRsZepoReference : public CRsBase
{
public:
    using CRsBase::CRsBase;

    QString m_strJeRucne;
    // "A" from the form that prepares the recordset; every save through it then marks its row.
    QString m_strPendingJeRucne;

protected:
    bool BeforeSave() override;
};
