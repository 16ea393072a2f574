#pragma once

#include "framework/data/RsBase.h"

class CRsDoc;
class CRsTypy;

// A crisis-management group (table Skupiny): resources point to it through AnZdroje.nSkupiny.
// Identifiers are numbered per node; within a node neither the identifier nor the name repeats.
class CRsSkupiny : public CZyrDynCreate<CRsSkupiny, CRsBase>
{
public:
    explicit CRsSkupiny(CZyrDatabase* pDatabase = nullptr);

    // Only the group form asks for the counts of its forces, means and services.
    void SetCalcResourceCounts(bool calc) { m_bCalcResourceCounts = calc; }
    // Two groups of a node may then share a name.
    void SetIdentifierKeyOnly() { m_bIdentifierKeyOnly = true; }

    void ClearLookupText() override;

    long m_nSkupiny = 0;
    QString m_gSkupiny;
    long m_nTypuSkupiny = 0;
    QString m_strIdeSkupiny;
    QString m_strNazSkupiny;
    QString m_strPozn;
    long m_nDocPopSkupiny = 0;

    // A new row starts in the context group of the form that enters it.
    QString m_strPresetIdeSkupiny;
    QString m_strPresetNazSkupiny;

    QString m_varNazIdeSkupiny;
    QString m_varMnoStavZdrojeSily;
    QString m_varMnoStavZdrojeProstr;
    QString m_varMnoStavZdrojeSluzby;

    CZyrLookup<CRsDoc> m_pDocPopSkupiny;
    CZyrLookup<CRsTypy> m_pTypySkupiny;

protected:
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void ClearComputedFields() override;
    void CalculateFields() override;
    void SetDefaultValues() override;
    bool BeforeSave() override;
    void DefineUniqueKey() override;

private:
    bool m_bCalcResourceCounts = false;
    bool m_bIdentifierKeyOnly = false;
};
