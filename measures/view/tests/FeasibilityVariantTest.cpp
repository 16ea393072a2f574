#include "framework/office/ZyrMsWord.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "measures/RsAnPrj.h"
#include "measures/RsOpa.h"
#include "measures/view/MeasuresControlIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "measures/view/OpaProCtrlList.h"
#include "measures/view/OpaProForm.h"
#include "measures/view/OpaProList.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/ViewTestKit.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using F = COpaProForm;

// Processor 31 "Hasiči" (organisation "Alfa") with the variant 50 "Zásobování" ('V1', computed
// per warehouse from the maximal stock) and the empty variant 51 "Prázdná" ('V2'); the measures 60
// "Evakuace" and 61 "Varování" of 31. Measure 60 is attached to variant 50 as its first structure
// row, with its two structure links. Project p has the nodes 2p and 2p + 1.
class FeasibilityVariantTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', %1, 'Alfa')"_s.arg(node));
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr, nOrg) VALUES (31, 'G-Z-31', %1, 'Hasiči', 10)"_s.arg(node));
        const long variant = TypeKey(CRsAnPrj::kFeasibilityGuid);
        const long measure = TypeKey(CRsAnPrj::kPlanMeasureGuid);
        const struct
        {
            long key;
            long kind;
            const char* code;
            const char* identifier;
            const char* name;
        } projects[] = {
            {50, variant, "3", "V1", "Zásobování"},
            {51, variant, "3", "V2", "Prázdná"},
            {60, measure, "NULL", "O1", "Evakuace"},
            {61, measure, "NULL", "O2", "Varování"},
        };
        for (const auto& p : projects) {
            Exec(
                u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (%1, 'U%1', %3), (%2, 'U%2', %3)"_s.arg(2 * p.key)
                    .arg(2 * p.key + 1)
                    .arg(node));
            Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, nZpr, KodReseni, KodCalc, IdeAnPrj, "
                 "NazAnPrj, nAnUzluOd, nAnUzluDo) VALUES (%1, 'G-AP-%1', %2, %3, 31, %4, 1, '%5', '%6', %7, %8)"_s
                     .arg(p.key)
                     .arg(node)
                     .arg(p.kind)
                     .arg(QString::fromLatin1(p.code), QString::fromLatin1(p.identifier), QString::fromUtf8(p.name))
                     .arg(2 * p.key)
                     .arg(2 * p.key + 1));
        }
        Exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru, MnoMaxSkladu) "
             "VALUES (5060, 'S5060', %1, 60, 50, 1, '5')"_s.arg(node));
        Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnPrjNiz, nAnUzluOd, nAnUzluDo, KodHrany) "
             "VALUES (1600, 'H1600', %1, 50, 60, 100, 120, 2), (2600, 'H2600', %1, 50, 60, 121, 101, 2)"_s.arg(node));
        Param().Reset();
        Param().SetCurNode(m_nOwnNode);
        m_recorder.emplace();
    }
    void TearDown() override
    {
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }
    void Exec(const QString& sql) { Db().ExecuteSQL(sql); }
    F* OpenVariant(long key, long processor = 31)
    {
        Param().SetCurZpr(processor);
        return OpenInFrame<CRsOpaPro>(m_frames, new F, kTplOpaProForm, u"AnPrj.nAnPrj = %1"_s.arg(key));
    }
    static CZyrEdit* Edit(F* form, int id) { return dynamic_cast<CZyrEdit*>(form->GetControl(id)); }
    static QString Text(F* form, int id) { return ZyrGetWindowText(form->GetControl(id)); }
    // The embedded list's rows: order, measure name and identifier.
    static QStringList ListRows(F* form)
    {
        CZyrListView* list = form->GetStructureList();
        list->LoadAllRows();
        QStringList rows;
        for (int row = 0; row < list->GetRowCount(); ++row)
            rows << QStringList{list->GetCellText(row, list->FindColumn(u"PorPrjStru"_s)),
                                list->GetCellText(row, list->FindColumn(u"NazAnPrj"_s))}
                        .join(u'|');
        return rows;
    }
    QStringList Structure()
    {
        return Rows(u"SELECT nAnPrjVys, nAnPrj, PorPrjStru FROM AnPrjStru ORDER BY nAnPrjVys, PorPrjStru"_s);
    }
    QString LastBox() const { return m_boxes.m_texts.isEmpty() ? QString() : m_boxes.m_texts.last(); }

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

