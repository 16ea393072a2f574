#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/UserTyping.h"
#include "framework/util/NumberText.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "stock/records/view/EvidUctForm.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Two stores of the own node, a blanket of the catalogue and its card "R1" in the first store at
// 12.5 with index 1; the card without an identifier lies in the same store. Document 40 is not
// posted, document 41 is; a case adds the items it needs.
class StockCardFormViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const QString& sql : {
                 u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, SymZdroje) VALUES "
                 "(10, 'G-ES-10', %1, 'S1', '1'), (11, 'G-ES-11', %1, 'S2', '2')"_s,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nTypuProstr, nMJ) VALUES "
                 "(20, 'G-P-20', %1, 'Deka', %2, 5)"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                 "nEvidSkladu, MnoStav, MnoUct, CenJednPresn, CenIndex) VALUES "
                 "(30, 'G-A-30', %1, 1, 'R1', 'Deky', 20, 10, 4, 4, 12.5, 1), "
                 "(31, 'G-A-31', %1, 1, NULL, 'Bez identifikace', 20, 10, 2, 2, 3, 1)"_s,
                 u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, nEvidSkladu, JeStavAkt) VALUES "
                 "(40, 'G-ED-40', %1, 0, 10, 'N'), (41, 'G-ED-41', %1, 0, 10, 'A')"_s,
             })
            Exec(sql);
    }
    void Exec(const QString& sql)
    {
        Db().ExecuteSQL(QString(sql)
                            .replace(u"%1"_s, QString::number(m_nOwnNode))
                            .replace(u"%2"_s, QString::number(TypeKey(CRsProstr::kDefaultTypeGuid))));
    }
    // An item of the document naming the card.
    void AddItem(long item, long document, long card)
    {
        const QString values =
            QStringList{QString::number(item), u"'G-EP-"_s + QString::number(item) + u"'"_s,
                        QString::number(m_nOwnNode), QString::number(document), QString::number(card)}
                .join(u", "_s);
        Db().ExecuteSQL(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                        "VALUES ("_s +
                        values + u", 1, 1)"_s);
    }
    template <typename Form> Form* Open(int templateId, long card)
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsAnZdrojeProstr>(m_frames, new Form, templateId, u"AnZdroje.nAnZdroje = %1"_s.arg(card));
    }
    CEvidUctForm* OpenNew()
    {
        Param().SetCurNode(m_nOwnNode);
        auto* form = OpenInFrame<CRsAnZdrojeProstr>(m_frames, new CEvidUctForm, kTplEvidUctForm, u"1 = 0"_s);
        if (form && form->GetState() != CZyrRecordView::kNew)
            ZyrSendCommand(form, kCmdNew);
        return form && form->GetState() == CZyrRecordView::kNew ? form : nullptr;
    }
    // The card's store, index and exact price as its value.
    QString Saved(long card)
    {
        const QStringList rows =
            Rows(u"SELECT nEvidSkladu, CenIndex, CenJednPresn FROM AnZdroje WHERE nAnZdroje = %1"_s.arg(card));
        if (rows.size() != 1)
            return u"<none>"_s;
        QStringList cells = rows.front().split(u'|');
        cells.last() = DecimalValueText(cells.last(), 9, true);
        return cells.join(u'|');
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
};

const QString kStoreRefused = u"Zdroj 'R1' je uveden v účetních dokladech !\nEvidenční sklad proto nelze změnit !"_s;
const QString kPriceRefused =
    u"Zdroj 'R1' je uveden v účetních dokladech, které jsou promítnuté na stav!\n\nPřesnou cenu za MJ lze změnit, "
    "pokud doklady s tímto zdrojem nebudou promítnuty na stav!"_s;
const QString kIndexWarning =
    u"Zdroj 'R1' je uveden v účetních dokladech !\n\nCenový index lze měnit, pokud nevadí změna cenového indexu na "
    "všech existujících účetních dokladech pro tento zdroj."_s;

