#pragma once

#include "framework/data/system/RsBase.h"
// Its users reach the measure's columns through the lookup.
#include "measures/RsOpa.h"

class CRsDoc;
class CRsTypy;
class CZyrClock;

// The event record (table Udal) of a measure: its crisis state, the record number and name under
// which the stock records book the material it moves, and its rich-text description. Within a
// node a number, a name and a measure each belong to one event at most.
class CRsUdal : public CZyrDynCreate<CRsUdal, CRsBase>
{
public:
    // The built-in crisis state of a new event, "Nevyhlášen".
    static inline const QString kUndeclaredStateGuid = QStringLiteral("F3D72AE4-ACAE-4C60-A515-E0A4904A26A4");

    explicit CRsUdal(CZyrDatabase* pDatabase = nullptr);
    // Without the flag the measure's lookup is left out.
    CRsUdal(CZyrDatabase* pDatabase, bool withMeasure);
    ~CRsUdal() override;

    // The key of the measure's event: the one it has, else an event of the own node with the given
    // number (one without a measure is linked, a number already taken gets a generated one). 0 when
    // the measure is another node's or nothing can be read or written. The clock gives the time of a
    // generated number; the system's when none is given.
    static long EnsureForMeasure(CZyrDatabase* pDatabase, long nAnPrj, long nNode, const QString& evidence,
                                 const CZyrClock* pClock = nullptr);
    // The number made from the time: the year's last digit, the month and the first five digits
    // of day x hour x minute x second.
    static QString NumberAt(const CZyrDateTime& time);

    // The event's plans, pictures, drawings, situation reports and description go with it.
    void InitForDelete() override;
    void ClearLookupText() override;
    // The measure is saved or found as a solution of its own kind, and the event keeps that kind.
    bool CanUpdate() override;

    long m_nUdal = 0;
    QString m_gUdal;
    long m_nAnPrj = 0;
    long m_nTypuKrizStavu = 0;
    long m_nDocUdal = 0;
    QString m_strIdeEvidUdal;
    QString m_strNazEvidUdal;
    long m_nKodReseni = 0;
    // "Simulovaná" or "Skutečná" by the measure's kind.
    QString m_varNazKodReseni;
    CZyrLookup<CRsTypy> m_pTypy;
    CZyrLookup<CRsOpaKp> m_pAnPrj;
    CZyrLookup<CRsDoc> m_pDocUdal;

protected:
    void SetDefaultValues() override;
    void DefineUniqueKey() override;
    void OnRowChanged() override;
    // A transferred event brings its situation reports, pictures and drawings.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
};
