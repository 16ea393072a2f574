#include "plan/forms/view/KpObjZdrojeForms.h"

#include "framework/platform/DbFaultInjection.h"
#include "framework/platform/PseudoNull.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrButton.h"
#include "framework/ui/ZyrComboBox.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrRadio.h"
#include "plan/documents/view/KodSestavy.h"
#include "plan/forms/view/tests/KpObjFormTestSupport.h"
#include "registers/resources/RsSkupiny.h"

#include <QGroupBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

using F = CKpObjDeclForm;

class KpObjZdrojeFormsTest : public KpObjFormTest
{
};

Qt::CheckState StateOf(CKpObjDeclForm* form, int id)
{
    auto* box = dynamic_cast<CZyrButton*>(form->GetControl(id));
    return box ? box->checkState() : Qt::CheckState(-1);
}

TEST_P(KpObjZdrojeFormsTest, TheForcesChapterOpensInItsFormWithTheDialogsCaptionsAndKeepsItsFlagsAndGrouping)
{
    const long chapter = AddChapter(29, u"Log001, Log002, Log003, Int001"_s, u"'A', 'N', 'X', NULL"_s);
    EXPECT_EQ(QelKpKindFormClass(29), u"CKpObjZdrojeSilyForm"_s);
    CKpObjDeclForm* form = Open(chapter, 29);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetTemplateId(), CKpObjZdrojeSilyForm::kDialog);
    Grab(form, u"KpObjZdrojeSilyForm"_s);

    // The dialog's group boxes, a flag's caption and the buttons.
    auto* parts = dynamic_cast<QGroupBox*>(form->GetControl(F::kCtrlPartsGroup));
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts->title(), u"Které části zdrojů sil a jak je vygenerovat do dokumentu MS Word ?"_s);
    EXPECT_EQ(dynamic_cast<QGroupBox*>(form->GetControl(F::kCtrlRegisterGroup))->title(), u"Zdroje"_s);
    EXPECT_EQ(dynamic_cast<QGroupBox*>(form->GetControl(F::kCtrlChapterGroup))->title(), u"Kapitola"_s);
    EXPECT_EQ(dynamic_cast<QAbstractButton*>(form->GetControl(6620))->text(),
              u"Zobrazit požadované množství pro vlastní úkoly ?"_s);
    EXPECT_EQ(dynamic_cast<QAbstractButton*>(form->GetControl(CKpObjZdrojeSilyForm::kCmdOverview))->text(),
              u"Přehled zdrojů sil ..."_s);
    for (const int id : {F::kCmdTextBefore, F::kCmdTextAfter, F::kCmdComment})
        EXPECT_NE(dynamic_cast<QPushButton*>(form->GetControl(id)), nullptr) << id;

    // "A", "N" and anything else; no grouping chosen.
    EXPECT_EQ(StateOf(form, 6609), Qt::Checked);
    EXPECT_EQ(StateOf(form, 6640), Qt::Unchecked);
    EXPECT_EQ(StateOf(form, 6625), Qt::PartiallyChecked);
    EXPECT_EQ(StateOf(form, 6627), Qt::PartiallyChecked);
    for (const int id : {6765, 6766, 6771})
        EXPECT_FALSE(dynamic_cast<CZyrRadio*>(form->GetControl(id))->isChecked()) << id;

    // Saved untouched: the odd value becomes an empty text, no grouping stays none.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(Rows(u"SELECT Log001, Log002, Log003, Int001 FROM KpObj WHERE nKpObj = %1"_s.arg(chapter)),
              (QStringList{u"A|N|<NULL>|<NULL>"_s}));

    // The second grouping, and a flag switched on.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    dynamic_cast<CZyrRadio*>(form->GetControl(6766))->click();
    dynamic_cast<CZyrButton*>(form->GetControl(6620))->click();
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(Column(chapter, u"Int001"_s), u"1"_s);
    EXPECT_EQ(Column(chapter, u"Log012"_s), u"A"_s);
}

TEST_P(KpObjZdrojeFormsTest, AChapterSavedWithoutAProcessorTakesTheContextsProcessor)
{
    const long chapter = AddChapter(29);
    Exec(u"UPDATE KpObj SET nZpr = NULL WHERE nKpObj = %1"_s.arg(chapter));
    CKpObjDeclForm* form = Open(chapter, 29, 31);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(Column(chapter, u"nZpr"_s), u"31"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(KpObjZdrojeFormsTest);

} // namespace
