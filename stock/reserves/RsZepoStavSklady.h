#pragma once

#include "framework/data/system/RsBase.h"

class CRsZepoEvidSklady;

// A store of the register under which states are held (table ZepoStavSklady): a reference record
// store with a department and a kind of reserve, one row per combination within a node.
class CRsZepoStavSklady : public CZyrDynCreate<CRsZepoStavSklady, CRsBase>
{
public:
    explicit CRsZepoStavSklady(CZyrDatabase* pDatabase = nullptr);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    void ClearLookupText() override;

    long m_nZepoStavSkladu = 0;
    QString m_gZepoStavSkladu;
    long m_nZepoEvidSkladu = 0;
    QString m_strIdeRezortu;
    QString m_strIdeDruhZasob;

    CZyrLookup<CRsZepoEvidSklady> m_pZepoEvidSklady;

protected:
    void DefineUniqueKey() override;
    // Its states go with it.
    void InitForDelete() override;
};
