#pragma once

#include "product/core/QelClientVersion.h"

// The edition layer of the QelZyr product: every question of the product's editions is answered
// for QelZyr.
class CQelZyrClientVersion : public CQelClientVersion
{
public:
    using CQelClientVersion::CQelClientVersion;

    bool IsQelZyrProduct() const override { return true; }
};

// The edition object that the program QelZyr creates.
class CQelZyrVersion : public CQelZyrClientVersion
{
public:
    using CQelZyrClientVersion::CQelZyrClientVersion;
};
