/*
 * Keeps the documents of a siding, each with a link to a stored file, and derives for the current
 * row whether that link is filled. Opening and moving reset m_varJeSoub, and OnRowChanged then
 * sets it from the text of the link column. For a delete, InitForDelete prepares the file's lookup
 * and Delete picks the base class or the plain recordset by the kind of connection.
 */
#include "registers/railway/infra/RsInfraVleckySoub.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "product/core/QelNodeKeys.h"
#include "product/core/RsSoub.h"
#include "registers/railway/infra/RsInfraVlecky.h"

namespace {

// The constructor ties varJeSoub to this column and OnRowChanged reads it by the same name, so
// both rely on this one text.
const QString kSoubColumn = QStringLiteral("InfraVleckySoub.nSoub");

} // namespace

CRsInfraVleckySoub::CRsInfraVleckySoub(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraVleckySoub"));
    AddKeyColumn(QStringLiteral("nInfraVleckySoub"), &m_nInfraVleckySoub);
    AddGuidColumn(QStringLiteral("gInfraVleckySoub"), &m_gInfraVleckySoub);
    AddColumn(QStringLiteral("nInfraVlecky"), &m_nInfraVlecky);
    AddColumn(QStringLiteral("nSoub"), &m_nSoub);
    AddColumn(QStringLiteral("PorInfraVleckySoub"), &m_nPorInfraVleckySoub);
    AddColumn(QStringLiteral("PoznInfraVleckySoub"), &m_strPoznInfraVleckySoub);
    AddColumn(QStringLiteral("NazInfraVleckySoub"), &m_strNazInfraVleckySoub);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pInfraVlecky =
        AddLookup(&m_nInfraVlecky, QStringLiteral("nInfraVlecky"), std::make_unique<CRsInfraVlecky>(pDatabase));
    m_pSoub = AddLookup(&m_nSoub, QStringLiteral("nSoub"), std::make_unique<CRsSoub>(pDatabase));
    AddVariable(QStringLiteral("varJeSoub"), &m_varJeSoub, kSoubColumn);
}

CRsInfraVleckySoub::~CRsInfraVleckySoub() = default;

void CRsInfraVleckySoub::ClearLookupText()
{
    m_nSoub = kPseudoNullLong;
}

void CRsInfraVleckySoub::InitForDelete()
{
    CRsBase::InitForDelete();
    if (!IsOmKeyMode())
        m_pSoub->SetUsed();
}

void CRsInfraVleckySoub::Delete()
{
    if (UsesOtherDatabase())
        CZyrRecordset::Delete();
    else
        CRsBase::Delete();
}

void CRsInfraVleckySoub::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varJeSoub.clear();
}

void CRsInfraVleckySoub::OnRowChanged()
{
    // Cleared before the end check, so that past the last row no "A" remains from the row before.
    m_varJeSoub.clear();
    if (IsEOF())
        return;
    const QString file = GetFieldTextByName(kSoubColumn, true, true);
    // A link counts as missing both when its text is empty and when it is the pseudo null number
    // that ClearLookupText puts in.
    if (!file.isEmpty() && file.toLong() != kPseudoNullLong)
        m_varJeSoub = QStringLiteral("A");
}

bool CRsInfraVleckySoub::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    QelNumberLinkRow(*this, m_nPorInfraVleckySoub, QStringLiteral("PorInfraVleckySoub"), m_nUzlu,
                     QStringLiteral("nInfraVlecky"), m_nInfraVlecky);
    return true;
}

void CRsInfraVleckySoub::DefineUniqueKey()
{
    CZyrUniqFilter name(this);
    QelAddUniqueKey(name, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(name, &m_nInfraVlecky, QStringLiteral("nInfraVlecky"));
    name.AddText(&m_strNazInfraVleckySoub, QStringLiteral("NazInfraVleckySoub"));
    AddUniqueFilter(name);
}
