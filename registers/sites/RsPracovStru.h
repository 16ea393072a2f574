#pragma once

#include "framework/data/system/RsBase.h"

class CRsPracov;

// A link of the workplace hierarchy (table PracovStru): the subordinate workplace and the
// managing one. Within a node a workplace has one row, so one superior.
class CRsPracovStru : public CZyrDynCreate<CRsPracovStru, CRsBase>
{
public:
    explicit CRsPracovStru(CZyrDatabase* pDatabase = nullptr);

    long m_nPracovStru = 0;
    QString m_gPracovStru;
    long m_nPracovVys = 0;
    long m_nPracov = 0;

    CZyrLookup<CRsPracov> m_pPracov;
    CZyrLookup<CRsPracov> m_pPracovVys;

protected:
    // The workplaces are shared with the link in the transfer.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void DefineUniqueKey() override;
};
