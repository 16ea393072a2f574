/*
 * Checks the forms that show a means resource for the different roles of a node, and that a list
 * picks the right one. SetRole puts the role in place from the product edition and the node's
 * designation, after which a test opens a form, sends it commands and compares controls, recorded
 * openings and stored rows. Existing resources are 10, which carries a requested identifier, and
 * 11, which has none; rows with a higher key are those a test has added. The role must be set
 * before a form opens, since open forms keep what they have read.
 */
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/core/testkit/ShellAppTestSupport.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/catalogue/ProstrForm.h"
#include "registers/resources/view/means/ZdrojeProstrList.h"
#include "registers/resources/view/means/ZdrojeProstrPzForm.h"
#include "registers/resources/view/means/ZdrojeProstrQmtForm.h"
#include "registers/resources/view/means/ZdrojeProstrZukaForm.h"
#include "registers/resources/view/tests/RecordedOpens.h"
#include "registers/resources/view/tests/ZdrojeProstrFormTestSupport.h"
#include "registers/sites/RsSklady.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using F = CZdrojeProstrForm;

// Beside the resource of the blanket, the store, the blanket's nomenclature, the resource's
// requested and accounting quantities and the identifier of the resource it was requested as, and
// a second resource of the blanket without one.
class ZdrojeProstrVariantFormViewTest : public ZdrojeProstrFormTestBase
{
protected:
    void SetUp() override
    {
        ZdrojeProstrFormTestBase::SetUp();
        // Leaving the base SetUp early doesn't leave this one, so a skipped or failed start is
        // caught here before any SQL is run.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The nomenclature is inserted before item 20 is pointed at it. The doubled quote in
        // 'A''1' stores the identifier A'1, which lets a later test see whether a filter built
        // from it is quoted properly. Resource 11 gets no IdeAnZdrojePoz and serves as the case
        // without a request.
        for (const QString& sql : {
                 u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, IdeSkladu, NazSkladu) VALUES "
                 "(7, 'G-S-7', %1, 'S1', 'Hlavní sklad')"_s,
                 u"INSERT INTO Nomen (nNomen, gNomen, nUzlu, IdeNomen, NazNomen) VALUES "
                 "(6, 'G-N-6', %1, 'N-77', 'Textil')"_s,
                 u"UPDATE Prostr SET nNomen = 6 WHERE nProstr = 20"_s,
                 u"UPDATE AnZdroje SET MnoStavPoz = 4, MnoUct = 9, IdeAnZdrojePoz = 'A''1' WHERE nAnZdroje = 10"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                 "nOrg, MnoStav, MnoUct) VALUES (11, 'G-A-11', %1, 1, 'P2', 'Deky rezerva', 20, 1, 2, 2)"_s,
             })
            ExecuteOnOwnNode(sql);
    }
    // Forms left open hold what they read: the new role is read with none open.
    void SetRole(int designation, bool tpkvEdition = false)
    {
        m_frames.clear();
        // The edition is replaced on each call, so a call without the second argument goes back to
        // an empty edition and nothing is carried over from an earlier role.
        m_shell.m_pEdition = std::make_unique<CTestProductVersion>(tpkvEdition ? u"TPKV"_s : QString());
        Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(designation).arg(m_nOwnNode));
        // The designation was written past Param(), so its caches are reloaded before a form or
        // list asks for the role.
        Param().LoadCaches();
    }
    // A control that is missing or isn't a QLineEdit counts as read-only. A false result therefore
    // also proves that the field exists.
    static bool ReadOnly(CZyrRecordView* form, int id)
    {
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(id));
        return !edit || edit->isReadOnly();
    }
    // The catalogue item, as its list hands it back to the form's picker.
    static void PickItem(CZyrRecordView* form)
    {
        CRsProstr item;
        item.InitializeWithoutLookups();
        item.SetKeyFilter(20);
        // In a helper the assertion leaves only the helper, and the calling test goes on with its
        // own checks.
        ASSERT_TRUE(item.Open());
        // The picked record is a local, gone when this function returns, so the form has to take
        // what it needs during the call. The last argument is the item record that belongs to the
        // form's own recordset.
        form->ExchangeSingleControl(kPickProstr, &item, false,
                                    static_cast<CRsAnZdrojeProstr*>(form->GetRecordset())->m_pProstr);
    }
    // The recorded message texts in one string, used both as the reason printed with a failed
    // check and for comparing a message exactly.
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
};

