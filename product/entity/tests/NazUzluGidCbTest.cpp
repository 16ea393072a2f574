#include "product/entity/fields/NazUzluGidCb.h"

#include "framework/platform/UserException.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/entity/testkit/EntityTestSupport.h"

#include <QWidget>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

constexpr int kNodeCombo = 7301;

class CBoxes : public CZyrMessageService
{
public:
    void ShowMessage(EZyrMessage, const QString& text) override { m_texts << text; }
    QStringList m_texts;
};

class NazUzluGidCbTest : public ZyrDataTest
{
protected:
    void SetUp() override
    {
        ZyrDataTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"CREATE TABLE Uzle (nUzlu %1 PRIMARY KEY, gUzlu %2, NazUzlu %2)"_s.arg(Type("int"), Type("text")));
        Exec(u"INSERT INTO Uzle VALUES (1, 'G-OWN', 'Krajský úřad')"_s);
        Exec(u"INSERT INTO Uzle VALUES (2, 'G-BRNO', 'Brno')"_s);
        Exec(u"INSERT INTO Uzle VALUES (3, 'G-KOCKA', 'U Kočky''s')"_s);
        App().TestCore().TestParam().m_strOwnNodeGuid = u"G-OWN"_s;
        App().SetMessageService(&m_boxes);
    }
    void TearDown() override
    {
        if (CZyrDataApp* app = CZyrDataApp::Current())
            app->SetMessageService(nullptr);
        ZyrDataTest::TearDown();
    }
    // The combo on the form, working on the value alone.
    template <typename T> std::unique_ptr<T> Bound(QString& value)
    {
        auto combo = std::make_unique<T>(&m_form);
        EXPECT_TRUE(combo->Bind(&m_form, kNodeCombo, &value, nullptr));
        return combo;
    }
    // Shows the value and saves what the control then holds; false when the save was refused.
    bool Exchange(CNazUzluGidCb& combo, QString& value, QString& shown, const QString* typed = nullptr)
    {
        CDataExchange load(&m_form, false);
        combo.DoFieldExchange(&load, kNodeCombo, value, nullptr);
        shown = combo.currentText();
        if (typed)
            combo.setEditText(*typed);
        CDataExchange save(&m_form, true);
        try {
            combo.DoFieldExchange(&save, kNodeCombo, value, nullptr);
        } catch (const CUserException&) {
            return false;
        }
        return true;
    }

    QWidget m_form;
    CBoxes m_boxes;
};

TEST_P(NazUzluGidCbTest, TheListOffersTheNodesAndAllNodesWhereTheComboAllowsIt)
{
    QString value;
    const QStringList nodes{u"Brno"_s, u"Krajský úřad"_s, u"U Kočky's"_s};
    EXPECT_EQ(ComboItems(*Bound<CNazUzluGCb>(value)), QStringList{u"* Všechny uzly"_s} + nodes);
    EXPECT_EQ(ComboItems(*Bound<CNazUzluGidCb>(value)), QStringList{u"* Všechny uzly"_s} + nodes);
    EXPECT_EQ(ComboItems(*Bound<CNazUzluSelGCb>(value)), QStringList{QString()} + nodes);
    EXPECT_EQ(CNazUzluGidCb().GetBoundColumn(), u"GidUzlu"_s);
    EXPECT_EQ(CNazUzluSelGCb().GetBoundColumn(), u"gUzlu"_s);
}

TEST_P(NazUzluGidCbTest, TheGuidIsShownByTheNodeNameAndSavedBack)
{
    const struct
    {
        bool emptyAllowed;
        QString stored;
        QString shown;
        QString saved;
    } cases[] = {
        {false, QString(), u"Krajský úřad"_s, u"G-OWN"_s},
        {true, QString(), QString(), QString()},
        {false, u"*"_s, u"* Všechny uzly"_s, u"*"_s},
        {true, u"*"_s, u"* Všechny uzly"_s, u"*"_s},
        {false, u"G-BRNO"_s, u"Brno"_s, u"G-BRNO"_s},
        {false, u"G-KOCKA"_s, u"U Kočky's"_s, u"G-KOCKA"_s},
        {true, u"G-JINDE"_s, u"* Nenalezen uzel G-JINDE"_s, u"G-JINDE"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString() + (c.emptyAllowed ? " in the optional combo" : ""));
        QString value = c.stored;
        QString shown;
        std::unique_ptr<CNazUzluGidCb> combo;
        if (c.emptyAllowed)
            combo = Bound<CNazUzluSelGCb>(value);
        else
            combo = Bound<CNazUzluGCb>(value);
        ASSERT_TRUE(Exchange(*combo, value, shown));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(value, c.saved);
    }
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'\n').toStdString();
}

TEST_P(NazUzluGidCbTest, ATypedNodeNameIsStoredAsItsGuidAndAnUnknownOneIsRefused)
{
    QString value = u"G-OWN"_s;
    QString shown;
    auto combo = Bound<CNazUzluGCb>(value);
    const QString brno = u"Brno"_s;
    ASSERT_TRUE(Exchange(*combo, value, shown, &brno));
    EXPECT_EQ(value, u"G-BRNO"_s);

    const QString unknown = u"Neznámý uzel"_s;
    EXPECT_FALSE(Exchange(*combo, value, shown, &unknown));
    EXPECT_EQ(value, u"G-BRNO"_s);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Uzel 'Neznámý uzel' neexistuje !"_s});
}

TEST_P(NazUzluGidCbTest, WithoutTheNodesTableANameIsRefusedInsteadOfStoredAsAGuid)
{
    QString value = u"G-BRNO"_s;
    QString shown;
    auto combo = Bound<CNazUzluGCb>(value);
    Exec(u"DROP TABLE Uzle"_s);
    m_boxes.m_texts.clear();
    const QString brno = u"Brno"_s;
    EXPECT_FALSE(Exchange(*combo, value, shown, &brno));
    // The stored GUID is shown as it stands, and the typed name never reaches the column.
    EXPECT_EQ(shown, u"G-BRNO"_s);
    EXPECT_EQ(value, u"G-BRNO"_s);
    ASSERT_FALSE(m_boxes.m_texts.isEmpty());
    EXPECT_EQ(m_boxes.m_texts.last(), u"Uzel 'Brno' nelze ověřit, uzly nelze načíst !"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(NazUzluGidCbTest);

} // namespace ZYR_UNITY_ID
} // namespace
