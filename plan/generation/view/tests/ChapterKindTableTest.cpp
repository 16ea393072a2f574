/*
 * Checks the table that maps a chapter's kind code to the function writing its data part. The
 * expected list gives a code either a member function of CTrWizWrdKp or an instance of
 * WrdKpRunWriter. The test walks a range of codes, compares the pointers that WrdKpFindChapterKind
 * finds with that list, and expects a code in neither list to write nothing. The two group kinds
 * are checked apart.
 */
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/TrWizWrdKpKinds.h"
#include "plan/generation/view/word/KwKl.h"
#include "plan/generation/view/word/KwKl24.h"
#include "plan/generation/view/word/KwKo.h"
#include "plan/generation/view/word/KwKonsrk.h"
#include "plan/generation/view/word/KwOpaPro.h"
#include "plan/generation/view/word/KwPrnsrk.h"
#include "plan/generation/view/word/KwSkupiny.h"
#include "plan/generation/view/word/KwZdrojeSilySpoj.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using W = CTrWizWrdKp;

// A row sets one of the two pointers and the other stays null: {1, &W::WriteProcessorIdentity}
// leaves the writer at its default, while a row with a chapter writer passes nullptr for the
// generator.
struct SExpected
{
    long code;
    CWrdKpGenerator generator = nullptr;
    CWrdKpWriterRun writer = nullptr;
};

// The kinds and what writes their data part; every other code (0, 18, 50, the codes that name no kind, and the
// kinds whose generator is not built) writes none.
const SExpected kKinds[] = {
    {1, &W::WriteProcessorIdentity},
    {2, &W::WriteProcessorContacts},
    {3, &W::WriteFunctionsAndPersons},
    {4, &W::WriteCrisisState},
    {5, &W::WriteOrganisationData},
    {6, &W::WriteOrgStructure},
    {7, &W::WriteProcessorBuildings},
    {8, &W::WriteProcessorSubstances},
    {9, &W::WriteMeansNeeds},
    {10, &W::WriteMeansStocks},
    {11, &W::WriteServiceNeeds},
    {12, &W::WriteThreats},
    {13, &W::WriteRiskAnalysis},
    {14, &W::WritePreventiveMeasures},
    {15, &W::WriteMeasuresWithParts},
    {16, &W::WriteProcessorContracts},
    {17, &W::WriteCrisisTypeOld},
    {19, &W::WriteTypicalImpacts},
    {20, &W::WriteTypicalMeasures},
    {21, &W::WriteTypicalResponsibility},
    {22, &W::WriteTypicalProcessorIdentity},
    {23, &W::WriteCrisisType},
    {24, &W::WritePlacesOfOrigin},
    {25, &W::WriteCauses},
    {26, &W::WriteConsequences},
    {27, &W::WritePicture},
    {28, &W::WriteThreatsWithRisk},
    {29, &W::WriteForceResources},
    {30, &W::WriteMeansResources},
    {31, &W::WriteServiceResources},
    {33, &W::WriteMapDrawings},
    {34, &W::WriteMeasureReport},
    {35, &W::WriteForcesReport},
    {36, &W::WriteMeansReport},
    {38, &W::WriteWorkplacesWithContacts},
    {39, &W::WriteLinkedBuildings},
    {40, &W::WriteLinkedContracts},
    {41, &W::WriteNameTags},
    {42, &W::WriteNsrkMeasureList},
    {43, nullptr, &WrdKpRunWriter<CKwKl>},
    {44, nullptr, &WrdKpRunWriter<CKwZdrojeSilySpoj>},
    {45, nullptr, &WrdKpRunWriter<CKwOpaPro>},
    {46, nullptr, &WrdKpRunWriter<CKwSkupiny>},
    {47, &W::WriteServicesReport},
    {48, &W::WriteMeansByPurposeCode},
    {49, &W::WriteServicesByPurposeCode},
    {51, &W::WriteOrganisationsWithContacts},
    {52, nullptr, &WrdKpRunWriter<CKwKo>},
    {53, &W::WriteSecurityClearances},
    {54, nullptr, &WrdKpRunWriter<CKwKonsrk>},
    {55, nullptr, &WrdKpRunWriter<CKwPrnsrk>},
    {56, nullptr, &WrdKpRunWriter<CKwKl24>},
    {100, &W::WriteGeneralOverview},
};

// The kinds whose generator takes the chapter's group, through a step of their own.
constexpr long kGroupKinds[] = {32, 37};

// Every code from -1 through 101 reaches exactly the generator or the chapter writer of its kind.
TEST(ChapterKindTable, EveryCodeReachesTheGeneratorOrWriterOfItsKind)
{
    // The range also takes in codes without a row, such as -1, 18 and 101, so a function added to
    // the table for a code in this range fails the test until the code gets a row here.
    for (long code = -1; code <= 101; ++code) {
        SCOPED_TRACE(code);
        // For a group kind only the shape is checked, a writer and no generator; which writer it
        // is stays open.
        if (std::ranges::find(kGroupKinds, code) != std::end(kGroupKinds)) {
            const SWrdKpChapterKind* kind = WrdKpFindChapterKind(code);
            ASSERT_NE(kind, nullptr);
            EXPECT_TRUE(kind->writer != nullptr && kind->generator == nullptr);
            continue;
        }
        // Stays null for a code without a row, and both pointers are then expected to be null.
        const SExpected* expected = nullptr;
        for (const SExpected& kind : kKinds)
            if (kind.code == code)
                expected = &kind;
        const SWrdKpChapterKind* kind = WrdKpFindChapterKind(code);
        // A code that the table does not know and one whose entry holds two null pointers count
        // the same: for 18 either passes.
        EXPECT_TRUE((kind ? kind->generator : nullptr) == (expected ? expected->generator : nullptr));
        EXPECT_TRUE((kind ? kind->writer : nullptr) == (expected ? expected->writer : nullptr));
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
