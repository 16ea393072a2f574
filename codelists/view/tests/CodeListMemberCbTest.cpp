#include "codelists/RsRezorty.h"
#include "codelists/RsZkr.h"
#include "codelists/view/abbreviations/ZkrCb.h"
#include "codelists/view/departments/RezortyCb.h"
#include "codelists/view/measures/AnPrjSkupCb.h"
#include "codelists/view/municipalities/CodeListQueryCb.h"
#include "codelists/view/municipalities/OrpCb.h"
#include "framework/data/system/RsUzle.h"
#include "product/entity/testkit/ComboMemberTest.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Departments, measure groups, territorial units and abbreviations of node 1, of node 2 and
// shared ones, with an apostrophe in the names that a condition quotes.
class CodeListMemberCbTest : public ComboMemberTest
{
protected:
    std::vector<const char*> FixtureRows() const override
    {
        return {
            "INSERT INTO Rezorty (nRezortu, gRezortu, IdeRezortu, NazRezortu, JeZruseno, nUzlu) VALUES "
            "(1, 'RZ1', 'MV', 'Vnitro', 'N', 1), (2, 'RZ2', 'O''B', 'Obrana', 'N', NULL), "
            "(3, 'RZ3', 'MZ', 'Zdravotnictví', 'A', 1), (4, 'RZ4', 'MF', 'Finance', 'N', 2)",
            "INSERT INTO AnPrjSkup (nAnPrjSkup, gAnPrjSkup, NazAnPrjSkup, nUzlu) VALUES (1, 'AS1', 'Evakuace', 1), "
            "(2, 'AS2', 'Ochrana O''Hara', NULL), (3, 'AS3', 'Cizí', 2)",
            "INSERT INTO CzNuts (nCzNuts, gCzNuts, UrovenNuts, KodCzNuts, NazCzNuts, nUzlu) VALUES "
            "(1, 'N1', 3, 'CZ064', 'Jihomoravský', 1), (2, 'N2', 4, 'CZ0642', 'Brno-město', 1), "
            "(3, 'N3', 3, 'CZ010', 'Praha', NULL), (4, 'N4', 4, 'CZ0643', 'Brno-venkov', 2), "
            "(5, 'N5', 3, 'CZ031', 'Jihočeský', 2)",
            "INSERT INTO Orp (nOrp, gOrp, nCzNuts3Kraj, nCzNuts4Okres, IdeOrp, NazOrp, nUzlu) VALUES "
            "(1, 'OR1', 1, 2, '6202', 'Brno', 1), (2, 'OR2', 1, 4, '6203', 'Šlapanice', 1), "
            "(3, 'OR3', 3, NULL, '1000', 'Praha', 2)",
            "INSERT INTO Zkr (nZkr, gZkr, IdeZkr, NazZkr, nUzlu) VALUES (1, 'ZK1', 'HZS', 'hasiči', 1), "
            "(2, 'ZK2', 'IZS', 'záchranný systém', NULL)",
        };
    }
};

