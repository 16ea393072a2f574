/*
 * Tests the command that shows register rows and drawings in a map, from the query built for a row
 * to the objects drawn in the window. The fixture stores map objects, inserts rows that refer to
 * them, and answers a request for a map by opening one in the test's frames. Tests call the
 * wizard's builders directly, run the command with a kind set in the program parameters, or let it
 * show the wizard and drive that from a timer. The recorder keeps the requests, so what was asked
 * for can be compared with what m_pView holds afterwards.
 */
#include "mapengine/view/objectfields/ShowInMap.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/platform/AppProfile.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/platform/values/Cp1250.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "mapengine/drawings/RsMapZakr.h"
#include "mapengine/objects/TrUpdShp.h"
#include "mapengine/view/layers/MapShpMemory.h"
#include "mapengine/view/mapwindow/ZyrMapFrame.h"
#include "maps/RsMapZakrVrstvy.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/drawings/MapZakrForm.h"
#include "maps/view/drawings/MapZakrList.h"
#include "maps/view/profiles/KodTypuDatCb.h"
#include "maps/view/tests/QelZyrMapViewTest.h"
#include "maps/view/wizards/TrWizMapZakr.h"
#include "maps/view/wizards/WizMapZakr.h"
#include "product/core/ZakrModes.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/QelShowInMapParam.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "risk/places/RsRizMista.h"
#include "risk/threats/RsOhrozeni.h"

