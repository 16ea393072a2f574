#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"
#include "product/core/KodEnums.h"

class CRsAnZdroje;

// A task's requirement (table AnHranyPoz) on one resource: how much, of which kind, for how long,
// and how far it is fulfilled and sent. The tasks belong to the measures module, which registers
// this table after its own; the task lookup is found there by its table.
class CRsAnHranyPoz : public CZyrDynCreate<CRsAnHranyPoz, CRsBase>
{
public:
    explicit CRsAnHranyPoz(CZyrDatabase* pDatabase = nullptr);
    // Without the flag the requirement is read without the task and the resource.
    CRsAnHranyPoz(CZyrDatabase* pDatabase, bool withLookups);

    // The task of the requirement: the task whose detail it is, else the task lookup when used.
    CZyrRecordset* GetTaskRecordset() const;
    // The resource lookup when it is attached and used.
    CRsAnZdroje* GetResourceRecordset() const;
    // Computes the computed columns from the attached task and resource: a form's row of its own.
    void RecalculateFields() { RefreshComputed(); }
    // The task that a copied requirement belongs to.
    void SetCopyTargetTask(long task) { m_nCopyTargetTask = task; }

    void Delete() override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    bool PrepareCopy() override;
    void ClearLookupText() override;

    long m_nAnHranyPoz = 0;
    QString m_gAnHranyPoz;
    long m_nAnHrany = 0;
    long m_nAnZdroje = 0;
    QString m_strMno;
    QString m_strJeZavCasMno;
    long m_nKodAnHranyPoz = 0;
    long m_nCasAkt = 0;
    long m_nCasZpo = 0;
    long m_nCasRez = 0;
    long m_nKodZasl = 0;
    long m_nKodStavu = 0;
    CZyrDateTime m_DatZac;
    CZyrDateTime m_DatKon;

    QString m_varNazPoz;
    QString m_varNazChar;
    QString m_varIdeZdrojeFull;
    QString m_varNazKodStavu;
    QString m_varNazKodZasl;
    QString m_varOsobyFullPrijmeni;

    CZyrLookup<CZyrRecordset> m_pAnHrany;
    CZyrLookup<CRsAnZdroje> m_pAnZdroje;

protected:
    void OnRowChanged() override;
    void ClearComputedFields() override;
    void CalculateFields() override;
    void SetDefaultValues() override;
    // Per node, one requirement of a task on a resource.
    void DefineUniqueKey() override;

private:
    // The resource's identifier, with "." and its node when that is not the own one.
    static QString FullIdentifier(const QString& identifier, const QString& node);
    void SetKindTexts(long meansType, long taskKind, long code);

    long m_nCopyTargetTask = 0;
    CKodZasl m_kodZasl;
    CKodStavu m_kodStavu;
};

// The requirements on forces: quantities are whole numbers.
class CRsAnHranyPozLong : public CZyrDynCreate<CRsAnHranyPozLong, CRsAnHranyPoz>
{
public:
    explicit CRsAnHranyPozLong(CZyrDatabase* pDatabase = nullptr, bool withLookups = true);
};