// Each member lists the rows of this installation's node and the shared ones in its order; its
// condition for the chosen item keeps to the rows of the form's node and the shared ones.
TEST_P(CodeListMemberCbTest, MembersListTheirRowsAndSelectByTheChosenItem)
{
    const std::vector<SComboMemberCase> cases = {
        {&QS::IdeRezortu,
         RowOf<CRsRezorty>,
         u"IdeRezortu"_s,
         u"Rezort"_s,
         {u"MV"_s, u"O'B"_s},
         u"O'B"_s,
         u"Rezorty"_s,
         u"IdeRezortu"_s,
         {u"O'B"_s}},
        // Only the departments not cancelled, by name, with the empty item for none.
        {&QS::NazRezortu,
         RowOf<CRsRezorty>,
         u"nRezortu"_s,
         u"Odpovědnost za CND"_s,
         {QString(), u"Obrana"_s, u"Vnitro"_s},
         u"Obrana"_s,
         u"Rezorty"_s,
         u"NazRezortu"_s,
         {u"Obrana"_s}},
        {&QS::NazAnPrjSkup,
         RowOf<CRsAnPrjSkup>,
         u"NazAnPrjSkup"_s,
         QString(),
         {QString(), u"Evakuace"_s, u"Ochrana O'Hara"_s},
         u"Ochrana O'Hara"_s,
         u"AnPrjSkup"_s,
         u"NazAnPrjSkup"_s,
         {u"Ochrana O'Hara"_s}},
        // The plan objects keep the group's name in Char003: here the groups stand in for them.
        {&QS::NazAnPrjSkupChar003,
         RowOf<CRsAnPrjSkup>,
         u"Char003"_s,
         QString(),
         {QString(), u"Evakuace"_s, u"Ochrana O'Hara"_s},
         u"Ochrana O'Hara"_s,
         u"(SELECT NazAnPrjSkup AS Char003, nUzlu FROM AnPrjSkup) AnPrjSkup"_s,
         u"Char003"_s,
         {u"Ochrana O'Hara"_s}},
        // Brno is this node's, not the form node's.
        {&QS::NazOrp,
         RowOf<CRsOrp>,
         u"NazOrp"_s,
         QString(),
         {QString(), u"Brno"_s, u"Šlapanice"_s},
         u"Brno"_s,
         u"Orp"_s,
         u"NazOrp"_s,
         {}},
        {&QS::IdeZkr,
         RowOf<CRsZkr>,
         u"IdeZkr"_s,
         QString(),
         {u"HZS"_s, u"IZS"_s},
         u"IZS"_s,
         u"Zkr"_s,
         u"IdeZkr"_s,
         {u"IZS"_s}},
    };
    for (const SComboMemberCase& c : cases)
        ExpectMember(c);
}

// A search combo lists the values used by the rows of the node its scope control shows.
TEST_P(CodeListMemberCbTest, SearchCombosNarrowTheirListsToTheScopesNode)
{
    CZyrComboBox* byNode = ScopeOf<CRsUzle>(2);
    ExpectSearchItems(QS::NazAnPrjSkupQuery, byNode, {u"Cizí"_s});
    ExpectSearchItems(QS::NazOrpQuery, byNode, {u"Praha"_s});
    ExpectSearchItems(QS::NazKrajeQuery, byNode, {u"Jihočeský"_s});
    // Without a scope the regions of the form's node and the shared ones, never a district.
    ExpectSearchItems(QS::NazKrajeQuery, nullptr, {u"Jihomoravský"_s, u"Praha"_s});
}

// The municipalities and districts follow the region and district chosen beside them.
TEST_P(CodeListMemberCbTest, TerritorialCombosFollowTheChosenRegionAndDistrict)
{
    const struct
    {
        QString region;
        QString district;
        QStringList municipalities;
        QStringList districts;
    } cases[] = {
        {QString(), QString(), {u"Brno"_s, u"Praha"_s, u"Šlapanice"_s}, {u"Brno-město"_s, u"Brno-venkov"_s}},
        {u"Jihomoravský"_s, u"Brno-město"_s, {u"Brno"_s}, {u"Brno-město"_s, u"Brno-venkov"_s}},
        {u"Jihomoravský"_s, u"Brno-venkov"_s, {u"Šlapanice"_s}, {u"Brno-město"_s, u"Brno-venkov"_s}},
        {QString(), u"O'Brno"_s, {}, {u"Brno-město"_s, u"Brno-venkov"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.region + u'/' + c.district).toStdString());
        QWidget form;
        CZyrComboBox region, district;
        region.setEditable(true);
        district.setEditable(true);
        region.setEditText(c.region);
        district.setEditText(c.district);
        CNazOrpQueryCb municipalities(QS::NazOrpQuery);
        municipalities.m_pRegionCombo = &region;
        municipalities.m_pDistrictCombo = &district;
        CNazOkresuQueryCb districts(QS::NazOkresuQuery);
        districts.m_pRegionCombo = &region;
        QString text;
        ASSERT_TRUE(municipalities.Bind(&form, kCombo, &text, nullptr));
        ASSERT_TRUE(districts.Bind(&form, kCombo + 1, &text, nullptr));
        QStringList listed = ComboItems(municipalities);
        listed.removeAll(QString());
        EXPECT_EQ(listed, c.municipalities);
        listed = ComboItems(districts);
        listed.removeAll(QString());
        EXPECT_EQ(listed, c.districts);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(CodeListMemberCbTest);

} // namespace ZYR_UNITY_ID
} // namespace
