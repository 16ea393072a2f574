#pragma once

#include "plan/RsKpObj.h"
#include "product/entity/fields/NazTypuCb.h"

// A chapter type; the chapter shows the chosen type's parent beside it.
class CNazTypuTpCb : public CNazTypuParentCb
{
public:
    using CNazTypuParentCb::CNazTypuParentCb;

protected:
    bool ShowsParent(const CZyrRecordset* pRecord) const override { return dynamic_cast<const CRsKpObj*>(pRecord); }
};

namespace QelComboSpecs {
extern const C NazTypuTp;
} // namespace QelComboSpecs
