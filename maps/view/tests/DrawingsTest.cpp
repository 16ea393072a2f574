#include "framework/data/ZyrStrings.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "mapengine/drawings/RsMapZakr.h"
#include "mapengine/drawings/RsMapZakrSkup.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapZakrObj.h"
#include "maps/RsMapZakrVrstvy.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/drawings/MapZakrForm.h"
#include "maps/view/drawings/MapZakrList.h"
#include "maps/view/drawings/MapZakrObjForm.h"
#include "maps/view/drawings/MapZakrObjList.h"
#include "maps/view/drawings/MapZakrVrstvyList.h"
#include "product/core/QelParam.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/sites/RsBudovy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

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
        const QString refusal = DbRefusal([&] { saved = drawings.Update(); });
        if (!saved)
            drawings.CancelUpdate();
        EXPECT_EQ(saved, c.saved) << refusal.toStdString();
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
        bool saved = false;
        DbRefusal([&] { saved = object.Update(); });
        if (saved)
            return object.m_nPorObj;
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
    auto remove = [&](long key, EZyrAnswer answer) {
        m_boxes.m_texts.clear();
        m_boxes.m_answer = answer;
        CRsMapZakr drawing;
        drawing.InitializeWithoutLookups();
        drawing.SetKeyFilter(key);
        EXPECT_TRUE(drawing.Open() && !drawing.IsEOF());
        drawing.SetMayOfferDependants(true);
        DbRefusal([&] { drawing.DeleteRecord(); });
    };
    remove(1, EZyrAnswer::No);
    EXPECT_EQ(Rows(u"SELECT nMapZakr FROM MapZakr ORDER BY nMapZakr"_s), (QStringList{u"2"_s, u"3"_s}));
    EXPECT_EQ(Rows(u"SELECT nMapAtrib FROM MapAtrib ORDER BY nMapAtrib"_s), QStringList{u"33"_s});
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << "no question when the first pass succeeds: " << Boxes().toStdString();

    remove(2, EZyrAnswer::No);
    ASSERT_EQ(m_boxes.m_texts.size(), 1);
    EXPECT_TRUE(m_boxes.m_texts[0].startsWith(u"Došlo k chybě při pokusu o smazání zákresu !\n\n"_s));
    EXPECT_TRUE(m_boxes.m_texts[0].endsWith(
        u"Přejete si opravdu zákres odstranit,\ni když to může znamenat odstranění nebo změnu záznamů:\n\n"
        "- v kapitolách dokumentů krizového plánování\n- zákresů ve stavech mimořádných událostí\n\na dalších s "
        "nimi případně souvisejících záznamů nevratným způsobem ?"_s));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapZakrObj"_s), QStringList{u"2"_s}) << "No keeps everything";

    remove(2, EZyrAnswer::Yes);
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
        const QString refusal = DbRefusal([&] { group.Delete(); });
        EXPECT_EQ(refusal.isEmpty(), key == 62) << refusal.toStdString();
        group.Close();
    }
    EXPECT_EQ(Rows(u"SELECT nMapZakrSkup FROM MapZakrSkup"_s), QStringList{u"61"_s});
    EXPECT_EQ(Rows(u"SELECT nMapZakrSkup FROM MapZakr WHERE nMapZakr = 1"_s), QStringList{u"61"_s});
}