// The edition matters only for some designations. Designation 1 gives the Pz form with the TPKV
// edition and the common form without it, while 6 gives the common form even with TPKV.
// Designations 2 and 3 lead to the Qmt form, 4 and 5 to the Zuka form.
TEST_P(ZdrojeProstrVariantFormViewTest, AMeansListOpensTheFormOfItsNodesRoleForARowAndForNew)
{
    const struct
    {
        bool tpkvEdition;
        int designation;
        int form;
        int add;
    } cases[] = {
        {true, 0, kTplZdrojeProstrPzForm, kTplZdrojeProstrPzFormAdd},
        {true, 1, kTplZdrojeProstrPzForm, kTplZdrojeProstrPzFormAdd},
        {false, 1, kTplZdrojeProstrForm, kTplZdrojeProstrFormAdd},
        {false, 2, kTplZdrojeProstrQmtForm, kTplZdrojeProstrQmtFormAdd},
        {true, 3, kTplZdrojeProstrQmtForm, kTplZdrojeProstrQmtFormAdd},
        {false, 4, kTplZdrojeProstrZukaForm, kTplZdrojeProstrZukaFormAdd},
        {true, 5, kTplZdrojeProstrZukaForm, kTplZdrojeProstrZukaFormAdd},
        {true, 6, kTplZdrojeProstrForm, kTplZdrojeProstrFormAdd},
    };
    for (const auto& c : cases) {
        // Also closes the list of the previous case, so each list is opened under its own role.
        SetRole(c.designation, c.tpkvEdition);
        COpenRecorder recorder;
        Param().SetCurNode(m_nOwnNode);
        auto* list = OpenInFrame<CRsAnZdrojeProstr>(m_frames, new CZdrojeProstrList, kTplZdrojeProstrList, QString());
        ASSERT_TRUE(list) << Boxes().toStdString();
        list->LoadAllRows();
        // The detail command needs a row; the fixture's resources make sure that there is a first
        // one to select.
        list->SelectRow(0);
        ZyrSendCommand(list, kCmdDetail);
        ZyrSendCommand(list, kCmdNew);
        // The order matters: the form for the row comes first and the adding form second, as the
        // two commands were sent.
        const std::vector<std::pair<int, long>> expected = {{c.form, 0}, {c.add, 0}};
        EXPECT_EQ(OpenedGroups(recorder), expected) << c.designation << " " << c.tpkvEdition;
    }
}

// Measures the text of each offered type against the room that the combo box has for it, so a form
// laid out too narrow fails here. The last case does the same for the catalogue item's own form,
// which is opened by the item's key.
TEST_P(ZdrojeProstrVariantFormViewTest, EveryMeansFormShowsEachMeansTypeWhole)
{
    // The openers below capture this filter by reference, so it has to outlive the loop that calls
    // them.
    const QString resource = u"AnZdroje.nAnZdroje = 10"_s;
    const struct
    {
        int designation;
        bool tpkvEdition;
        std::function<CZyrRecordView*()> open;
    } cases[] = {
        {1, false, [&] { return OpenForm<F>(kTplZdrojeProstrForm, resource); }},
        {0, true, [&] { return OpenForm<CZdrojeProstrPzForm>(kTplZdrojeProstrPzForm, resource); }},
        {2, false, [&] { return OpenForm<CZdrojeProstrQmtForm>(kTplZdrojeProstrQmtForm, resource); }},
        {4, false, [&] { return OpenForm<CZdrojeProstrZukaForm>(kTplZdrojeProstrZukaForm, resource); }},
        {1, false,
         [&] { return OpenInFrame<CRsProstr>(m_frames, new CProstrForm, kTplProstrForm, u"Prostr.nProstr = 20"_s); }},
    };
    for (const auto& c : cases) {
        SetRole(c.designation, c.tpkvEdition);
        Param().SetCurNode(m_nOwnNode);
        CZyrRecordView* form = c.open();
        ASSERT_TRUE(form) << Boxes().toStdString();
        auto* kinds = qobject_cast<QComboBox*>(form->GetControl(kTypProstr));
        // More than one type is required, so that the loop over the items can't pass by having
        // next to nothing to measure.
        ASSERT_TRUE(kinds && kinds->count() > 1) << form->GetTemplateId();
        QStyleOptionComboBox option;
        option.initFrom(kinds);
        // initFrom copies only the general widget state, such as size and font. Whether the box is
        // editable has to be set by hand, because a style may lay out the edit field differently
        // for it.
        option.editable = kinds->isEditable();
        // The width of the edit field alone, without the frame and arrow, as the current style
        // computes it. A name exactly as wide as the field still passes; one pixel more fails.
        const int field =
            kinds->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, kinds).width();
        for (int item = 0; item < kinds->count(); ++item)
            EXPECT_LE(kinds->fontMetrics().horizontalAdvance(kinds->itemText(item)), field)
                << form->GetTemplateId() << " " << kinds->itemText(item).toStdString();
    }
}

