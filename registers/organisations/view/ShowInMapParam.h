#pragma once

#include "app/entity/QelParamCreate.h"

#include <vector>

// The request of the show-in-map command for several rows of a list: the map objects of the
// selected rows, in list order.
struct CQelShowInMapParam : CQelParamCreate
{
    std::unique_ptr<CZyrParamCreate> Clone() const override { return std::make_unique<CQelShowInMapParam>(*this); }

    std::vector<long> m_mapObjects;
};
