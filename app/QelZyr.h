#pragma once

#include "app/QelClientApp.h"

// The one application object of the program QelZyr.
class CQelZyr : public CQelClientApp
{
protected:
    std::unique_ptr<CZyrCore> CreateCore() override;
    std::unique_ptr<CZyrVersion> CreateVersion() override;
};
