#pragma once

#include "framework/data/system/RsBase.h"

class CRsAdresy;
class CRsOrg;
class CRsOsoby;

// A processor (table Zpr) of crisis plans: the department of an organisation that keeps the plans,
// with the identifier series of the rows that belong to it.
class CRsZpr : public CZyrDynCreate<CRsZpr, CRsBase>
{
public:
    explicit CRsZpr(CZyrDatabase* pDatabase = nullptr);
    ~CRsZpr() override;

    // A new row takes the name (the context processor's, where a form offers processors).
    void SetPresetName(const QString& name) { m_strPresetName = name; }

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    // The addresses and the contacts always go with the processor; when the user agrees, so do its
    // needs, supplies, service states, plan documents, measures and threats, and its chapters stay
    // without it.
    void InitForDelete() override;

    long m_nZpr = 0;
    QString m_gZpr;
    long m_nOrg = 0;
    long m_nUsuOrg = 0;
    long m_nOsobyOdp = 0;
    long m_nAdresyZpr = 0;
    long m_nAdresyPrac = 0;
    QString m_strNazZpr;
    QString m_strNazPrac;
    QString m_strIdeRadyLevy;
    long m_nIdeRadyMaxZnaku = 0;
    long m_nPorZpr = 0;

    CZyrLookup<CRsOrg> m_pOrg;
    CZyrLookup<CRsOrg> m_pUsuOrg;
    CZyrLookup<CRsOsoby> m_pOsobyOdp;
    CZyrLookup<CRsAdresy> m_pAdresyZpr;
    CZyrLookup<CRsAdresy> m_pAdresyPrac;

protected:
    // A copied or exported processor takes its contacts along.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void AfterUpdate(bool saved) override;
    void SetDefaultValues() override;
    // The name within the node.

private:
    QString m_strPresetName;
};

// The processors the user may write: only the one a user bound to a processor is bound to.
class CRsZprRight : public CZyrDynCreate<CRsZprRight, CRsZpr>
{
public:
    explicit CRsZprRight(CZyrDatabase* pDatabase = nullptr);
    QString GetBaseFilter() const override;
};