// The drawing form saves a drawing with a new group name and the group with it; one centre
// coordinate alone, a centre without a scale, and a layer entered with only its note are refused.
TEST_P(DrawingsTest, TheDrawingFormSavesANewGroupAndRefusesAnIncompleteCentreOrLayer)
{
    struct Case
    {
        const char* label;
        std::vector<std::pair<int, QString>> typed;
        QString box; // empty: saved
    };
    // One new drawing, corrected from case to case as a user would.
    const Case cases[] = {
        {"one coordinate",
         {{kNazZakr, u"Sesuv"_s}, {kX, u"-700000.5"_s}},
         u"Pokud je vyplněna jedna souřadnice středu zákresu, musí být vyplněna i druhá !"_s},
        {"no scale",
         {{kY, u"-1100000"_s}},
         u"Pokud jsou vyplněny souřadnice středu zákresu, musí být vyplněno i měřítko !"_s},
        {"a layer note only",
         {{kX, QString()}, {kY, QString()}, {kPoznVrstvy, u"jen poznámka"_s}},
         u"Název zákresné vrstvy"_s},
        {"a new group", {{kPoznVrstvy, QString()}, {kNazMapZakrSkup, u"Nová skupina"_s}}, QString()},
    };
    CMapZakrForm* form = OpenDrawing(0, true);
    ASSERT_TRUE(form) << Boxes().toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m_boxes.m_texts.clear();
        for (const auto& [id, text] : c.typed)
            ::Type(*form, id, text);
        ZyrSendCommand(form, kCmdSave);
        if (c.box.isEmpty()) {
            EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << Boxes().toStdString();
        } else {
            ASSERT_FALSE(m_boxes.m_texts.isEmpty());
            EXPECT_TRUE(m_boxes.m_texts[0].contains(c.box)) << Boxes().toStdString();
        }
    }
    m_frames.clear();
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty()) {
        CMapZakrForm* shown = OpenDrawing(1);
        ASSERT_TRUE(shown);
        shown->window()->grab().save(folder + u"/MapZakrForm.png"_s);
    }
    EXPECT_EQ(Rows(u"SELECT z.NazZakr, z.IdeZakr, s.NazMapZakrSkup, s.nUzlu FROM MapZakr z JOIN MapZakrSkup s ON "
                   "s.nMapZakrSkup = z.nMapZakrSkup"_s),
              QStringList{u"Sesuv|003|Nová skupina|%1"_s.arg(m_nOwnNode)});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapZakr"_s), QStringList{u"4"_s});
    // The background layer left empty names no profile, and none is made for it.
    EXPECT_EQ(Rows(u"SELECT nMapPodkl FROM MapZakr WHERE NazZakr = 'Sesuv'"_s), QStringList{u"<NULL>"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapPodkl WHERE NazMapPodkl IS NULL OR NazMapPodkl = ''"_s),
              QStringList{u"0"_s});
}

// Layers copied from the memory into a drawing that has the name and the name with "*" become
// "**" the name, last in the order, with a style row of their own and objects on the same map
// objects; a key whose layer is gone asks, and Yes goes on. The refusals come first.
TEST_P(DrawingsTest, LayersFromTheMemoryAreCopiedWithNewNamesStylesAndTheirObjects)
{
    struct Refusal
    {
        long drawing;
        QList<long> memory;
        bool edited;
        QString box;
    };
    const Refusal refusals[] = {
        {1, {}, false, u"V paměti není uložena žádná mapová vrstva !"_s},
        {1, {13}, true, u"Před přidáním vrstev z paměti je nutné zákres uložit !"_s},
        {3, {13}, false, u"Nelze převzít vrstvy z paměti do cizího uzlu !"_s},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.box.toStdString());
        m_boxes.m_texts.clear();
        Param().m_arrMemoryZakrVrstvy = r.memory;
        CMapZakrForm* form = OpenDrawing(r.drawing);
        ASSERT_TRUE(form) << Boxes().toStdString();
        if (r.edited)
            ZyrSendCommand(form, kCmdBeginEdit);
        ZyrSendCommand(form, kSouboryZPameti);
        EXPECT_EQ(Boxes(), r.box);
        m_frames.clear();
    }
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapZakrVrstvy"_s), QStringList{u"3"_s});

    Param().m_arrMemoryZakrVrstvy = {99, 13};
    m_boxes.m_texts.clear();
    m_boxes.m_answer = EZyrAnswer::Yes;
    CMapZakrForm* form = OpenDrawing(1);
    ASSERT_TRUE(form);
    ZyrSendCommand(form, kSouboryZPameti);
    EXPECT_EQ(Boxes(), u"Nebyla nalezena mapová vrstva pro primární klíč: 99\n\nPřejete si pokračovat v kopírování "
                       "vrstev ?|Počet zkopírovaných mapových vrstev: 1"_s);
    const QStringList copy = Rows(u"SELECT nMapZakrVrstvy, PorVrstvy, nMapAtrib, KodTypuDat, JeZobrazit FROM "
                                  "MapZakrVrstvy WHERE nMapZakr = 1 AND NazZakrVrstvy = '**Hráze'"_s);
    ASSERT_EQ(copy.size(), 1);
    const QStringList fields = copy[0].split(u'|');
    EXPECT_EQ(fields[1], u"5"_s) << "one above the highest order";
    EXPECT_NE(fields[2], u"33"_s) << "a style row of its own";
    EXPECT_EQ(fields[3] + u'|' + fields[4], u"100|N"_s);
    EXPECT_EQ(Rows(u"SELECT KodBarvy FROM MapAtrib WHERE nMapAtrib = %1"_s.arg(fields[2])), QStringList{u"255"_s});
    EXPECT_EQ(Rows(u"SELECT nShp, PorObj, NazZakrObj, JeNarusen, ProcNaruseni FROM MapZakrObj WHERE nMapZakrVrstvy = "
                   "%1 ORDER BY PorObj"_s.arg(fields[0])),
              (QStringList{u"41|1|Most|A|40"_s, u"42|2|Jez|N|<NULL>"_s}));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapZakrObj WHERE nMapZakrVrstvy = 13"_s), QStringList{u"2"_s});
    EXPECT_EQ(Param().m_arrMemoryZakrVrstvy, (QList<long>{99, 13})) << "the memory stays for further drawings";
}

