#include "exchange/update/QelUpdateFileStore.h"

namespace {

CQelUpdateFileStore*& InstalledStore()
{
    static CQelUpdateFileStore* store = nullptr;
    return store;
}

} // namespace

CQelUpdateFileStore* CQelUpdateFileStore::Installed()
{
    return InstalledStore();
}

void CQelUpdateFileStore::Install(CQelUpdateFileStore* store)
{
    InstalledStore() = store;
}
