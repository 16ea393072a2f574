/*
 * Opens a map profile through the document manager, drives its forms by commands as a user would,
 * and checks the colour of a file's style in the forms and in the database. SetUp seeds one
 * profile, one style and one file that ties them together, so each test starts from a known red
 * file. The profile form has to be open before the style form, because the command that opens the
 * style is sent to the profile. Forms are then found through their template's open frame.
 */
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrComboBoxColor.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/profiles/MapPodklSoubListCtrl.h"
#include "maps/view/profiles/MapProfilForm.h"
#include "maps/view/styles/MapAtribForm.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"

#include <QApplication>
#include <QPointer>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The own node's profile with the file "stat.shp" of a red style, as the user opens it from the program.
class MapProfileStyleTest : public AppStartedTest
{
protected:
    // Red sits in the lowest byte and blue in the third, so 255 is 0x0000FF, pure red. It must
    // equal the KodBarvy that SetUp inserts for style 931.
    static constexpr long kRed = 255;
    static constexpr long kBlue = 0xFF0000;

    void SetUp() override
    {
        AppStartedTest::SetUp();
        // A fatal assertion or skip in the base SetUp only returns from that function, so without
        // this check the inserts would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Each statement is copied because replace() changes it in place. Every '#' becomes the
        // own node's number, so the character can't be used for anything else in these texts.
        for (QString sql : {
                 u"INSERT INTO MapPodkl (nMapPodkl, gMapPodkl, KodSourPodkl, NazMapPodkl, IdeMapPodkl, nUzlu) VALUES "
                 "(901, 'G-MP-901', 0, 'Kraj', '901', #)"_s,
                 u"INSERT INTO MapAtrib (nMapAtrib, gMapAtrib, KodBarvy, nUzlu) VALUES (931, 'G-A-931', 255, #)"_s,
                 u"INSERT INTO MapPodklSoub (nMapPodklSoub, gMapPodklSoub, nMapPodkl, NazSoub, PorSoub, JeZobrazit, "
                 "nMapAtrib, nUzlu) VALUES (911, 'G-S-911', 901, 'stat.shp', 10, 'A', 931, #)"_s,
             })
            App().GetDatabase()->ExecuteSQL(sql.replace(u'#', QString::number(QelGetParam()->GetOwnNode())));
    }
    // The form of the template's open window.
    template <typename Form> static Form* OpenForm(int templateId)
    {
        CZyrMultiDocTemplate* docTemplate = Manager().FindTemplate(templateId);
        return docTemplate ? FindChildOfClass<Form>(docTemplate->FindOpenFrame()) : nullptr;
    }
    // The profile's form, opened in the own node.
    static CMapProfilForm* OpenProfile()
    {
        QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
        CZyrParamCreate request;
        request.m_strFilter = u"MapPodkl.nMapPodkl = 901"_s;
        if (!Manager().OpenTemplate(kTplMapProfilForm, &request))
            return nullptr;
        // Lets queued events run before the form is looked up.
        QApplication::processEvents();
        return OpenForm<CMapProfilForm>(kTplMapProfilForm);
    }
    // "Upřesnit zobrazování..." of the file shown in the profile's form.
    static CMapAtribForm* EditFileStyle(CMapProfilForm* profile)
    {
        ZyrSendCommand(profile, kUpresnitZobrazovani);
        QApplication::processEvents();
        return OpenForm<CMapAtribForm>(kTplMapAtribForm);
    }
};

// "Upřesnit zobrazování..." of a new file edits the new file's own style, and what the user chose there is saved with
// the file; the file shown before keeps its style.
TEST_P(MapProfileStyleTest, TheStyleOfANewFileIsItsOwnAndIsSavedWithIt)
{
    CMapProfilForm* profile = OpenProfile();
    ASSERT_NE(profile, nullptr);
    // The style command acts on the file shown, so the test first makes sure that the seeded one
    // is selected.
    ASSERT_EQ(ZyrGetWindowText(profile->GetControl(kNazSoub)), u"stat.shp"_s);

    ZyrSendCommand(profile, kNovySoubor);
    ZyrSetWindowText(profile->GetControl(kNazSoub), u"reky.shp"_s);
    CMapAtribForm* style = EditFileStyle(profile);
    ASSERT_NE(style, nullptr);
    auto* colour = dynamic_cast<CZyrComboBoxColor*>(style->GetControl(kKodBarvy));
    ASSERT_NE(colour, nullptr);
    EXPECT_NE(colour->ShownColour(), kRed) << "the new file's style is not the one of the file shown before";
    colour->SelectColour(kBlue);
    // QPointer turns null when the widget is destroyed, so the window can be checked after closing
    // whether it was deleted or just hidden.
    const QPointer<QWidget> window = style->window();
    ZyrSendCommand(style, kCmdDetailUse);
    QApplication::processEvents();
    // Deferred deletions posted outside a running event loop are not carried out by
    // processEvents(), so they are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull() || !window->isVisible()) << "the style window closes";
    // Both forms use the id kKodBarvy; this one is the profile's own control.
    auto* shown = dynamic_cast<CZyrComboBoxColor*>(profile->GetControl(kKodBarvy));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->ShownColour(), kBlue) << "the profile form shows the colour chosen for the file";

    ZyrSendCommand(profile, kCmdSave);
    EXPECT_EQ(App().m_boxes.m_texts, QStringList());
    // The left join keeps a file without a style in the result, so a lost style shows as a
    // difference. The new file must sort after PorSoub 10: with an equal value, the name would put
    // reky.shp before stat.shp.
    EXPECT_EQ(Rows(u"SELECT s.NazSoub, a.KodBarvy FROM MapPodklSoub s LEFT JOIN MapAtrib a ON a.nMapAtrib = "
                   "s.nMapAtrib WHERE s.nMapPodkl = 901 ORDER BY s.PorSoub, s.NazSoub"_s),
              (QStringList{u"stat.shp|%1"_s.arg(kRed), u"reky.shp|%1"_s.arg(kBlue)}));
}

// The style form works on the profile's row, so it closes with the profile's window instead of
// outliving the row.
TEST_P(MapProfileStyleTest, TheStyleWindowClosesWithTheProfile)
{
    CMapProfilForm* profile = OpenProfile();
    ASSERT_NE(profile, nullptr);
    CMapAtribForm* style = EditFileStyle(profile);
    ASSERT_NE(style, nullptr);
    auto* colour = dynamic_cast<CZyrComboBoxColor*>(style->GetControl(kKodBarvy));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->ShownColour(), kRed) << "the style of the file shown";
    // Taken before closing, since the style pointer may dangle afterwards.
    const QPointer<QWidget> window = style->window();

    profile->window()->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

ZYR_INSTANTIATE_DATABASE_TESTS(MapProfileStyleTest);

} // namespace ZYR_UNITY_ID
} // namespace