TEST_P(ZdrojeProstrVariantFormViewTest,
       ThePzFormShowsTheAccountingQuantityAndSavesItsRegistrationFieldsInTheContextGroup)
{
    SetRole(0, true);
    auto* form = OpenForm<CZdrojeProstrPzForm>(kTplZdrojeProstrPzForm, u"AnZdroje.nAnZdroje = 10"_s);
    ASSERT_TRUE(form) << Boxes().toStdString();
    EXPECT_EQ(Text(form, kNazProstr), u"Deka"_s);
    // Compared as a number, so the count of decimals that the field shows doesn't matter. The 9 is
    // the MnoUct set for resource 10 in SetUp.
    EXPECT_EQ(Text(form, kMnoUct).toDouble(), 9.0);
    EXPECT_TRUE(ReadOnly(form, kMnoUct));
    // These fields must be absent from the form altogether, not just hidden, hence the comparison
    // with null.
    for (const int id : {kMnoStav, kMnoStavPoz, kMnoDod, kMnoDodSml, kMnoMan, kObchNazAnZdroje, kPoznAnZdroje})
        EXPECT_EQ(form->GetControl(id), nullptr) << id;
    {
        // The inner block ends the recorder before the next form is opened, so its count covers
        // only this command.
        COpenRecorder recorder;
        ZyrSendCommand(form, kUcetniPolozka);
        ASSERT_EQ(recorder.m_opened.size(), 1U);
        EXPECT_EQ(recorder.m_opened[0].templateId, kTplEvidUctForm) << "only a QMT node has its own accounting item";
    }

    // The 3 is the group in which the new resource is opened. It shows at once as "KS01" and must
    // arrive in nSkupiny when the record is saved.
    auto* added = OpenNew<CZdrojeProstrPzFormAdd>(kTplZdrojeProstrPzFormAdd, 3);
    ASSERT_TRUE(added) << Boxes().toStdString();
    EXPECT_EQ(Text(added, kIdeSkupiny), u"KS01"_s);
    Edit(added, kNazAnZdroje)->setText(u"Pytle"_s);
    Edit(added, kIdeVerKp)->setText(u"Š-12"_s);
    Edit(added, kPlocha)->setText(u"40"_s);
    ZyrSendCommand(added, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << Boxes().toStdString();
    // Keys above 11 pick out the row just added. The value typed into kIdeVerKp is stored in
    // Sarze, so the column name differs from that of the control.
    EXPECT_EQ(Rows(u"SELECT NazAnZdroje, Sarze, Plocha, nSkupiny, KodTypu FROM AnZdroje WHERE nAnZdroje > 11"_s),
              QStringList{u"Pytle|Š-12|40|3|1"_s});
}

TEST_P(ZdrojeProstrVariantFormViewTest, TheQmtFormKeepsItsStockCardAndIgnoresPicksOfFieldsItHasNot)
{
    SetRole(2);
    auto* form = OpenForm<CZdrojeProstrQmtForm>(kTplZdrojeProstrQmtForm, u"AnZdroje.nAnZdroje = 10"_s);
    ASSERT_TRUE(form) << Boxes().toStdString();
    EXPECT_EQ(Text(form, kIdeNomen), u"N-77"_s);
    {
        COpenRecorder recorder;
        // The same command opened kTplEvidUctForm from the Pz form; under designation 2 it must
        // open the Qmt template.
        ZyrSendCommand(form, kUcetniPolozka);
        ASSERT_EQ(recorder.m_opened.size(), 1U);
        EXPECT_EQ(recorder.m_opened[0].templateId, kTplEvidUctQmtForm);
    }

    auto* added = OpenNew<CZdrojeProstrQmtFormAdd>(kTplZdrojeProstrQmtFormAdd);
    ASSERT_TRUE(added) << Boxes().toStdString();
    // Nothing is saved yet, so name, unit and nomenclature can appear only because the pick itself
    // fills them in.
    PickItem(added);
    EXPECT_EQ(Text(added, kNazProstr), u"Deka"_s);
    EXPECT_EQ(Text(added, kIdeMJ), u"ks"_s);
    EXPECT_EQ(Text(added, kIdeNomen), u"N-77"_s) << "the nomenclature follows the catalogue item";
    // Another kind chosen by the user empties the item and what the form shows of it.
    auto* kind = dynamic_cast<QComboBox*>(added->GetControl(kTypProstr));
    ASSERT_TRUE(kind && kind->count() > 1);
    // Takes whichever of the first two entries isn't current, so the choice below is a real change
    // whatever the form started with.
    const int other = kind->currentIndex() == 0 ? 1 : 0;
    // Setting the index by code doesn't emit activated, which Qt sends only for a choice made by
    // the user. The signal is therefore emitted by hand to run the form's reaction.
    kind->setCurrentIndex(other);
    emit kind->activated(other);
    for (const int id : {kNazProstr, kIdeMJ, kIdeNomen})
        EXPECT_EQ(Text(added, id), QString()) << id;
    // The change of kind has emptied the item, so it is picked again; the saved row is expected to
    // hold nProstr 20.
    PickItem(added);

    auto* means = static_cast<CRsAnZdrojeProstr*>(added->GetRecordset());
    CRsSklady store;
    store.InitializeWithoutLookups();
    store.SetKeyFilter(7);
    ASSERT_TRUE(store.Open());
    // Hands over store 7 although this form has no field for it. The pick must be ignored, and
    // nSkladu is expected to be null after the save.
    added->ExchangeSingleControl(kPickSkladu, &store, false, means->m_pSklady);
    for (const auto& [id, text] : {std::pair{kNazAnZdroje, u"Deky QMT"_s},
                                   {kPodpol, u"01"_s},
                                   {kPartie, u"P-3"_s},
                                   {kIdeVerKp, u"Š-9"_s},
                                   {kUmisteniText, u"Regál 4"_s}})
        Edit(added, id)->setText(text);
    ZyrSendCommand(added, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << Boxes().toStdString();
    // The typed fields are checked together with those that must stay empty. No group was given to
    // OpenNew here, so nSkupiny is null as well.
    EXPECT_EQ(Rows(u"SELECT NazAnZdroje, nProstr, Podpol, Partie, Sarze, Umisteni, nSkladu, nSkupiny, nUcelUziti "
                   "FROM AnZdroje WHERE nAnZdroje > 11"_s),
              QStringList{u"Deky QMT|20|01|P-3|Š-9|Regál 4|<NULL>|<NULL>|<NULL>"_s})
        << "a store picked for the form without a place changes nothing";
}

// Designation 4 hides the order and request fields and 5 shows them. The converted quantities must
// read the same under both, "3.25000" and "33".
TEST_P(ZdrojeProstrVariantFormViewTest, TheZukaHeadquartersAloneShowsOrdersAndRequestsAndBothConvertTheCurrentQuantity)
{
    const int hidden[] = {kMnoStavPoz, kMnoDod, kMnoDodPoz, kMnoDodSml, kPozadavekOss};
    for (const int designation : {4, 5}) {
        SetRole(designation);
        auto* form = OpenForm<CZdrojeProstrZukaForm>(kTplZdrojeProstrZukaForm, u"AnZdroje.nAnZdroje = 10"_s);
        ASSERT_TRUE(form) << Boxes().toStdString();
        // The fields exist under both designations and only their visibility changes, so the
        // control is used without a null check.
        for (const int id : hidden)
            EXPECT_EQ(form->GetControl(id)->isHidden(), designation == 4) << designation << " " << id;
        EXPECT_EQ(Text(form, kMnoMan), u"3.25000"_s) << designation;
        EXPECT_EQ(Text(form, kMnoPom), u"33"_s) << designation;
        for (const int id : {kNazOrg, kNazOrgStrukt, kMnoUct, kMnoStavPoz, kIdeAnZdrojePoz})
            EXPECT_TRUE(ReadOnly(form, id)) << id;
        EXPECT_FALSE(form->GetControl(kTypProstr)->isEnabled());
        // The Zuka form has no field for the name at all, which is why the last test can save a
        // resource without one.
        EXPECT_EQ(form->GetControl(kNazAnZdroje), nullptr);
    }
}

// Follows the lock on the current quantity through its whole course: plain editing keeps it, the
// answer No keeps it, Yes lifts it for one edit, and the save puts it back.
TEST_P(ZdrojeProstrVariantFormViewTest, TheZukaCurrentQuantityIsTypedOnlyAfterTheConfirmedQuestion)
{
    SetRole(4);
    auto* form = OpenForm<CZdrojeProstrZukaForm>(kTplZdrojeProstrZukaForm, u"AnZdroje.nAnZdroje = 10"_s);
    ASSERT_TRUE(form) << Boxes().toStdString();
    QWidget* button = form->GetControl(kEditovatAktualni);
    EXPECT_TRUE(ReadOnly(form, kMnoStav));
    EXPECT_FALSE(button->isHidden());
    // The button must disappear during an ordinary edit, so the quantity can't be unlocked halfway
    // through it.
    ZyrSendCommand(form, kCmdBeginEdit);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kEdit);
    EXPECT_TRUE(ReadOnly(form, kMnoStav)) << "editing the record leaves the current quantity locked";
    EXPECT_TRUE(button->isHidden());
    ZyrSendCommand(form, kCmdCancel);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kBrowse);

    // Set before the command, because the question is answered from this field while the command
    // runs.
    m_boxes.m_answer = EZyrAnswer::No;
    ZyrSendCommand(form, kEditovatAktualni);
    // Compares all the boxes recorded so far, so it also shows that the edit and cancel above
    // raised no message.
    EXPECT_EQ(Boxes(),
              u"Aktuální množství je určeno pouze pro vyjádření rozdílu mezi fyzickým (skutečným) množstvým na "
              "skladu a množstvím z naskladňovacích a vykladňovacích dokladů a to pouze pro inventurní "
              "seznam!\n\nUrčitě chcete změnit aktuální množství?"_s);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_TRUE(ReadOnly(form, kMnoStav));

    m_boxes.m_answer = EZyrAnswer::Yes;
    ZyrSendCommand(form, kEditovatAktualni);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit);
    // setText also works on a read-only field, so only this assertion shows that a user could type
    // there.
    ASSERT_FALSE(ReadOnly(form, kMnoStav));
    Edit(form, kMnoStav)->setText(u"15"_s);
    // The questions asked so far are removed, so that the check after the save sees only messages
    // from the save.
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << Boxes().toStdString();
    EXPECT_EQ(Rows(u"SELECT MnoStav FROM AnZdroje WHERE nAnZdroje = 10"_s).value(0).toDouble(), 15.0);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_TRUE(ReadOnly(form, kMnoStav)) << "the permission ends with the save";
    EXPECT_FALSE(button->isHidden());
    // An ordinary edit after the corrected one must find the quantity locked again, so the
    // permission isn't remembered by the form.
    ZyrSendCommand(form, kCmdBeginEdit);
    EXPECT_TRUE(ReadOnly(form, kMnoStav));

    // Another node's resource cannot be corrected.
    m_frames.clear();
    m_boxes.m_texts.clear();
    // Resource 11 and the current node are both moved to the other node, and the form is opened
    // directly there. The command must then neither ask its question nor leave the browse state,
    // even though the answer is still set to Yes.
    Db().ExecuteSQL(u"UPDATE AnZdroje SET nUzlu = %1 WHERE nAnZdroje = 11"_s.arg(m_nOtherNode));
    Param().SetCurNode(m_nOtherNode);
    auto* foreign = OpenInFrame<CRsAnZdrojeProstr>(m_frames, new CZdrojeProstrZukaForm, kTplZdrojeProstrZukaForm,
                                                   u"AnZdroje.nAnZdroje = 11"_s);
    ASSERT_TRUE(foreign);
    ZyrSendCommand(foreign, kEditovatAktualni);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << Boxes().toStdString();
    EXPECT_EQ(foreign->GetState(), CZyrRecordView::kBrowse);
}

