#include "app/core/QelParam.h"
#include "app/entity/testkit/EntityBaseTestSupport.h"
#include "framework/platform/DbException.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapZakrObj.h"
#include "maps/RsMapZakrVrstvy.h"
#include "maps/engine/RsMapZakr.h"
#include "maps/engine/RsMapZakrSkup.h"
#include "maps/view/MapZakrForm.h"
#include "maps/view/MapZakrVrstvyList.h"
#include "maps/view/MapsTemplateIds.h"

#include <QAbstractButton>
#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

// The own node's drawings 1 "Povodeň" ("001") and 2 "Požár" ("002"); drawing 1 has the layers
// 11 "Hráze" (order 1, style 31) and 12 "*Hráze" (order 4, style 32); drawing 2 has the layer 13
// "Hráze" (order 2, style 33) with the objects 21 and 22 on the map objects 41 and 42. The other
// node has the drawing 3 "Cizí" ("001").
class DrawingsTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        const QString other = QString::number(m_nOtherNode);
        for (
            QString statement : {
                u"INSERT INTO MapZakr (nMapZakr, gMapZakr, nUzlu, NazZakr, IdeZakr) VALUES (1, 'G-Z-1', #, "
                "'Povodeň', '001'), (2, 'G-Z-2', #, 'Požár', '002'), (3, 'G-Z-3', @, 'Cizí', '001')"_s,
                u"INSERT INTO MapAtrib (nMapAtrib, gMapAtrib, KodBarvy, nUzlu) VALUES (31, 'G-A-31', 1, #), "
                "(32, 'G-A-32', 2, #), (33, 'G-A-33', 255, #)"_s,
                u"INSERT INTO MapZakrVrstvy (nMapZakrVrstvy, gMapZakrVrstvy, nUzlu, nMapZakr, nMapAtrib, "
                "NazZakrVrstvy, PorVrstvy, KodTypuDat, JeZobrazit) VALUES (11, 'G-V-11', #, 1, 31, 'Hráze', 1, 1, "
                "'A'), (12, 'G-V-12', #, 1, 32, '*Hráze', 4, 1, 'A'), (13, 'G-V-13', #, 2, 33, 'Hráze', 2, 100, 'N')"_s,
                u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, IdeShp, JeXY) VALUES (41, 'G-S-41', #, "
                "0, 'Most', '0001', 'A'), (42, 'G-S-42', #, 0, 'Jez', '0002', 'A')"_s,
                u"INSERT INTO MapZakrObj (nMapZakrObj, gMapZakrObj, nUzlu, nMapZakrVrstvy, nShp, PorObj, NazZakrObj, "
                "JeNarusen, ProcNaruseni) VALUES (21, 'G-O-21', #, 13, 41, 1, 'Most', 'A', 40), (22, 'G-O-22', #, "
                "13, 42, 2, 'Jez', 'N', NULL)"_s,
            })
            Db().ExecuteSQL(statement.replace(u'#', own).replace(u'@', other));
        Param().SetCurNode(m_nOwnNode);
        Param().m_arrMemoryZakrVrstvy.clear();
    }

    // Saves a new layer of the drawing through a recordset as a form would; its key, 0 when refused.
    long SaveLayer(long drawing, const QString& name)
    {
        CRsMapZakrVrstvy layer;
        layer.Initialize();
        layer.m_pMapAtrib->SetUsed();
        layer.m_pMapAtrib->SetApplyDefaults(false);
        layer.SetEmptyFilter();
        EXPECT_TRUE(layer.Open());
        layer.AddNew();
        layer.m_nMapZakr = drawing;
        layer.m_strNazZakrVrstvy = name;
        layer.m_pMapAtrib->m_nKodBarvy = 7;
        try {
            if (layer.Update())
                return layer.m_nMapZakrVrstvy;
        } catch (const CDBException& e) {
            m_strError = e.m_strError;
        }
        layer.CancelUpdate();
        return 0;
    }

    CMapZakrForm* OpenDrawing(long key, bool add = false)
    {
        auto* form = add ? new CMapZakrFormAdd : new CMapZakrForm;
        return OpenInFrame<CRsMapZakr>(m_frames, form, add ? kTplMapZakrFormAdd : kTplMapZakrForm,
                                       key ? u"MapZakr.nMapZakr = %1"_s.arg(key) : QString());
    }
    void Type(CMapZakrForm* form, int id, const QString& text) { ZyrSetWindowText(form->GetControl(id), text); }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }

    QString m_strError;
};

