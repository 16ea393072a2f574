/*
 * Maps a row of SluzbyPar, whose value lies in a numeric or a text column, and derives the list
 * text varHodnPar from both. That text is rebuilt when the row changes, while the unique key works
 * on the two stored columns.
 */
#include "registers/services/RsSluzbyPar.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "product/core/RsTypy.h"
#include "registers/services/ParameterNumber.h"
#include "registers/services/ParameterValue.h"
#include "registers/services/RsSluzby.h"

CRsSluzbyPar::CRsSluzbyPar(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("SluzbyPar"));
    AddKeyColumn(QStringLiteral("nSluzbyPar"), &m_nSluzbyPar);
    AddGuidColumn(QStringLiteral("gSluzbyPar"), &m_gSluzbyPar);
    AddColumn(QStringLiteral("nTypuPar"), &m_nTypuPar);
    AddColumn(QStringLiteral("nSluzby"), &m_nSluzby);
    // Precision 28 with scale 9 leaves 19 digits before the decimal point. The member is a string,
    // so the value takes no detour through a binary floating-point number.
    AddNumericColumn(QStringLiteral("HodnParNum"), &m_strHodnParNum, kParamNumberPrecision, kParamNumberScale);
    AddColumn(QStringLiteral("HodnParText"), &m_strHodnParText);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    AddVariable(QStringLiteral("varHodnPar"), &m_varHodnPar, QStringLiteral("HodnParNum, HodnParText"));
    m_pSluzby = AddLookup(&m_nSluzby, QStringLiteral("nSluzby"), std::make_unique<CRsSluzby>(pDatabase));
    m_pTypyPar = AddLookup(&m_nTypuPar, QStringLiteral("nTypuPar"), std::make_unique<CRsTypy>(pDatabase));
    // Sets the parameter's kind apart from the kind of the service, which is looked up through the
    // same class.
    m_pTypyPar->SetSourceName(QStringLiteral("TypyPar"));
}

// Either column may hold the value that identifies the row, so both are cleared.
void CRsSluzbyPar::ClearLookupText()
{
    m_strHodnParNum.clear();
    m_strHodnParText.clear();
}

std::unique_ptr<CZyrRecordsetTransfer> CRsSluzbyPar::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.parents = {QStringLiteral("Sluzby")}});
}

void CRsSluzbyPar::OnBeforeOpen()
{
    m_varHodnPar.clear();
}

void CRsSluzbyPar::OnRowChanged()
{
    // Clears the text first, so that past the last row the previous row's value does not remain.
    OnBeforeOpen();
    if (!IsEOF())
        m_varHodnPar = QelParameterValueText(*this);
}

// The same kind and value may recur under another service or node. Two parameters with neither
// number nor text don't clash.
void CRsSluzbyPar::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nTypuPar, QStringLiteral("nTypuPar"), true);
    unique.AddKey(&m_nSluzby, QStringLiteral("nSluzby"), true);
    // The number goes into the condition as the database's number, not as the shown text.
    unique.AddValue(&m_strHodnParNum, QStringLiteral("HodnParNum"));
    unique.AddText(&m_strHodnParText, QStringLiteral("HodnParText"));
    AddUniqueFilter(unique);
}
