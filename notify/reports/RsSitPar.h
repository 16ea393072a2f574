#pragma once

#include "framework/data/system/RsBase.h"

// The decimal columns of numeric parameter values.
inline constexpr int kHodnParNumPrecision = 19;
inline constexpr int kHodnParNumScale = 6;

// A situation parameter (table SitPar): a named value that situation reports ask for, in the
// format of its code (text, number, date), with its allowed values in SitParHodn.
class CRsSitPar : public CZyrDynCreate<CRsSitPar, CRsBase>
{
public:
    // The formats of KodSitPar.
    static constexpr long kFormatText = 0;
    static constexpr long kFormatNumber = 1;
    static constexpr long kFormatDate = 2;

    explicit CRsSitPar(CZyrDatabase* pDatabase = nullptr);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    // The allowed values always go with the definition, the parameter rows of templates and
    // reports only when the user agreed to delete the dependants.
    void InitForDelete() override;
    void ClearLookupText() override;

    long m_nSitPar = 0;
    QString m_gSitPar;
    QString m_strNazSitPar;
    long m_nKodSitPar = 0;
    QString m_strKomSitPar;

    // The text of the format code; empty without one.
    QString m_varNazKodSitPar;

protected:
    // A matched definition takes the imported format and comment and keeps its name.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void DefineUniqueKey() override;
};
