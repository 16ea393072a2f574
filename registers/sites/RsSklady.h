#pragma once

#include "framework/data/system/RsBase.h"

class CRsBudovy;
class CRsDoc;
class CRsObr;
class CRsPracov;
class CRsShp;

// A warehouse (table Sklady): where it lies, which workplace manages it, its kind, its floor
// areas and what it holds. Named within its node, numbered "001" on when no identifier is given.
class CRsSklady : public CZyrDynCreate<CRsSklady, CRsBase>
{
public:
    explicit CRsSklady(CZyrDatabase* pDatabase = nullptr);

    // The list that shows the building's address joins the building and its address.
    void SetWithBuildingAddress();
    // Writers that match warehouses by their names alone let two of them share an identifier.
    void SetNameKeyOnly() { m_bNameKeyOnly = true; }

    // A row of an import database is deleted plainly, a row of the own one as the user's delete.
    void Delete() override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    // The description and the further pictures go with the warehouse.
    void InitForDelete() override;
    // Written as the lookup of a register, the warehouse takes the register's store flag.
    bool CanUpdate() override;
    void ClearLookupText() override;

    long m_nSkladu = 0;
    QString m_gSkladu;
    long m_nBudovy = 0;
    long m_nPracov = 0;
    QString m_strIdeSkladu;
    QString m_strNazSkladu;
    long m_nDocPopSkladu = 0;
    long m_nShp = 0;
    long m_nObr = 0;
    long m_nKodSkladu = 0;
    long m_nPlocha = 0;
    long m_nPlochaVolna = 0;
    QString m_strJeProstr;
    QString m_strJeNebLatky;
    QString m_strJeZdroje;
    QString m_strJeMobRez;
    QString m_strJePohotZas;
    QString m_strJeHumanPomoc;

    QString m_varBudovyAdresa;
    QString m_varKodSkladu;
    QString m_varJeObr;

    CZyrLookup<CRsShp> m_pShp;
    CZyrLookup<CRsBudovy> m_pBudovy;
    CZyrLookup<CRsPracov> m_pPracov;
    CZyrLookup<CRsDoc> m_pDocPopSkladu;
    CZyrLookup<CRsObr> m_pObr;

protected:
    // A copied or exported warehouse takes its map object along; a local warehouse without a main
    // picture takes the imported one.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // A named warehouse without an identifier gets the next number of its node ("001").
    bool BeforeSave() override;
    // The name within the node, and unless only the name counts (or the unique columns are being
    // collected) the identifier within the node.
    void DefineUniqueKey() override;
    void OnBeforeOpen() override;
    // The building's address (with it joined), the kind's text and whether a main picture is set.
    void OnRowChanged() override;

private:
    void ClearTexts();

    bool m_bWithBuildingAddress = false;
    bool m_bNameKeyOnly = false;
};
