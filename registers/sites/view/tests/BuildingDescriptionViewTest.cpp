/*
 * Runs the description pages of a building in a real frame against a database. Open puts the
 * building into the context, makes the page and opens it in a document; the tests then read its
 * controls, send it commands and check the tables. SetUp supplies two buildings, and key 99 stands
 * for one that does not exist.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/sites/view/BudovyPopisForm.h"
#include "registers/sites/view/SitesControlIds.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class BuildingDescriptionViewTest : public EntityBaseTest
{
protected:
    // A skip or fatal failure in the base SetUp only ends that function, so it has to be asked for
    // here; otherwise the insert would still run.
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // No document column is filled, which makes the save in the first test the building's
        // first one.
        Db().ExecuteSQL(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy) VALUES (1, 'G-B-1', %1, 'Hala'), "
                        "(2, 'G-B-2', %1, 'Kůlna')"_s.arg(m_nOwnNode));
    }

public:
    // The page of the context building in its frame, as the building form opens it: the page
    // takes the context when it is made; public, as the tests take its address.
    template <typename Page> CBudovyPopisForm* Open(int templateId, long building)
    {
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurBudovy(building);
        auto* page = new Page;
        // The frame is held in m_frames because the caller goes on using the page after this
        // function returns.
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kDetailSaveFrame));
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(CZyrParamCreate(), templateId));
        // A null result is how a test sees that the view did not open.
        if (!document->OpenFormView(page, frame.get(), std::make_unique<CRsBudovy>()))
            return nullptr;
        // The frame is shown and pending events are handled before a picture is taken. Pictures
        // are written only when the variable names a folder, one per template id such as 1024.png,
        // so opening the same template again replaces the earlier one.
        frame->resize(frame->sizeHint());
        frame->show();
        QApplication::processEvents();
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            frame->grab().save(folder + u"/%1.png"_s.arg(templateId));
        return page;
    }
};

TEST_P(BuildingDescriptionViewTest, AGuardingPageShowsTheBuildingAndItsFirstSaveLinksANewDocument)
{
    CBudovyPopisForm* page = Open<CBudovyPopisStrezeniForm>(kTplBudovyPopisStrezeniForm, 2);
    ASSERT_TRUE(page);
    auto* name = dynamic_cast<QLineEdit*>(page->GetControl(kNazBudovy));
    auto* text = dynamic_cast<CZyrRichEditCtrl*>(page->GetControl(kTextBudovyPopis));
    auto* group = dynamic_cast<QGroupBox*>(page->GetControl(kPopis));
    ASSERT_TRUE(name && text && group);
    EXPECT_EQ(name->text(), u"Kůlna"_s);
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_TRUE(text->toPlainText().isEmpty());
    EXPECT_EQ(group->title(), u"Způsob střežení budovy"_s);

    // The text is set only once the page is known to be in edit state; a failed begin would
    // otherwise show up later as a puzzling save error.
    ZyrSendCommand(page, kCmdBeginEdit);
    ASSERT_EQ(page->GetState(), CZyrRecordView::kEdit);
    text->setPlainText(u"Ostraha nepřetržitě"_s);
    ZyrSendCommand(page, kCmdSave);
    // The join finds a building only if nDocStrezeni points to an existing Doc row. The single row
    // for building 2 also shows that building 1 got no document.
    EXPECT_EQ(Rows(u"SELECT b.nBudovy, b.NazBudovy FROM Budovy b JOIN Doc d ON d.nDoc = b.nDocStrezeni"_s),
              QStringList{u"2|Kůlna"_s})
        << m_boxes.m_texts.join(u'|').toStdString();
    // The other four document columns stay null, so the page wrote to its own link alone.
    EXPECT_EQ(Rows(u"SELECT nBudovy FROM Budovy WHERE nDocCesty IS NOT NULL OR nDocDalsi IS NOT NULL OR "
                   "nDocPlany IS NOT NULL OR nDocRozvody IS NOT NULL"_s),
              QStringList{});

    // Opened again, the page shows the stored text.
    CBudovyPopisForm* again = Open<CBudovyPopisStrezeniForm>(kTplBudovyPopisStrezeniForm, 2);
    // This second page has a recordset of its own, so the text must have come from the database
    // and not from the first page's control.
    ASSERT_TRUE(again);
    EXPECT_EQ(dynamic_cast<CZyrRichEditCtrl*>(again->GetControl(kTextBudovyPopis))->toPlainText(),
              u"Ostraha nepřetržitě"_s);
}

TEST_P(BuildingDescriptionViewTest, EachPageIsCaptionedWithItsTitleAndABuildingThatIsGoneOpensNone)
{
    // Each entry holds the address of an Open instantiation, which lets one loop run over
    // different page types. The guarding page is left to the test above.
    const struct
    {
        CBudovyPopisForm* (BuildingDescriptionViewTest::*open)(int, long);
        int templateId;
        const char* title;
    } pages[] = {
        {&BuildingDescriptionViewTest::Open<CBudovyPopisCestyForm>, kTplBudovyPopisCestyForm,
         "Přístupové cesty k budově"},
        {&BuildingDescriptionViewTest::Open<CBudovyPopisDalsiForm>, kTplBudovyPopisDalsiForm, "Další údaje k budově"},
        {&BuildingDescriptionViewTest::Open<CBudovyPopisPlanyForm>, kTplBudovyPopisPlanyForm, "Plány budovy"},
        {&BuildingDescriptionViewTest::Open<CBudovyPopisRozvodyForm>, kTplBudovyPopisRozvodyForm,
         "Rozvody inženýrských sítí pro budovu"},
    };
    for (const auto& p : pages) {
        CBudovyPopisForm* page = (this->*p.open)(p.templateId, 1);
        ASSERT_TRUE(page) << p.templateId;
        EXPECT_EQ(dynamic_cast<QGroupBox*>(page->GetControl(kPopis))->title(), QString::fromUtf8(p.title));
        EXPECT_EQ(dynamic_cast<QLineEdit*>(page->GetControl(kNazBudovy))->text(), u"Hala"_s);
    }
    // SetUp inserts buildings 1 and 2 only, so key 99 finds nothing and Open returns null.
    EXPECT_FALSE(Open<CBudovyPopisCestyForm>(kTplBudovyPopisCestyForm, 99));
}

ZYR_INSTANTIATE_DATABASE_TESTS(BuildingDescriptionViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
