/*
 * Checks which template, filter and context the buttons of the threat and processor chapters open.
 * A recorder catches the openings, and KpOpened turns them into records that are compared as a
 * whole: template, filter, processor, organisation, node and chapter. The tests are driven by
 * tables, one row per chapter kind or filter combination. Besides the openings, one test looks at
 * whether pressing a button also saves pending changes.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "plan/forms/view/tests/KpObjFormTestSupport.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"
#include "registers/sites/view/SitesTemplateIds.h"
#include "risk/view/RiskTemplateIds.h"

#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Adds nothing to the base fixture, whose processor 30 and organisation 10 are all the data these
// tests need. The class of its own gives the suite its name.
class KpObjOhrZprFormsTest : public KpObjFormTest
{
};

TEST_P(KpObjOhrZprFormsTest, EachThreatPreviewOpensItsListWithTheTypeAndIdentifierFilters)
{
    struct Case
    {
        const char* name;
        long kind;
        int button;
        QString type;
        QString identifiers;
        int opened;
        QString filter;
    };
    const QString ide = u"{fn UCASE(Ohrozeni.IdeOhrozeni)} LIKE "_s;
    // Type names are matched from their start with the letters as typed, identifiers from their
    // start in upper case. Semicolons part the identifiers: "ab;Cd" becomes 'AB%' OR 'CD%' in
    // brackets, while a single identifier gets none. The empty piece in "a;;b" is dropped, since
    // it would otherwise become LIKE '%' and let through any identifier. Quotes are doubled, so
    // "o'k" gives 'O''K%'.
    const Case cases[] = {
        {"overview without filters", 12, kCmdPreviewKpObjOhrPrehled, QString(), QString(), kTplOhrozeniListZpr,
         QString()},
        {"overview by type name as typed", 12, kCmdPreviewKpObjOhrPrehled, u"Pož"_s, QString(), kTplOhrozeniListZpr,
         u"TypyOhrozeni.NazTypu LIKE 'Pož%' {escape '\\'}"_s},
        {"overview by two identifiers in any case", 12, kCmdPreviewKpObjOhrPrehled, QString(), u"ab;Cd"_s,
         kTplOhrozeniListZpr, u"("_s + ide + u"'AB%' {escape '\\'} OR "_s + ide + u"'CD%' {escape '\\'})"_s},
        {"overview by type and identifier", 12, kCmdPreviewKpObjOhrPrehled, u"Po'v"_s, u"x1"_s, kTplOhrozeniListZpr,
         u"TypyOhrozeni.NazTypu LIKE 'Po''v%' {escape '\\'} AND "_s + ide + u"'X1%' {escape '\\'}"_s},
        {"risk level without identifiers", 28, kCmdPreviewKpObjOhrPrehled, QString(), QString(), kTplOhrozeniMrList,
         QString()},
        {"risk level by identifier, quote doubled", 28, kCmdPreviewKpObjOhrPrehled, QString(), u"o'k"_s,
         kTplOhrozeniMrList, ide + u"'O''K%' {escape '\\'}"_s},
        {"analysis", 13, kCmdPreviewKpObjOhrAnalyza, QString(), u"a;;b"_s, kTplOhrozeniAnalyzaListZpr,
         u"("_s + ide + u"'A%' {escape '\\'} OR "_s + ide + u"'B%' {escape '\\'})"_s},
        {"preventive measures", 14, kCmdPreviewKpObjOhrPrevopa, QString(), u"p"_s, kTplOhrozeniPrevopaList,
         ide + u"'P%' {escape '\\'}"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_frames.clear();
        const long chapter = AddChapter(c.kind);
        CKpObjDeclForm* form = Open(chapter, c.kind);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->GetKind(), c.kind);
        Grab(form, QelKpKindFormClass(c.kind));
        // Only the overview has the type filter.
        ASSERT_EQ(form->GetControl(kTypOhrozeni) != nullptr, c.kind == 12);
        if (!c.type.isEmpty())
            dynamic_cast<QLineEdit*>(form->GetControl(kTypOhrozeni))->setText(c.type);
        // No kCmdBeginEdit is sent here, so the preview has to take its filters from the controls
        // as they stand, not from a saved chapter.
        dynamic_cast<QLineEdit*>(form->GetControl(kIdeOhrozeni))->setText(c.identifiers);
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazZpr)), u"Odbor A, Krajský úřad"_s);
        // Created after the form is open, so that the list holds what the button opens.
        COpenRecorder recorder;
        ZyrSendCommand(form, c.button);
        // The organisation is 0 here: the threat lists are opened for processor 30 alone.
        // Comparing whole vectors also catches a second, unwanted opening.
        const std::vector<SKpOpened> expected{{c.opened, c.filter, 30, 0, m_nOwnNode, chapter}};
        EXPECT_EQ(KpOpened(recorder), expected);
    }
}

TEST_P(KpObjOhrZprFormsTest, TheProcessorButtonOfTheThreatOverviewSavesPendingChangesTheOthersDoNot)
{
    for (const long kind : {12L, 28L}) {
        SCOPED_TRACE(kind);
        m_frames.clear();
        const long chapter = AddChapter(kind);
        CKpObjDeclForm* form = Open(chapter, kind);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        // This click leaves a change in the open edit, and no save command follows. An 'A' in
        // Log019 can therefore only come from kOrgVice itself.
        dynamic_cast<CZyrButton*>(form->GetControl(6773))->click();
        COpenRecorder recorder;
        ZyrSendCommand(form, kOrgVice);
        const std::vector<SKpOpened> expected{{kTplOrgForm, QString(), 30, 0, m_nOwnNode, chapter}};
        EXPECT_EQ(KpOpened(recorder), expected);
        // Both kinds open the same organisation form, but they differ in what happens to the edit:
        // kind 12 has stored the click by now, while for kind 28 the column is still NULL.
        EXPECT_EQ(Column(chapter, u"Log019"_s), kind == 12 ? u"A"_s : u"<NULL>"_s);
    }
}

TEST_P(KpObjOhrZprFormsTest, EachProcessorButtonOpensItsListForTheProcessorOrItsOrganisation)
{
    struct Case
    {
        long kind;
        int button;
        int opened;
        long organisation;
    };
    // The last column tells the two groups apart. Contracts, buildings and stored substances are
    // opened for organisation 10, the remaining three with organisation 0, which leaves processor
    // 30 to narrow the list.
    const Case cases[] = {
        {16, kCmdList, kTplSmlouvyList, 10},
        {7, kCmdListKpObjZprBudovy, kTplBudovyList, 10},
        {8, kCmdListKpObjZprNebLatky, kTplUlozeniNLListOrg, 10},
        {11, kCmdListKpObjZprSluzby, kTplSluzbyStavListZpr, 0},
        {10, kCmdListKpObjZprTechnika, kTplZasobyListZpr, 0},
        {9, kCmdListKpObjZprZdroje, kTplPotrebyListZpr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        m_frames.clear();
        const long chapter = AddChapter(c.kind);
        CKpObjDeclForm* form = Open(chapter, c.kind);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->GetKind(), c.kind);
        Grab(form, QelKpKindFormClass(c.kind));
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazZpr)), u"Odbor A, Krajský úřad"_s);
        COpenRecorder recorder;
        ZyrSendCommand(form, c.button);
        // Sent right after the list button with the same recorder, so the result has two entries
        // in the order of the commands, and the second shows which context the first left behind.
        ZyrSendCommand(form, kOrgVice);
        const std::vector<SKpOpened> expected{{c.opened, QString(), 30, c.organisation, m_nOwnNode, chapter},
                                              // No view took the organisation out of the context in between.
                                              {kTplOrgForm, QString(), 30, c.organisation, m_nOwnNode, chapter}};
        EXPECT_EQ(KpOpened(recorder), expected);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(KpObjOhrZprFormsTest);

} // namespace ZYR_UNITY_ID
} // namespace
