#pragma once

#include "app/entity/QelParamCreate.h"

#include <vector>

class CZyrListView;

// The show-in-map command's request for several rows of a list: the condition names the key as
// "%", the map objects of the selected rows stand here, with the list that selected them.
struct CQelMapObjectsRequest : CQelParamCreate
{
    std::unique_ptr<CZyrParamCreate> Clone() const override { return std::make_unique<CQelMapObjectsRequest>(*this); }

    std::vector<long> m_mapObjects;
    CZyrListView* m_pList = nullptr;
};