#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTimer>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Register rows of every kind that owns a map object, each on a map object of its own with
// coordinates, of the own node; a drawing with three layers over the profile "Povodně".
class ShowInMapTest : public QelZyrMapViewTest
{
protected:
    void SetUp() override
    {
        // The base comes first: its node keys, profile helper and recorder are used below. Map
        // objects are stored before the register rows because those rows carry their keys.
        QelZyrMapViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Opens the map windows it is asked for in the test's frames and refuses every other view.
        m_recorder->m_onOpen = [this](int nTemplateId, CZyrParamCreate* pRequest) {
            // This template stands for the command itself, so the request is passed on to it and
            // may come back here as a request for template 1108.
            if (nTemplateId == 1415)
                return QelRunShowInMap(pRequest);
            // A null request or one of another type gives a null pointer here and is refused, as
            // are other templates.
            const auto* request = dynamic_cast<const CQelParamCreate*>(pRequest);
            if (nTemplateId != 1108 || !request)
                return false;
            // Open also moves m_pView to the new window, so after a run the helpers look at the
            // map opened last.
            Open(*request);
            return true;
        };
        // As the risk module registers it in the program.
        if (!ZyrFindRecordsetClass(u"CRsRizMista"_s))
            ZYR_REGISTER_RECORDSET_CLASS(CRsRizMista);
        // The lookup keeps the class from being registered a second time when a further test runs
        // in the same process.
        if (!ZyrFindRecordsetClass(u"CRsOhrozeni"_s))
            ZYR_REGISTER_RECORDSET_CLASS(CRsOhrozeni);
        // The last used profile name is kept outside the database. It is emptied so that a test
        // which expects the default name doesn't find the one an earlier test left.
        WriteProfileString(CWizMapZakr::kSection, CWizMapZakr::kLastProfileEntry, QString());
        const QString node = QString::number(m_nOwnNode);
        // The second argument is the kind of geometry: 0 with one point, 1 with a line's two
        // points, 2 with an area's three corners. Each object has its own coordinates, so a wrong
        // centre or key shows up in the checks.
        m_nOrg = Store(u"Sídlo"_s, 0, {{-750000, -1050000}});
        m_nBudova = Store(u"Budova"_s, 0, {{-751000, -1051000}});
        m_nSklad = Store(u"Sklad"_s, 0, {{-752000, -1052000}});
        // The next three objects belong to one place of origin, which has a column for each kind
        // of geometry.
        m_nMistoPlocha = Store(u"Plocha místa"_s, 2, {{-753000, -1053000}, {-752500, -1053000}, {-752500, -1052500}});
        m_nMistoBod = Store(u"Bod místa"_s, 0, {{-753500, -1053500}});
        m_nMistoUsek = Store(u"Úsek místa"_s, 1, {{-754000, -1054000}, {-753000, -1054500}});
        m_nPracov = Store(u"Dílna"_s, 0, {{-755000, -1055000}});
        m_nOhrozeni = Store(u"Záplavové území"_s, 2, {{-756000, -1056000}, {-755500, -1056000}, {-755500, -1055500}});
        m_nBod = Store(u"Studna"_s, 0, {{-758000, -1058000}});
        m_nUsek = Store(u"Potok"_s, 1, {{-759000, -1059000}, {-758000, -1059500}});
        m_nPlocha = Store(u"Rybník"_s, 2, {{-760000, -1060000}, {-759500, -1060000}, {-759500, -1059500}});
        // Belongs to a row of another node. It must stay out when no condition is given, and come
        // in when a condition names its key.
        m_nOtherOrg = Store(u"Cizí sídlo"_s, 0, {{-761000, -1061000}});
        // Apostrophes are doubled for SQL, so the stored name is Hasiči 'Jih'. It checks that
        // names with quotes survive both in conditions and in labels.
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, nShp) VALUES (1, 'G-O-1', %1, 'Hasiči ''Jih''', %2), "
             "(2, 'G-O-2', %3, 'Cizí hasiči', %4)"_s.arg(node)
                 .arg(m_nOrg)
                 .arg(m_nOtherNode)
                 .arg(m_nOtherOrg));
        Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nShp) VALUES (1, 'G-B-1', %1, 'Radnice', %2)"_s
                 .arg(node)
                 .arg(m_nBudova));
        Exec(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, nShp) VALUES (1, 'G-K-1', %1, 'Sklad CO', %2)"_s
                 .arg(node)
                 .arg(m_nSklad));
        // The three columns take the area, the point and the segment, in that order; data types 3,
        // 5 and 7 read them.
        Exec(u"INSERT INTO RizMista (nRizMista, gRizMista, nUzlu, NazRizMista, nShp, nShpBod, nShpUsek) VALUES "
             "(1, 'G-R-1', %1, 'Čerpací stanice', %2, %3, %4)"_s.arg(node)
                 .arg(m_nMistoPlocha)
                 .arg(m_nMistoBod)
                 .arg(m_nMistoUsek));
        Exec(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov, nShp) VALUES (1, 'G-P-1', %1, 'Velín', %2)"_s
                 .arg(node)
                 .arg(m_nPracov));
        Exec(u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, NazOhrozeni, nShp) VALUES (1, 'G-H-1', %1, "
             "'Povodeň', %2)"_s.arg(node)
                 .arg(m_nOhrozeni));
        // Style 11 serves the profile's file and data types, style 12 the drawing layers. Both are
        // inserted before the rows that name them.
        Style(11, QString(), QString());
        Style(12, u"KodBarvy"_s, u"255"_s);
        Profile(1, u"Povodně"_s, {u"kraje.shp|10|||11||A"_s});
        // Gives the profile a style for four data types, under the keys 40, 43, 45 and 47. Type
        // 100 has no row here and its objects are still expected on the map.
        for (const long type : {0, 3, 5, 7})
            Exec(u"INSERT INTO MapPodklDat (nMapPodklDat, gMapPodklDat, nMapPodkl, KodTypuDat, nMapAtrib, nUzlu) "
                 "VALUES (%1, 'G-D-%1', 1, %2, 11, %3)"_s.arg(40 + type)
                     .arg(type)
                     .arg(node));
        // A profile that exists but belongs to the other node, for the case where the wizard must
        // refuse it by name.
        Exec(u"INSERT INTO MapPodkl (nMapPodkl, gMapPodkl, KodSourPodkl, NazMapPodkl, IdeMapPodkl, nUzlu) VALUES "
             "(2, 'G-MP-2', 0, 'Cizí profil', '002', %1)"_s.arg(m_nOtherNode));
        // Drawing 1 has a scale and a centre, with seven decimals in X to show the rounding.
        // Drawing 2 has no layers at all. Drawing 3 has a layer but no scale, so the view's own
        // scale has to stay.
        Exec(u"INSERT INTO MapZakr (nMapZakr, gMapZakr, nUzlu, IdeZakr, NazZakr, nMapPodkl, Mer, StredX, StredY) "
             "VALUES (1, 'G-Z-1', %1, '001', 'Povodeň ''97', 1, 25000, -758000.1234567, -1058000.5), "
             "(2, 'G-Z-2', %1, '002', 'Prázdný', 1, NULL, NULL, NULL), "
             "(3, 'G-Z-3', %1, '003', 'Záplavy', 1, NULL, NULL, NULL)"_s.arg(node));
        // By PorVrstvy the layers of drawing 1 run 12, 11, 13. Layer 12 is hidden by 'N', which
        // leaves 11 and 13 when the whole drawing is shown. The types 100, 101 and 102 match a
        // point, a line and an area.
        Exec(u"INSERT INTO MapZakrVrstvy (nMapZakrVrstvy, gMapZakrVrstvy, nMapZakr, nMapAtrib, NazZakrVrstvy, "
             "PorVrstvy, KodTypuDat, JeZobrazit, nUzlu) VALUES (11, 'G-V-11', 1, 12, 'Studny', 2, 100, 'A', %1), "
             "(12, 'G-V-12', 1, 12, 'Skryté', 1, 101, 'N', %1), (13, 'G-V-13', 1, 12, 'Rybníky', 3, 102, 'A', %1), "
             "(31, 'G-V-31', 3, 12, 'Sídla', 1, 100, 'A', %1)"_s.arg(node));
        // One object for each layer, of the geometry its layer's type calls for. Object 4 reuses
        // the map object of the organisation, so a drawing and a register row may share one.
        Exec(u"INSERT INTO MapZakrObj (nMapZakrObj, gMapZakrObj, nUzlu, nMapZakrVrstvy, nShp, PorObj, NazZakrObj) "
             "VALUES (1, 'G-ZO-1', %1, 11, %2, 1, 'Studna u školy'), (2, 'G-ZO-2', %1, 12, %3, 1, 'Potok'), "
             "(3, 'G-ZO-3', %1, 13, %4, 1, 'Rybník'), (4, 'G-ZO-4', %1, 31, %5, 1, 'Sídlo')"_s.arg(node)
                 .arg(m_nBod)
                 .arg(m_nUsek)
                 .arg(m_nPlocha)
                 .arg(m_nOrg));
    }
    void TearDown() override
    {
        // A case skipped in its SetUp has no program parameters to reset.
        if (!IsSkipped()) {
            // -1 and 0 mean that no kind is waiting. A test that broke off after setting them
            // would otherwise make the next command run directly instead of showing the wizard.
            Param().SetMapObjKind(-1);
            Param().SetMapObjId(0);
        }
        QelZyrMapViewTest::TearDown();
    }
    long Store(const QString& name, long kind, std::vector<QPointF> points)
    {
        // Created with -1, the command makes a new map object, and its key is read from m_nShp
        // after Execute.
        CTrUpdShp command(-1, nullptr);
        command.m_strNazShp = name;
        command.m_nKodMapObj = kind;
        command.m_points = std::move(points);
        // A fatal assertion can't be used in a function that returns a value, so a failure is only
        // recorded here and the set-up goes on.
        EXPECT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
        return command.m_nShp;
    }
    // Each object of the map's layers of the name: key, second value and label.
    QStringList Objects(const QString& name) const
    {
        QStringList objects;
        for (int index : m_pView->GetDrawingOrder()) {
            const CMapLayerEntry* entry = m_pView->GetEntry(index);
            // Layers read from files are of another class and give null. They are passed over, as
            // are memory layers of another name.
            const auto* layer = dynamic_cast<const CMapShpMemory*>(entry->GetLayer());
            if (entry->GetName() != name || !layer)
                continue;
            const CMapMemoryObjects& held = layer->GetObjects();
            // A point layer has no shape objects and counts its points instead, so the point count
            // is taken when the object count is zero.
            const int count = held.GetObjectCount() ? held.GetObjectCount() : held.GetPointCount();
            for (int i = 0; i < count; ++i)
                objects << u"%1/%2 %3"_s.arg(layer->GetObjectKey(i))
                               .arg(layer->GetObjectData(i))
                               .arg(Cp1250::Decode(held.GetText(i)));
        }
        return objects;
    }
    // The command as a register's form or list starts it.
    bool ShowDirect(long kind, long nShp, const QString& condition, CZyrListView* list = nullptr,
                    std::optional<std::vector<long>> keys = std::nullopt)
    {
        // Kind and object key travel in the program parameters, the condition, list and keys in
        // the request. The command clears the parameters, so they are set anew for each run.
        Param().SetMapObjKind(kind);
        Param().SetMapObjId(nShp);
        CQelShowInMapParam request;
        request.m_strFilter = condition;
        request.m_pSourceList = list;
        // No value means that the caller gave no key list, while an empty vector is a list without
        // rows; the two are kept apart up to the command.
        request.m_keys = std::move(keys);
        return QelRunShowInMap(&request);
    }
    // Runs the command with the wizard, driven by drive once it is shown; Finish when it says so.
    bool ShowWithWizard(const std::function<bool(CWizMapZakr&)>& drive)
    {
        bool driven = false;
        // Queued before the command starts, because the wizard's modal loop keeps QelRunShowInMap
        // from returning. The loop then runs this callback, and the captured locals are still
        // alive as this function is waiting.
        QTimer::singleShot(0, CaseObject(), [&] {
            auto* wizard = dynamic_cast<CWizMapZakr*>(QApplication::activeModalWidget());
            driven = wizard != nullptr;
            // Without a wizard driven stays false, and the check after the run reports it.
            if (!wizard)
                return;
            if (drive(*wizard))
                ZyrSendCommand(wizard, kCmdWizFinish);
            // When drive declines or the finish is refused, the wizard is still open. Cancelling
            // it ends the modal loop; otherwise the test would hang.
            if (wizard->isVisible())
                ZyrSendCommand(wizard, kCmdCancel);
        });
        // No request is given, so there is no filter, list or key to run on, and the parameters
        // alone decide whether the wizard comes up.
        const bool ok = QelRunShowInMap(nullptr);
        EXPECT_TRUE(driven) << "the wizard was shown";
        return ok;
    }
    static QString Text(QWidget* page, int id)
    {
        auto* edit = qobject_cast<QLineEdit*>(ZyrFindControl(page, id));
        // A control that isn't found reads differently from an empty edit, so a wrong id can't
        // pass for an empty field.
        return edit ? edit->text() : u"<none>"_s;
    }

    // What each map window opened was asked for.
    std::vector<CQelParamCreate> MapRequests() const
    {
        std::vector<CQelParamCreate> requests;
        for (const COpenRecorder::SOpened& open : m_recorder->m_opened) {
            // The requests are copied, but a copy shares its query vector with the recorded
            // request through m_pMapQueries.
            if (const auto* request = open.RequestAs<CQelParamCreate>(); open.templateId == 1108 && request)
                requests.push_back(*request);
        }
        return requests;
    }
    // The other views asked for, which were refused, as "template|filter".
    QStringList OtherOpens() const
    {
        QStringList others;
        for (const COpenRecorder::SOpened& open : m_recorder->m_opened) {
            // Leaves out the command's own template and the map requests that MapRequests returns,
            // so a map request of another type is listed here.
            if (open.templateId != 1415 && (open.templateId != 1108 || !open.RequestAs<CQelParamCreate>()))
                others << u"%1|%2"_s.arg(open.templateId).arg(open.Filter());
        }
        return others;
    }
    // These are keys of map objects, not of register rows: m_nOrg is what Org.nShp holds, while
    // the row's own key is 1.
    long m_nOrg = 0, m_nBudova = 0, m_nSklad = 0, m_nMistoPlocha = 0, m_nMistoBod = 0, m_nMistoUsek = 0;
    long m_nPracov = 0, m_nOhrozeni = 0, m_nBod = 0, m_nUsek = 0, m_nPlocha = 0, m_nOtherOrg = 0;
};