// The list shows a processor's variants with their calculation kind, the processor columns only
// for all nodes; a variant opened from a list without a processor takes its own into the context.
TEST_P(FeasibilityVariantTest, TheListShowsTheVariantsAndOpensOneWithItsProcessor)
{
    for (const long processor : {31L, 0L}) {
        SCOPED_TRACE(processor);
        Param().Reset();
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurZpr(processor);
        auto* list = OpenInFrame<CRsOpaPro>(m_frames, new COpaProList, kTplOpaProList, QString());
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        list->LoadAllRows();
        QStringList rows;
        for (int row = 0; row < list->GetRowCount(); ++row)
            rows << list->GetCellText(row, list->FindColumn(u"IdeAnPrj"_s)) + u'|' +
                        list->GetCellText(row, list->FindColumn(u"varNazKodCalc"_s));
        EXPECT_EQ(rows, (QStringList{u"V1|Po skladech z maximálního množství"_s,
                                     u"V2|Po skladech z maximálního množství"_s}));
        EXPECT_LT(list->FindColumn(u"Zpr.NazZpr"_s), 1);
        list->SelectRow(list->FindRowByKey(50));
        Param().SetCurZpr(0);
        m_recorder->m_opened.clear();
        ZyrSendCommand(list, kCmdDetail);
        ASSERT_EQ(m_recorder->m_opened.size(), 1u);
        EXPECT_EQ(m_recorder->m_opened.back().templateId, kTplOpaProForm);
        EXPECT_EQ(Param().GetCurZpr(), 31);
    }
}

