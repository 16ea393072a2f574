#include "framework/data/database/ZyrTableDdl.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/UserTyping.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

constexpr int kNazOrg = 7301;
constexpr int kPrijmeni = 7302;
constexpr int kJmeno = 7303;

// An organisation that counts how often its shown texts were emptied; as a lookup it is found
// by its name or added, never renamed from the person's form.
class CRsOrgShown : public CZyrDynCreate<CRsOrgShown, CRsFixOrg>
{
public:
    explicit CRsOrgShown(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    }
    void ClearLookupText() override { ++m_nCleared; }
    int m_nCleared = 0;
};

class CRsOsobyOrgShown : public CZyrDynCreate<CRsOsobyOrgShown>
{
public:
    explicit CRsOsobyOrgShown(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Osoby"));
        AddKeyColumn(QStringLiteral("nOsoby"), &m_nOsoby);
        AddColumn(QStringLiteral("nOrg"), &m_nOrg);
        m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrgShown>(pDatabase));
    }
    long m_nOsoby = 0;
    long m_nOrg = 0;
    CRsOrgShown* m_pOrg;
};

// A unit of an organisation, known by its name; as a lookup it is found or added.
class CRsUnitShown : public CZyrDynCreate<CRsUnitShown>
{
public:
    explicit CRsUnitShown(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Jednotky"));
        AddKeyColumn(QStringLiteral("nJed"), &m_nJed);
        AddColumn(QStringLiteral("IdeJed"), &m_strIdeJed, 20);
        AddColumn(QStringLiteral("NazJed"), &m_strNazJed, 100);
        SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    }
    void DefineUniqueKey() override
    {
        for (QString* text : {&m_strNazJed, &m_strIdeJed}) {
            CZyrUniqFilter unique(this);
            unique.AddText(text, text == &m_strNazJed ? QStringLiteral("NazJed") : QStringLiteral("IdeJed"));
            AddUniqueFilter(unique);
        }
    }
    long m_nJed = 0;
    QString m_strIdeJed;
    QString m_strNazJed;
};

// A person's place: the organisation and its unit, two lookups.
class CRsPlaceShown : public CZyrDynCreate<CRsPlaceShown>
{
public:
    explicit CRsPlaceShown(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Mista"));
        AddKeyColumn(QStringLiteral("nMista"), &m_nMista);
        AddColumn(QStringLiteral("nOrg"), &m_nOrg);
        AddColumn(QStringLiteral("nJed"), &m_nJed);
        m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrgShown>(pDatabase));
        m_pUnit = AddLookup(&m_nJed, QStringLiteral("nJed"), std::make_unique<CRsUnitShown>(pDatabase));
    }
    long m_nMista = 0;
    long m_nOrg = 0;
    long m_nJed = 0;
    CRsOrgShown* m_pOrg;
    CRsUnitShown* m_pUnit;
};

// The place 1 edited in a form that shows its unit's name and code.
struct SPlaceForm
{
    SPlaceForm(CZyrDatabase& database, EZyrLookupPolicy policy) : place(&database)
    {
        place.Initialize();
        place.m_pUnit->SetUsed();
        place.m_pUnit->SetLookupPolicy(policy);
        place.RemoveUnusedLookups();
        place.SetKeyFilter(1);
        opened = place.Open() && !place.IsEOF();
        if (opened)
            place.Edit();
        opened = opened && unit.Bind(&form, kNazOrg, &place.m_pUnit->m_strNazJed, place.m_pUnit) &&
                 code.Bind(&form, kNazOrg + 1, &place.m_pUnit->m_strIdeJed, place.m_pUnit);
    }
    // The field emptied as a user does: its text selected and erased.
    static void Erase(CZyrEdit& edit)
    {
        edit.selectAll();
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(&edit, &erase);
    }
    CRsPlaceShown place;
    QWidget form;
    CZyrEdit unit{QStringLiteral("NazJed"), &form};
    CZyrEdit code{QStringLiteral("IdeJed"), &form};
    bool opened = false;
};

