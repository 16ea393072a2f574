#include "notify/reports/RsHlasCast.h"

#include "framework/data/RsBaseTransfer.h"
#include "framework/data/ZyrUniqFilter.h"
#include "framework/platform/PseudoNull.h"
#include "measures/ReportNumbering.h"
#include "measures/RsHlas.h"
#include "notify/reports/RsHlasPar.h"

namespace {

const QString kPartColumn = QStringLiteral("nHlasCast");

} // namespace

CRsHlasCast::CRsHlasCast(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("HlasCast"));
    AddKeyColumn(QStringLiteral("nHlasCast"), &m_nHlasCast);
    AddGuidColumn(QStringLiteral("gHlasCast"), &m_gHlasCast);
    AddColumn(QStringLiteral("nHlas"), &m_nHlas);
    AddColumn(QStringLiteral("PorHlasCast"), &m_nPorHlasCast);
    AddColumn(QStringLiteral("NazHlasCast"), &m_strNazHlasCast);
    AddColumn(QStringLiteral("KomHlasCast"), &m_strKomHlasCast);
    AddColumn(QStringLiteral("PoznHlasCast"), &m_strPoznHlasCast);
    m_pHlas = AddLookup(&m_nHlas, QStringLiteral("nHlas"), std::make_unique<CRsHlas>(pDatabase));
    m_pHlas->SetUsed();
}

CRsHlasCast::~CRsHlasCast() = default;

void CRsHlasCast::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    AddDeleteDependant<CRsHlasPar>(kPartColumn, QStringLiteral("HlasPar_nHlasCast"));
}

namespace {

class CRsHlasCastTransfer : public CRsBaseTransferOf<CRsHlasCast>
{
public:
    explicit CRsHlasCastTransfer(CRsHlasCast& recordset)
        : CRsBaseTransferOf(recordset, {.everyTableShared = true, .merges = true})
    {
    }

protected:
    void FillRelatedPkInMemo(long key, CZyrMemoTables& memo) override
    {
        CRsBaseTransferOf::FillRelatedPkInMemo(key, memo);
        CRsHlasPar parameters(CZyrRecordset::GetAppDatabase());
        FillReferringPkInMemo(parameters, kPartColumn, key, memo);
    }
};

} // namespace

std::unique_ptr<CZyrRecordsetTransfer> CRsHlasCast::CreateTransfer()
{
    return std::make_unique<CRsHlasCastTransfer>(*this);
}

void CRsHlasCast::ClearLookupText()
{
    m_strNazHlasCast.clear();
}

bool CRsHlasCast::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    if (m_nPorHlasCast == kPseudoNullLong && ZyrIsSetKey(m_nHlas))
        m_nPorHlasCast = NextNumberWithin(QelNodeKeyCondition(m_nUzlu, QStringLiteral("nHlas"), m_nHlas),
                                          QStringLiteral("PorHlasCast"), 1);
    return true;
}

void CRsHlasCast::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    QelAddUniqueKey(unique, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(unique, &m_nHlas, QStringLiteral("nHlas"));
    unique.AddText(&m_strNazHlasCast, QStringLiteral("NazHlasCast"));
    AddUniqueFilter(unique);
}
