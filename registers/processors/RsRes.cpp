/*
 * Maps the solver table to members, joins the solver's organisation and hooks into copying,
 * deleting and saving. After a successful save the identifier series goes into the global context,
 * so that it follows the stored row. CRsResRight is the same recordset narrowed to the record the
 * user is bound to.
 */
#include "registers/processors/RsRes.h"

#include "framework/data/ZyrUser.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/IdentifierSeries.h"
#include "registers/processors/RightRecordFilter.h"

CRsRes::CRsRes(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Res"));
    AddKeyColumn(QStringLiteral("nRes"), &m_nRes);
    AddGuidColumn(QStringLiteral("gRes"), &m_gRes);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("NazRes"), &m_strNazRes);
    // A name has to be unique within one node only, so two nodes may each have a solver of the
    // same name.
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazRes"));
    AddColumn(QStringLiteral("IdeRadyLevy"), &m_strIdeRadyLevy);
    AddColumn(QStringLiteral("IdeRadyMaxZnaku"), &m_nIdeRadyMaxZnaku);
    AddColumn(QStringLiteral("PorRes"), &m_nPorRes);
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(pDatabase));
    // Its lists show and filter by the joined names.
    m_pOrg->SetUsed();
}

std::unique_ptr<CZyrRecordsetTransfer> CRsRes::CreateTransfer()
{
    // Organisations are declared as shared, since a solver refers to one but does not own it.
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Org")}});
}

QString CRsRes::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání řešitele !\n\n");
}

QString CRsRes::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu řešitele odstranit, i když to bude znamenat\n\n"
                          "- odstranění všech simulačních řešení řešitele\n"
                          "- odstranění všech skutečných řešení řešitele\n"
                          "- odstranění všech dokumentů řešitele\n"
                          "\na odstranění dalších případně souvisejících záznamů nevratným způsobem ?");
}

void CRsRes::InitForDelete()
{
    CRsBase::InitForDelete();
    // The rows below are added only when dependants are to be deleted too. The tables are given by
    // name because their classes are not known here.
    if (IsOmKeyMode() || !IsDeleteDependants())
        return;
    // The plan documents and the event solutions live in modules above the registers.
    const QString column = QStringLiteral("nRes");
    AddDeleteDependantOfTable(QStringLiteral("Kp"), column, QStringLiteral("Kp_nRes"), EZyrDependant::Delete);
    AddDeleteDependantOfTable(QStringLiteral("AnPrj"), column, QStringLiteral("AnPrj_nRes"), EZyrDependant::Delete);
}

void CRsRes::AfterUpdate(bool saved)
{
    CRsBase::AfterUpdate(saved);
    // A save that failed leaves the series in the context as it was.
    if (saved)
        StoreIdentifierSeries(*this, QStringLiteral("Res"), m_nRes, m_strIdeRadyLevy, m_nIdeRadyMaxZnaku);
}

CRsResRight::CRsResRight(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) {}

QString CRsResRight::GetBaseFilter() const
{
    // The source name is asked for instead of writing "Res", so the condition still fits when the
    // recordset runs under an alias.
    return RightRecordFilter(CZyrUser::kSolver, GetSourceName() + QStringLiteral(".nRes"));
}
