/*
 * Changes only a threat's name in its form, saves it, and compares the measures and links in the
 * database with what was there before. The fixed rows are inserted once, while each case rebuilds
 * measure 5 with another processor or solution code and links it to the threat as both cause and
 * consequence. The form must show the measure in both places before the save, so that its lookups
 * are known to be filled. The threat's old name is put back after each case.
 */
#include "app/seed/QelModules.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "risk/threats/RsOhrozeni.h"
#include "risk/view/RiskControlIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/threats/OhrozeniForm.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Stored records of several modules on a database of every module, each saved as a user saves it after changing
// one text of its own table: the lookups the user left alone are written nothing.
class StoredRecordSaveTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        // The registration precedes the base set-up, so that whatever it prepares finds the
        // modules already registered.
        QelRegisterModules();
        EntityBaseTest::SetUp();
    }
    // The text is taken by value because replace edits it in place. Each # becomes the own node's
    // number, so the SQL can't hold a # meant literally.
    void Execute(QString sql) { Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode))); }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
    static QString Text(CZyrRecordView* form, int id) { return ZyrGetWindowText(form->GetControl(id)); }
};

// A threat whose cause and consequence name a stored measure: the measure stays the row it is, linked as it was,
// whatever solution code or processor the stored row has.
TEST_P(StoredRecordSaveTest, AThreatsSaveLeavesTheMeasuresItsCauseAndConsequenceName)
{
    Execute(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', #, 'Alfa')"_s);
    Execute(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr, nOrg) VALUES (31, 'G-Z-31', #, 'Hasiči', 10), "
            "(32, 'G-Z-32', #, 'Policie', 10)"_s);
    Execute(u"INSERT INTO Dusledky (nDusledku, gDusledku, nUzlu, NazDusledku) VALUES (1, 'G-D-1', #, 'Škoda')"_s);
    Execute(u"INSERT INTO Priciny (nPriciny, gPriciny, nUzlu, NazPriciny) VALUES (1, 'G-P-1', #, 'Blesk')"_s);
    Execute(u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, nZpr, NazOhrozeni, IdeOhrozeni, nTypuOhrozeni) "
            "SELECT 1, 'G-T-1', #, 31, 'Požár', '001', nTypu FROM Typy WHERE gTypu = "
            "'7DF02F10-F47F-41A3-9647-954215153307'"_s);
    struct SCase
    {
        // The processor and code are pasted into the INSERT as SQL text, so "NULL" gives a real
        // null and "31" a number.
        const char* what;
        const char* processor;
        const char* code;
    };
    for (const SCase& c :
         {SCase{"the threat's processor's measure", "31", "NULL"}, SCase{"another processor's measure", "32", "NULL"},
          SCase{"a measure of a solution code", "31", "1"}, SCase{"a measure of no processor", "NULL", "NULL"}}) {
        SCOPED_TRACE(c.what);
        // The links go before the measure they name. The range from 5 up also removes any measure
        // with a higher key that an earlier case may have left.
        Execute(u"DELETE FROM OhrozPric"_s);
        Execute(u"DELETE FROM OhrozDusl"_s);
        Execute(u"DELETE FROM AnPrj WHERE nAnPrj >= 5"_s);
        Execute(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj, nZpr, KodReseni, nTypuAnPrj) SELECT 5, "
                "'G-AP-5', #, 'M2', 'Evakuace', %1, %2, nTypu FROM Typy WHERE gTypu = "
                "'FA87EDC7-65A5-43D1-B817-D4699F5CDA1A'"_s.arg(QString::fromLatin1(c.processor),
                                                               QString::fromLatin1(c.code)));
        Execute(u"INSERT INTO OhrozPric (nOhrozPric, gOhrozPric, nUzlu, nOhrozeni, nPriciny, nAnPrj, JePrevOpa) "
                "VALUES (1, 'G-OP-1', #, 1, 1, 5, 'A')"_s);
        Execute(u"INSERT INTO OhrozDusl (nOhrozDusl, gOhrozDusl, nUzlu, nOhrozeni, nDusledku, nAnPrj, JeOpatreni) "
                "VALUES (1, 'G-OD-1', #, 1, 1, 5, 'A')"_s);
        // The whole table is read in key order, so an added or removed measure shows up as well as
        // a changed column.
        const QString measures = u"SELECT nAnPrj, IdeAnPrj, NazAnPrj, nZpr, KodReseni FROM AnPrj ORDER BY nAnPrj"_s;
        const QStringList before = Rows(measures);
        Param().SetCurNode(m_nOwnNode);
        // The current processor is the threat's own, 31, which makes the measure of 32 in the
        // second case a foreign one.
        Param().SetCurZpr(31);
        auto* form =
            OpenInFrame<CRsOhrozeni>(m_frames, new COhrozeniForm, kTplOhrozeniForm, u"Ohrozeni.nOhrozeni = 1"_s);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(Text(form, kNazAnPrj), u"Evakuace"_s);
        EXPECT_EQ(Text(form, kNazLikvOpa), u"Evakuace"_s);
        TypeAndCommit(*form, kNazOhrozeni, u"Požár lesa"_s);
        ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
        EXPECT_EQ(Rows(u"SELECT NazOhrozeni FROM Ohrozeni WHERE nOhrozeni = 1"_s), QStringList{u"Požár lesa"_s});
        EXPECT_EQ(Rows(measures), before);
        // UNION ALL keeps both rows; a plain UNION would merge the two equal keys into a single 5.
        EXPECT_EQ(Rows(u"SELECT nAnPrj FROM OhrozPric UNION ALL SELECT nAnPrj FROM OhrozDusl"_s),
                  (QStringList{u"5"_s, u"5"_s}));
        // Without this the next case would type the name already stored, and its save would have
        // no change to make.
        Execute(u"UPDATE Ohrozeni SET NazOhrozeni = 'Požár' WHERE nOhrozeni = 1"_s);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(StoredRecordSaveTest);

} // namespace ZYR_UNITY_ID
} // namespace
