#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"

class CRsOsoby;
class CRsSoub;
class CRsUdal;

// The situation reports of emergency events and the report templates (table Hlas): a template is
// a row without an event. A report is numbered within its event, a template gets a readable
// identifier; both are deleted with their parts, the parts' parameters and the attached file.
class CRsHlas : public CZyrDynCreate<CRsHlas, CRsBase>
{
public:
    explicit CRsHlas(CZyrDatabase* pDatabase = nullptr);
    ~CRsHlas() override;

    void InitForDelete() override;
    void ClearLookupText() override;
    // The identifier the save gives a template of the row's node that has none.
    QString NextIdentifier();

    long m_nHlas = 0;
    QString m_gHlas;
    long m_nOsobyHlas = 0;
    long m_nUdal = 0;
    long m_nSoub = 0;
    // Carried with the row and transferred; nothing reads it.
    long m_nKodHlas = 0;
    long m_nPorHlas = 0;
    QString m_strIdeHlas;
    QString m_strNazHlas;
    QString m_strKomTermin;
    QString m_strKomVypln;
    QString m_strKomPredl;
    QString m_strKdoPredkl;
    QString m_strKdoPrebir;
    QString m_strKdoNavedomi;
    QString m_strMistoHlas;
    QString m_strPoznHlas;
    CZyrDateTime m_DatSit;
    CZyrDateTime m_DatHlas;

    // "A" when a file is attached.
    QString m_varJeSoub;
    // The reporting person: titles before, surname, first name, and after a comma the titles after.
    QString m_varOsobyFullPrijmeni;

    CZyrLookup<CRsUdal> m_pUdal;
    CZyrLookup<CRsOsoby> m_pOsobyHlas;
    CZyrLookup<CRsSoub> m_pSoub;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    bool BeforeSave() override;
    void DefineUniqueKey() override;

private:
    bool IsTemplate() const;
};

// The report templates alone: the rows without an event.
class CRsHlasSabl : public CZyrDynCreate<CRsHlasSabl, CRsHlas>
{
public:
    using CZyrDynCreate::CZyrDynCreate;

    QString GetBaseFilter() const override;
};

// The situation reports alone: the rows with an event.
class CRsHlasSit : public CZyrDynCreate<CRsHlasSit, CRsHlas>
{
public:
    using CZyrDynCreate::CZyrDynCreate;

    QString GetBaseFilter() const override;
};