// The selected layers go into the memory in list order and are switched off and on; without a
// selection only the warnings are shown.
TEST_P(DrawingsTest, SelectedLayersAreRememberedAndSwitchedOnAndOff)
{
    CMapZakrForm* form = OpenDrawing(1);
    ASSERT_TRUE(form) << Boxes().toStdString();
    CMapZakrVrstvyListCtrl* list = form->GetLayerList();
    ASSERT_TRUE(list);
    list->clearSelection();
    ZyrSendCommand(form, kVrstvyDoPameti);
    ZyrSendCommand(form, kVybrNe);
    EXPECT_EQ(Boxes(), u"Nebyla vybrána žádná mapová vrstva !|Nebyla vybrána žádná mapová vrstva!"_s);
    EXPECT_TRUE(Param().m_arrMemoryZakrVrstvy.isEmpty());

    m_boxes.m_texts.clear();
    ASSERT_EQ(list->GetRowCount(), 2);
    list->selectAll();
    ZyrSendCommand(form, kVrstvyDoPameti);
    EXPECT_EQ(Boxes(), u"Počet mapových vrstev přidaných do paměti: 2"_s);
    EXPECT_EQ(Param().m_arrMemoryZakrVrstvy, (QList<long>{11, 12}));
    ZyrSendCommand(form, kVybrNe);
    EXPECT_EQ(Rows(u"SELECT JeZobrazit FROM MapZakrVrstvy ORDER BY nMapZakrVrstvy"_s),
              (QStringList{u"N"_s, u"N"_s, u"N"_s}));
    EXPECT_EQ(list->GetRowCount(), 2) << "the form reloads its layers";
    list->selectAll();
    ZyrSendCommand(form, kVybrAno);
    EXPECT_EQ(Rows(u"SELECT JeZobrazit FROM MapZakrVrstvy ORDER BY nMapZakrVrstvy"_s),
              (QStringList{u"A"_s, u"A"_s, u"N"_s}));
}

