#pragma once

#include "framework/data/system/RsZyrSys.h"

// The product's system values beside the framework's: when mobile-resource positions were last
// read and the default map profile.
class CRsZyrSysQel : public CZyrDynCreate<CRsZyrSysQel, CRsZyrSys>
{
public:
    static constexpr long kGpsReadTime = 100004;
    static constexpr long kDefaultMapProfile = 100005;

    using CZyrDynCreate::CZyrDynCreate;

    QString GetKeyDescription(long number) const override;
    QList<long> GetRowNumbers() const override;
};