class ZyrEditLookupTest : public UiDatabaseTest
{
protected:
    // The fixture with the place 1 of organisation 1 and unit 1.
    void CreatePlaces()
    {
        CreateFixture(1);
        const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
        CRsPlaceShown place(&ZyrDb());
        ZyrDb().ExecuteSQL(CreateTableStatement(*place.m_pUnit, dialect));
        ZyrDb().ExecuteSQL(CreateTableStatement(place, dialect));
        ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Jednotky VALUES (1, 'J1', 'Odbor krizového řízení')"));
        ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Mista VALUES (1, 1, 1)"));
    }
};

TEST_P(ZyrEditLookupTest, TypingIntoTheFieldThatNamesAnEditedLookupEmptiesItsTextsAndRelinksIt)
{
    CreateFixture(1);
    for (const bool startsEdit : {false, true}) {
        SCOPED_TRACE(startsEdit);
        CRsOsobyOrgShown person(&ZyrDb());
        person.Initialize();
        person.m_pOrg->SetUsed();
        person.SetKeyFilter(1);
        ASSERT_TRUE(person.Open() && !person.IsEOF());
        person.Edit();
        ASSERT_TRUE(person.m_pOrg->IsEditing());
        QWidget form;
        CZyrEdit name(QStringLiteral("NazOrg"), &form);
        ASSERT_TRUE(name.Bind(&form, kNazOrg, &person.m_pOrg->m_strNazOrg, person.m_pOrg));
        name.SetStartsEdit(startsEdit);
        TypeInto(&name, QStringLiteral("X"));
        EXPECT_EQ(person.m_pOrg->m_nCleared > 0, startsEdit);
        EXPECT_EQ(person.m_pOrg->m_nOrg == kPseudoNullLong, startsEdit) << "the save finds the named row";
        person.CancelUpdate();
    }
}

// A task with the person it is given to, found by surname and first name or added.
class CRsUkol : public CZyrDynCreate<CRsUkol>
{
public:
    explicit CRsUkol(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Ukol"));
        AddKeyColumn(QStringLiteral("nUkol"), &m_nUkol);
        AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
        m_pOsoba = AddLookup(&m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsFixOsoby>(pDatabase));
        m_pOsoba->SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    }
    long m_nUkol = 0;
    long m_nOsoby = 0;
    CRsFixOsoby* m_pOsoba;
};

// The task's person by surname, and the first name, which the surname's change empties as a text of the row the
// surname named.
class CUkolForm : public CZyrRecordView
{
public:
    CUkolForm()
    {
        SetLayout({
            {.id = kPrijmeni, .field = ZyrEditField, .column = "Osoby.Prijmeni", .label = "Příjmení:"},
            {.id = kJmeno,
             .field = ZyrEditField,
             .column = "Osoby.Jmeno",
             .label = "Jméno:",
             .follows = kPrijmeni,
             .link = EZyrControlLink::Dependent},
        });
    }
    bool PrepareRecordset(CZyrRecordset* pSet) override
    {
        static_cast<CRsUkol*>(pSet)->Initialize();
        static_cast<CRsUkol*>(pSet)->m_pOsoba->SetUsed();
        return true;
    }
    CZyrEdit* Edit(int nId) const { return dynamic_cast<CZyrEdit*>(GetControl(nId)); }
};

