#pragma once

#include "app/core/QelDatedRecord.h"
#include "framework/data/RsBase.h"
#include "framework/util/ZyrDateTime.h"

class CRsAnPrj;

// A task (table AnHrany) of a measure's network, with its start and end, its kind and its measure.
class CRsAnHrany : public CZyrDynCreate<CRsAnHrany, CRsBase>, public CQelDatedRecord
{
public:
    explicit CRsAnHrany(CZyrDatabase* pDatabase = nullptr);

    CZyrDateTime GetRangeStart() const override { return m_DatZac; }
    CZyrDateTime GetRangeEnd() const override { return m_DatKon; }
    CZyrDateTime GetEarliestDate() const override;

    long m_nAnHrany = 0;
    QString m_gAnHrany;
    long m_nAnPrj = 0;
    CZyrDateTime m_DatZac;
    CZyrDateTime m_DatKon;
    // 0 the measure's own activity, 1 a delivery.
    long m_nKodUkolu = 0;

    // The measure that owns the task.
    CZyrLookup<CRsAnPrj> m_pAnPrj;
};
