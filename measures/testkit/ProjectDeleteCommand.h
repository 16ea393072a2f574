#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

// A command that deletes the row of the key through a recordset of the class, as the framework
// deletes rows inside a command.
template <class T> class CTrDeleteProject : public CZyrTransaction
{
public:
    explicit CTrDeleteProject(long key) : m_nKey(key) {}

    bool Exec() override
    {
        T rows(GetDatabase());
        static_cast<CZyrRecordset&>(rows).InitForDelete();
        rows.SetKeyFilter(m_nKey);
        if (!rows.Open() || rows.IsEOF())
            return false;
        rows.Delete();
        return true;
    }

private:
    long m_nKey;
};
