#include "app/QelZyr.h"

#include "app/QelCore.h"
#include "app/QelZyrVersion.h"

std::unique_ptr<CZyrCore> CQelZyr::CreateCore()
{
    return std::make_unique<CQelZyrCore>(GetSettingsPath());
}

std::unique_ptr<CZyrVersion> CQelZyr::CreateVersion()
{
    // The edition and the product word are settings of the installation.
    return std::make_unique<CQelZyrVersion>(GetIniString(QStringLiteral("Program"), QStringLiteral("Edition")),
                                            GetIniString(QStringLiteral("Program"), QStringLiteral("Product")));
}
