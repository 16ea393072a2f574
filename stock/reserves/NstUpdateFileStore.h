#pragma once

#include "exchange/update/QelUpdateFileStore.h"

// The update files kept in the register of transfer files: a row of kind 1 per file, marked for
// the update, with the file stored in it.
class CNstUpdateFileStore final : public CQelUpdateFileStore
{
public:
    // The file is removed once it is stored.
    void Store(CZyrTransaction& parent, const QString& path, const QString& nodeGid, const QString& note) override;
};
