#pragma once

#include "product/entity/fields/NazUzluGidCb.h"

// The node a plan is for, by its name; a plan is always for one node, never for all of them.
class CNazUzluPlanGidCb : public CNazUzluGidCb
{
public:
    using CNazUzluGidCb::CNazUzluGidCb;

protected:
    bool OffersAllNodes() const override { return false; }
};
