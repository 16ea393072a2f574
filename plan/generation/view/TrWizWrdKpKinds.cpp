#include "plan/generation/view/TrWizWrdKpKinds.h"

#include "plan/RsKpObj.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/word/KwKl.h"
#include "plan/generation/view/word/KwKl24.h"
#include "plan/generation/view/word/KwKo.h"
#include "plan/generation/view/word/KwKonsrk.h"
#include "plan/generation/view/word/KwOpaPro.h"
#include "plan/generation/view/word/KwPrnsrk.h"
#include "plan/generation/view/word/KwSkupiny.h"
#include "plan/generation/view/word/KwZdrojeSilySpoj.h"

#include <QScopeGuard>
#include <algorithm>
#include <iterator>

namespace {

// What writes each kind's data part, by its code; a code missing here writes none. Each kind has one line.
const SWrdKpChapterKind kChapterKinds[] = {
    // The description alone, the typical characteristic and the stored Word file have no data part.
    {.nCode = 0},
    {.nCode = 18},
    {.nCode = 50},
    // The processor, organisations, persons, name tags and clearances; buildings, substances and contracts.
    {.nCode = 1, .generator = &CTrWizWrdKp::WriteProcessorIdentity},
    {.nCode = 2, .generator = &CTrWizWrdKp::WriteProcessorContacts},
    {.nCode = 3, .generator = &CTrWizWrdKp::WriteFunctionsAndPersons},
    {.nCode = 5, .generator = &CTrWizWrdKp::WriteOrganisationData},
    {.nCode = 6, .generator = &CTrWizWrdKp::WriteOrgStructure},
    {.nCode = 38, .generator = &CTrWizWrdKp::WriteWorkplacesWithContacts},
    {.nCode = 41, .generator = &CTrWizWrdKp::WriteNameTags},
    {.nCode = 51, .generator = &CTrWizWrdKp::WriteOrganisationsWithContacts},
    {.nCode = 53, .generator = &CTrWizWrdKp::WriteSecurityClearances},
    {.nCode = 7, .generator = &CTrWizWrdKp::WriteProcessorBuildings},
    {.nCode = 8, .generator = &CTrWizWrdKp::WriteProcessorSubstances},
    {.nCode = 16, .generator = &CTrWizWrdKp::WriteProcessorContracts},
    {.nCode = 39, .generator = &CTrWizWrdKp::WriteLinkedBuildings},
    {.nCode = 40, .generator = &CTrWizWrdKp::WriteLinkedContracts},
    // Measures: with their chosen parts, the NSRK list of typical measures, a specialised report.
    {.nCode = 15, .generator = &CTrWizWrdKp::WriteMeasuresWithParts},
    {.nCode = 42, .generator = &CTrWizWrdKp::WriteNsrkMeasureList},
    {.nCode = 34, .generator = &CTrWizWrdKp::WriteMeasureReport},
    // Threats, risk analysis, preventive measures, places of origin, causes, consequences.
    {.nCode = 12, .generator = &CTrWizWrdKp::WriteThreats},
    {.nCode = 13, .generator = &CTrWizWrdKp::WriteRiskAnalysis},
    {.nCode = 14, .generator = &CTrWizWrdKp::WritePreventiveMeasures},
    {.nCode = 24, .generator = &CTrWizWrdKp::WritePlacesOfOrigin},
    {.nCode = 25, .generator = &CTrWizWrdKp::WriteCauses},
    {.nCode = 26, .generator = &CTrWizWrdKp::WriteConsequences},
    {.nCode = 28, .generator = &CTrWizWrdKp::WriteThreatsWithRisk},
    // Groups and their force contacts, feasibility variants, the national crisis-response cards, overview and 2024
    // catalogue sheets.
    {.nCode = 44, .writer = &WrdKpRunWriter<CKwZdrojeSilySpoj>},
    {.nCode = 45, .writer = &WrdKpRunWriter<CKwOpaPro>},
    {.nCode = 46, .writer = &WrdKpRunWriter<CKwSkupiny>},
    {.nCode = 54, .writer = &WrdKpRunWriter<CKwKonsrk>},
    {.nCode = 55, .writer = &WrdKpRunWriter<CKwPrnsrk>},
    {.nCode = 56, .writer = &WrdKpRunWriter<CKwKl24>},
    // The crisis state, picture, map drawings, general overview and the typical crisis situation.
    {.nCode = 4, .generator = &CTrWizWrdKp::WriteCrisisState},
    {.nCode = 17, .generator = &CTrWizWrdKp::WriteCrisisTypeOld},
    {.nCode = 19, .generator = &CTrWizWrdKp::WriteTypicalImpacts},
    {.nCode = 20, .generator = &CTrWizWrdKp::WriteTypicalMeasures},
    {.nCode = 21, .generator = &CTrWizWrdKp::WriteTypicalResponsibility},
    {.nCode = 22, .generator = &CTrWizWrdKp::WriteTypicalProcessorIdentity},
    {.nCode = 23, .generator = &CTrWizWrdKp::WriteCrisisType},
    {.nCode = 27, .generator = &CTrWizWrdKp::WritePicture},
    {.nCode = 33, .generator = &CTrWizWrdKp::WriteMapDrawings},
    {.nCode = 100, .generator = &CTrWizWrdKp::WriteGeneralOverview},
    // Catalogue sheets and measure cards of the linked measures.
    {.nCode = 43, .writer = &WrdKpRunWriter<CKwKl>},
    {.nCode = 52, .writer = &WrdKpRunWriter<CKwKo>},
    // Resources of forces, means and services by processor organisation.
    {.nCode = 29, .generator = &CTrWizWrdKp::WriteForceResources},
    {.nCode = 30, .generator = &CTrWizWrdKp::WriteMeansResources},
    {.nCode = 31, .generator = &CTrWizWrdKp::WriteServiceResources},
    // Resources of a crisis-management group with their contacts (the group is the chapter's), and by purpose code.
    {.nCode = 32, .writer = [](CTrWizWrdKp& c) { c.WriteForceGroupContacts(c.GetChapterRecordset()->m_nSkupiny); }},
    {.nCode = 37, .writer = [](CTrWizWrdKp& c) { c.WriteServiceGroupContacts(c.GetChapterRecordset()->m_nSkupiny); }},
    {.nCode = 48, .generator = &CTrWizWrdKp::WriteMeansByPurposeCode},
    {.nCode = 49, .generator = &CTrWizWrdKp::WriteServicesByPurposeCode},
    // The processor's needs, stocks and service needs; the specialised reports of forces, means and services.
    {.nCode = 9, .generator = &CTrWizWrdKp::WriteMeansNeeds},
    {.nCode = 10, .generator = &CTrWizWrdKp::WriteMeansStocks},
    {.nCode = 11, .generator = &CTrWizWrdKp::WriteServiceNeeds},
    {.nCode = 35, .generator = &CTrWizWrdKp::WriteForcesReport},
    {.nCode = 36, .generator = &CTrWizWrdKp::WriteMeansReport},
    {.nCode = 47, .generator = &CTrWizWrdKp::WriteServicesReport},
};

} // namespace

const SWrdKpChapterKind* WrdKpFindChapterKind(long code)
{
    const auto* kind = std::find_if(std::begin(kChapterKinds), std::end(kChapterKinds),
                                    [code](const SWrdKpChapterKind& entry) { return entry.nCode == code; });
    return kind == std::end(kChapterKinds) ? nullptr : kind;
}

void CTrWizWrdKp::WriteChapterData(CRsKpObj& chapter)
{
    const SWrdKpChapterKind* kind = WrdKpFindChapterKind(chapter.m_nKodTypuKpObj);
    if (!kind)
        return;
    m_pChapter = &chapter;
    const auto clear = qScopeGuard([this] { m_pChapter = nullptr; });
    if (kind->generator)
        (this->*kind->generator)(chapter);
    else if (kind->writer)
        kind->writer(*this);
}
