#pragma once

#include <QString>

// A register whose rows name the warehouse they lie in, and which marks a warehouse that is first
// named there as one that holds its kind of rows: the warehouse sets this store flag column
// ("JeProstr", "JeNebLatky" or "JeZdroje") when it is inserted as the register's lookup.
class CSkladyFlagMaster
{
public:
    virtual ~CSkladyFlagMaster() = default;
    virtual QString GetSkladyStoreFlag() const = 0;
};
