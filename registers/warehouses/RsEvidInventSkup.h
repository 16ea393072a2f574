#pragma once

#include "framework/data/RsBase.h"

// An inventory group (table EvidInventSkup) in its accounting group.
class CRsEvidInventSkup : public CZyrDynCreate<CRsEvidInventSkup, CRsBase>
{
public:
    explicit CRsEvidInventSkup(CZyrDatabase* pDatabase = nullptr);

    long m_nEvidInventSkup = 0;
    QString m_gEvidInventSkup;
    QString m_strNazEvidInventSkup;
    long m_nKodUctSkup = 0;
    QString m_strSymZdroje;

    // The first symbol of the resources of a group of the accounting group: its letter in upper
    // case; empty when the accounting group has none.
    static QString GetGroupSymbol(long accountingGroup);
};
