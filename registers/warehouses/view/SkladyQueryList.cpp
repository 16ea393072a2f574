#include "registers/warehouses/view/SkladyQueryList.h"

#include "codelists/RsSkp.h"
#include "product/core/RsTypy.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsNebLatky.h"
#include "registers/sites/RsUlozeniNL.h"
#include "registers/warehouses/RsZasoby.h"

namespace {

constexpr char kRelation[] = "Sklady_nSkladu_Mf";

template <typename T> T* AttachDetail(CRsSklady& warehouses)
{
    auto* detail = warehouses.AddDetail(QStringLiteral("nSkladu"), QString::fromLatin1(kRelation),
                                        std::make_unique<T>(warehouses.GetDatabase()));
    detail->Initialize();
    return detail;
}

void UseMeansWithKind(CRsProstr& means)
{
    means.SetUsed();
    means.Initialize();
    means.m_pTypy->SetUsed();
    means.m_pTypy->Initialize();
}

} // namespace

bool CSkladyQueryList::AcceptRecord(CRsSklady& warehouses)
{
    if (!CSkladyList::AcceptRecord(warehouses))
        return false;
    warehouses.SetSelectPrefix(QStringLiteral("DISTINCT"));
    // A reload runs here again on the same recordset: the detail is attached once.
    if (!warehouses.FindDetail(QString::fromLatin1(kRelation)))
        AttachHeld(warehouses);
    return true;
}

void CSkladyQueryZasobyList::AttachHeld(CRsSklady& warehouses)
{
    UseMeansWithKind(*AttachDetail<CRsZasoby>(warehouses)->m_pProstr);
}

void CSkladyQueryZdrojeList::AttachHeld(CRsSklady& warehouses)
{
    CRsProstr& means = *AttachDetail<CRsAnZdroje>(warehouses)->m_pProstr;
    UseMeansWithKind(means);
    means.m_pSkp->SetUsed();
    means.m_pSkp->Initialize();
}

void CSkladyQueryUlozeniNLList::AttachHeld(CRsSklady& warehouses)
{
    CRsUlozeniNL* storages = AttachDetail<CRsUlozeniNL>(warehouses);
    storages->m_pNebLatky->SetUsed();
    storages->m_pNebLatky->Initialize();
}
