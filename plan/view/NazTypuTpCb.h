#pragma once

#include "app/entity/NazTypuCb.h"
#include "plan/RsKpObj.h"

// A chapter type; the chapter shows the chosen type's parent beside it.
using CNazTypuTpCb = CNazTypuParentOf<QelComboSpecs::NazTypuTp, CRsTypyTp, CRsTypyTp, CRsKpObj>;