// The add form starts a new variant in itself, as a variant of the form's processor; saving it
// writes no structure row.
TEST_P(FeasibilityVariantTest, ANewVariantIsAVariantOfTheFormsProcessor)
{
    Param().SetCurZpr(31);
    auto* form = OpenInFrame<CRsOpaPro>(m_frames, new COpaProFormAdd, kTplOpaProFormAdd, u"1 = 0"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_NE(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Text(form, kNazOwner), u"Hasiči, Alfa"_s);
    ::Type(*form, kNazOpaPro, u"Nová"_s);
    ASSERT_TRUE(form->SaveRecord()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT NazAnPrj, nZpr, KodReseni, nTypuAnPrj FROM AnPrj WHERE nAnPrj > 61"_s),
              QStringList{u"Nová|31|3|%1"_s.arg(TypeKey(CRsAnPrj::kFeasibilityGuid))});
    EXPECT_EQ(ListRows(form), QStringList{});

    // Nor does a variant without measures get a structure row by being saved.
    F* empty = OpenVariant(51);
    ASSERT_TRUE(empty);
    ASSERT_TRUE(ZyrSendCommand(empty, kCmdBeginEdit));
    ::Type(*empty, kNazOpaPro, u"Stále prázdná"_s);
    ASSERT_TRUE(empty->SaveRecord()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT NazAnPrj FROM AnPrj WHERE nAnPrj = 51"_s), QStringList{u"Stále prázdná"_s});
    EXPECT_EQ(Structure(), QStringList{u"50|60|1"_s});
}

// Attaching links the picked measure as the variant's next structure row and the list and fields
// follow and the row's measure opens in its tree; detaching removes the current row. The picker is
// the processor's measure list.
TEST_P(FeasibilityVariantTest, AttachingAndDetachingAMeasureChangeTheStructureRowsAndTheList)
{
    F* form = OpenVariant(50);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Text(form, kNazOwner), u"Hasiči, Alfa"_s);
    EXPECT_EQ(Text(form, kNazOpaPro), u"Zásobování"_s);
    EXPECT_EQ(ListRows(form), QStringList{u"1|Evakuace"_s});
    EXPECT_EQ(Text(form, kNazAnPrj), u"Evakuace"_s);

    Param().SetCurZpr(0);
    ZyrSendCommand(form, kAttach);
    ASSERT_EQ(m_recorder->m_opened.size(), 1u);
    EXPECT_EQ(m_recorder->m_opened.back().templateId, kTplOpatreniList);
    EXPECT_EQ(Param().GetCurZpr(), 31);

    Product().m_messages.m_answers = {true};
    CRsOpaKp picked(&ZyrDb());
    picked.SetKeyFilter(61);
    ASSERT_TRUE(picked.Open() && !picked.IsEOF());
    form->ExchangeSingleControl(kCmdPickAnPrj, &picked, false, nullptr);
    picked.Close();
    EXPECT_EQ(Structure(), (QStringList{u"50|60|1"_s, u"50|61|2"_s}));
    EXPECT_EQ(Product().m_messages.m_questions.size(), 1);
    EXPECT_EQ(ListRows(form), (QStringList{u"1|Evakuace"_s, u"2|Varování"_s}));
    EXPECT_EQ(Text(form, kNazAnPrj), u"Varování"_s);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);

    // The current row's measure opens in the processor's measure tree.
    m_recorder->m_opened.clear();
    Param().Reset();
    ZyrSendCommand(form, kMore);
    ASSERT_EQ(m_recorder->m_opened.size(), 1u);
    EXPECT_EQ(m_recorder->m_opened.back().templateId, kTplOpaKpTreeZpr);
    EXPECT_EQ(Param().GetCurAnPrj(), 61);
    EXPECT_EQ(Param().GetCurZpr(), 31);

    ZyrSendCommand(form, kDetach);
    EXPECT_EQ(Structure(), QStringList{u"50|60|1"_s});
    EXPECT_EQ(ListRows(form), QStringList{u"1|Evakuace"_s});
    EXPECT_EQ(Text(form, kNazAnPrj), u"Evakuace"_s);
}

// Without a structure row detaching does nothing and the stock limits are locked; a row with its
// order unlocks them.
TEST_P(FeasibilityVariantTest, TheStockLimitsAreEditableOnlyForAPlacedRow)
{
    for (const auto& [variant, placed] : {std::pair{50L, true}, std::pair{51L, false}}) {
        SCOPED_TRACE(variant);
        F* form = OpenVariant(variant);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        for (const int id : {kMnoMaxSkladu, kProcVyuz})
            EXPECT_EQ(Edit(form, id)->isReadOnly(), !placed) << id;
        ZyrSendCommand(form, kCmdCancelEdit);
        const QStringList before = Structure();
        ZyrSendCommand(form, kDetach);
        if (!placed) {
            EXPECT_EQ(Structure(), before);
        }
    }
}

