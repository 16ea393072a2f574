#include "registers/resources/RsAnZdrojePar.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "product/core/RsTypyBranch.h"
#include "registers/resources/ResourceDelete.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/services/ParameterNumber.h"

CRsAnZdrojePar::CRsAnZdrojePar(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnZdrojePar"));
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    AddKeyColumn(QStringLiteral("nAnZdrojePar"), &m_nAnZdrojePar);
    AddGuidColumn(QStringLiteral("gAnZdrojePar"), &m_gAnZdrojePar);
    AddColumn(QStringLiteral("nAnZdroje"), &m_nAnZdroje);
    AddColumn(QStringLiteral("nTypuPar"), &m_nTypuPar);
    AddNumericColumn(QStringLiteral("HodnParNum"), &m_strHodnParNum, kParamNumberPrecision, kParamNumberScale);
    AddColumn(QStringLiteral("HodnParText"), &m_strHodnParText);
    AddColumn(QStringLiteral("HodnParLog"), &m_strHodnParLog, 1);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    AddColumn(QStringLiteral("PorPar"), &m_nPorPar);
    AddColumn(QStringLiteral("HodnParDat"), &m_datHodnParDat);
    AddVariable(QStringLiteral("varHodnPar"), &m_varHodnPar,
                QStringLiteral("HodnParNum, HodnParText, HodnParDat, HodnParLog"));
    m_pAnZdroje = AddLookup(&m_nAnZdroje, QStringLiteral("nAnZdroje"), std::make_unique<CRsAnZdroje>(pDatabase));
    m_pTypyPar = AddLookup(&m_nTypuPar, QStringLiteral("nTypuPar"), std::make_unique<CRsTypyZdrojePar>(pDatabase));
    m_pTypyPar->SetSourceName(QStringLiteral("TypyPar"));
}

CRsTypy* CRsAnZdrojePar::GetTypParLookup() const
{
    return m_pTypyPar;
}

void CRsAnZdrojePar::Delete()
{
    DeleteResourceRow(*this);
}

QString CRsAnZdrojePar::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu položku parametr zdroje odstranit ?");
}

QString CRsAnZdrojePar::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání parametru zdroje !\n\n");
}

void CRsAnZdrojePar::ClearLookupText()
{
    m_strHodnParNum.clear();
    m_strHodnParText.clear();
    m_strHodnParLog.clear();
    m_datHodnParDat = CZyrDateTime::NullDate();
}

void CRsAnZdrojePar::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varHodnPar.clear();
}

void CRsAnZdrojePar::OnRowChanged()
{
    CRsBase::OnRowChanged();
    OnBeforeOpen();
    if (IsEOF())
        return;
    // A parameter fills one value column; the empty ones add nothing.
    m_varHodnPar = GetFieldTextByName(QStringLiteral("HodnParNum")) +
                   GetFieldTextByName(QStringLiteral("HodnParText")) +
                   GetFieldTextByName(QStringLiteral("HodnParDat")) + GetFieldTextByName(QStringLiteral("HodnParLog"));
}

void CRsAnZdrojePar::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nTypuPar, QStringLiteral("nTypuPar"));
    // The owner alone is no parameter: a row with neither kind nor value is not written.
    unique.AddKey(&m_nAnZdroje, QStringLiteral("nAnZdroje"), true);
    unique.AddValue(&m_strHodnParNum, QStringLiteral("HodnParNum"));
    unique.AddText(&m_strHodnParText, QStringLiteral("HodnParText"));
    unique.AddDate(&m_datHodnParDat, QStringLiteral("HodnParDat"));
    unique.AddText(&m_strHodnParLog, QStringLiteral("HodnParLog"));
    AddUniqueFilter(unique);
}
