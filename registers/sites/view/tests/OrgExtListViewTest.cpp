/*
 * Checks the organisation address book and its contacts and buildings overviews: their rows and
 * order, the columns per edition and mode, and the map command. SetUp writes four organisations
 * whose seats, activities and map objects differ, so that the tests have both hits and misses.
 * Open builds a list of the wanted kind, sets its mode flags and shows it; ListRows then turns it
 * into comparable text, one string per row. Context and edition have to be set before Open, and
 * the map test reads its outcome from m_recorder and m_boxes.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/core/QelClientVersion.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/QelShowInMapParam.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgExtList.h"

#include <QItemSelectionModel>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Three organisations of the own node: the firemen (activity 1) seated where two buildings stand,
// the airport seated at an address without postcode where its hangar stands, the medics (activity
// 2) without an address; another node's organisation sorts after them by node.
class OrgExtListViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        const long orgAddress = TypeKey(CRsAdresy::kOrganisationAddressGuid);
        const long buildingAddress = TypeKey(CRsAdresy::kBuildingAddressGuid);
        // Both keys go into the inserts below. A failed ASSERT leaves SetUp at once and googletest
        // then does not run the test body, so no test works on addresses of a wrong type.
        ASSERT_GT(orgAddress, 0);
        ASSERT_GT(buildingAddress, 0);
        Db().ExecuteSQL(u"INSERT INTO Cinnosti (nCinnosti, gCinnosti, nUzlu, NazCinnosti) VALUES "
                        "(1, 'G-C-1', %1, 'Požární ochrana'), (2, 'G-C-2', %1, 'Zdravotnictví')"_s.arg(node));
        // Addresses 20 and 21 repeat the text of seat 10 under other keys, and 22 repeats 11, the
        // NULL postcode included. Address 23 shares town and postcode with the firemen but not the
        // street, so its building must not count as standing at their seat.
        Db().ExecuteSQL(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, nTypuAdresy, Misto, PSC, Ulice) VALUES "
                        "(10, 'G-A-10', %1, %2, 'Kolín', '28002', 'Polní 5'), "
                        "(11, 'G-A-11', %1, %2, 'Praha', NULL, 'Letiště 1'), "
                        "(20, 'G-A-20', %1, %3, 'Kolín', '28002', 'Polní 5'), "
                        "(21, 'G-A-21', %1, %3, 'Kolín', '28002', 'Polní 5'), "
                        "(22, 'G-A-22', %1, %3, 'Praha', NULL, 'Letiště 1'), "
                        "(23, 'G-A-23', %1, %3, 'Kolín', '28002', 'Jiná 3')"_s.arg(node)
                            .arg(orgAddress)
                            .arg(buildingAddress));
        Db().ExecuteSQL(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, IdeBudovy, NazBudovy, nAdresy) VALUES "
                        "(1, 'G-B-1', %1, '001', 'Zbrojnice', 20), (2, 'G-B-2', %1, '002', 'Garáž', 21), "
                        "(3, 'G-B-3', %1, '003', 'Hangár', 22), (4, 'G-B-4', %1, '004', 'Sklad', 23)"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Shp (nShp, gShp, nUzlu, NazShp, JeXY) VALUES (5, 'G-S-5', %1, 'Bod bez', 'N'), "
                        "(6, 'G-S-6', %1, 'Bod s', 'A'), (7, 'G-S-7', %1, 'Bod 7', 'A')"_s.arg(node));
        // The map objects cover the situations of the map test: 6 and 7 have coordinates, 5 has
        // none, and organisation 2 has no object. Organisation 4 takes its node from %2.
        Db().ExecuteSQL(
            u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, nAdresy, nCinnosti, nShp) VALUES "
            "(1, 'G-O-1', %1, 'Hasiči', 10, 1, 6), (2, 'G-O-2', %1, 'Letiště', 11, NULL, NULL), "
            "(3, 'G-O-3', %1, 'Zdravotníci', NULL, 2, 7), (4, 'G-O-4', %2, 'Armáda', NULL, 1, 5)"_s.arg(node)
                .arg(m_nOtherNode));
        m_recorder.emplace();
    }
    void TearDown() override
    {
        // Undone first, while the base class has not yet torn down the document manager beneath
        // it.
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }

    // The list comes back as COrgExtList whatever its kind, so List must derive from that class
    // and be given its own template id. The flags are set before the list is opened, and
    // SetAllNodes lets the other node's organisation appear beside the own ones.
    template <typename List = COrgExtList> COrgExtList* Open(int templateId = kTplOrgExtList, bool catalogue = false)
    {
        auto* list = new List;
        list->SetExtraColumnsFlag(catalogue);
        list->SetAllNodes(true);
        return OpenInFrame<CRsOrg>(m_frames, list, templateId, QString());
    }
    // The rows in list order, each the cells of the columns joined by '|'.
    static QStringList ListRows(COrgExtList* list, const QStringList& columns)
    {
        QStringList rows;
        // Loading comes before counting, so the result does not depend on how many rows the list
        // has read so far.
        list->LoadAllRows();
        for (int row = 0; row < list->GetRowCount(); ++row) {
            QStringList cells;
            for (const QString& name : columns) {
                // A missing column gives a marker that cannot be taken for an empty cell.
                const int column = list->FindColumn(name);
                cells << (column < 0 ? u"<no column>"_s : list->GetCellText(row, column));
            }
            rows << cells.join(u'|');
        }
        return rows;
    }

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

TEST_P(OrgExtListViewTest, TheAddressBookListsOrganisationsByNodeAndNameWithTheSeatAddress)
{
    COrgExtList* list = Open();
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    // Armáda comes last although it is first by name, because the node sorts before the name. The
    // seat text leaves out a missing postcode together with its comma, as in Praha, Letiště 1. A
    // missing address or activity gives an empty cell.
    EXPECT_EQ(ListRows(list, {u"NazOrg"_s, u"varOrgAdresa"_s, u"NazCinnosti"_s}),
              (QStringList{u"Hasiči|Kolín, 28002, Polní 5|Požární ochrana"_s, u"Letiště|Praha, Letiště 1|"_s,
                           u"Zdravotníci||Zdravotnictví"_s, u"Armáda||Požární ochrana"_s}));
    // These columns belong to the contacts and buildings overviews and must be absent from the
    // plain list.
    EXPECT_EQ(list->FindColumn(u"KodSpoje"_s), -1);
    EXPECT_EQ(list->FindColumn(u"OrgBud.NazBudovy"_s), -1);

    // Opened from an activity: only that activity's organisations.
    Param().SetCurCinnosti(1);
    list = Open();
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(ListRows(list, {u"NazOrg"_s}), (QStringList{u"Hasiči"_s, u"Armáda"_s}));
}

TEST_P(OrgExtListViewTest, TheContactsOverviewGivesARowPerContactInContactOrder)
{
    const long phone = TypeKey(CRsSpoje::kTelefonGuid);
    const long fax = TypeKey(CRsSpoje::kFaxGuid);
    // Contact 111 has order number 2 and goes last though its key is the lowest; 222 and 333 share
    // number 1 and need a second criterion.
    Db().ExecuteSQL(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOrg, nTypuSpoje, KodSpoje, PorCisSpoje) VALUES "
                    "(1, 'G-K-1', %1, 1, %2, '111', 2), (2, 'G-K-2', %1, 1, %2, '222', 1), "
                    "(3, 'G-K-3', %1, 1, %3, '333', 1)"_s.arg(m_nOwnNode)
                        .arg(phone)
                        .arg(fax));
    // Within one contact order the kind's name decides.
    const QString phoneName = Rows(u"SELECT NazTypu FROM Typy WHERE nTypu = %1"_s.arg(phone)).value(0);
    const QString faxName = Rows(u"SELECT NazTypu FROM Typy WHERE nTypu = %1"_s.arg(fax)).value(0);
    // Equal names would leave the order of the two contacts undecided.
    ASSERT_NE(phoneName, faxName);
    const QString first = faxName < phoneName ? u"333"_s : u"222"_s;
    const QString second = first == u"333"_s ? u"222"_s : u"333"_s;
    COrgExtList* list = Open<COrgExtSpojeList>(kTplOrgExtSpojeList);
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    // An organisation without contacts keeps one row with an empty contact cell.
    EXPECT_EQ(ListRows(list, {u"NazOrg"_s, u"KodSpoje"_s}),
              (QStringList{u"Hasiči|"_s + first, u"Hasiči|"_s + second, u"Hasiči|111"_s, u"Letiště|"_s,
                           u"Zdravotníci|"_s, u"Armáda|"_s}));
}

// Buildings are matched by the text of the address and not by its key: seat 10 finds 20 and 21.
// Hangár must be found though both postcodes are NULL, which a plain SQL equals would not match.
// Sklad, in another street, appears nowhere.
TEST_P(OrgExtListViewTest, TheBuildingsOverviewGivesARowPerBuildingAtTheSeatAddress)
{
    COrgExtList* list = Open<COrgExtBudList>(kTplOrgExtBudList);
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    QStringList rows = ListRows(list, {u"NazOrg"_s, u"OrgBud.NazBudovy"_s});
    // The two buildings of one seat come in the database's order.
    std::sort(rows.begin(), rows.begin() + std::min<qsizetype>(2, rows.size()));
    EXPECT_EQ(rows, (QStringList{u"Hasiči|Garáž"_s, u"Hasiči|Zbrojnice"_s, u"Letiště|Hangár"_s, u"Zdravotníci|"_s,
                                 u"Armáda|"_s}));
}

TEST_P(OrgExtListViewTest, TheColumnsFollowTheEditionTheOverviewKindAndTheFieldCatalogueMode)
{
    // The order here is also the order of names in the expected texts, because the found ones are
    // joined as the probes are walked.
    const QStringList probes = {u"JePrimRiz"_s,  u"RedIzo"_s,          u"JeSubjHM"_s,
                                u"Orp.NazOrp"_s, u"Nuts3.NazCzNuts"_s, u"nDocPopOrg"_s,
                                u"varTelHlv"_s,  u"varKontakt3"_s,     u"KodSpoje"_s};
    // TPKV takes away the region columns and, together with PKLT, RedIzo too, so only JePrimRiz is
    // left. Catalogue mode adds nDocPopOrg to both kinds of list; varTelHlv and varKontakt3 come
    // only in the plain one, while the contacts overview has KodSpoje.
    const struct
    {
        const char* edition;
        bool catalogue;
        bool contacts;
        const char* shown;
    } cases[] = {
        {"", false, false, "JeSubjHM Orp.NazOrp Nuts3.NazCzNuts"},
        {"PKLT", false, false, "JePrimRiz RedIzo Orp.NazOrp Nuts3.NazCzNuts"},
        {"TPKV", false, false, "JeSubjHM"},
        {"TPKV PKLT", false, false, "JePrimRiz"},
        {"", true, false, "JeSubjHM Orp.NazOrp Nuts3.NazCzNuts nDocPopOrg varTelHlv varKontakt3"},
        {"", true, true, "JeSubjHM Orp.NazOrp Nuts3.NazCzNuts nDocPopOrg KodSpoje"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edition << " " << c.catalogue << " " << c.contacts);
        // The edition has to be in place before the list is opened, since the columns follow from
        // it.
        m_shell.m_pEdition = std::make_unique<CQelClientVersion>(QString::fromLatin1(c.edition));
        COrgExtList* list = c.contacts ? Open<COrgExtSpojeList>(kTplOrgExtSpojeList, c.catalogue)
                                       : Open<COrgExtList>(kTplOrgExtList, c.catalogue);
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        QStringList shown;
        for (const QString& probe : probes) {
            if (list->FindColumn(probe) >= 0)
                shown << probe;
        }
        EXPECT_EQ(shown.join(u' '), QString::fromLatin1(c.shown));
        if (c.catalogue) {
            const auto& declarations = list->GetDeclarations();
            const auto description = std::find_if(declarations.begin(), declarations.end(),
                                                  [](const auto& d) { return d->GetName() == u"nDocPopOrg"_s; });
            // Stops the test before an end iterator would be dereferenced. What follows fixes that
            // this column may be displayed but is not offered for filtering or sorting.
            ASSERT_NE(description, declarations.end());
            EXPECT_TRUE((*description)->m_bOfferedAsColumn);
            EXPECT_FALSE((*description)->m_bOfferedForFilter);
            EXPECT_FALSE((*description)->m_bOfferedForSort);
        }
    }
}

TEST_P(OrgExtListViewTest, TheFieldCatalogueModeFillsTheMainContactsAndContactPersons)
{
    const long phone = TypeKey(CRsSpoje::kTelefonGuid);
    Db().ExecuteSQL(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOrg, nTypuSpoje, KodSpoje, JeHlavni) VALUES "
                    "(1, 'G-K-1', %1, 1, %2, '224111222', 'A')"_s.arg(m_nOwnNode)
                        .arg(phone));
    Db().ExecuteSQL(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Prijmeni, Jmeno, OrgKontakt) VALUES "
                    "(1, 'G-P-1', %1, 1, 'Novák', 'Jan', '1')"_s.arg(m_nOwnNode));
    // The second argument switches on catalogue mode; without it varTelHlv is not even a column.
    COrgExtList* list = Open(kTplOrgExtList, true);
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    const QStringList rows = ListRows(list, {u"NazOrg"_s, u"varTelHlv"_s, u"varKontakt1"_s});
    ASSERT_FALSE(rows.isEmpty());
    // Row 0 is Hasiči by the sort order. The telephone must match exactly, while for the person
    // only the surname is checked, which leaves the layout of that text free.
    EXPECT_TRUE(rows[0].startsWith(u"Hasiči|224111222|"_s)) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(u"Novák"_s)) << rows[0].toStdString();
}

TEST_P(OrgExtListViewTest, ShowInMapWarnsForTheCurrentRowAndCollectsTheSelectedMapObjects)
{
    COrgExtList* list = Open();
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    list->LoadAllRows();
    // Rows: Hasiči (map object with coordinates), Letiště (none), Zdravotníci (with), Armáda (without coordinates).
    const auto select = [&](std::initializer_list<int> rows, int current) {
        list->SelectRow(current);
        for (const int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    // The current row alone decides on the warning: rows 0, 1 and 2 with row 1 current give a box,
    // though 0 and 2 could be shown. With row 0 current the same selection passes, and Letiště,
    // having no object, is left out, which gives 6 and 7.
    const struct
    {
        std::initializer_list<int> rows;
        int current;
        const char* box;
        const char* filter;
        std::vector<long> objects;
    } cases[] = {
        {{1}, 1, "U organizace nebyl zadán název mapového objektu!", nullptr, {}},
        {{3}, 3, "Mapový objekt nemá souřadnice!", nullptr, {}},
        {{0, 1, 2}, 1, "U organizace nebyl zadán název mapového objektu!", nullptr, {}},
        {{0}, 0, nullptr, "Org.nShp = 6", {}},
        {{0, 1, 2}, 0, nullptr, "Org.nShp = %", {6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " " << c.rows.size());
        m_boxes.m_texts.clear();
        m_recorder->m_opened.clear();
        select(c.rows, c.current);
        ASSERT_EQ(list->GetSelectedCount(), int(c.rows.size()));
        ZyrSendCommand(list, kCmdShowInMap);
        if (c.box) {
            EXPECT_EQ(m_boxes.m_texts, QStringList{QString::fromUtf8(c.box)});
            EXPECT_TRUE(m_recorder->m_opened.empty());
            continue;
        }
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
        ASSERT_EQ(m_recorder->TemplateIds(), std::vector{kCmdShowDataInMap});
        const COpenRecorder::SOpened& opened = m_recorder->Last();
        // With one selected row the filter has the object's number; with several it has a percent
        // sign in that place and the keys travel in the request.
        EXPECT_EQ(opened.Filter(), QString::fromLatin1(c.filter));
        EXPECT_EQ(opened.context.MapObjKind, 0);
        // In both passing cases row 0 is current, so the context names its object 6 even when more
        // are selected.
        EXPECT_EQ(opened.context.MapObjId, 6);
        const auto* map = opened.RequestAs<CQelShowInMapParam>();
        // A request that is no CQelShowInMapParam, or one without keys, counts as an empty list,
        // which is what a single selected row is expected to give.
        EXPECT_EQ(map && map->m_keys ? *map->m_keys : std::vector<long>(), c.objects);
    }
}

// Gives the tests above the database parameters they run with.
ZYR_INSTANTIATE_DATABASE_TESTS(OrgExtListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
