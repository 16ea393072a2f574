#pragma once

#include "framework/platform/RegistryKey.h"

// An open key of the application's profile store that can delete a whole key tree; the key is
// closed with the object.
class CZyrRegKey
{
public:
    CZyrRegKey() = default;
    ~CZyrRegKey();
    CZyrRegKey(const CZyrRegKey&) = delete;
    CZyrRegKey& operator=(const CZyrRegKey&) = delete;

    // Returns the system error code; on failure the current key stays open.
    long Open(const HKEY& parent, const QString& subKey, REGSAM access);
    long Close();
    long DeleteTree(const QString& subKey);

private:
    HKEY m_hKey;
};
