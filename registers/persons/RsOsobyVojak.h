#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"

class CRsOrg;

// The military data of one person (table OsobyVojak): rank, the territorial military administration
// that keeps him, call-up and exemption. The row belongs to the person who refers to it.
class CRsOsobyVojak : public CZyrDynCreate<CRsOsobyVojak, CRsBase>
{
public:
    explicit CRsOsobyVojak(CZyrDatabase* pDatabase = nullptr);

    long m_nOsobyVojak = 0;
    QString m_gOsobyVojak;
    long m_nKodHodnosti = 0;
    QString m_strCjZprosteni;
    QString m_strCvoPred;
    QString m_strCvoZar;
    long m_nOrgUvs = 0;
    CZyrDateTime m_datPovolani;
    CZyrDateTime m_datZprosteniOd;
    CZyrDateTime m_datZprosteniDo;

    // Joined as "OrgUvs", beside the person's own organisation.
    CZyrLookup<CRsOrg> m_pOrgUvs;
};

// The text of a military rank code; empty for no rank, the pseudo-null, a negative code and one
// past the end of the ranks.
QString FormatHodnost(long code);
// The code of a rank text (exact and case-sensitive); the pseudo-null when no rank has that text.
long FindHodnostByText(const QString& text);