// The checks find the saved card by its identifier and refuse what would change the documents'
// store or their posted price; the index only warns; a card without documents, a new card and a
// card without an identifier save.
TEST_P(StockCardFormViewTest, TheChecksRefuseWhatTheDocumentsOfTheCardRelyOn)
{
    const struct
    {
        const char* title;
        long card;
        std::vector<std::pair<long, long>> items; // document, card
        std::function<void(CZyrRecordView&)> change;
        QString box;
        bool saved;
        QString row;
    } cases[] = {
        {"store with an unposted item",
         30,
         {{40, 30}},
         [](CZyrRecordView& form) { UserChooses(&form, kEvidSklad, u"S2"_s); },
         kStoreRefused,
         false,
         u"10|1|12.5"_s},
        {"store without items",
         30,
         {},
         [](CZyrRecordView& form) { UserChooses(&form, kEvidSklad, u"S2"_s); },
         {},
         true,
         u"11|1|12.5"_s},
        {"store of a card without identifier",
         31,
         {{40, 31}},
         [](CZyrRecordView& form) { UserChooses(&form, kEvidSklad, u"S2"_s); },
         {},
         true,
         u"11|1|3"_s},
        {"exact price with unposted documents",
         30,
         {{40, 30}},
         [](CZyrRecordView& form) { TypeAndCommit(form, kCenJednPresn, u"13"_s); },
         {},
         true,
         u"10|1|13"_s},
        {"exact price with a posted document",
         30,
         {{40, 30}, {41, 30}},
         [](CZyrRecordView& form) { TypeAndCommit(form, kCenJednPresn, u"13"_s); },
         kPriceRefused,
         false,
         u"10|1|12.5"_s},
        {"same exact price with a trailing zero",
         30,
         {{41, 30}},
         [](CZyrRecordView& form) { TypeAndCommit(form, kCenJednPresn, u"12,50"_s); },
         {},
         true,
         u"10|1|12.5"_s},
        {"index of a used card",
         30,
         {{40, 30}},
         [](CZyrRecordView& form) { TypeAndCommit(form, kCenIndex, u"2"_s); },
         kIndexWarning,
         true,
         u"10|2|12.5"_s},
        {"index of an unused card",
         30,
         {},
         [](CZyrRecordView& form) { TypeAndCommit(form, kCenIndex, u"2"_s); },
         {},
         true,
         u"10|2|12.5"_s},
    };
    long nextItem = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        m_frames.clear();
        Db().ExecuteSQL(u"DELETE FROM EvidDoklPol"_s);
        Exec(u"UPDATE AnZdroje SET nEvidSkladu = 10, CenIndex = 1, CenJednPresn = 12.5 WHERE nAnZdroje = 30"_s);
        Exec(u"UPDATE AnZdroje SET nEvidSkladu = 10, CenIndex = 1, CenJednPresn = 3 WHERE nAnZdroje = 31"_s);
        for (const auto& [document, card] : c.items)
            AddItem(nextItem++, document, card);
        m_boxes.m_texts.clear();
        auto* form = Open<CEvidUctForm>(kTplEvidUctForm, c.card);
        ASSERT_TRUE(form) << Boxes().toStdString();
        ZyrSendCommand(form, kCmdBeginEdit);
        c.change(*form);
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(Boxes(), c.box);
        EXPECT_EQ(form->GetState() == CZyrRecordView::kBrowse, c.saved);
        EXPECT_EQ(Saved(c.card), c.row);
    }
}

