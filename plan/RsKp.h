#pragma once

#include "framework/data/RsBase.h"

#include <QMap>

class CRsRes;
class CRsZpr;

// A crisis-plan document (table Kp) of a processor, in one version.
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

    long m_nKp = 0;
    QString m_gKp;
    long m_nZpr = 0;
    QString m_strNazKp;
    QString m_strIdeVerKp;
    long m_nKodStavuKp = 0;
    // The solver whose event solution the document plans; 0 for a processor's own plan.
    long m_nRes = 0;
    // The highest version of the same document of the same processor, shown beside the chosen one.
    QString m_strIdeVerKpPosl;
    CZyrLookup<CRsZpr> m_pZpr;
    CZyrLookup<CRsRes> m_pRes;

private:
    QMap<long, QString> m_stateTexts;
};