TEST_P(ZdrojeProstrVariantFormViewTest, TheZukaStoreButtonsListTheItemOnABranchAndTheRequestedResourceOnTheHeadquarters)
{
    SetRole(4);
    {
        // Covers both forms of this block. The unsaved one must add nothing, so the two openings
        // counted later belong to resource 10.
        COpenRecorder recorder;
        auto* added = OpenNew<CZdrojeProstrZukaFormAdd>(kTplZdrojeProstrZukaFormAdd);
        ASSERT_TRUE(added) << Boxes().toStdString();
        ZyrSendCommand(added, kNaskladneni);
        EXPECT_TRUE(recorder.m_opened.empty()) << "a resource not saved has no receipts";
        auto* form = OpenForm<CZdrojeProstrZukaForm>(kTplZdrojeProstrZukaForm, u"AnZdroje.nAnZdroje = 10"_s);
        ASSERT_TRUE(form);
        ZyrSendCommand(form, kNaskladneni);
        // Checked right after the first command: on a branch the resource's key is put into the
        // context, where the opened list can find it.
        EXPECT_EQ(Param().GetContext().CurAnZdroje, 10);
        ZyrSendCommand(form, kVyskladneni);
        ASSERT_EQ(recorder.m_opened.size(), 2U);
        EXPECT_EQ(recorder.m_opened[0].templateId, kTplEvidZukaNasklPolList);
        EXPECT_EQ(recorder.m_opened[1].templateId, kTplEvidZukaVysklPolList);
        // Under designation 4 both lists stay with a single node; under 5 the same two are
        // expected to span all nodes.
        EXPECT_EQ(AllNodes(recorder), (std::vector<bool>{false, false}));
    }

    // Closes the branch's forms before the headquarters' turn. The recorder of the block above is
    // already gone, so the counts start from zero.
    SetRole(5);
    COpenRecorder recorder;
    auto* form = OpenForm<CZdrojeProstrZukaForm>(kTplZdrojeProstrZukaForm, u"AnZdroje.nAnZdroje = 10"_s);
    ASSERT_TRUE(form) << Boxes().toStdString();
    for (const int id : {kNaskladneni, kVyskladneni, kPozadavekOss})
        ZyrSendCommand(form, id);
    // Resource 11 has no requested identifier. The same three commands must open nothing for it,
    // which leaves the total at three instead of six.
    auto* withoutRequest = OpenForm<CZdrojeProstrZukaForm>(kTplZdrojeProstrZukaForm, u"AnZdroje.nAnZdroje = 11"_s);
    ASSERT_TRUE(withoutRequest);
    for (const int id : {kNaskladneni, kVyskladneni, kPozadavekOss})
        ZyrSendCommand(withoutRequest, id);
    ASSERT_EQ(recorder.m_opened.size(), 3U) << "no requested resource, nothing to list";
    EXPECT_EQ(recorder.m_opened[0].templateId, kTplEvidZukaNasklPolList);
    EXPECT_EQ(recorder.m_opened[1].templateId, kTplEvidZukaVysklPolList);
    EXPECT_EQ(recorder.m_opened[2].templateId, kTplEvidZukaPozPolList);
    // The stored identifier is A'1, so its quote must be doubled again inside the filter, or the
    // literal would end after the A. All three lists are narrowed by the same text.
    EXPECT_EQ(Filters(recorder), QStringList(3, u"IdeAnZdrojePoz = 'A''1'"_s));
    EXPECT_EQ(AllNodes(recorder), (std::vector<bool>{true, true, false}));
}

TEST_P(ZdrojeProstrVariantFormViewTest, AZukaResourceIsSavedWithoutItemOrNameIntoTheGroupItWasOpenedIn)
{
    SetRole(5);
    // Opened in group 3 with only a note typed in. Item and name must stay null without stopping
    // the save, while the group and KodTypu 1 are filled in without the user's help.
    auto* added = OpenNew<CZdrojeProstrZukaFormAdd>(kTplZdrojeProstrZukaFormAdd, 3);
    ASSERT_TRUE(added) << Boxes().toStdString();
    Edit(added, kPoznAnZdroje)->setText(u"bez položky"_s);
    ZyrSendCommand(added, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << Boxes().toStdString();
    EXPECT_EQ(
        Rows(u"SELECT PoznAnZdroje, nProstr, NazAnZdroje, nSkupiny, KodTypu FROM AnZdroje WHERE nAnZdroje > 11"_s),
        QStringList{u"bez položky|<NULL>|<NULL>|3|1"_s});
}

// Binds the suite to the database parameters; without it the TEST_P bodies above would be compiled
// but not run.
ZYR_INSTANTIATE_DATABASE_TESTS(ZdrojeProstrVariantFormViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
