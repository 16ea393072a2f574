/*
 * Maps a row of table HlasCast to members, joins its parent from Hlas as a lookup, and supplies
 * the hooks that the framework calls for delete, transfer and save. Rows of CRsHlasPar hang on it
 * through nHlasCast, so that link is declared both for the delete and for the transfer. Before a
 * save a missing order number is filled in, and the unique key compares node, parent and name
 * together.
 */
#include "notify/reports/RsHlasCast.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "measures/RsHlas.h"
#include "notify/reports/RsHlasPar.h"
#include "product/core/QelNodeKeys.h"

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
    // In this mode the dependent parameter rows are not registered here; the base's own
    // preparation has already run.
    if (IsOmKeyMode())
        return;
    AddDeleteDependant<CRsHlasPar>(kPartColumn, QStringLiteral("HlasPar_nHlasCast"));
}

std::unique_ptr<CZyrRecordsetTransfer> CRsHlasCast::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsHlasCast>;
    return std::make_unique<Transfer>(
        *this, CRsBaseTransfer::SRules{.everyTableShared = true, .merges = true}, Transfer::ShapeKeys{},
        CRsBaseTransfer::ReferringTables{{.rows = &Transfer::RowsOf<CRsHlasPar>, .column = kPartColumn}});
}

void CRsHlasCast::ClearLookupText()
{
    m_strNazHlasCast.clear();
}

bool CRsHlasCast::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // Only a part without a number but with a set parent gets one, counted within the same node
    // and parent. A part copied by CTrCopyHlas brings its number along, so the copy keeps the
    // source's order.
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