TEST_P(ZyrEditLookupTest, AFirstNameTypedBeforeTheSurnameIsSavedWithTheNewPerson)
{
    // The user gives the task to a person the register lacks, the first name typed first: the surname's change
    // relinks the person and leaves the first name as typed, committed by leaving its field or not yet.
    CreateFixture(4);
    ZyrDb().ExecuteSQL(
        CreateTableStatement(CRsUkol(&ZyrDb()), IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql));
    // The task's person has no first name: the field's text alone holds what is typed before it is committed.
    ZyrDb().ExecuteSQL(QStringLiteral("UPDATE Osoby SET Jmeno = NULL WHERE nOsoby = 2"));
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Ukol VALUES (1, 2)"));
    std::vector<std::unique_ptr<CZyrFrameWnd>> frames;
    CUkolForm* form = OpenInFrame<CRsUkol>(frames, new CUkolForm, 0, QStringLiteral("Ukol.nUkol=1"));
    ASSERT_TRUE(form);
    CZyrEdit* surname = form->Edit(kPrijmeni);
    CZyrEdit* first = form->Edit(kJmeno);
    ASSERT_EQ(first->text(), QString());
    const struct
    {
        bool committed;
        const char* surname;
        const char* first;
    } cases[] = {{false, "Malá", "Věra"}, {true, "Nová", "Olga"}};
    for (const auto& typed : cases) {
        SCOPED_TRACE(typed.committed ? "committed" : "not committed");
        const QString name = QString::fromUtf8(typed.first);
        first->setFocus();
        first->selectAll();
        TypeInto(first, name);
        // Left for the surname, the first name commits; typed into without the focus, it holds it uncommitted.
        if (typed.committed)
            surname->setFocus();
        surname->selectAll();
        TypeInto(surname, QString::fromUtf8(typed.surname));
        EXPECT_EQ(first->text(), name);
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        EXPECT_EQ(Rows(QStringLiteral("SELECT o.Prijmeni, o.Jmeno FROM Ukol u JOIN Osoby o ON o.nOsoby = u.nOsoby")),
                  QStringList({QString::fromUtf8(typed.surname) + u'|' + name}));
    }
    // A first name the user did not type is the row's that the surname named: it goes with it.
    surname->setFocus();
    surname->selectAll();
    TypeInto(surname, QStringLiteral("Jiná"));
    EXPECT_EQ(first->text(), QString());
}

// The unit's field follows the organisation's and is emptied as another organisation is typed (as its dependent, or
// as a linked field the organisation's field clears): the unit lets go of the row it showed, so the save links no unit
// and copies none by the code that row left in the lookup.
TEST_P(ZyrEditLookupTest, ALookupsFieldEmptiedAsAnotherIsTypedLinksNothingAndCopiesNothing)
{
    enum class EFollows
    {
        Not,
        AsDependent,
        AsLinked
    };
    CreatePlaces();
    for (const EFollows follows : {EFollows::Not, EFollows::AsDependent, EFollows::AsLinked}) {
        SCOPED_TRACE(int(follows));
        ZyrDb().BeginTrans();
        CRsPlaceShown place(&ZyrDb());
        place.Initialize();
        place.m_pOrg->SetUsed();
        place.m_pUnit->SetUsed();
        place.SetKeyFilter(1);
        ASSERT_TRUE(place.Open() && !place.IsEOF());
        place.Edit();
        QWidget form;
        CZyrEdit org(QStringLiteral("NazOrg"), &form);
        CZyrEdit unit(QStringLiteral("NazJed"), &form);
        ASSERT_TRUE(org.Bind(&form, kNazOrg, &place.m_pOrg->m_strNazOrg, place.m_pOrg));
        ASSERT_TRUE(unit.Bind(&form, kNazOrg + 1, &place.m_pUnit->m_strNazJed, place.m_pUnit));
        org.SetStartsEdit(true);
        if (follows == EFollows::AsDependent)
            org.AddDependentEdit(&unit);
        if (follows == EFollows::AsLinked)
            org.AddLinkedEdit(&unit);
        TypeInto(&org, QStringLiteral("Hasičský záchranný sbor"));
        if (follows == EFollows::AsLinked)
            org.ClearAndFillLinked();
        EXPECT_TRUE(place.Update());
        EXPECT_EQ(Rows(QStringLiteral("SELECT nJed FROM Mista")),
                  QStringList({follows == EFollows::Not ? QStringLiteral("1") : QStringLiteral("<NULL>")}));
        EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM Jednotky")), QStringList({"1|J1|Odbor krizového řízení"}));
        place.Close();
        ZyrDb().Rollback();
    }
}

