#pragma once

#include "framework/data/ZyrDatabase.h"
#include "stock/logistics/view/EvidZukaForm.h"

// The row of the class with the key handed back to the logistics form as the picker (or the linked form) of the
// command would hand it; false when the row is missing or the form refuses it.
template <typename Rs> bool PickZukaRow(CZyrDatabase& database, CEvidZukaForm& form, int command, long key)
{
    Rs picked(&database);
    picked.SetKeyFilter(key);
    if (!picked.Open() || picked.IsEOF())
        return false;
    return form.ExchangeSingleControl(command, &picked, false, nullptr);
}
