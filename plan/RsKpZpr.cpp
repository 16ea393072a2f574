#include "plan/RsKpZpr.h"

CRsKpZpr::CRsKpZpr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) {}
