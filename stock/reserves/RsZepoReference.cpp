/*
 * Marks a row just before its save, keeping the old mark when none is pending.
 */
#include "stock/reserves/RsZepoReference.h"

bool CRsZepoReference::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    if (!m_strPendingJeRucne.isEmpty())
        m_strJeRucne = m_strPendingJeRucne;
    return true;
}
