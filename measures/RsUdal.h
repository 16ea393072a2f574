#pragma once

#include "framework/data/RsBase.h"

class CRsAnPrj;
class CRsDoc;

// The event record (table Udal) of the solution of an emergency event: its crisis state, evidence
// number and name, and its rich-text description. Each solution has one.
class CRsUdal : public CZyrDynCreate<CRsUdal, CRsBase>
{
public:
    explicit CRsUdal(CZyrDatabase* pDatabase = nullptr);
    ~CRsUdal() override;

    // The key of the measure's event record, written for the node with the evidence number when
    // the measure has none yet; 0 when it can be neither read nor written.
    static long EnsureForMeasure(CZyrDatabase* pDatabase, long nAnPrj, long nNode, const QString& evidence);

    // The event's plans, pictures, drawings and situation reports go with it.
    void InitForDelete() override;

    long m_nUdal = 0;
    QString m_gUdal;
    long m_nAnPrj = 0;
    long m_nTypuKrizStavu = 0;
    long m_nDocUdal = 0;
    QString m_strIdeEvidUdal;
    QString m_strNazEvidUdal;
    long m_nKodReseni = 0;
    CZyrLookup<CRsAnPrj> m_pAnPrj;
    CZyrLookup<CRsDoc> m_pDocUdal;

protected:
    // A transferred event brings its situation reports, pictures and drawings.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
};
