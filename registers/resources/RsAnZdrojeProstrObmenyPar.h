#pragma once

#include "framework/util/ZyrDateTime.h"
#include "registers/resources/ExchangeParameterTexts.h"
#include "registers/resources/RsAnZdroje.h"

// The means resources with their exchange dates (from the resource's parameters "Doba obměny ode
// dne", "Doba obměny do dne" and "Doba expirace do dne", each with its note); resources without
// any of them are skipped.
class CRsAnZdrojeProstrObmenyPar : public CZyrDynCreate<CRsAnZdrojeProstrObmenyPar, CRsAnZdrojeProstr>
{
public:
    explicit CRsAnZdrojeProstrObmenyPar(CZyrDatabase* pDatabase = nullptr);
    ~CRsAnZdrojeProstrObmenyPar() override;

    bool HasNoExchangeTexts() const { return m_exchange.IsEmpty(); }

    CExchangeParameterTexts m_exchange;

protected:
    // Only in bulk reading, once the row's texts are built.
    bool SkipRow() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;

    bool m_bExchangeOnly = true;
};

// The stock items with the sums of their receipts, issues and transfers in a period, also
// without the internal reasons; resources without exchange parameters stay.
class CRsAnZdrojeProstrObmenyParPohyby
    : public CZyrDynCreate<CRsAnZdrojeProstrObmenyParPohyby, CRsAnZdrojeProstrObmenyPar>
{
public:
    explicit CRsAnZdrojeProstrObmenyParPohyby(CZyrDatabase* pDatabase = nullptr);
    ~CRsAnZdrojeProstrObmenyParPohyby() override;

    // The period of the documents; the NULL date leaves a bound open.
    CZyrDateTime m_PeriodFrom = CZyrDateTime::NullDate();
    CZyrDateTime m_PeriodTo = CZyrDateTime::NullDate();
    // The sums ending in Nevn leave out the documents of internal reasons.
    bool m_bExcludeReasons = false;

    QString m_varPOH_PrijemMno;
    QString m_varPOH_PrijemCena;
    QString m_varPOH_PrijemMnoNevn;
    QString m_varPOH_PrijemCenaNevn;
    QString m_varPOH_VydejMno;
    QString m_varPOH_VydejCena;
    QString m_varPOH_VydejMnoNevn;
    QString m_varPOH_VydejCenaNevn;
    QString m_varPOH_PrevodMno;
    QString m_varPOH_PrevodCena;
    QString m_varPOH_PrevodMnoNa;
    QString m_varPOH_PrevodCenaNa;
    QString m_varPOH_PrevodMnoZ;
    QString m_varPOH_PrevodCenaZ;
    QString m_varPOH_PrevodMnoNaNevn;
    QString m_varPOH_PrevodCenaNaNevn;
    QString m_varPOH_PrevodMnoZNevn;
    QString m_varPOH_PrevodCenaZNevn;

protected:
    void OnBeforeOpen() override;
    void OnRowChanged() override;

private:
    std::vector<QString*> Sums();
    // The items of the stock documents, a table of the stock module; none without it.
    std::unique_ptr<CZyrRecordset> m_pItems;
};
