#pragma once

#include "setup/ZyrSetAppMdac.h"

// The installer that ships.
class CQelZyrSetup : public CZyrSetAppMdac
{
public:
    using CZyrSetAppMdac::CZyrSetAppMdac;
};
