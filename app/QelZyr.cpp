#include "app/QelZyr.h"

#include "app/QelCore.h"
#include "app/QelZyrVersion.h"

std::unique_ptr<CZyrCore> CQelZyr::CreateCore()
{
    return std::make_unique<CQelZyrCore>(GetSettingsPath());
}

std::unique_ptr<CZyrVersion> CQelZyr::CreateVersion()
{
    return std::make_unique<CQelZyrVersion>();
}
