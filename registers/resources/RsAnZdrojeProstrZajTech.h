#pragma once

#include "registers/resources/RsAnZdroje.h"

class CRsAnZdrojePar;
class CRsProstrPar;

// The vehicles and equipment of interest among the means resources: technical data from the
// parameters of the catalogue item and of the resource, and only items of interest in stock.
class CRsAnZdrojeProstrZajTech : public CZyrDynCreate<CRsAnZdrojeProstrZajTech, CRsAnZdrojeProstr>
{
public:
    explicit CRsAnZdrojeProstrZajTech(CZyrDatabase* pDatabase = nullptr);
    ~CRsAnZdrojeProstrZajTech() override;

    // Every means resource, also those not of interest or not in stock.
    void ClearZajTechFilter() { m_bZajTechOnly = false; }
    QString GetBaseFilter() const override;

    QString m_varZT_Majetek;
    QString m_varZT_DruhTP;
    QString m_varZT_TypPalivo;
    QString m_varZT_RegZn;
    QString m_varZT_VyrCis;
    QString m_varZT_CisMotor;
    QString m_varZT_VykonKVA;
    QString m_varZT_RokVyr;
    QString m_varZT_Barva;
    QString m_varZT_PocKm;
    QString m_varZT_PocMh;
    QString m_varZT_CisPoj;
    QString m_varZT_Vin;

protected:
    void OnBeforeOpen() override;
    void OnRowChanged() override;

private:
    // Stores the value of each row of the open parameters in the text of its type, the last
    // changed row winning.
    void TakeParameters(CZyrRecordset& parameters, const std::vector<std::pair<QString, QString*>>& types);

    bool m_bZajTechOnly = true;
    std::unique_ptr<CRsProstrPar> m_pProstrPar;
    std::unique_ptr<CRsAnZdrojePar> m_pAnZdrojePar;
};