// The two parts of the coefficient are checked together, 1 to 1000, once either is typed; the
// use of resources 0 to 100 when typed. A refused save keeps the stored row.
TEST_P(FeasibilityVariantTest, TheCoefficientAndTheUseAreRefusedOutsideTheirRanges)
{
    const struct
    {
        const char* name;
        QString numerator;
        QString denominator;
        QString use;
        QString message; // empty: saved
        QString stored;
    } cases[] = {
        {"numerator 0", u"0"_s, u"4"_s, QString(), u"Vložte prosím celé číslo mezi 1 a 1000."_s,
         u"<NULL>|<NULL>|<NULL>"_s},
        {"denominator over 1000", u"1"_s, u"1001"_s, QString(), u"Vložte prosím celé číslo mezi 1 a 1000."_s,
         u"<NULL>|<NULL>|<NULL>"_s},
        {"use over 100", QString(), QString(), u"101"_s, u"Vložte prosím celé číslo mezi 0 a 100."_s,
         u"<NULL>|<NULL>|<NULL>"_s},
        {"a whole coefficient and a use", u"3"_s, u"4"_s, u"100"_s, QString(), u"3|4|100"_s},
        {"nothing typed", QString(), QString(), QString(), QString(), u"<NULL>|<NULL>|<NULL>"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The forms of the earlier cases close first: their reads would lock out the reset.
        m_frames.clear();
        Exec(u"UPDATE AnPrjStru SET KoefSpoCit = NULL, KoefSpoJmen = NULL, ProcVyuz = NULL"_s);
        F* form = OpenVariant(50);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        ::Type(*form, kKoefSpoCit, c.numerator);
        ::Type(*form, kKoefSpoJmen, c.denominator);
        ::Type(*form, kProcVyuz, c.use);
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(LastBox(), c.message);
        EXPECT_EQ(Rows(u"SELECT KoefSpoCit, KoefSpoJmen, ProcVyuz FROM AnPrjStru WHERE nAnPrjStru = 5060"_s),
                  QStringList{c.stored});
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

// Measure 60 gets a task consuming 2 l of petrol, of which no warehouse holds any: the check writes
// 0 executions and the form shows them, and its report goes into a new document. The empty variant
// is refused and changes nothing.
TEST_P(FeasibilityVariantTest, TheCalculationWritesItsCountsAndTheFormShowsThem)
{
    const QString node = QString::number(m_nOwnNode);
    Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (5, 'G-PR-5', %1, 'Benzín')"_s.arg(node));
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr) VALUES "
         "(40, 'G-40', %1, 1, 'Z40', 5)"_s.arg(node));
    Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnUzluOd, nAnUzluDo, KodHrany, CasAkt) VALUES "
         "(800, 'H800', %1, 60, 120, 121, 0, 60)"_s.arg(node));
    Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, KodAnHranyPoz, Mno) "
         "VALUES (900, 'G-900', %1, 800, 40, 2, '2')"_s.arg(node));

    F* empty = OpenVariant(51);
    ASSERT_TRUE(empty) << m_boxes.m_texts.join(u'|').toStdString();
    const QStringList before = Rows(u"SELECT nAnPrj, MnoCalc, w_datupd FROM AnPrj ORDER BY nAnPrj"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(empty, kCompute);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Není připojeno žádné opatření !"_s});
    EXPECT_EQ(Rows(u"SELECT nAnPrj, MnoCalc, w_datupd FROM AnPrj ORDER BY nAnPrj"_s), before);

    F* form = OpenVariant(50);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCompute);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Výpočet proveditelnosti opatření proběhl úspěšně !"_s});
    EXPECT_EQ(Rows(u"SELECT MnoCalc FROM AnPrjStru WHERE nAnPrjStru = 5060"_s), QStringList{u"0.000"_s});
    EXPECT_EQ(Rows(u"SELECT MnoCalc FROM AnPrj WHERE nAnPrj = 50"_s), QStringList{u"0.000"_s});
    EXPECT_FALSE(Edit(form, kMnoCalc)->text().isEmpty());
    EXPECT_FALSE(Edit(form, kMnoCalcStru)->text().isEmpty());

    const size_t documents = GetWord().GetDocuments().size();
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kToWord);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_EQ(GetWord().GetDocuments().size(), documents + 1);
    EXPECT_TRUE(ZyrDocStoryText(GetWord().GetActiveDocument().model.m_sections.front().body)
                    .startsWith(u"Zásobování č.: V1\r"_s));
    GetWord().CloseDocument();
}

ZYR_INSTANTIATE_DATABASE_TESTS(FeasibilityVariantTest);

} // namespace ZYR_UNITY_ID
} // namespace
