#pragma once

#include "framework/data/system/RsBase.h"

#include <QMap>

class CRsRes;
class CRsSoub;
class CRsUdal;
class CRsZpr;

// A crisis-plan document (table Kp) of a processor or, for an emergency event, of a solver, in one
// version; its chapters are the rows of KpObj.
class CRsKp : public CZyrDynCreate<CRsKp, CRsBase>
{
public:
    explicit CRsKp(CZyrDatabase* pDatabase = nullptr);

    // Fills the texts of the document states (KodStavuKp).
    void InitStateTexts();
    // The text of a state; empty for a code without one, also before the texts are filled.
    QString GetStateText(long code) const;
    // The first state whose text is the one given; 0 when none is.
    long FindStateByText(const QString& text) const;
    const QMap<long, QString>& GetStateTexts() const { return m_stateTexts; }

    void InitForDelete() override;
    void DefineUniqueKey() override;

    long m_nKp = 0;
    QString m_gKp;
    long m_nKpVys = 0;
    long m_nZpr = 0;
    // The solver whose event solution the document plans; 0 for a processor's own plan.
    long m_nRes = 0;
    long m_nUdal = 0;
    long m_nKodTypuKp = 0;
    long m_nKodStavuKp = 0;
    QString m_strNazKp;
    QString m_strIdeVerKp;
    QString m_strSlozkaUziv;
    QString m_strNazTemplate;
    QString m_strNazSoub;
    QString m_strJeZahlaviSkryt;
    QString m_strJeZapatiSkryt;
    CZyrDateTime m_DatPlatOd;
    CZyrDateTime m_DatAkt;
    long m_nSoub = 0;
    QString m_strPoznSoub;
    // "A" when the document has a stored file; the text of its state.
    QString m_varJeSoub;
    QString m_varNazKodStavuKp;
    // The highest version of the same document of the same processor, shown beside the chosen one.
    QString m_strIdeVerKpPosl;
    // The name and version a new row starts with, when not empty.
    QString m_strDefaultNazKp;
    QString m_strDefaultIdeVerKp;

    CZyrLookup<CRsZpr> m_pZpr;
    CZyrLookup<CRsRes> m_pRes;
    CZyrLookup<CRsUdal> m_pUdal;
    CZyrLookup<CRsSoub> m_pSoub;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void OnBeforeOpen() override;
    // A clone shows the states' texts its source was given.
    void OnCloned(const CZyrRecordset& source) override;
    void OnRowChanged() override;
    void CalculateFields() override;
    void SetDefaultValues() override;
    bool BeforeDelete() override;

private:
    void Compute(bool hasFile, long state);

    QMap<long, QString> m_stateTexts;
};