// A new card whose identifier no saved card of the node has passes every check.
TEST_P(StockCardFormViewTest, ANewCardPassesTheChecks)
{
    AddItem(50, 41, 30);
    auto* form = OpenNew();
    ASSERT_TRUE(form) << Boxes().toStdString();
    TypeAndCommit(*form, kIdeAnZdroje, u"R9"_s);
    TypeAndCommit(*form, kNazAnZdroje, u"Nové deky"_s);
    UserChooses(form, kEvidSklad, u"S2"_s);
    TypeAndCommit(*form, kCenJednPresn, u"7"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(Boxes(), QString());
    EXPECT_EQ(Rows(u"SELECT IdeAnZdroje, nEvidSkladu, KodTypu FROM AnZdroje WHERE NazAnZdroje = 'Nové deky'"_s),
              QStringList{u"R9|11|1"_s});
}

// A card with a main unit but without its means' name and type is refused and stores nothing.
TEST_P(StockCardFormViewTest, AUnitWithoutItsMeansIsRefused)
{
    auto* form = OpenNew();
    ASSERT_TRUE(form) << Boxes().toStdString();
    TypeAndCommit(*form, kNazAnZdroje, u"Jen jednotka"_s);
    auto* unit = dynamic_cast<CZyrEdit*>(form->GetControl(kIdeMJ));
    ASSERT_TRUE(unit);
    unit->setText(u"ks"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(Boxes(), u"Pole \"Název prostředku\" není vyplněné !"_s);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnZdroje"_s), QStringList{u"2"_s});
}

// The current quantity takes typing only after Yes to the question, on a card of this node, until
// the next save.
TEST_P(StockCardFormViewTest, TheCurrentQuantityIsTypedOnlyAfterYes)
{
    const auto editable = [](CZyrRecordView& form) {
        auto* edit = qobject_cast<QLineEdit*>(form.GetControl(kMnoStav));
        return edit && !edit->isReadOnly();
    };
    auto* form = Open<CEvidUctForm>(kTplEvidUctForm, 30);
    ASSERT_TRUE(form) << Boxes().toStdString();
    EXPECT_FALSE(editable(*form));
    ZyrSendCommand(form, kCmdBeginEdit);
    EXPECT_FALSE(editable(*form)) << "editing alone does not unlock it";
    ZyrSendCommand(form, kCmdCancelEdit);

    m_boxes.m_answer = EZyrAnswer::No;
    ZyrSendCommand(form, kEditovatAktualni);
    ASSERT_EQ(m_boxes.m_texts.size(), 1);
    EXPECT_TRUE(m_boxes.m_texts.front().endsWith(u"Určitě chcete změnit aktuální množství?"_s));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_FALSE(editable(*form));

    m_boxes.m_answer = EZyrAnswer::Yes;
    ZyrSendCommand(form, kEditovatAktualni);
    EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
    ASSERT_TRUE(editable(*form));
    TypeAndCommit(*form, kMnoStav, u"7"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Boxes().toStdString();
    EXPECT_EQ(Rows(u"SELECT MnoStav FROM AnZdroje WHERE nAnZdroje = 30"_s).value(0).toDouble(), 7.0);
    EXPECT_FALSE(editable(*form)) << "the save locks it again";

    // Another node's card asks nothing.
    Exec(u"UPDATE AnZdroje SET nUzlu = %1 WHERE nAnZdroje = 31"_s.arg(m_nOtherNode));
    m_boxes.m_texts.clear();
    auto* other = Open<CEvidUctForm>(kTplEvidUctForm, 31);
    ASSERT_TRUE(other) << Boxes().toStdString();
    ZyrSendCommand(other, kEditovatAktualni);
    EXPECT_EQ(Boxes(), QString());
    EXPECT_FALSE(editable(*other));
}

// Deleting a card that document items name asks first; No keeps the card and its items.
TEST_P(StockCardFormViewTest, DeletingAUsedCardAsksFirst)
{
    AddItem(50, 40, 30);
    auto* form = Open<CEvidUctForm>(kTplEvidUctForm, 30);
    ASSERT_TRUE(form) << Boxes().toStdString();
    m_boxes.m_answer = EZyrAnswer::No;
    ZyrSendCommand(form, kCmdDelete);
    EXPECT_FALSE(m_boxes.m_texts.isEmpty());
    EXPECT_EQ(Rows(u"SELECT nAnZdroje FROM AnZdroje WHERE nAnZdroje = 30"_s), QStringList{u"30"_s});
    EXPECT_EQ(Rows(u"SELECT nEvidDoklPol FROM EvidDoklPol"_s), QStringList{u"50"_s});
}

// The QMT card shows the register values and converts the current quantity into the further units,
// a rounded unit as a whole number.
TEST_P(StockCardFormViewTest, TheQmtCardShowsTheRegisterAndTheFurtherUnits)
{
    Exec(u"UPDATE Prostr SET nMJPom = 5, KoefMJPom = 2.5, JeZaokrMJPom = 'A', nMJMan = 5, KoefMJMan = 0.25, "
         "JeZaokrMJMan = 'N' WHERE nProstr = 20"_s);
    Exec(u"UPDATE AnZdroje SET MnoZepo = 4, CenZepoCelk = 60, CenUctCelk = 50 WHERE nAnZdroje = 30"_s);
    auto* form = Open<CEvidUctQmtForm>(kTplEvidUctQmtForm, 30);
    ASSERT_TRUE(form) << Boxes().toStdString();
    EXPECT_EQ(Text(form, kEvidSklad), u"S1"_s);
    // The current 4 is 10 in the rounded auxiliary unit and 1 in the handling unit at its decimals.
    const auto number = [form](int id) { return Text(form, id).replace(u',', u'.'); };
    EXPECT_EQ(number(kMnoRozZepo).toDouble(), 0.0);
    EXPECT_FALSE(number(kMnoRozZepo).isEmpty());
    EXPECT_EQ(number(kMnoPom), u"10"_s) << "a rounded unit";
    EXPECT_EQ(number(kMnoMan), u"1.00000"_s);
    EXPECT_EQ(form->GetControl(kPrevody), nullptr);
}

// The document buttons open the receipts, issues and transfers of the saved card with the card in the
// context; a new card opens nothing.
TEST_P(StockCardFormViewTest, TheDocumentButtonsOpenTheListsOfTheSavedCard)
{
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved);
        m_frames.clear();
        COpenRecorder recorder;
        CEvidUctForm* form = saved ? Open<CEvidUctForm>(kTplEvidUctForm, 30) : OpenNew();
        ASSERT_TRUE(form) << Boxes().toStdString();
        for (const int button : {kPrijmy, kVydeje, kPrevody})
            ZyrSendCommand(form, button);
        if (!saved) {
            EXPECT_TRUE(recorder.m_opened.empty());
            continue;
        }
        EXPECT_EQ(recorder.TemplateIds(),
                  (std::vector{kTplEvidDoklPolPriList, kTplEvidDoklPolVydList, kTplEvidDoklPolPodList}));
        for (const auto& opened : recorder.m_opened)
            EXPECT_EQ(opened.context.CurAnZdroje, 30) << opened.templateId;
    }
}

// Letters in a price are refused by the price's name, and nothing is saved.
TEST_P(StockCardFormViewTest, LettersInAPriceAreRefusedByName)
{
    for (const auto& [id, caption] : {std::pair{kCenJedn, u"Cena / MJ"_s}, std::pair{kCenUctCelk, u"Cena účetní"_s},
                                      std::pair{kCenStavCelk, u"Cena aktuální"_s}}) {
        SCOPED_TRACE(id);
        m_frames.clear();
        m_boxes.m_texts.clear();
        auto* form = Open<CEvidUctForm>(kTplEvidUctForm, 30);
        ASSERT_TRUE(form) << Boxes().toStdString();
        auto* edit = qobject_cast<QLineEdit*>(form->GetControl(id));
        ASSERT_TRUE(edit);
        ZyrSendCommand(form, kCmdBeginEdit);
        edit->setText(u"abc"_s);
        emit edit->textEdited(edit->text());
        ZyrSendCommand(form, kCmdSave);
        EXPECT_TRUE(Boxes().contains(u'"' + caption + u'"')) << Boxes().toStdString();
        EXPECT_EQ(Saved(30), u"10|1|12.5"_s);
    }
}

// A means name of the catalogue typed into a new card brings its type and unit, and the card keeps that means; the
// card needs its resource name, which the receipts take it by.
TEST_P(StockCardFormViewTest, ANewCardTakesItsMeansFromTheCatalogueAndNeedsItsName)
{
    Exec(u"UPDATE Prostr SET JeZruseno = 'N'"_s);
    const struct
    {
        QString name;
        QString box;
        QStringList stored;
    } cases[] = {
        {u"Deky S2"_s, QString(), {u"20|11"_s}},
        {QString(), u"Pole \"Název zdroje\" není vyplněné !"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        Exec(u"DELETE FROM AnZdroje WHERE nAnZdroje NOT IN (30, 31)"_s);
        auto* form = OpenNew();
        ASSERT_TRUE(form) << Boxes().toStdString();
        TypeAndCommit(*form, kNazProstr, u"Deka"_s);
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kTypProstr)),
                  Rows(u"SELECT NazTypu FROM Typy WHERE nTypu = (SELECT nTypuProstr FROM Prostr WHERE nProstr = 20)"_s)
                      .value(0));
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kIdeMJ)), u"ks"_s);
        if (!c.name.isEmpty())
            TypeAndCommit(*form, kNazAnZdroje, c.name);
        UserChooses(form, kEvidSklad, u"S2"_s);
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(Boxes(), c.box);
        EXPECT_EQ(Rows(u"SELECT nProstr, nEvidSkladu FROM AnZdroje WHERE nAnZdroje NOT IN (30, 31)"_s), c.stored);
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Prostr"_s), QStringList{u"1"_s});
        m_frames.clear();
    }
}

