/*
 * Builds the two nested levels under a report or template row: parts, and the parameters of the
 * current part. Each level gets a child recordset for its list and a separate row for its
 * controls. AddParts has to run before AddParameters, which hangs its level on m_pPartRow and
 * m_pPartList.
 */
#include "notify/reports/view/HlasForm.h"

#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "notify/reports/RsHlasCast.h"
#include "notify/reports/RsHlasPar.h"
#include "notify/reports/RsSitPar.h"
#include "notify/reports/view/HlasCastCtrlList.h"
#include "notify/reports/view/HlasParCtrlList.h"
#include "notify/reports/view/ReportsControlIds.h"

void CHlasForm::AddParts(CRsHlas& row, CHlasCastCtrlList* (*makeList)(CZyrRecordset*))
{
    CZyrDatabase* database = row.GetDatabase();
    auto* parts =
        row.AddChild(QStringLiteral("nHlas"), QStringLiteral("Cast_nHlas_Mf"), std::make_unique<CRsHlasCast>(database));
    auto part = std::make_unique<CRsHlasCast>(database);
    part->InitializeWithoutLookups();
    // Taken before the move, which leaves the unique_ptr empty; the address of the member stays
    // valid because the object itself does not move.
    long* partOwner = &part->m_nHlas;
    m_pPartRow = row.AddSubRecord(parts, std::move(part), partOwner, kNazHlasCast);
    m_pPartList = makeList(parts);
    AddDetailList(m_pPartList)->EmbedInForm(kPartList);
}

void CHlasForm::AddParameters(CHlasParCtrlList* (*makeList)(CZyrRecordset*))
{
    CZyrDatabase* database = m_pPartRow->GetDatabase();
    auto* parameters = m_pPartRow->AddChild(QStringLiteral("nHlasCast"), QStringLiteral("Par_nHlasCast_Mf"),
                                            std::make_unique<CRsHlasPar>(database));
    auto parameter = std::make_unique<CRsHlasPar>(database);
    parameter->Initialize();
    // Marked as used before RemoveUnusedLookups below, so that the definition's name stays
    // available to the form.
    parameter->m_pSitPar->SetUsed();
    parameter->m_pSitPar->InitializeWithoutLookups();
    // A parameter names a definition of the register; the forms never add one.
    parameter->m_pSitPar->SetLookupPolicy(EZyrLookupPolicy::Find);
    parameter->RemoveUnusedLookups();
    long* parameterOwner = &parameter->m_nHlasCast;
    m_pParRow = m_pPartRow->AddSubRecord(parameters, std::move(parameter), parameterOwner, kNazSitPar);
    m_pParList = makeList(parameters);
    // The current parameter is a row of the current part, which the list would not find from the form's record.
    m_pParList->SetMasterRecordset(m_pParRow);
    AddDetailList(m_pParList, m_pPartList)->EmbedInForm(kParList);
}

// Trimmed, so a control holding only blanks reads as empty.
QString CHlasForm::ControlText(int nId) const
{
    return ZyrGetWindowText(GetControl(nId)).trimmed();
}
