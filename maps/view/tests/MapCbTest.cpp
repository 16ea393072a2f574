#include "maps/view/styles/MapCb.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "mapengine/objects/RsShpSkup.h"
#include "maps/RsMapObr.h"
#include "maps/view/objects/ShpSkupCb.h"
#include "maps/view/profiles/MapMeritkoCb.h"
#include "maps/view/shapefiles/NazDbfPoleCb.h"
#include "product/entity/testkit/ComboMemberTest.h"

#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <shapefil.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Map icons and map-object groups of nodes 1 and 2.
class MapCbTest : public ComboMemberTest
{
protected:
    std::vector<const char*> FixtureRows() const override
    {
        return {"INSERT INTO MapObr (nMapObr, gMapObr, NazMapObr, nUzlu) VALUES (1, 'MO1', 'Hasiči', 1), "
                "(2, 'MO2', 'Policie', 2), (3, 'MO3', 'Policie O''Hara', NULL)",
                "INSERT INTO ShpSkup (nShpSkup, gShpSkup, NazShpSkup, nUzlu) VALUES (1, 'SS1', 'Řeky', 1), "
                "(2, 'SS2', 'Silnice', 2), (3, 'SS3', 'Řeky a potoky', NULL)"};
    }
};

// Each member lists the rows of this installation's node (and the shared ones); its condition
// for the chosen item keeps to the rows of the form's node and the shared ones.
TEST_P(MapCbTest, MembersListTheirRowsAndSelectByTheChosenItem)
{
    const std::vector<SComboMemberCase> cases = {
        {&QS::NazMapObr,
         RowOf<CRsMapObr>,
         u"NazMapObr"_s,
         u"Název mapové ikony"_s,
         {QString(), u"Hasiči"_s, u"Policie O'Hara"_s},
         u"Policie O'Hara"_s,
         u"MapObr"_s,
         u"NazMapObr"_s,
         {u"Policie O'Hara"_s}},
        // The condition takes the names that begin with the chosen one.
        {&QS::NazShpSkup,
         RowOf<CRsShpSkup>,
         u"NazShpSkup"_s,
         QString(),
         {u"Řeky"_s, u"Řeky a potoky"_s},
         u"Řeky"_s,
         u"ShpSkup"_s,
         u"NazShpSkup"_s,
         {u"Řeky a potoky"_s}},
    };
    for (const SComboMemberCase& c : cases)
        ExpectMember(c);
}

ZYR_INSTANTIATE_DATABASE_TESTS(MapCbTest);

// The scale lists run up or down the scale denominators, each text at least nine characters
// long, and give back the chosen denominator.
TEST(MapMeritkoCbTest, ScaleCombosOfferTheDenominatorsInTheirOrder)
{
    const struct
    {
        std::function<CMapMeritkoOdCb*()> make;
        QString column;
        QString caption;
        long first;
        long last;
    } cases[] = {
        {[] { return new CMapMeritkoOdCb; }, u"MerOd"_s, u"Měřítko od"_s, 1, 7500000},
        {[] { return new CMapMeritkoDoCb; }, u"MerDo"_s, u"Měřítko do"_s, 7500000, 1},
        {[] { return new CMapMeritkoCb; }, u"Mer"_s, u"Měřítko"_s, 1, 7500000},
    };
    for (const auto& c : cases) {
        QWidget form;
        std::unique_ptr<CMapMeritkoOdCb> combo(c.make());
        long key = 25000;
        ASSERT_TRUE(combo->Bind(&form, ComboMemberTest::kCombo, &key, nullptr));
        EXPECT_EQ(combo->GetColumnName(), c.column);
        EXPECT_EQ(ZyrUiString(combo->GetCaptionId()), c.caption);
        ASSERT_EQ(combo->count(), 37);
        EXPECT_EQ(combo->itemText(0), QString());
        for (int i = 1; i < combo->count(); ++i)
            EXPECT_GE(combo->itemText(i).size(), 9) << combo->itemText(i).toStdString();
        combo->setCurrentIndex(1);
        EXPECT_EQ(combo->GetSelectedKey(), c.first);
        combo->setCurrentIndex(36);
        EXPECT_EQ(combo->GetSelectedKey(), c.last);
        combo->setCurrentIndex(combo->findText(CMapMeritkoOdCb::ScaleText(25000)));
        EXPECT_EQ(combo->GetSelectedKey(), 25000);
        combo->setCurrentIndex(0);
        EXPECT_EQ(combo->GetSelectedKey(), kPseudoNullLong);
        EXPECT_EQ(combo->GetValueText(), CMapMeritkoOdCb::ScaleText(25000));
    }
    EXPECT_EQ(CMapMeritkoOdCb::ScaleText(1), u"1        "_s);
}

// The field list of a shapefile comes from the dBase file beside it, whatever the letter case of
// either extension; another file lists nothing.
TEST(NazDbfPoleCbTest, TheDbaseFieldComboListsTheFieldsBesideTheShapefile)
{
    QTemporaryDir folder;
    const auto write = [&folder](const QString& name) {
        DBFHandle table = DBFCreate(QFile::encodeName(folder.filePath(name)).constData());
        DBFAddField(table, "NAZEV", FTString, 40, 0);
        DBFAddField(table, "POCET", FTInteger, 8, 0);
        DBFClose(table);
    };
    write(u"reky.dbf"_s);
    write(u"SILNICE.DBF"_s);
    const struct
    {
        QString file;
        QStringList fields;
    } cases[] = {
        {u"reky.shp"_s, {u"NAZEV"_s, u"POCET"_s}},
        {u"SILNICE.SHP"_s, {u"NAZEV"_s, u"POCET"_s}},
        {u"reky.tif"_s, {}},
        {u"chybi.shp"_s, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CNazDbfPoleCb::FieldNames(folder.filePath(c.file)), c.fields) << c.file.toStdString();

    QWidget form;
    CNazDbfPoleCb fields;
    const QString path = folder.filePath(u"reky.shp"_s);
    fields.m_pPath = &path;
    QString text;
    ASSERT_TRUE(fields.Bind(&form, ComboMemberTest::kCombo, &text, nullptr));
    EXPECT_EQ(ComboItems(fields), QStringList({QString(), u"NAZEV"_s, u"POCET"_s}));
}

} // namespace ZYR_UNITY_ID
} // namespace
