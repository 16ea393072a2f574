#pragma once

#include "stock/reserves/RsZepoReference.h"

// A means of the reference catalogue (table ZepoProstr), one per name of a node, with the values of
// the first register material of that name.
class CRsZepoProstr : public CZyrDynCreate<CRsZepoProstr, CRsZepoReference>
{
public:
    explicit CRsZepoProstr(CZyrDatabase* pDatabase = nullptr);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    void ClearLookupText() override;

    long m_nZepoProstr = 0;
    QString m_gZepoProstr;
    QString m_strKodSkp;
    QString m_strNazProstr;
    QString m_strIdeMJ;
    QString m_strIdeUcelUziti;
    QString m_strIdeNd;
    QString m_strJkpov;
    QString m_strIdeMJMan;
    QString m_strIdeMJPom;
    QString m_strKoefMJMan;
    QString m_strKoefMJPom;
    QString m_strIdeCzCpa;
    long m_nCntStavZepo = 0;
    long m_nCntStavQel = 0;

protected:
    // Its materials and every pairing row that names it go with it.
    void InitForDelete() override;
};