// Identifiers count on within the node, and orders within the drawing and within the layer; names
// and identifiers of a node are unique.
TEST_P(DrawingsTest, IdentifiersAndOrdersAreNumberedWithinTheirNodeDrawingAndLayer)
{
    CRsMapZakr drawings;
    drawings.InitializeWithoutLookups();
    drawings.SetEmptyFilter();
    ASSERT_TRUE(drawings.Open());
    struct Case
    {
        QString name;
        QString identifier;
        bool saved;
    };
    const Case cases[] = {
        {u"Sesuv"_s, QString(), true},
        {u"Požár"_s, QString(), false},
        {u"Vichřice"_s, u"002"_s, false},
        {u"Vichřice"_s, QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        drawings.AddNew();
        drawings.m_strNazZakr = c.name;
        drawings.m_strIdeZakr = c.identifier;
        bool saved = false;
        try {
            saved = drawings.Update();
        } catch (const CDBException&) {
        }
        if (!saved)
            drawings.CancelUpdate();
        EXPECT_EQ(saved, c.saved);
    }
    drawings.Close();
    EXPECT_EQ(Rows(u"SELECT IdeZakr, NazZakr FROM MapZakr WHERE nUzlu = %1 ORDER BY IdeZakr"_s.arg(m_nOwnNode)),
              (QStringList{u"001|Povodeň"_s, u"002|Požár"_s, u"003|Sesuv"_s, u"004|Vichřice"_s}));

    // Layers: the drawing's highest order plus one, 1 for a drawing without layers.
    const long third = SaveLayer(1, u"Silnice"_s);
    const long first = SaveLayer(3, u"Silnice"_s);
    EXPECT_EQ(SaveLayer(1, u"Silnice"_s), 0) << "the name twice in one drawing";
    EXPECT_EQ(Rows(u"SELECT nMapZakrVrstvy, PorVrstvy, JeZobrazit FROM MapZakrVrstvy WHERE nMapZakrVrstvy IN (%1, %2) "
                   "ORDER BY PorVrstvy"_s.arg(third)
                       .arg(first)),
              (QStringList{u"%1|1|A"_s.arg(first), u"%1|5|A"_s.arg(third)}));

    // Objects: the layer's highest order plus one; a heading or a map object only once in a layer.
    auto saveObject = [&](long layer, long shape, const QString& heading) {
        CRsMapZakrObj object;
        object.InitializeWithoutLookups();
        object.SetEmptyFilter();
        EXPECT_TRUE(object.Open());
        object.AddNew();
        object.m_nMapZakrVrstvy = layer;
        object.m_nShp = shape;
        object.m_strNazZakrObj = heading;
        try {
            if (object.Update())
                return object.m_nPorObj;
        } catch (const CDBException&) {
        }
        object.CancelUpdate();
        return 0L;
    };
    EXPECT_EQ(saveObject(13, 41, u"Jiný most"_s), 0) << "the map object twice in the layer";
    EXPECT_EQ(saveObject(13, 43, u"Jez"_s), 0) << "the heading twice in the layer";
    EXPECT_EQ(saveObject(11, 41, u"Most"_s), 1) << "the same map object in another layer";
    EXPECT_EQ(saveObject(13, kPseudoNullLong, u"Hráz"_s), 3);
}

// A new layer of a form is shown and its style gets the layer's defaults, whatever the style held.
TEST_P(DrawingsTest, ANewLayerIsShownWithTheLayersDefaultStyle)
{
    CRsMapZakrVrstvy layer;
    layer.Initialize();
    layer.m_pMapAtrib->SetUsed();
    layer.m_pMapAtrib->SetApplyDefaults(false);
    layer.SetEmptyFilter();
    ASSERT_TRUE(layer.Open());
    layer.m_pMapAtrib->m_nRozmerBodu = 99;
    layer.m_pMapAtrib->m_strFontFaceName = u"Arial"_s;
    layer.AddNew();
    EXPECT_EQ(layer.m_strJeZobrazit, u"A"_s);
    const CRsMapAtrib& style = *layer.m_pMapAtrib;
    EXPECT_EQ(style.m_nRozmerBodu, 5);
    EXPECT_EQ(style.m_strFontFaceName, u"Times New Roman"_s);
    EXPECT_EQ(style.m_nKodBarvyPozice, 36095);
    EXPECT_EQ(style.m_nFontCharSet, 238);
    EXPECT_EQ(style.m_nRozmerPozice, 15);
    EXPECT_EQ(style.m_strJeNadpisUniq, u"A"_s);
    layer.CancelUpdate();
}

// Deleting a drawing takes its layers, their styles and objects and leaves the map objects; chapter
// data that name the drawing fail the first pass, and only the user's Yes takes them along.
TEST_P(DrawingsTest, ADeletedDrawingTakesItsLayersAndAfterYesTheChapterDataNamingIt)
{
    Db().ExecuteSQL(
        u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nMapZakr) VALUES (51, 'G-K-51', %1, 2)"_s.arg(m_nOwnNode));
    auto remove = [&](long key, int answer) {
        m_boxes.m_texts.clear();
        m_boxes.m_answer = answer;
        CRsMapZakr drawing;
        drawing.InitializeWithoutLookups();
        drawing.SetKeyFilter(key);
        EXPECT_TRUE(drawing.Open() && !drawing.IsEOF());
        drawing.SetMayOfferDependants(true);
        try {
            drawing.DeleteRecord();
        } catch (const CDBException&) {
        }
    };
    remove(1, IDNO);
    EXPECT_EQ(Rows(u"SELECT nMapZakr FROM MapZakr ORDER BY nMapZakr"_s), (QStringList{u"2"_s, u"3"_s}));
    EXPECT_EQ(Rows(u"SELECT nMapAtrib FROM MapAtrib ORDER BY nMapAtrib"_s), QStringList{u"33"_s});
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << "no question when the first pass succeeds: " << Boxes().toStdString();

    remove(2, IDNO);
    ASSERT_EQ(m_boxes.m_texts.size(), 1);
    EXPECT_TRUE(m_boxes.m_texts[0].startsWith(u"Došlo k chybě při pokusu o smazání zákresu !\n\n"_s));
    EXPECT_TRUE(m_boxes.m_texts[0].endsWith(
        u"Přejete si opravdu zákres odstranit,\ni když to může znamenat odstranění nebo změnu záznamů:\n\n"
        "- v kapitolách dokumentů krizového plánování\n- zákresů ve stavech mimořádných událostí\n\na dalších s "
        "nimi případně souvisejících záznamů nevratným způsobem ?"_s));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapZakrObj"_s), QStringList{u"2"_s}) << "No keeps everything";

    remove(2, IDYES);
    EXPECT_EQ(Rows(u"SELECT nMapZakr FROM MapZakr"_s), QStringList{u"3"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpData"_s), QStringList{u"0"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapZakrVrstvy"_s), QStringList{u"0"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapZakrObj"_s), QStringList{u"0"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapAtrib"_s), QStringList{u"0"_s});
    EXPECT_EQ(Rows(u"SELECT nShp FROM Shp ORDER BY nShp"_s), (QStringList{u"41"_s, u"42"_s}));
}

// A group that drawings still name is refused by the database and stays; an unused one goes.
TEST_P(DrawingsTest, AGroupStillNamedByADrawingIsNotDeleted)
{
    Db().ExecuteSQL(u"INSERT INTO MapZakrSkup (nMapZakrSkup, gMapZakrSkup, nUzlu, NazMapZakrSkup) VALUES "
                    "(61, 'G-G-61', %1, 'Povodně'), (62, 'G-G-62', %1, 'Prázdná')"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"UPDATE MapZakr SET nMapZakrSkup = 61 WHERE nMapZakr = 1"_s);
    for (const long key : {61L, 62L}) {
        CRsMapZakrSkup group;
        group.InitializeWithoutLookups();
        group.SetKeyFilter(key);
        ASSERT_TRUE(group.Open() && !group.IsEOF());
        try {
            group.Delete();
        } catch (const CDBException&) {
        }
        group.Close();
    }
    EXPECT_EQ(Rows(u"SELECT nMapZakrSkup FROM MapZakrSkup"_s), QStringList{u"61"_s});
    EXPECT_EQ(Rows(u"SELECT nMapZakrSkup FROM MapZakr WHERE nMapZakr = 1"_s), QStringList{u"61"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(DrawingsTest);

} // namespace
