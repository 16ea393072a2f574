/*
 * Stores a catalogue item's parameter as a number or a text and derives the text shown for it.
 * Each row change rebuilds varHodnPar from the loaded row. An item typed in by name is completed
 * before the base decides on the update, and a deletion checks the user's right only outside a
 * running transaction.
 */
#include "registers/resources/RsProstrPar.h"

#include "framework/data/ZyrStrings.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "product/core/RsTypyBranch.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/resources/RsProstr.h"
#include "registers/services/ParameterNumber.h"
#include "registers/services/ParameterValue.h"

CRsProstrPar::CRsProstrPar(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ProstrPar"));
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    AddKeyColumn(QStringLiteral("nProstrPar"), &m_nProstrPar);
    AddGuidColumn(QStringLiteral("gProstrPar"), &m_gProstrPar);
    AddColumn(QStringLiteral("nTypuPar"), &m_nTypuPar);
    AddColumn(QStringLiteral("nProstr"), &m_nProstr);
    AddNumericColumn(QStringLiteral("HodnParNum"), &m_strHodnParNum, kParamNumberPrecision, kParamNumberScale);
    AddColumn(QStringLiteral("HodnParText"), &m_strHodnParText);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    AddVariable(QStringLiteral("varHodnPar"), &m_varHodnPar, QStringLiteral("HodnParNum, HodnParText"));
    m_pProstr = AddLookup(&m_nProstr, QStringLiteral("nProstr"), std::make_unique<CRsProstr>(pDatabase));
    m_pTypyPar = AddLookup(&m_nTypuPar, QStringLiteral("nTypuPar"), std::make_unique<CRsTypyPar>(pDatabase));
    m_pTypyPar->SetSourceName(QStringLiteral("TypyPar"));
}

void CRsProstrPar::Delete()
{
    // A caller that has already started a transaction, or works on another database, takes over
    // both checks: the right and the ownership of the row.
    if (!CZyrTransaction::Running() && !UsesOtherDatabase()) {
        CheckDeleteRight();
        if (!IsOwnRow())
            ZyrThrowDbError(ZyrLoadString(kStrForeignNodeRow));
    }
    // Calls the recordset's deletion directly, not the one reached through CRsBase.
    CZyrRecordset::Delete();
}

std::unique_ptr<CZyrRecordsetTransfer> CRsProstrPar::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.owners = {QStringLiteral("Prostr")}});
}

bool CRsProstrPar::CanUpdate()
{
    // Has to precede the base's answer, so that the item already has a kind and the unit "-" when
    // the row goes on to be saved.
    CRsProstr::CompleteTypedItem(m_pProstr, QStringLiteral("-"));
    return CRsBase::CanUpdate();
}

void CRsProstrPar::ClearLookupText()
{
    // Both forms of the value go; the type, the item and the note stay.
    m_strHodnParNum.clear();
    m_strHodnParText.clear();
}

void CRsProstrPar::OnBeforeOpen()
{
    m_varHodnPar.clear();
}

void CRsProstrPar::OnRowChanged()
{
    // Clearing first keeps the previous row's text from remaining once the end is reached.
    OnBeforeOpen();
    if (!IsEOF())
        m_varHodnPar = QelParameterValueText(*this);
}

void CRsProstrPar::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nTypuPar, QStringLiteral("nTypuPar"));
    // The owner alone is no parameter: a row with neither kind nor value is not written.
    unique.AddKey(&m_nProstr, QStringLiteral("nProstr"), true);
    // The value is part of the key, so an item may carry one type twice with 10 and 20, while a
    // second 10 matches the first row.
    unique.AddValue(&m_strHodnParNum, QStringLiteral("HodnParNum"));
    unique.AddText(&m_strHodnParText, QStringLiteral("HodnParText"));
    AddUniqueFilter(unique);
}