// A field that only picks a unit of its list, emptied, picks none: the save links no unit and leaves the unit it showed
// as stored, though the unit's lookup writes typed values back to its row, and the unit's code shows none either;
// another field emptied keeps the unit.
TEST_P(ZyrEditLookupTest, AFieldThatOnlyPicksEmptiedLinksNothingAndRenamesNothing)
{
    CreatePlaces();
    for (const bool onlyPicks : {false, true}) {
        SCOPED_TRACE(onlyPicks);
        ZyrDb().BeginTrans();
        SPlaceForm ui(ZyrDb(), EZyrLookupPolicy::FindOrInsertAndUpdate);
        ASSERT_TRUE(ui.opened);
        CRsPlaceShown& place = ui.place;
        CZyrEdit& unit = ui.unit;
        CZyrEdit& code = ui.code;
        unit.SetCodeListOnly(onlyPicks);
        ASSERT_TRUE(unit.UpdateValue(false) && code.UpdateValue(false));
        SPlaceForm::Erase(unit);
        ASSERT_TRUE(unit.text().isEmpty());
        ZyrSendCommand(&unit, kCmdCommit);
        // The code shows no unit either, and a form that asks for it asks again.
        EXPECT_EQ(code.text().isEmpty(), onlyPicks);
        ASSERT_TRUE(unit.UpdateValue(true) && code.UpdateValue(true));
        EXPECT_TRUE(place.Update());
        EXPECT_EQ(Rows(QStringLiteral("SELECT nJed FROM Mista")),
                  QStringList({onlyPicks ? QStringLiteral("<NULL>") : QStringLiteral("1")}));
        if (onlyPicks) {
            EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM Jednotky")), QStringList({"1|J1|Odbor krizového řízení"}));
        }
        place.Close();
        ZyrDb().Rollback();
    }
}

// The unit's code names the unit as its name does: emptied, it names no unit, and the name shows none either, so a save
// that asks for the name refuses at once instead of dropping the unit the name still showed; a code that follows the
// name as a linked field alike. A name the user typed first stays, and the save links the unit it names.
TEST_P(ZyrEditLookupTest, ACodeOfTheUnitEmptiedShowsTheUnitNoMoreUnlessItsNameIsTyped)
{
    CreatePlaces();
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Jednotky VALUES (2, 'J2', 'Odbor dopravy')"));
    struct SCase
    {
        bool follows;
        QString typedName;
        QString nameShown;
        QString linked;
    };
    const SCase cases[] = {
        {false, QString(), QString(), QStringLiteral("<NULL>")},
        {true, QString(), QString(), QStringLiteral("<NULL>")},
        {true, QStringLiteral("Odbor dopravy"), QStringLiteral("Odbor dopravy"), QStringLiteral("2")},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(test.follows).arg(test.typedName).toStdString());
        ZyrDb().BeginTrans();
        SPlaceForm ui(ZyrDb(), EZyrLookupPolicy::Find);
        ASSERT_TRUE(ui.opened);
        if (test.follows)
            ui.unit.AddLinkedEdit(&ui.code);
        ASSERT_TRUE(ui.unit.UpdateValue(false) && ui.code.UpdateValue(false));
        if (!test.typedName.isEmpty()) {
            ui.unit.selectAll();
            TypeInto(&ui.unit, test.typedName);
            ZyrSendCommand(&ui.unit, kCmdCommit);
        }
        SPlaceForm::Erase(ui.code);
        ASSERT_TRUE(ui.code.text().isEmpty());
        ZyrSendCommand(&ui.code, kCmdCommit);
        EXPECT_EQ(ui.unit.text(), test.nameShown);
        // The save links what the form shows.
        ASSERT_TRUE(ui.unit.UpdateValue(true) && ui.code.UpdateValue(true));
        EXPECT_TRUE(ui.place.Update());
        EXPECT_EQ(Rows(QStringLiteral("SELECT nJed FROM Mista")), QStringList({test.linked}));
        EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM Jednotky ORDER BY nJed")),
                  QStringList({"1|J1|Odbor krizového řízení", "2|J2|Odbor dopravy"}));
        ui.place.Close();
        ZyrDb().Rollback();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrEditLookupTest);

} // namespace ZYR_UNITY_ID
} // namespace