// Each data type reads its table's rows with its map-object column, GUID and label; an empty
// condition keeps the node's rows, a given one replaces that term; no row adds nothing and fails;
// a code without a layer builds nothing and succeeds.
TEST_P(ShowInMapTest, EachDataTypeBuildsTheQueryOfItsTable)
{
    const QString node = QString::number(m_nOwnNode);
    // Only the case of type 10 needs a traffic point, so it is added here. It lies on the well's
    // map object.
    Exec(u"INSERT INTO InfraDopravny (nInfraDopravny, gInfraDopravny, nUzlu, NazDopravny, nShp) VALUES "
         "(1, 'G-D-1', %1, 'Kolín', %2)"_s.arg(node)
             .arg(m_nBod));
    // Empty columns mark a case that must leave no query, whatever the result is. Type 102 with
    // the key of the well is one: the object exists, but it is a point and the type wants areas,
    // so no row is found and the result is false. Type 8 has no layer and also leaves no query,
    // yet succeeds.
    const struct
    {
        long type;
        QString condition;
        bool result;
        QString columns;
        // The whole condition expected: the map-object column must be set, and then comes either
        // the given condition or the node. For type 0 with a condition on nShp the node term is
        // gone, which lets the other node's organisation in.
        QString filter;
        // The column that links the row to its map object: nShp, except for type 5 with nShpBod
        // and type 7 with nShpUsek. The expected table alias follows it as Shp, ShpBod or ShpUsek.
        QString keyColumn;
        QString alias;
    } cases[] = {
        {0, QString(), true, u"Org.nShp AS nShp,Org.gOrg AS gItem,Org.NazOrg AS Label,0 as KodTypuDat"_s,
         u"Org.nShp IS NOT NULL AND Org.nUzlu = "_s + node, u"nShp"_s, u"Shp"_s},
        {0, u"Org.nShp = %1"_s.arg(m_nOtherOrg), true,
         u"Org.nShp AS nShp,Org.gOrg AS gItem,Org.NazOrg AS Label,0 as KodTypuDat"_s,
         u"Org.nShp IS NOT NULL AND Org.nShp = %1"_s.arg(m_nOtherOrg), u"nShp"_s, u"Shp"_s},
        {0, u"Org.NazOrg = 'Hasiči ''Jih'''"_s, true,
         u"Org.nShp AS nShp,Org.gOrg AS gItem,Org.NazOrg AS Label,0 as KodTypuDat"_s,
         u"Org.nShp IS NOT NULL AND Org.NazOrg = 'Hasiči ''Jih'''"_s, u"nShp"_s, u"Shp"_s},
        {1, QString(), true, u"Budovy.nShp AS nShp,Budovy.gBudovy AS gItem,Budovy.NazBudovy AS Label,1 as KodTypuDat"_s,
         u"Budovy.nShp IS NOT NULL AND Budovy.nUzlu = "_s + node, u"nShp"_s, u"Shp"_s},
        {2, u"Sklady.nShp = %1"_s.arg(m_nSklad), true,
         u"Sklady.nShp AS nShp,Sklady.gSkladu AS gItem,Sklady.NazSkladu AS Label,2 as KodTypuDat"_s,
         u"Sklady.nShp IS NOT NULL AND Sklady.nShp = %1"_s.arg(m_nSklad), u"nShp"_s, u"Shp"_s},
        {3, QString(), true,
         u"RizMista.nShp AS nShp,RizMista.gRizMista AS gItem,RizMista.NazRizMista AS Label,3 as KodTypuDat"_s,
         u"RizMista.nShp IS NOT NULL AND RizMista.nUzlu = "_s + node, u"nShp"_s, u"Shp"_s},
        {4, QString(), true, u"Pracov.nShp AS nShp,Pracov.gPracov AS gItem,Pracov.NazPracov AS Label,4 as KodTypuDat"_s,
         u"Pracov.nShp IS NOT NULL AND Pracov.nUzlu = "_s + node, u"nShp"_s, u"Shp"_s},
        {5, QString(), true,
         u"RizMista.nShpBod AS nShp,RizMista.gRizMista AS gItem,RizMista.NazRizMista AS Label,5 as KodTypuDat"_s,
         u"RizMista.nShpBod IS NOT NULL AND RizMista.nUzlu = "_s + node, u"nShpBod"_s, u"ShpBod"_s},
        {6, QString(), true,
         u"Ohrozeni.nShp AS nShp,Ohrozeni.gOhrozeni AS gItem,Ohrozeni.NazOhrozeni AS Label,6 as KodTypuDat"_s,
         u"Ohrozeni.nShp IS NOT NULL AND Ohrozeni.nUzlu = "_s + node, u"nShp"_s, u"Shp"_s},
        {7, QString(), true,
         u"RizMista.nShpUsek AS nShp,RizMista.gRizMista AS gItem,RizMista.NazRizMista AS Label,7 as KodTypuDat"_s,
         u"RizMista.nShpUsek IS NOT NULL AND RizMista.nUzlu = "_s + node, u"nShpUsek"_s, u"ShpUsek"_s},
        {100, u"Shp.nShp = %1"_s.arg(m_nBod), true, u"Shp.gShp AS gItem,Shp.NazShp AS Label,100 as KodTypuDat"_s,
         u"Shp.nShp IS NOT NULL AND Shp.nShp = %1"_s.arg(m_nBod), u"nShp"_s, u"Shp"_s},
        {101, QString(), true, u"Shp.gShp AS gItem,Shp.NazShp AS Label,101 as KodTypuDat"_s,
         u"Shp.nShp IS NOT NULL AND Shp.nUzlu = "_s + node, u"nShp"_s, u"Shp"_s},
        {102, u"Shp.nShp = %1"_s.arg(m_nBod), false, {}, {}, {}, {}},
        {2, u"Sklady.nShp = 999999"_s, false, {}, {}, {}, {}},
        {8, QString(), true, {}, {}, {}, {}},
        {kPseudoNullLong, QString(), true, {}, {}, {}, {}},
        // Traffic points lie on their map objects; the lines show through their sections, and with no section of a
        // line on the map there is no layer to draw.
        {10, QString(), true,
         u"InfraDopravny.nShp AS nShp,InfraDopravny.gInfraDopravny AS gItem,InfraDopravny.NazDopravny AS Label,"
         "10 as KodTypuDat"_s,
         u"InfraDopravny.nShp IS NOT NULL AND InfraDopravny.nUzlu = "_s + node, u"nShp"_s, u"Shp"_s},
        {15, QString(), false, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(u"%1 %2"_s.arg(c.type).arg(c.condition).toStdString());
        // A new wizard for each case, so its query list holds nothing from the case before. It is
        // never shown.
        CWizMapZakr wizard;
        // The two -1 say that the rows don't come from a drawing; they come back below as the
        // query's drawing layer and drawn type.
        EXPECT_EQ(wizard.AddEntityLayer(c.type, c.condition, m_nOwnNode, nullptr, -1, -1), c.result);
        // Also the failing cases must stay silent: the result alone tells that nothing was found.
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
        m_boxes.m_texts.clear();
        if (c.columns.isEmpty()) {
            EXPECT_TRUE(wizard.GetQueries().empty());
            continue;
        }
        // Fatal, because front() on an empty list is undefined.
        ASSERT_EQ(wizard.GetQueries().size(), 1u);
        const CQelZyrMapQuery& query = wizard.GetQueries().front();
        EXPECT_EQ(query.GetDataType(), c.type);
        EXPECT_EQ(query.GetColumns(), c.columns);
        EXPECT_EQ(query.GetCondition(), c.filter);
        EXPECT_EQ(query.GetLinkColumn(), c.keyColumn);
        EXPECT_EQ(query.GetMapObjectTable(), c.alias);
        EXPECT_EQ(query.GetDrawingLayer(), -1);
        EXPECT_EQ(query.GetDrawnDataType(), -1);
        // Only the start and the condition of the key query are fixed here, so its joins and order
        // may change without breaking the test.
        EXPECT_TRUE(query.GetKeyText().startsWith(u"SELECT "_s)) << query.GetKeyText().toStdString();
        EXPECT_TRUE(query.GetKeyText().contains(c.filter)) << query.GetKeyText().toStdString();
    }
}

// The queries are drawn as the map reads them: the place of origin once as an area, a point and a
// segment on its three map objects, the organisation with an apostrophe in its name by its label.
TEST_P(ShowInMapTest, TheBuiltQueriesDrawTheirRowsOnTheMap)
{
    CWizMapZakr wizard;
    // Types 3, 5 and 7 read the same row through its three map-object columns, so one place gives
    // three layers.
    ASSERT_TRUE(wizard.AddEntityLayer(3, QString(), m_nOwnNode, nullptr, -1, -1));
    ASSERT_TRUE(wizard.AddEntityLayer(5, QString(), m_nOwnNode, nullptr, -1, -1));
    ASSERT_TRUE(wizard.AddEntityLayer(7, QString(), m_nOwnNode, nullptr, -1, -1));
    ASSERT_TRUE(wizard.AddEntityLayer(0, QString(), m_nOwnNode, nullptr, -1, -1));
    CQelParamCreate request;
    request.m_nMapProfile = 1;
    // The request gets its own shared copy of the queries and doesn't depend on the wizard.
    request.m_pMapQueries = std::make_shared<std::vector<CQelZyrMapQuery>>(wizard.GetQueries());
    Open(request);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    // The layer's name tells the types apart, with BOD or USEK added for the point and the
    // segment. The 0 after the key shows that the object belongs to no drawing layer.
    EXPECT_EQ(Objects(u"RIZMISTA"_s), QStringList{u"%1/0 Čerpací stanice"_s.arg(m_nMistoPlocha)});
    EXPECT_EQ(Objects(u"RIZMISTABOD"_s), QStringList{u"%1/0 Čerpací stanice"_s.arg(m_nMistoBod)});
    EXPECT_EQ(Objects(u"RIZMISTAUSEK"_s), QStringList{u"%1/0 Čerpací stanice"_s.arg(m_nMistoUsek)});
    // One entry only: the organisation of the other node is left out by the node condition. The
    // label has single apostrophes again, as the doubling belongs to the SQL text.
    EXPECT_EQ(Objects(u"ORG"_s), QStringList{u"%1/0 Hasiči 'Jih'"_s.arg(m_nOrg)});
}

// A drawing gives a query per shown layer in their order, or of the named layer alone, also a
// hidden one; the drawing's scale and centre come along; each drawn object carries its layer.
TEST_P(ShowInMapTest, ADrawingGivesAQueryPerLayer)
{
    const struct
    {
        const char* name;
        QString drawing;
        // Only whether it is empty is used: a name makes the test load layer 12, which is the row
        // with that name.
        QString layer;
        bool result;
        // Keys of the drawing layers in the order of the queries. An existing drawing without
        // layers gives none and still succeeds, while an empty drawing name fails with a message.
        std::vector<long> layers;
        QStringList boxes;
    } cases[] = {
        {"shown layers", u"Povodeň '97"_s, QString(), true, {11, 13}, {}},
        {"a hidden layer by name", u"Povodeň '97"_s, u"Skryté"_s, true, {12}, {}},
        {"no objects", u"Prázdný"_s, QString(), true, {}, {}},
        {"no name", QString(), QString(), false, {}, {u"Pole 'Název zákresu' musí být vyplněné !'"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        CWizMapZakr wizard;
        // The page is filled through its setters and works without the wizard being shown.
        CWizMapZakrZakrObj& page = wizard.m_pageZakrObj;
        page.SetProfileName(u"Povodně"_s);
        page.SetDrawing(c.drawing, m_nOwnNode);
        if (!c.layer.isEmpty()) {
            // Loaded after the drawing is set, so that the build is narrowed to this layer, and it
            // is taken although it is hidden.
            ASSERT_TRUE(page.LoadDrawingLayer(12));
        }
        EXPECT_EQ(page.BuildDrawingLayers(wizard, nullptr), c.result);
        EXPECT_EQ(m_boxes.m_texts, c.boxes) << m_boxes.m_texts.join(u'|').toStdString();
        std::vector<long> layers;
        for (const CQelZyrMapQuery& query : wizard.GetQueries()) {
            // Queries from a drawing have the type 255 throughout; the layer's own type is kept
            // apart as the drawn data type.
            EXPECT_EQ(query.GetDataType(), 255);
            EXPECT_EQ(query.GetColumns(), u"MapZakrObj.gMapZakrObj AS gItem,NazZakrObj AS Label,255 as KodTypuDat"_s);
            // The condition is compared with the query's own layer key, and the list of these keys
            // is checked after the loop, so the two checks together fix which layers are read.
            EXPECT_EQ(query.GetCondition(), u"MapZakrObj.nShp IS NOT NULL AND MapZakrVrstvy.nMapZakrVrstvy=%1"_s.arg(
                                                query.GetDrawingLayer()));
            layers.push_back(query.GetDrawingLayer());
        }
        EXPECT_EQ(layers, c.layers);
        // The profile's name is looked up to its key 1 in the runs that succeed; after a failure
        // its value isn't checked.
        if (c.result) {
            EXPECT_EQ(wizard.GetProfile(), 1);
        }
    }
    CWizMapZakr wizard;
    wizard.m_pageZakrObj.SetProfileName(u"Povodně"_s);
    wizard.m_pageZakrObj.SetDrawing(u"Povodeň '97"_s, m_nOwnNode);
    ASSERT_TRUE(wizard.m_pageZakrObj.BuildDrawingLayers(wizard, nullptr));
    EXPECT_EQ(wizard.m_pageZakrObj.m_nScale, 25000);
    // The table got -758000.1234567 and six decimals are kept, which rounds to -758000.123457.
    EXPECT_DOUBLE_EQ(wizard.m_pageZakrObj.m_dCentreX, -758000.123457);
    EXPECT_DOUBLE_EQ(wizard.m_pageZakrObj.m_dCentreY, -1058000.5);
    ASSERT_EQ(wizard.GetQueries().size(), 2u);
    // Layer 11 comes first as the lowest displayed one, and its type 100 is passed on as the drawn
    // type.
    EXPECT_EQ(wizard.GetQueries()[0].GetDrawnDataType(), 100);
    CQelParamCreate request;
    request.m_nMapProfile = 1;
    request.m_pMapQueries = std::make_shared<std::vector<CQelZyrMapQuery>>(wizard.GetQueries());
    Open(request);
    // The map layer is named after the drawn type, BODY for 100 and PLOCHY for 102, and each
    // object has the key of its drawing layer as second value.
    EXPECT_EQ(Objects(u"BODY"_s), QStringList{u"%1/11 Studna u školy"_s.arg(m_nBod)});
    EXPECT_EQ(Objects(u"PLOCHY"_s), QStringList{u"%1/13 Rybník"_s.arg(m_nPlocha)});
    // SetUp emptied this entry, so the name was stored in this test, without a finish of the
    // wizard.
    EXPECT_EQ(GetProfileString(CWizMapZakr::kSection, CWizMapZakr::kLastProfileEntry), u"Povodně"_s);
}

// A form's row is shown alone, centred on its first coordinate at 1:30 000; a list's rows add a
// query each and keep the view, up to the first row that yields nothing; the same row shown
// again replaces its layer in the open map.
TEST_P(ShowInMapTest, DirectRunsOpenOrUpdateTheMap)
{
    // No list is passed, so the command treats this as the run of a form: one row, with a scale
    // and a centre to go to.
    ASSERT_TRUE(ShowDirect(1, m_nBudova, u"Budovy.nShp = %1"_s.arg(m_nBudova)));
    // The command has used up the kind and the key, so a following command doesn't run on them
    // again.
    EXPECT_EQ(Param().GetMapObjKind(), -1);
    EXPECT_EQ(Param().GetMapObjId(), 0);
    ASSERT_EQ(MapRequests().size(), 1u);
    // Taken by value, because MapRequests returns a temporary vector that is gone at the end of
    // the statement.
    const CQelParamCreate form = MapRequests().front();
    ASSERT_TRUE(form.m_pMapQueries);
    ASSERT_EQ(form.m_pMapQueries->size(), 1u);
    EXPECT_EQ(form.m_pMapQueries->front().GetCondition(),
              u"Budovy.nShp IS NOT NULL AND Budovy.nShp = %1"_s.arg(m_nBudova));
    EXPECT_EQ(form.m_nMapScale, 30000);
    // The centre is the building's only point, as stored in SetUp.
    EXPECT_DOUBLE_EQ(form.m_dMapCentreX, -751000);
    EXPECT_DOUBLE_EQ(form.m_dMapCentreY, -1051000);
    // The document of the window that stays open; the later runs must change its queries instead
    // of asking for another window.
    CQelZyrMapDoc* map = m_pView->GetQelMapDocument();
    ASSERT_EQ(map->GetQueries().size(), 1u);

    // Again for the same row: the open map keeps one layer of it.
    ASSERT_TRUE(ShowDirect(1, m_nBudova, u"Budovy.nShp = %1"_s.arg(m_nBudova)));
    // The count of requests stays at one because the second run found the open map. A query for
    // the same row is replaced there, so the list doesn't grow either.
    EXPECT_EQ(MapRequests().size(), 1u);
    EXPECT_EQ(map->GetQueries().size(), 1u);
    EXPECT_EQ(m_pView->GetScale(), 30000);

    const struct
    {
        const char* name;
        std::vector<long> keys;
        // The number of queries added before the loop ends. In the second case the organisation's
        // point is added, the segment gives nothing for type 100, and the store after it is no
        // longer tried although it is a point.
        size_t added;
    } cases[] = {
        {"three points", {m_nOrg, m_nSklad, m_nPracov}, 3},
        {"a segment among points stops the loop", {m_nOrg, m_nUsek, m_nSklad}, 1},
        {"no keys", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The queries are emptied and the scale set to 5000, so the counts start from zero and a
        // jump to the form's 30000 would be noticed.
        map->GetQueries().clear();
        m_pView->ZoomTo(5000, MapPoint{-750000, -1050000});
        CZyrListView list;
        // The bare % stands for the key: each key of the list takes its place, which gives
        // "Shp.nShp = " and the number. The list itself has no rows; it marks the run as one from
        // a list. The result isn't checked, only what reached the map.
        ShowDirect(100, c.keys.empty() ? 0 : c.keys.front(), u"Shp.nShp = %"_s, &list, c.keys);
        EXPECT_EQ(map->GetQueries().size(), c.added);
        if (c.added) {
            EXPECT_EQ(map->GetQueries().back().GetCondition(),
                      u"Shp.nShp IS NOT NULL AND Shp.nShp = %1"_s.arg(c.keys[c.added - 1]));
        }
        EXPECT_EQ(m_pView->GetScale(), 5000) << "the view stays";
        EXPECT_EQ(MapRequests().size(), 1u);
    }
}

// "Zobrazit v mapě" into a new map window, opened as the shell opens it: the window has its map
// area at once, and shows the rows around the asked place at the command's scale.
TEST_P(ShowInMapTest, ANewMapWindowOpensWithItsMapAreaAroundTheShownRow)
{
    // What the command asks a new window for: the profile, the row's query, its scale and centre.
    CWizMapZakr wizard;
    // The same builder as in the command, called directly, so that the request can be opened by
    // hand below.
    ASSERT_TRUE(wizard.AddEntityLayer(0, QString(), m_nOwnNode, nullptr, -1, -1));
    CQelParamCreate request;
    request.m_nMapProfile = 1;
    request.m_pMapQueries = std::make_shared<std::vector<CQelZyrMapQuery>>(wizard.GetQueries());
    request.m_nMapScale = 30000;
    request.m_dMapCentreX = -750000;
    request.m_dMapCentreY = -1050000;
    // Open would size the frame before the view's first update. This way the first update runs
    // without a size, and the view must still come to the asked place once the frame has one.
    OpenAtFirstSize(request);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    QWidget* frame = m_pView->window();
    m_pView->repaint();
    QApplication::processEvents();
    // The picture is saved only when the variable names a folder; a normal run writes nothing.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        frame->grab().save(folder + u"/NewMapWindow.png"_s);
    // The frame was shown at its size hint, so the view must have asked for at least its design
    // size; a hint from the bars alone would leave less.
    EXPECT_GE(m_pView->width(), CZyrMapView::kDesignWidth);
    EXPECT_GE(m_pView->height(), CZyrMapView::kDesignHeight);
    // One percent is allowed, since the extent is fitted to a view whose size in pixels isn't
    // known beforehand.
    EXPECT_NEAR(m_pView->GetScale(), 30000, 300);
    // The pane shows a dash as long as there is no scale, so another text means that the view has
    // reported one.
    EXPECT_NE(CZyrMapFrame::GetPane(frame, 2)->text(), u"Měřítko: -"_s);
    const MapRect extent = m_pView->GetExtent();
    // The asked point must lie strictly inside the extent, which also fails for an extent without
    // any width or height.
    EXPECT_TRUE(extent.XMin < -750000 && -750000 < extent.XMax && extent.YMin < -1050000 && -1050000 < extent.YMax)
        << extent.XMin << ".." << extent.XMax << ", " << extent.YMin << ".." << extent.YMax;
    QStringList shown;
    for (int index : m_pView->GetDrawingOrder()) {
        // File layers give null here and the loop condition skips them. The names of the layers
        // aren't looked at, so a point from any other query would show up in the list.
        const auto* layer = dynamic_cast<const CMapShpMemory*>(m_pView->GetEntry(index)->GetLayer());
        for (int i = 0; layer && i < layer->GetObjects().GetPointCount(); ++i)
            shown << Cp1250::Decode(layer->GetObjects().GetText(i));
    }
    EXPECT_EQ(shown, QStringList{u"Hasiči 'Jih'"_s});
}

// A run that ends early leaves no kind behind: the next command without one shows the wizard.
TEST_P(ShowInMapTest, AFailedDirectRunIsFollowedByTheWizard)
{
    // With no drawing key the direct run of type 255 has nothing to show and fails.
    Param().SetZakrId(0);
    EXPECT_FALSE(ShowDirect(255, 0, QString()));
    // Cleared on the failing path too. A kind left at 255 would send the next command down the
    // same path, and the wizard would not appear.
    EXPECT_EQ(Param().GetMapObjKind(), -1);
    EXPECT_FALSE(ShowWithWizard([](CWizMapZakr& wizard) {
        // The first page is the choice between data types and a drawing; returning false has the
        // wizard cancelled, which makes the command return false.
        EXPECT_EQ(wizard.GetActivePage(), &wizard.m_pageSel);
        return false;
    }));
    EXPECT_TRUE(MapRequests().empty());
}

// The data-type page: the default profile on first use, a profile of another node refused, each
// combo's own search page composing its condition, and a second map window on request.
TEST_P(ShowInMapTest, TheDataTypePageAddsALayerPerCombo)
{
    const QString grabs = qEnvironmentVariable("QELZYR_GRAB_DIR");
    // Does nothing without the folder, so the calls between the steps don't affect the test.
    const auto grab = [&grabs](QWidget& wizard, const QString& name) {
        if (!grabs.isEmpty())
            wizard.grab().save(grabs + u'/' + name);
    };
    EXPECT_FALSE(ShowWithWizard([&](CWizMapZakr& wizard) {
        grab(wizard, u"1415-vyber.png"_s);
        // With no choice made on the first page, Next leads to the data types.
        ZyrSendCommand(&wizard, kCmdWizNext);
        EXPECT_EQ(wizard.GetActivePage(), &wizard.m_pageTypObj);
        EXPECT_EQ(Text(&wizard.m_pageTypObj, kNazMapPodkl), CWizMapZakr::kDefaultProfileName);
        EXPECT_EQ(wizard.m_pageTypObj.GetNodeKey(), m_nOwnNode);
        auto* profile = qobject_cast<QLineEdit*>(ZyrFindControl(&wizard.m_pageTypObj, kNazMapPodkl));
        // The default profile's name shows whole, with the edit's margins, once the page is laid out.
        QApplication::processEvents();
        EXPECT_LE(profile->fontMetrics().horizontalAdvance(CWizMapZakr::kDefaultProfileName) + 8, profile->width());
        // The name exists in the database, but under the other node, so the lookup for the own
        // node must fail.
        profile->setText(u"Cizí profil"_s);
        m_boxes.m_texts.clear();
        ZyrSendCommand(&wizard, kCmdWizFinish);
        EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pro zadaný uzel nebyl nalezen mapový profil 'Cizí profil' !'"_s});
        // A refused finish leaves the wizard open for a correction. The helper then cancels it,
        // which is why the command returns false.
        EXPECT_TRUE(wizard.isVisible());
        return false;
    }));
    EXPECT_TRUE(MapRequests().empty());

    // Points named "Studna" in the first combo, those named "Dílna" in the second, in a new window.
    ASSERT_TRUE(ShowDirect(1, m_nBudova, u"Budovy.nShp = %1"_s.arg(m_nBudova)));
    // A map is already open from the direct run, so without the check box set below the layers
    // would go into that window.
    ASSERT_TRUE(ShowWithWizard([&](CWizMapZakr& wizard) {
        ZyrSendCommand(&wizard, kCmdWizNext);
        CWizMapZakrTypObj& page = wizard.m_pageTypObj;
        qobject_cast<QLineEdit*>(ZyrFindControl(&page, kNazMapPodkl))->setText(u"Povodně"_s);
        const QString names[] = {u"Studna"_s, u"Dílna"_s};
        for (size_t i = 0; i < 2; ++i) {
            CKodTypuDatQueryCb* combo = page.GetCombo(i);
            combo->setCurrentIndex(combo->findText(u"Body"_s));
            // The combo is told of the choice explicitly, before the condition button asks it for
            // the search page of its type.
            combo->OnChanged();
            page.OnCommand(WizMapZakrIds::kConditionButtons[i], 0);
            CZyrPropertyPageEx* search = wizard.GetActivePage();
            // Each combo has its own page for type 100. With a shared one the second name would
            // replace the first.
            EXPECT_EQ(search, combo->GetPage(100));
            qobject_cast<QLineEdit*>(ZyrFindControl(search, kNazShp))->setText(names[i]);
            if (i == 0)
                grab(wizard, u"1415-podminka.png"_s);
            // Next on a search page goes back to the data types, where the condition has been
            // taken over.
            ZyrSendCommand(&wizard, kCmdWizNext);
            EXPECT_EQ(wizard.GetActivePage(), &page);
        }
        // Both combos have the same type and differ only in their search pages, so equal texts
        // would mean that the conditions were mixed up.
        EXPECT_NE(page.GetCombo(0)->GetQueryText(), page.GetCombo(1)->GetQueryText());
        qobject_cast<QCheckBox*>(ZyrFindControl(&page, kNewWindow))->setChecked(true);
        grab(wizard, u"1415-typy.png"_s);
        return true;
    }));
    // One request comes from the direct run and one from the wizard, so the second is the last.
    ASSERT_EQ(MapRequests().size(), 2u) << "a second map window";
    const CQelParamCreate second = MapRequests().back();
    EXPECT_EQ(second.m_nMapProfile, 1);
    ASSERT_TRUE(second.m_pMapQueries);
    ASSERT_EQ(second.m_pMapQueries->size(), 2u);
    // Two layers have this name, one for each combo, and Objects collects both in drawing order.
    // The workshop is found because type 100 reads the map objects themselves, whatever register
    // uses them.
    EXPECT_EQ(Objects(u"BODY"_s), (QStringList{u"%1/0 Studna"_s.arg(m_nBod), u"%1/0 Dílna"_s.arg(m_nPracov)}));
    // The finish stores the profile's name, which SetUp had emptied.
    EXPECT_EQ(CWizMapZakr::GetLastProfileName(), u"Povodně"_s);
}

// A profile's "Zobrazit v mapě" starts the wizard on the data-type page of that profile, chosen before the sheet
// shows, with the buttons of that page.
TEST_P(ShowInMapTest, AProfilesShowInMapStartsOnItsDataTypePage)
{
    // The group carries the key of the profile here: 1 is "Povodně", the name expected in the
    // page's edit. The mode leads straight to the data types.
    Param().SetZakrGroup(1);
    Param().SetZakrMode(kZakrModeDataTypes);
    EXPECT_FALSE(ShowWithWizard([](CWizMapZakr& wizard) {
        if (const QString grabs = qEnvironmentVariable("QELZYR_GRAB_DIR"); !grabs.isEmpty())
            wizard.grab().save(grabs + u"/1415-profil-typy.png"_s);
        EXPECT_EQ(wizard.GetActivePage(), &wizard.m_pageTypObj);
        EXPECT_EQ(Text(&wizard.m_pageTypObj, kNazMapPodkl), u"Povodně"_s);
        // Back is enabled although this is the first page seen, so the user can still get to the
        // choice.
        EXPECT_TRUE(wizard.IsCommandEnabled(kCmdWizBack));
        EXPECT_TRUE(wizard.IsCommandEnabled(kCmdWizFinish));
        return false;
    }));
    // The mode holds for one run only, even when the wizard is cancelled.
    EXPECT_EQ(Param().GetZakrMode(), kZakrModeChoice) << "the next command without a mode gets the choice";
}

// The drawing page: a picked layer brings its drawing, profile and node; its finish shows the
// drawing at its scale and centre.
TEST_P(ShowInMapTest, TheDrawingPageTakesAPickedLayerAndShowsTheDrawing)
{
    ASSERT_TRUE(ShowWithWizard([&](CWizMapZakr& wizard) {
        // Choice 1 makes Next lead to the drawing page instead of the data types.
        wizard.m_pageSel.SetChoice(1);
        ZyrSendCommand(&wizard, kCmdWizNext);
        CWizMapZakrZakrObj& page = wizard.m_pageZakrObj;
        EXPECT_EQ(wizard.GetActivePage(), &page);
        qobject_cast<QLineEdit*>(ZyrFindControl(&page, kNazZakr))->setText(u"Povodeň '97"_s);
        // The button asks for the list of drawing layers, narrowed to the node and the typed
        // drawing name. The fixture refuses to open it, but the recorder keeps the filter. In it
        // the name is in capitals, for a search without regard to case, and its apostrophe is
        // doubled.
        ZyrSendCommand(&page, kPickZakrVrstvy);
        EXPECT_EQ(
            OtherOpens(),
            QStringList{
                u"1149|MapZakrVrstvy.nUzlu = %1 AND {fn UCASE(MapZakr.NazZakr)} LIKE '%POVODEŇ ''97%' {escape '\\'}"_s
                    .arg(m_nOwnNode)});
        // Both edits are emptied, so the names found after the pick can only come from the picked
        // layer.
        qobject_cast<QLineEdit*>(ZyrFindControl(&page, kNazMapPodkl))->clear();
        qobject_cast<QLineEdit*>(ZyrFindControl(&page, kNazZakr))->clear();
        // Takes the place of the refused list: a recordset on layer 12 is handed to the page as
        // the picked row.
        CRsMapZakrVrstvy picked(ZyrAppDatabase());
        picked.InitializeWithoutLookups();
        picked.SetKeyFilter(12);
        EXPECT_TRUE(picked.Open());
        page.ExchangeSingleControl(kPickZakrVrstvy, &picked, false, nullptr);
        EXPECT_EQ(Text(&page, kNazMapPodkl), u"Povodně"_s);
        EXPECT_EQ(Text(&page, kNazZakr), u"Povodeň '97"_s);
        // A hidden layer can be picked, and it is then the only one shown, as for a layer named
        // directly.
        EXPECT_EQ(Text(&page, kNazZakrVrstvy), u"Skryté"_s);
        EXPECT_EQ(page.GetNodeKey(), m_nOwnNode);
        if (const QString grabs = qEnvironmentVariable("QELZYR_GRAB_DIR"); !grabs.isEmpty())
            wizard.grab().save(grabs + u"/1415-zakres.png"_s);
        return true;
    }));
    ASSERT_EQ(MapRequests().size(), 1u);
    const CQelParamCreate request = MapRequests().front();
    // Scale and centre come from the drawing even when only one of its layers is shown.
    EXPECT_EQ(request.m_nMapScale, 25000);
    EXPECT_DOUBLE_EQ(request.m_dMapCentreX, -758000.123457);
    ASSERT_TRUE(request.m_pMapQueries);
    ASSERT_EQ(request.m_pMapQueries->size(), 1u);
    EXPECT_EQ(request.m_pMapQueries->front().GetDrawingLayer(), 12);
    // Layer 12 draws type 101, hence the layer name USEKY, and its key follows the key of the map
    // object.
    EXPECT_EQ(Objects(u"USEKY"_s), QStringList{u"%1/12 Potok"_s.arg(m_nUsek)});
}

// The drawing list shows each selected drawing with its displayed layers.
TEST_P(ShowInMapTest, TheDrawingListShowsEachSelectedDrawing)
{
    auto* list = OpenInFrame<CRsMapZakr>(m_frames, new CMapZakrList, kTplMapZakrList, QString());
    ASSERT_NE(list, nullptr);
    // All rows are loaded first, as the count and the selection below need the three drawings to
    // be there.
    list->LoadAllRows();
    ASSERT_EQ(list->GetRowCount(), 3);
    QItemSelectionModel* selection = list->selectionModel();
    // The first row becomes current and clears any earlier selection; the other two are then added
    // to it, so that all three are selected.
    selection->setCurrentIndex(list->model()->index(0, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    for (int row = 1; row < 3; ++row)
        selection->select(list->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ZyrSendCommand(list, kCmdShowInMap);
    // One window takes the layers of all the selected drawings; they don't open a map each.
    ASSERT_EQ(MapRequests().size(), 1u);
    const auto queries = MapRequests().front().m_pMapQueries;
    ASSERT_TRUE(queries);
    std::vector<long> layers;
    for (const CQelZyrMapQuery& query : *queries)
        layers.push_back(query.GetDrawingLayer());
    // Drawing 1 gives 11 and 13 without its hidden layer, drawing 2 gives nothing, and drawing 3
    // gives 31. The empty drawing in the middle doesn't end the run.
    EXPECT_EQ(layers, (std::vector<long>{11, 13, 31}));
}

// With a map window open, the drawing list and the drawing form show their drawing or layer in that window:
// no second window, the layers shown of the drawing added to those the window holds, at the drawing's scale
// when it has one, over the drawing's profile.
TEST_P(ShowInMapTest, DrawingsAreShownInTheOpenMap)
{
    // Opens the map that the later runs must reuse, with the building's query as its first.
    ASSERT_TRUE(ShowDirect(1, m_nBudova, u"Budovy.nShp = %1"_s.arg(m_nBudova)));
    ASSERT_EQ(MapRequests().size(), 1u);
    CQelZyrMapDoc* map = m_pView->GetQelMapDocument();
    ASSERT_TRUE(map);
    auto* list = OpenInFrame<CRsMapZakr>(m_frames, new CMapZakrList, kTplMapZakrList, QString());
    ASSERT_NE(list, nullptr);
    list->LoadAllRows();
    // The form stands on drawing 1, so its button must give the same layers and scale as the list
    // does for its first row.
    auto* form = OpenInFrame<CRsMapZakr>(m_frames, new CMapZakrForm, kTplMapZakrForm, u"MapZakr.nMapZakr = 1"_s);
    ASSERT_NE(form, nullptr);
    const struct
    {
        const char* what;
        std::function<void()> run;
        std::vector<long> layers; // the drawing layers of the window's queries after the building's
        // Drawing 1 brings its own 25000. Drawing 3 has none, so the 5000 set before each run has
        // to remain.
        long scale;
    } cases[] = {
        {"the list's current drawing",
         [&] {
             list->SetCurrentRow(0);
             list->SelectRow(0);
             ZyrSendCommand(list, kCmdShowInMap);
         },
         {11, 13},
         25000},
        {"the form's drawing", [&] { ZyrSendCommand(form, kZakresVMape); }, {11, 13}, 25000},
        {"the list's drawing without scale",
         [&] {
             // The third row is drawing 3, which has layer 31 and no scale.
             list->SetCurrentRow(2);
             list->SelectRow(2);
             ZyrSendCommand(list, kCmdShowInMap);
         },
         {31},
         5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cuts the queries back to the building's, so each case starts from the same window. The
        // list must not be empty here, or begin() + 1 would be past its end.
        map->GetQueries().erase(map->GetQueries().begin() + 1, map->GetQueries().end());
        m_pView->ZoomTo(5000, MapPoint{-750000, -1050000});
        // Moves the window to another profile first; finding 1 after the run then proves that the
        // drawing's profile was taken.
        m_pView->SetProfile(2);
        c.run();
        EXPECT_EQ(MapRequests().size(), 1u) << "no second window";
        std::vector<long> layers;
        // Starts after the building's query at index 0, which the run has to keep while it adds
        // its own.
        for (size_t i = 1; i < map->GetQueries().size(); ++i)
            layers.push_back(map->GetQueries()[i].GetDrawingLayer());
        EXPECT_EQ(layers, c.layers);
        EXPECT_EQ(m_pView->GetScale(), c.scale);
        EXPECT_EQ(m_pView->GetProfile(), 1) << "the drawing's profile";
    }
}

// Tests written with TEST_P have no cases until they are instantiated, so without this line none
// of the tests above would run.
ZYR_INSTANTIATE_DATABASE_TESTS(ShowInMapTest);

} // namespace ZYR_UNITY_ID
} // namespace
