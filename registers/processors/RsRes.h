#pragma once

#include "framework/data/system/RsBase.h"

class CRsOrg;

// A solver (table Res) of emergency events: the department of an organisation that works out their
// solutions, with the identifier series of the rows that belong to it.
class CRsRes : public CZyrDynCreate<CRsRes, CRsBase>
{
public:
    explicit CRsRes(CZyrDatabase* pDatabase = nullptr);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    // The solver alone; when the user agrees, with its event solutions.
    void InitForDelete() override;

    long m_nRes = 0;
    QString m_gRes;
    long m_nOrg = 0;
    QString m_strNazRes;
    QString m_strIdeRadyLevy;
    long m_nIdeRadyMaxZnaku = 0;
    long m_nPorRes = 0;
    CZyrLookup<CRsOrg> m_pOrg;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void AfterUpdate(bool saved) override;
    // The name within the node.
};

// The solvers the user may write: only the one a user bound to a solver is bound to.
class CRsResRight : public CZyrDynCreate<CRsResRight, CRsRes>
{
public:
    explicit CRsResRight(CZyrDatabase* pDatabase = nullptr);
    QString GetBaseFilter() const override;
};
