#pragma once

#include "plan/RsKp.h"

// The plan documents of processors, listed with their processor and its organisation.
class CRsKpZpr : public CZyrDynCreate<CRsKpZpr, CRsKp>
{
public:
    explicit CRsKpZpr(CZyrDatabase* pDatabase = nullptr);
    QString GetBaseFilter() const override;
};
