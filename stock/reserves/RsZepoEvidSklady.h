#pragma once

#include "stock/reserves/RsZepoReference.h"

// A reference record store of the register copy (table ZepoEvidSklady), one per identifier of a
// node; the node's name and custodian are filled on this node.
class CRsZepoEvidSklady : public CZyrDynCreate<CRsZepoEvidSklady, CRsZepoReference>
{
public:
    explicit CRsZepoEvidSklady(CZyrDatabase* pDatabase = nullptr);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    void ClearLookupText() override;

    long m_nZepoEvidSkladu = 0;
    QString m_gZepoEvidSkladu;
    QString m_strIdeEvidSkladu;
    QString m_strNazEvidSkladu;
    QString m_strIdeRezortu;
    QString m_strIdeDruhZasob;
    QString m_gUzlu;

protected:
    // Its pairing rows and its store states go with it.
    void InitForDelete() override;
};