// An object in a layer of buildings: the picker offers the buildings whose map object's name starts
// with the typed text, an apostrophe in it included; the picked building heads the object and gives
// its map object, and the object is saved into the context layer after its last object. In a layer
// of map objects the picker is hidden. The disruption's percentage lies
// in 1 to 100 when checked, is 0 or empty when not.
TEST_P(DrawingsTest, AnObjectOfABuildingLayerIsPickedThroughItsBuildingAndChecksItsDisruption)
{
    const QString own = QString::number(m_nOwnNode);
    for (QString statement : {
             u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, IdeShp, JeXY) VALUES (43, 'G-S-43', #, 0, "
             "'O''Brienova škola', '0003', 'A'), (44, 'G-S-44', #, 0, 'Obecní úřad', '0004', 'A')"_s,
             u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nShp) VALUES (71, 'G-B-71', #, 'Škola', 43), "
             "(72, 'G-B-72', #, 'Úřad', 44), (73, 'G-B-73', #, 'Sklep', NULL)"_s,
             u"INSERT INTO MapZakrObj (nMapZakrObj, gMapZakrObj, nUzlu, nMapZakrVrstvy, nShp, PorObj, NazZakrObj) "
             "VALUES (23, 'G-O-23', #, 11, 41, 4, 'Most')"_s,
         })
        Db().ExecuteSQL(statement.replace(u'#', own));

    Param().SetZakrFlag(13);
    auto* shapes = OpenInFrame<CRsMapZakrObj>(m_frames, new CMapZakrObjFormAdd, kTplMapZakrObjFormAdd, QString());
    ASSERT_TRUE(shapes) << Boxes().toStdString();
    EXPECT_EQ(shapes->GetDataType(), 100);
    EXPECT_TRUE(shapes->GetControl(kPickEntity)->isHidden());
    EXPECT_TRUE(shapes->GetControl(kEntitaVice)->isHidden());
    m_frames.clear();

    Param().SetZakrFlag(11);
    CMapZakrObjForm* form =
        OpenInFrame<CRsMapZakrObj>(m_frames, new CMapZakrObjFormAdd, kTplMapZakrObjFormAdd, QString());
    ASSERT_TRUE(form) << Boxes().toStdString();
    EXPECT_FALSE(form->GetControl(kPickEntity)->isHidden());
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kEntitaVice)), u"O budově více"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazZakrVrstvy)), u"Hráze"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazZakr)), u"Povodeň"_s);
    ZyrSetWindowText(form->GetControl(kNazShp), u"O'Br"_s);
    ASSERT_TRUE(form->EntityRecordset(1)) << "the buildings are in the program";
    const QString condition = form->EntityCondition(1);
    // The building list that the picker opens, on that condition.
    auto* picker = dynamic_cast<CZyrListView*>(ZyrFindViewClass(u"CBudovyList"_s)());
    ASSERT_TRUE(picker);
    ASSERT_TRUE(OpenInFrame<CRsBudovy>(m_frames, picker, kTplBudovyList, condition)) << Boxes().toStdString();
    ASSERT_EQ(picker->GetRowCount(), 1) << condition.toStdString();
    EXPECT_EQ(picker->GetCellText(0, picker->GetColumnNames().indexOf(u"NazBudovy"_s)), u"Škola"_s);
    m_frames.clear();

    // A new form, as after the pick: the building heads the object and gives its map object; saved,
    // the object goes into the context layer after its last object.
    Param().SetCurNode(m_nOwnNode);
    Param().SetZakrFlag(11);
    form =
        OpenInFrame<CRsMapZakrObj, CMapZakrObjForm>(m_frames, new CMapZakrObjFormAdd, kTplMapZakrObjFormAdd, QString());
    ASSERT_TRUE(form) << Boxes().toStdString();
    CRsBudovy building;
    building.InitializeWithoutLookups();
    building.SetKeyFilter(71);
    ASSERT_TRUE(building.Open() && !building.IsEOF());
    CZyrRecordset* buildings = &building;
    EXPECT_TRUE(form->ExchangeSingleControl(kPickEntity, buildings, false, nullptr));
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazZakrObj)), u"Škola"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazShp)), u"O'Brienova škola"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kIdeShp)), u"0003"_s);
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        form->window()->grab().save(folder + u"/MapZakrObjForm.png"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << Boxes().toStdString();
    EXPECT_EQ(Rows(u"SELECT nMapZakrVrstvy, nShp, PorObj, NazZakrObj FROM MapZakrObj WHERE nMapZakrObj > 23"_s),
              QStringList{u"11|43|5|Škola"_s});
    m_frames.clear();

    // The disruption of a stored object.
    Param().SetZakrFlag(13);
    form =
        OpenInFrame<CRsMapZakrObj>(m_frames, new CMapZakrObjForm, kTplMapZakrObjForm, u"MapZakrObj.nMapZakrObj = 22"_s);
    ASSERT_TRUE(form) << Boxes().toStdString();
    struct Case
    {
        bool disrupted;
        QString percent;
        QString stored;
    };
    const Case cases[] = {
        {true, u"0"_s, u"N|<NULL>"_s},     {true, u"101"_s, u"N|<NULL>"_s}, {false, u"5"_s, u"N|<NULL>"_s},
        {false, QString(), u"N|<NULL>"_s}, {true, u"50"_s, u"A|50"_s},
    };
    auto* check = dynamic_cast<QAbstractButton*>(form->GetControl(kJeNarusen));
    ASSERT_TRUE(check);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent.toStdString());
        ZyrSendCommand(form, kCmdBeginEdit);
        check->setChecked(c.disrupted);
        ZyrSetWindowText(form->GetControl(kProcNaruseni), c.percent);
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(Rows(u"SELECT JeNarusen, ProcNaruseni FROM MapZakrObj WHERE nMapZakrObj = 22"_s),
                  QStringList{c.stored});
    }
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapZakrVrstvy"_s), QStringList{u"3"_s}) << "no layer made";
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Shp"_s), QStringList{u"4"_s}) << "no map object made";
}

