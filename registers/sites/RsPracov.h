#pragma once

#include "framework/data/RsBase.h"

class CRsBudovy;
class CRsDoc;

// A workplace (table Pracov) in a building; its managing and subordinate workplaces are links of
// PracovStru.
class CRsPracov : public CZyrDynCreate<CRsPracov, CRsBase>
{
public:
    explicit CRsPracov(CZyrDatabase* pDatabase = nullptr);

    // A new row takes the name.
    void SetDefaultName(const QString& name) { m_strDefaultName = name; }
    // With the switch on, two workplaces may share an identifier (the exchange sheet's import).
    void SetIdentifierCheckOff(bool off) { m_bIdentifierCheckOff = off; }

    bool IsSharedTable(const QString& table) const override;
    // The description goes with the workplace, and so do its links to managing and subordinate
    // workplaces; the subordinate workplaces stay.
    void InitForDelete() override;

    long m_nPracov = 0;
    QString m_gPracov;
    long m_nBudovy = 0;
    QString m_strIdePracov;
    QString m_strNazPracov;
    long m_nDocPopPracov = 0;
    QString m_strJeKrizRiz;
    QString m_strJeObnova;
    long m_nShp = 0;
    QString m_strPoznPracov;
    QString m_strCharPracov;
    QString m_strMistnostPracov;

    CZyrLookup<CRsBudovy> m_pBudovy;
    CZyrLookup<CRsDoc> m_pDocPopPracov;

protected:
    void SetDefaultValues() override;
    // A named workplace without an identifier gets the next number of its node ("001").
    bool BeforeSave() override;
    // The name within the node, or the identifier within the node (unless switched off, and
    // never while the unique columns are collected).
    void DefineUniqueKey() override;

private:
    QString m_strDefaultName;
    bool m_bIdentifierCheckOff = false;
};
