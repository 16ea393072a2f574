#pragma once

#include "stock/reserves/RsZepoReference.h"

class CRsZepoProstr;

// A material of the register (table ZepoMat) under its reference means; one row per combination of
// all its values within a node. Read with its means joined, it flags where the two differ.
class CRsZepoMat : public CZyrDynCreate<CRsZepoMat, CRsZepoReference>
{
public:
    explicit CRsZepoMat(CZyrDatabase* pDatabase = nullptr);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    void ClearLookupText() override;

    long m_nZepoMat = 0;
    QString m_gZepoMat;
    long m_nZepoProstr = 0;
    QString m_strKodSkp;
    long m_nCenIndex = 0;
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
    long m_nCntStav = 0;

    // "*" when the material's name is not its means' name, and when any other value differs.
    QString m_varJeRozdilNaz;
    QString m_varJeRozdilJiny;

    CZyrLookup<CRsZepoProstr> m_pZepoProstr;

protected:
    void DefineUniqueKey() override;
    // Its pairing rows and its states go with it.
    void InitForDelete() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;

private:
    bool Differs(const QString& column);
};