// A map object's name typed for a new drawing object with its group left empty or chosen: a stored map object's name
// links it, though the group chosen is not its own, and leaves it as it is; a name that no map object holds is refused
// by the name's field as no row of its code list. The identifier's field asks for nothing of its own. A map object the
// layer has already, under another heading, is refused by the map object's field and name in that layer.
TEST_P(DrawingsTest, AMapObjectsNameTypedForAnObjectLinksItsRowOrIsRefusedAsNoneOfTheCodeList)
{
    Db().ExecuteSQL(u"INSERT INTO ShpSkup (nShpSkup, gShpSkup, nUzlu, NazShpSkup) VALUES (51, 'G-SS-51', %1, "
                    "'Vodní díla')"_s.arg(m_nOwnNode));
    const QString shapes = u"SELECT nShp, nShpSkup, KodMapObj, NazShp, IdeShp FROM Shp ORDER BY nShp"_s;
    const QStringList before = Rows(shapes);
    const QString noRow = u"Název mapového objektu s hodnotou \"%1\" není uveden v číselníku,\nzadejte tuto hodnotu "
                          "do číselníku nebo číselník aktualizujte !"_s;
    const struct
    {
        const char* name;
        QString group;
        const char* linked; // nullptr: refused
        QString refusal;
        long layer = 11;
        QString heading{};
    } cases[] = {
        {"Most", u"Vodní díla"_s, "41", QString()},
        {"Jez", QString(), "42", QString()},
        {"Studna", QString(), nullptr, noRow.arg(u"Studna"_s)},
        {"Propust", u"Vodní díla"_s, nullptr, noRow.arg(u"Propust"_s)},
        {"Most", QString(), nullptr,
         ZyrLoadString(kStrDuplicateRecord).arg(u"Přehled zákresných objektů"_s, u"Název mapového objektu = Most"_s),
         13, u"Nový most"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Param().SetCurNode(m_nOwnNode);
        Param().SetZakrFlag(c.layer);
        CMapZakrObjForm* form =
            OpenInFrame<CRsMapZakrObj>(m_frames, new CMapZakrObjFormAdd, kTplMapZakrObjFormAdd, QString());
        ASSERT_TRUE(form) << Boxes().toStdString();
        auto* group = dynamic_cast<QComboBox*>(form->GetControl(kNazShpSkup));
        ASSERT_TRUE(group);
        if (!c.group.isEmpty()) {
            group->setCurrentIndex(group->findText(c.group));
            ASSERT_EQ(group->currentText(), c.group);
        }
        const QString name = QString::fromUtf8(c.name);
        ::TypeAndCommit(*form, kNazShp, name);
        if (!c.heading.isEmpty())
            ::TypeAndCommit(*form, kNazZakrObj, c.heading);
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazShp)), name);
        if (c.linked) {
            EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Boxes().toStdString();
            EXPECT_EQ(Rows(u"SELECT nShp FROM MapZakrObj WHERE nMapZakrVrstvy = 11 AND NazZakrObj = '%1'"_s.arg(name)),
                      QStringList{QString::fromUtf8(c.linked)});
        } else {
            EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
            EXPECT_EQ(Boxes(), c.refusal);
        }
        m_frames.clear();
    }
    EXPECT_EQ(Rows(shapes), before) << "no map object made or changed";
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapZakrObj WHERE nMapZakrVrstvy = 13"_s), QStringList{u"2"_s});
}

