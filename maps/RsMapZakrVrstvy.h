#pragma once

#include "framework/data/recordset/ZyrLookup.h"
#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"

class CRsMapAtrib;
class CRsMapZakr;

// One ordered layer of a map drawing (table MapZakrVrstvy): what kind of map data its objects
// are, whether it is shown, its date, and its own display style, which is saved, copied and
// deleted with it. Its drawing objects go with it.
class CRsMapZakrVrstvy : public CZyrDynCreate<CRsMapZakrVrstvy, CRsBase>
{
public:
    explicit CRsMapZakrVrstvy(CZyrDatabase* pDatabase = nullptr);
    ~CRsMapZakrVrstvy() override;

    void InitForDelete() override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    void ClearLookupText() override;

    // An open layer whose current row prefills the name, order and data type of a new row.
    void SetTemplate(CRsMapZakrVrstvy* pTemplate) { m_pTemplate = pTemplate; }
    // The style every new layer starts with, whatever the style row held; its colour is the user's.
    void SetDefaultStyle();

    long m_nMapZakrVrstvy = 0;
    QString m_gMapZakrVrstvy;
    long m_nMapZakr = 0;
    long m_nMapAtrib = 0;
    QString m_strNazZakrVrstvy;
    long m_nPorVrstvy = 0;
    long m_nKodTypuDat = 0;
    QString m_strPozn;
    QString m_strJeZobrazit;
    CZyrDateTime m_tmDatZakrVrstvy;
    // The name of the data type.
    QString m_varNazKodTypuDat;

    CZyrLookup<CRsMapZakr> m_pMapZakr;
    CZyrLookup<CRsMapAtrib> m_pMapAtrib;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void SetDefaultValues() override;
    // A layer without an order comes last in its drawing.
    bool BeforeSave() override;
    // The name within the drawing of a node.

private:
    CRsMapZakrVrstvy* m_pTemplate = nullptr;
};
