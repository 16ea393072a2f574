#pragma once

#include "framework/data/recordset/ZyrLookup.h"
#include "framework/data/system/RsBase.h"

class CRsMapZakrSkup;

// A map drawing of a node (table MapZakr): a named situation picture over a map profile, shown at
// its scale and centre, in a drawing group, made of ordered drawing layers. The layers, objects,
// chapter data and event drawings live in modules above the engine and attach by their table names.
class CRsMapZakr : public CZyrDynCreate<CRsMapZakr, CRsBase>
{
public:
    static inline const QString kLayerTable = QStringLiteral("MapZakrVrstvy");

    explicit CRsMapZakr(CZyrDatabase* pDatabase = nullptr);
    ~CRsMapZakr() override;

    // The layers go with the drawing; after the user's Yes also the chapter data and event
    // drawings that name it.
    void InitForDelete() override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    void ClearLookupText() override;

    // An open drawing whose current row prefills the name and identifier of a new row.
    void SetTemplate(CRsMapZakr* pTemplate) { m_pTemplate = pTemplate; }

    long m_nMapZakr = 0;
    QString m_gMapZakr;
    long m_nMapPodkl = 0;
    long m_nMapZakrSkup = 0;
    QString m_strNazZakr;
    QString m_strIdeZakr;
    QString m_strPozn;
    long m_nMer = 0;
    double m_dStredX = 0;
    double m_dStredY = 0;

    // The map profile, of the class registered for its table (none while it is not registered).
    CZyrLookup<CZyrRecordset> m_pMapPodkl;
    CZyrLookup<CRsMapZakrSkup> m_pMapZakrSkup;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void SetDefaultValues() override;
    // Gives an empty identifier the next one of the row's node.
    bool BeforeSave() override;
    // Per node: the name, and the identifier.

private:
    CRsMapZakr* m_pTemplate = nullptr;
};