// An object's "more" buttons open the form of its drawing and of its map object, found by what the
// form shows of them.
TEST_P(DrawingsTest, TheObjectsMoreButtonsOpenItsDrawingAndItsMapObject)
{
    Param().SetZakrFlag(13);
    CMapZakrObjForm* form =
        OpenInFrame<CRsMapZakrObj>(m_frames, new CMapZakrObjForm, kTplMapZakrObjForm, u"MapZakrObj.nMapZakrObj = 22"_s);
    ASSERT_TRUE(form) << Boxes().toStdString();
    const struct
    {
        int button;
        int templateId;
        const char* row;
    } cases[] = {
        {kZakresVice, kTplMapZakrForm, "'Požár'"},
        {kShpVice, kTplShpForm, "'Jez'"},
    };
    COpenRecorder recorder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        recorder.m_opened.clear();
        ZyrSendCommand(form, c.button);
        EXPECT_EQ(recorder.TemplateIds(), std::vector{c.templateId});
        EXPECT_TRUE(recorder.Last().Filter().contains(QString::fromUtf8(c.row)))
            << recorder.Last().Filter().toStdString();
    }
}

// The map object's "..." buttons open the list of the map objects of the kind of the layer's data:
// points, segments or areas; a layer of another kind has no such list and opens nothing.
TEST_P(DrawingsTest, TheMapObjectPickersOpenTheListOfTheLayersKind)
{
    Db().ExecuteSQL(u"INSERT INTO MapZakrVrstvy (nMapZakrVrstvy, gMapZakrVrstvy, nUzlu, nMapZakr, nMapAtrib, "
                    "NazZakrVrstvy, PorVrstvy, KodTypuDat, JeZobrazit) VALUES (14, 'G-V-14', %1, 2, 33, 'Silnice', "
                    "3, 101, 'A'), (15, 'G-V-15', %1, 2, 33, 'Lesy', 4, 102, 'A'), (16, 'G-V-16', %1, 2, 33, "
                    "'Zákresy', 5, 255, 'A')"_s.arg(m_nOwnNode));
    const struct
    {
        long layer;
        std::vector<int> opened;
    } cases[] = {
        {13, {kTplShpBodyList}},
        {14, {kTplShpUsekyList}},
        {15, {kTplShpPlochyList}},
        {16, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        Param().SetZakrFlag(c.layer);
        CMapZakrObjForm* form =
            OpenInFrame<CRsMapZakrObj>(m_frames, new CMapZakrObjFormAdd, kTplMapZakrObjFormAdd, QString());
        ASSERT_TRUE(form) << Boxes().toStdString();
        for (const int button : {kPickShp, kPickIdeShp}) {
            COpenRecorder recorder;
            ZyrSendCommand(form, button);
            EXPECT_EQ(recorder.TemplateIds(), c.opened) << button;
        }
        m_frames.clear();
    }
}

// The drawing form and the object form hold their controls in the group boxes of their dialogs,
// at the first size and widened: every control lies inside its box.
TEST_P(DrawingsTest, TheDrawingFormsKeepTheirControlsInsideTheirGroupBoxesWhenWidened)
{
    using D = CMapZakrForm;
    Param().SetZakrFlag(13);
    struct Box
    {
        int id;
        const char* caption;
        std::vector<int> controls;
    };
    const std::vector<Box> drawingBoxes = {
        {kZakres,
         "Zákres",
         {kNazMapZakrSkup, kNazZakr, kIdeZakr, D::kMer, kX, kY, kNazMapPodkl, kPickMapPodkl, kIdeMapPodkl, kPodkladVice,
          kCtrlPozn, kZakresVMape}},
        {kZakresnaVrstva,
         "Zákresná vrstva",
         {kNazZakrVrstvy, kPorVrstvy, kJeZobrazit, kVrstvaVMape, kKodTypuDat, kDatZakrVrstvy, kCasZakrVrstvy, kKodBarvy,
          kUpresnitZobrazovani, kNoveHlaseni, kPoznVrstvy, kVybrAno, kVybrNe, kSirkaMinuty, kDetailVrstvy,
          kVrstvyDoPameti, kSouboryZPameti}}};
    const std::vector<Box> objectBoxes = {
        {kZakres, "Objekt v ", {kNazZakr, kIdeZakr, kZakresVice, kNazZakrVrstvy, kPorVrstvy}},
        {kZakresnyObjekt,
         "Zákresný objekt",
         {kNazShpSkup, kPorObj, kNazShp, kPickShp, kIdeShp, kPickIdeShp, kShpVice, kJeXY, kNazZakrObj, kPickEntity,
          kJeNarusen, kProcNaruseni, kPoznMapZakrObj}}};
    const struct
    {
        const char* form;
        std::function<CZyrRecordView*()> open;
        const std::vector<Box>& boxes;
    } cases[] = {
        {"drawing", [this] { return OpenDrawing(1); }, drawingBoxes},
        {"new drawing", [this] { return OpenDrawing(0, true); }, drawingBoxes},
        {"object",
         [this] {
             return OpenInFrame<CRsMapZakrObj>(m_frames, new CMapZakrObjForm, kTplMapZakrObjForm,
                                               u"MapZakrObj.nMapZakrObj = 22"_s);
         },
         objectBoxes},
        {"new object",
         [this] {
             return OpenInFrame<CRsMapZakrObj>(m_frames, new CMapZakrObjFormAdd, kTplMapZakrObjFormAdd, QString());
         },
         objectBoxes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        CZyrRecordView* form = c.open();
        ASSERT_TRUE(form) << Boxes().toStdString();
        for (const int widen : {0, 200}) {
            SCOPED_TRACE(widen);
            QWidget* frame = form->window();
            frame->resize(frame->width() + widen, frame->height());
            QApplication::processEvents();
            GrabWindow(*frame, u"%1-%2"_s.arg(QString::fromUtf8(c.form)).arg(widen));
            for (const Box& box : c.boxes) {
                const auto* group = qobject_cast<const QGroupBox*>(form->GetControl(box.id));
                ASSERT_TRUE(group) << box.id;
                EXPECT_EQ(group->title(), QString::fromUtf8(box.caption));
                const QRect inside = group->rect();
                for (const int nId : box.controls) {
                    const QWidget* control = form->GetControl(nId);
                    ASSERT_TRUE(control) << nId;
                    EXPECT_TRUE(group->isAncestorOf(control)) << nId;
                    EXPECT_TRUE(inside.contains(QRect(control->mapTo(group, QPoint()), control->size()))) << nId;
                }
            }
        }
    }
}

// The object list made for a layer shows that layer's objects in their order, made without one all
// objects; the drawing list made for a group shows its drawings, made without one all of the node.
TEST_P(DrawingsTest, TheObjectAndDrawingListsShowTheRowsOfTheirLayerAndGroup)
{
    for (const long layer : {13L, 0L}) {
        SCOPED_TRACE(layer);
        Param().SetZakrFlag(layer);
        auto* list = OpenInFrame<CRsMapZakrObj>(m_frames, new CMapZakrObjList, kTplMapZakrObjList, QString());
        ASSERT_TRUE(list) << Boxes().toStdString();
        const int heading = int(list->GetColumnNames().indexOf(u"NazZakrObj"_s));
        QStringList shown;
        for (int row = 0; row < list->GetRowCount(); ++row)
            shown << list->GetCellText(row, heading);
        EXPECT_EQ(shown, (QStringList{u"Most"_s, u"Jez"_s}));
        m_frames.clear();
    }
    // The drawing list of a group shows that group's drawings only.
    Db().ExecuteSQL(u"INSERT INTO MapZakrSkup (nMapZakrSkup, gMapZakrSkup, nUzlu, NazMapZakrSkup) VALUES "
                    "(61, 'G-G-61', %1, 'Povodně')"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"UPDATE MapZakr SET nMapZakrSkup = 61 WHERE nMapZakr = 2"_s);
    for (const long group : {61L, 0L}) {
        SCOPED_TRACE(group);
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurMapZakrSkup(group);
        auto* list = OpenInFrame<CRsMapZakr>(m_frames, new CMapZakrList, kTplMapZakrList, QString());
        ASSERT_TRUE(list) << Boxes().toStdString();
        EXPECT_EQ(list->GetRowCount(), group ? 1 : 2);
        m_frames.clear();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(DrawingsTest);

} // namespace ZYR_UNITY_ID
} // namespace
