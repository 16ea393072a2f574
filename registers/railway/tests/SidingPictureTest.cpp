/*
 * Checks that the pictures of a siding are listed with the names of the catalogue table Obr, and
 * that deleting such a link leaves the catalogue alone. One recordset reads the joined list, and a
 * second one, prepared for deletion, removes a single link row.
 */
#include "codelists/RsObr.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/railway/infra/RsInfraVleckyObr.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using SidingPictureTest = RegisterRecordsetTest;

// A siding's pictures are read with their names from the catalogue in their order; deleting one
// leaves the catalogue's picture.
TEST_P(SidingPictureTest, PicturesComeWithTheirNamesInOrderAndGoWithoutTheCatalogueRow)
{
    for (
        const QString& sql : {
            u"INSERT INTO InfraVlecky (nInfraVlecky, gInfraVlecky, nUzlu, NazVlecky) VALUES (1, 'G-V-1', 1, 'Vlečka')"_s,
            u"INSERT INTO Obr (nObr, gObr, nUzlu, IdeObr, NazObr) VALUES (5, 'G-O-5', 1, '005', 'Výhybka'), "
            "(6, 'G-O-6', 1, '006', 'Vrata')"_s,
            u"INSERT INTO InfraVleckyObr (nInfraVleckyObr, gInfraVleckyObr, nUzlu, nInfraVlecky, nObr, "
            "PorInfraVleckyObr) VALUES (1, 'G-VO-1', 1, 1, 5, 2), (2, 'G-VO-2', 1, 1, 6, 1)"_s,
        })
        Exec(sql);
    CRsInfraVleckyObr pictures;
    pictures.Initialize();
    // The joined catalogue table must be switched on before its columns are named in the fetch
    // list below.
    pictures.m_pObr->SetUsed();
    pictures.SetMultiFetch(10, u"InfraVleckyObr.PorInfraVleckyObr, Obr.NazObr, Obr.IdeObr"_s);
    pictures.SetOrderBy(u"InfraVleckyObr.nInfraVlecky, InfraVleckyObr.PorInfraVleckyObr"_s);
    // The picture order decides, not the key: link 2 has order 1, so "Vrata" comes before
    // "Výhybka".
    EXPECT_EQ(ListRows(pictures, {u"PorInfraVleckyObr"_s, u"NazObr"_s, u"IdeObr"_s}),
              (QStringList{u"1|Vrata|006"_s, u"2|Výhybka|005"_s}));

    CRsInfraVleckyObr row;
    row.InitForDelete();
    // This is the key of the link row, not of the picture; link 1 points to picture 5.
    row.SetKeyFilter(1);
    ASSERT_TRUE(row.Open() && !row.IsEOF());
    row.Delete();
    EXPECT_EQ(Rows(u"SELECT nInfraVleckyObr FROM InfraVleckyObr"_s), QStringList{u"2"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Obr"_s), QStringList{u"2"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(SidingPictureTest);

} // namespace ZYR_UNITY_ID
} // namespace