// The store picked shows its department beside it.
TEST_P(StockCardFormViewTest, TheStorePickedShowsItsDepartment)
{
    Exec(u"INSERT INTO Rezorty (nRezortu, gRezortu, nUzlu, IdeRezortu) VALUES (3, 'G-RZ-3', %1, 'MV')"_s);
    Exec(u"UPDATE EvidSklady SET nRezortu = 3 WHERE nEvidSkladu = 11"_s);
    auto* form = OpenNew();
    ASSERT_TRUE(form) << Boxes().toStdString();
    const struct
    {
        QString store;
        QString department;
    } cases[] = {{u"S2"_s, u"MV"_s}, {u"S1"_s, QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.store.toStdString());
        UserChooses(form, kEvidSklad, c.store);
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kIdeRezortu)), c.department);
    }
}

// The means type a saved card shows: a card changed elsewhere keeps its means' type; a new means gets the type chosen
// for it, shown again once its card is reopened.
TEST_P(StockCardFormViewTest, TheMeansTypeOfASavedCardIsKept)
{
    Exec(u"UPDATE Prostr SET JeZruseno = 'N'"_s);
    const QString type = u"SELECT Prostr.NazProstr, NazTypu FROM Typy JOIN Prostr ON Prostr.nTypuProstr = Typy.nTypu "
                         "JOIN AnZdroje ON AnZdroje.nProstr = Prostr.nProstr WHERE AnZdroje.NazAnZdroje = '%1'"_s;
    const QString stored = Rows(type.arg(u"Deky"_s)).value(0).section(u'|', 1);
    const struct
    {
        long card;
        QString means;
        QString chosen;
        QString name;
        QString shown;
    } cases[] = {
        {30, QString(), QString(), u"Deky nové"_s, stored},
        {0, u"Nová věc"_s, u"Baterie a akumulátory"_s, u"Nové baterie"_s, u"Baterie a akumulátory"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        CEvidUctForm* form = c.card ? Open<CEvidUctForm>(kTplEvidUctForm, c.card) : OpenNew();
        ASSERT_TRUE(form) << Boxes().toStdString();
        if (!c.means.isEmpty())
            TypeAndCommit(*form, kNazProstr, c.means);
        if (!c.chosen.isEmpty())
            UserChooses(form, kTypProstr, c.chosen);
        TypeAndCommit(*form, kNazAnZdroje, c.name);
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(Boxes(), QString());
        ASSERT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        const long key = static_cast<CRsAnZdrojeProstr*>(form->GetRecordset())->m_nAnZdroje;
        const QString means = c.means.isEmpty() ? u"Deka"_s : c.means;
        EXPECT_EQ(Rows(type.arg(c.name)), QStringList{means + u'|' + c.shown});
        m_frames.clear();
        auto* reopened = Open<CEvidUctForm>(kTplEvidUctForm, key);
        ASSERT_TRUE(reopened) << Boxes().toStdString();
        EXPECT_EQ(ZyrGetWindowText(reopened->GetControl(kTypProstr)), c.shown);
        m_frames.clear();
    }
}

// Whether the user can type into the field or choose in it.
bool Typeable(CZyrRecordView& form, int id)
{
    QWidget* control = form.GetControl(id);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->isEnabled() && !edit->isReadOnly();
    return control && control->isEnabled();
}

// A number the field shows, as its value.
double Shown(CZyrRecordView& form, int id)
{
    QString text = ZyrGetWindowText(form.GetControl(id));
    text.remove(QRegularExpression(u"[^0-9,.-]"_s));
    return text.replace(u',', u'.').toDouble();
}

// The type, distinction and codes of a means of the catalogue are the catalogue's, shared by every card of it: a card
// naming one only shows them. A means typed new takes them from its card, and is a means of the catalogue once saved.
TEST_P(StockCardFormViewTest, TheFieldsOfAMeansOfTheCatalogueOnlyShow)
{
    Exec(u"UPDATE Prostr SET JeZruseno = 'N'"_s);
    constexpr int kMeansFields[] = {kTypProstr, kUzivRozlis, kIdeCzCpa, kKodSkp, kJkpov};
    const struct
    {
        const char* title;
        long card;
        QString means;
        bool open;
    } cases[] = {
        {"a card of a means of the catalogue", 30, QString(), false},
        {"a new card naming a means of the catalogue", 0, u"Deka"_s, false},
        {"a card whose means is renamed to a new one", 30, u"Jiná věc"_s, true},
        {"a new card naming a new means", 0, u"Nová věc"_s, true},
        {"a new card without a means", 0, QString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        m_frames.clear();
        CEvidUctForm* form = c.card ? Open<CEvidUctForm>(kTplEvidUctForm, c.card) : OpenNew();
        ASSERT_TRUE(form) << Boxes().toStdString();
        if (c.card)
            ZyrSendCommand(form, kCmdBeginEdit);
        if (!c.means.isEmpty())
            TypeAndCommit(*form, kNazProstr, c.means);
        for (const int id : kMeansFields)
            EXPECT_EQ(Typeable(*form, id), c.open) << id;
    }

    // What the card typed for its new means is the new means', which its card then only shows.
    m_frames.clear();
    m_boxes.m_texts.clear();
    CEvidUctForm* form = OpenNew();
    ASSERT_TRUE(form) << Boxes().toStdString();
    TypeAndCommit(*form, kNazProstr, u"Nová věc"_s);
    UserChooses(form, kTypProstr, u"Baterie a akumulátory"_s);
    TypeAndCommit(*form, kUzivRozlis, u"Modrá"_s);
    TypeAndCommit(*form, kJkpov, u"J-1"_s);
    TypeAndCommit(*form, kNazAnZdroje, u"Nové věci"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(Boxes(), QString());
    ASSERT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Rows(u"SELECT UzivRozlis, Jkpov, NazTypu FROM Prostr JOIN Typy ON Typy.nTypu = Prostr.nTypuProstr "
                   "WHERE NazProstr = 'Nová věc'"_s),
              QStringList{u"Modrá|J-1|Baterie a akumulátory"_s});
    ZyrSendCommand(form, kCmdBeginEdit);
    for (const int id : kMeansFields)
        EXPECT_FALSE(Typeable(*form, id)) << "saved: " << id;
}

// The totals are the quantities times the price, worked out at every save: they only show, and show after the save
// what is stored and shown again once the card is reopened, the difference of the prices with them.
TEST_P(StockCardFormViewTest, TheTotalsShowWhatTheSaveWorksOut)
{
    Exec(u"UPDATE AnZdroje SET MnoStav = 5, MnoUct = 4 WHERE nAnZdroje = 30"_s);
    auto* form = Open<CEvidUctForm>(kTplEvidUctForm, 30);
    ASSERT_TRUE(form) << Boxes().toStdString();
    ZyrSendCommand(form, kCmdBeginEdit);
    for (const int id : {kCenStavCelk, kCenUctCelk})
        EXPECT_FALSE(Typeable(*form, id)) << id;
    TypeAndCommit(*form, kCenJednPresn, u"13"_s);
    ZyrSendCommand(form, kCmdSave);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Boxes().toStdString();
    const QStringList stored = Rows(u"SELECT CenStavCelk, CenUctCelk FROM AnZdroje WHERE nAnZdroje = 30"_s);
    ASSERT_EQ(stored.size(), 1);
    const struct
    {
        int id;
        double value;
    } shown[] = {{kCenStavCelk, 65}, {kCenUctCelk, 52}, {kCenRoz, 13}};
    EXPECT_EQ(stored.front().section(u'|', 0, 0).toDouble(), 65.0);
    EXPECT_EQ(stored.front().section(u'|', 1, 1).toDouble(), 52.0);
    QStringList afterSave;
    for (const auto& field : shown) {
        EXPECT_EQ(Shown(*form, field.id), field.value) << field.id;
        afterSave << ZyrGetWindowText(form->GetControl(field.id));
    }
    m_frames.clear();
    auto* reopened = Open<CEvidUctForm>(kTplEvidUctForm, 30);
    ASSERT_TRUE(reopened) << Boxes().toStdString();
    QStringList again;
    for (const auto& field : shown)
        again << ZyrGetWindowText(reopened->GetControl(field.id));
    EXPECT_EQ(again, afterSave);
}

// A register total gives the register's unit price over the register quantity: the price shows at once and only
// shows. Without a total the unit price is the user's, and the total follows it.
TEST_P(StockCardFormViewTest, TheRegisterTotalGivesTheRegisterUnitPrice)
{
    const struct
    {
        QString total;
        QString unitPrice;
        bool open;
        double shown;
        QString stored;
    } cases[] = {
        {u"60"_s, QString(), false, 15, u"15|60"_s},
        {u"0"_s, u"2,5"_s, true, 2.5, u"2.5|10"_s},
        {QString(), u"2,5"_s, true, 2.5, u"2.5|10"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total.toStdString());
        m_frames.clear();
        Exec(u"UPDATE AnZdroje SET MnoZepo = NULL, CenZepoCelk = NULL, CenJednZepo = NULL WHERE nAnZdroje = 30"_s);
        auto* form = Open<CEvidUctQmtForm>(kTplEvidUctQmtForm, 30);
        ASSERT_TRUE(form) << Boxes().toStdString();
        ZyrSendCommand(form, kCmdBeginEdit);
        TypeAndCommit(*form, kMnoZepo, u"4"_s);
        TypeAndCommit(*form, kCenZepoCelk, c.total);
        EXPECT_EQ(Typeable(*form, kCisloJednaci2), c.open);
        if (!c.unitPrice.isEmpty())
            TypeAndCommit(*form, kCisloJednaci2, c.unitPrice);
        EXPECT_EQ(Shown(*form, kCisloJednaci2), c.shown);
        ZyrSendCommand(form, kCmdSave);
        ASSERT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Boxes().toStdString();
        const QStringList stored = Rows(u"SELECT CenJednZepo, CenZepoCelk FROM AnZdroje WHERE nAnZdroje = 30"_s);
        ASSERT_EQ(stored.size(), 1);
        const QStringList cells = stored.front().split(u'|');
        EXPECT_EQ(QString::number(cells.value(0).toDouble()) + u'|' + QString::number(cells.value(1).toDouble()),
                  c.stored);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockCardFormViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
