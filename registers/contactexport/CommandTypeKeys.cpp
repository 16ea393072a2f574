/*
 * Loads all type keys when the telephone key, tested for all, is 0.
 */
#include "registers/contactexport/CommandTypeKeys.h"

#include "framework/data/ZyrDatabase.h"
#include "registers/persons/RsSpoje.h"

void EnsureTypeKeys(CZyrDatabase& database)
{
    if (database.GetTypeKey(CRsSpoje::kTelefonGuid) == 0)
        database.LoadTypeKeys();
}
