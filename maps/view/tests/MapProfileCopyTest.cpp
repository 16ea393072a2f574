/*
 * Tests the copying of a map profile with its layers and styles, and the dialog that asks for the
 * new identifier and name. SetUp() writes two complete profiles by plain SQL; Copy() then runs the
 * transaction with a scripted answer in place of the dialog and keeps the offered names and the
 * new key. The tests read the tables back through Profiles() and Layers() as text rows, columns
 * joined by '|', and compare them with literals. CMapPodklCopyDialog is tested apart from the
 * copy, by typing into its fields.
 */
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/ui/testkit/UserTyping.h"
#include "maps/TrCopyMapPodkl.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/profiles/MapPodklCopyDialog.h"
#include "product/core/QelParam.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Profile 1 "001" "Kraj" of the own node and profile 2 "009" "Cizí" of the other node, each with a
// background file of a known name (its style row says it is the source's), a data layer and a
// resource layer of its node's group "Hasiči" of kind 4; the own node has that group as group 5.
class MapProfileCopyTest : public EntityBaseTest
{
protected:
    // A skip or fatal failure in the base part ends only that function, so it is asked for here;
    // without the check the inserts would still run in a skipped test.
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Param().SetCurNode(m_nOwnNode);
        // Each text is taken by value because replace() changes it. '#' becomes the key of the own
        // node and '@' that of the other, so neither character may stand in the test data itself.
        for (
            QString sql : {
                // Colour codes 1 to 7 and font sizes 5 to 11 differ in every style row, so a
                // copied style can be traced to its source: file 32 uses style 21, which gives
                // colour 4 and size 8. Profile 2 also has a layer with the group 'Policie', which
                // the own node lacks, so its copy has to make a group.
                u"INSERT INTO MapPodkl (nMapPodkl, gMapPodkl, KodSourPodkl, NazMapPodkl, IdeMapPodkl, Pozn, nUzlu) "
                "VALUES (1, 'G-MP-1', 1, 'Kraj', '001', 'Poznámka', #), (2, 'G-MP-2', 0, 'Cizí', '009', NULL, @)"_s,
                u"INSERT INTO AnZdrojeSkup (nAnZdrojeSkup, gAnZdrojeSkup, NazAnZdrojeSkup, KodTypuSkup, nUzlu) "
                "VALUES (5, 'G-ZS-5', 'Hasiči', 4, #), (6, 'G-ZS-6', 'Hasiči', 4, @), (7, 'G-ZS-7', 'Policie', 4, @)"_s,
                u"INSERT INTO MapAtrib (nMapAtrib, gMapAtrib, KodBarvy, FontFaceName, FontSize, nUzlu) VALUES "
                "(11, 'G-A-11', 1, 'Courier', 5, #), (12, 'G-A-12', 2, 'Courier', 6, #), "
                "(13, 'G-A-13', 3, 'Courier', 7, #), (21, 'G-A-21', 4, 'Courier', 8, @), "
                "(22, 'G-A-22', 5, 'Courier', 9, @), (23, 'G-A-23', 6, 'Courier', 10, @), "
                "(24, 'G-A-24', 7, 'Courier', 11, @)"_s,
                u"INSERT INTO MapPodklSoub (nMapPodklSoub, gMapPodklSoub, nMapPodkl, NazSoub, PorSoub, NazDbfPole, "
                "nMapAtrib, JeZobrazit, MerOd, MerDo, PoznSoub, nUzlu) VALUES "
                "(31, 'G-S-31', 1, 'stat.shp', 10, 'NAZ', 11, 'A', NULL, 7500, 'Pozn', #), "
                "(32, 'G-S-32', 2, 'stat.shp', 20, NULL, 21, 'A', 100, NULL, 'Pozn', @)"_s,
                u"INSERT INTO MapPodklDat (nMapPodklDat, gMapPodklDat, nMapPodkl, KodTypuDat, nMapAtrib, PorDat, "
                "nUzlu) VALUES (41, 'G-D-41', 1, 2, 12, 3, #), (42, 'G-D-42', 2, 4, 22, 1, @)"_s,
                u"INSERT INTO MapPodklZdroje (nMapPodklZdroje, gMapPodklZdroje, nMapPodkl, KodZobrazeni, nMapAtrib, "
                "nAnZdrojeSkup, PorPodklZdroje, JeZobrazitSkup, JeZobrazitPosl, KodHistBody, nUzlu) VALUES "
                "(51, 'G-Z-51', 1, 2, 13, 5, 1, 'N', 'A', 3, #), (52, 'G-Z-52', 2, 0, 23, 6, 1, 'A', 'N', 1, @), "
                "(53, 'G-Z-53', 2, 1, 24, 7, 2, 'A', 'A', 0, @)"_s,
            })
            Db().ExecuteSQL(
                sql.replace(u'#', QString::number(m_nOwnNode)).replace(u'@', QString::number(m_nOtherNode)));
    }

    // Copies the profile answering the dialog with the identifier and name (no answer: "Ne").
    bool Copy(long source, std::optional<std::pair<QString, QString>> answer)
    {
        m_boxes.m_texts.clear();
        CTrCopyMapPodkl copy(source, nullptr, [&](CTrCopyMapPodkl::SNames& names) {
            // Kept before the answer is written, so the tests see the names as they were offered,
            // even when the answer is a refusal.
            m_asked = names;
            if (!answer)
                return false;
            names.strNewIde = answer->first;
            names.strNewName = answer->second;
            return true;
        });
        const bool ok = copy.Execute();
        m_nNewKey = copy.GetNewKey();
        return ok;
    }
    QStringList Profiles() { return Rows(u"SELECT nMapPodkl, IdeMapPodkl, NazMapPodkl FROM MapPodkl ORDER BY 1"_s); }
    // The rows of the new profile with the style columns that tell the source's style from a default.
    QStringList Layers(long profile)
    {
        // Files, data layers and resource layers are appended in this order. The joins drop a
        // layer without a style row, so a style that was not copied shows as a missing line.
        const QString key = QString::number(profile);
        QStringList rows =
            Rows(u"SELECT s.NazSoub, s.PorSoub, s.NazDbfPole, s.JeZobrazit, s.MerOd, s.MerDo, s.PoznSoub, s.nUzlu, "
                 "a.KodBarvy, a.FontFaceName, a.FontSize, a.nUzlu FROM MapPodklSoub s, MapAtrib a WHERE "
                 "a.nMapAtrib = s.nMapAtrib AND s.nMapPodkl = "_s +
                 key);
        rows << Rows(u"SELECT d.KodTypuDat, d.PorDat, d.nUzlu, a.KodBarvy, a.FontSize, a.nUzlu FROM MapPodklDat d, "
                     "MapAtrib a WHERE a.nMapAtrib = d.nMapAtrib AND d.nMapPodkl = "_s +
                     key);
        // The join over the group adds its node, which shows whether the copied layer points to a
        // group of the own node.
        rows << Rows(u"SELECT z.KodZobrazeni, g.NazAnZdrojeSkup, g.nUzlu, z.PorPodklZdroje, z.JeZobrazitSkup, "
                     "z.JeZobrazitPosl, z.KodHistBody, a.KodBarvy, a.FontSize, a.nUzlu FROM MapPodklZdroje z, "
                     "AnZdrojeSkup g, MapAtrib a WHERE g.nAnZdrojeSkup = z.nAnZdrojeSkup AND "
                     "a.nMapAtrib = z.nMapAtrib AND z.nMapPodkl = "_s +
                     key + u" ORDER BY z.PorPodklZdroje"_s);
        return rows;
    }

    CTrCopyMapPodkl::SNames m_asked;
    long m_nNewKey = 0;
};

// Every refusal shows its text and writes nothing; the own node's profile must change both its
// identifier and name, another node's may keep them.
TEST_P(MapProfileCopyTest, RefusalsShowTheirTextAndWriteNothing)
{
    const QStringList before = Profiles();
    struct Case
    {
        long source;
        std::optional<std::pair<QString, QString>> answer;
        QString box;
    };
    // An empty box stands for success. That case comes last because it adds a profile, after which
    // the list would no longer equal the one read at the start. Identifier '001' is refused in two
    // ways: for source 1 as unchanged, for source 2 as taken by a profile of the own node.
    const Case cases[] = {
        {99, std::pair{u"002"_s, u"Nová"_s}, u"Nepodařilo se nalézt záznam mapy uvedený v paměti !"_s},
        {1, std::nullopt, u"Kopírování bylo zrušeno !"_s},
        {1, std::pair{u"001"_s, u"Nová"_s}, u"Nebyl změněn původní identifikátor !"_s},
        {1, std::pair{u"002"_s, u"Kraj"_s}, u"Nebyl změněn původní název !"_s},
        {2, std::pair{u"001"_s, u"Cizí"_s}, u"Záznam s identifikátorem '001' již existuje !"_s},
        {2, std::pair{u"009"_s, u"Kraj"_s}, u"Záznam s názvem 'Kraj' již existuje !"_s},
        {2, std::pair{u"0'9"_s, u"O'Brien"_s}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.toStdString());
        const bool ok = Copy(c.source, c.answer);
        EXPECT_EQ(ok, c.box.isEmpty());
        if (!c.box.isEmpty()) {
            // Joining also catches an extra box: two texts would give 'a|b' and not match.
            EXPECT_EQ(m_boxes.m_texts.join(u'|'), c.box);
            EXPECT_EQ(Profiles(), before);
        }
    }
    EXPECT_EQ(m_asked.strSourceIde, u"009"_s);
    EXPECT_EQ(m_asked.strSourceName, u"Cizí"_s);
    EXPECT_EQ(m_asked.strNewName, u"Cizí"_s) << "the dialog starts with the source's name";
    EXPECT_GT(m_asked.nMaxIde, 0);
    EXPECT_GT(m_asked.nMaxName, 0);
}

// A copy of the own node's profile: its columns, every layer with a copy of the source's style (the file
// of a known name is not restyled), no file note; the resource layer keeps the own group.
TEST_P(MapProfileCopyTest, AnOwnProfileIsCopiedWithItsLayersAndStyles)
{
    ASSERT_TRUE(Copy(1, std::pair{u"002"_s, u"Kraj 2"_s})) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_GT(m_nNewKey, 2);
    const QString own = QString::number(m_nOwnNode);
    EXPECT_EQ(
        Rows(u"SELECT IdeMapPodkl, NazMapPodkl, KodSourPodkl, Pozn, nUzlu FROM MapPodkl WHERE nMapPodkl = %1"_s.arg(
            m_nNewKey)),
        QStringList{u"002|Kraj 2|1|Poznámka|"_s + own});
    // '#' stands for the own node, in the layer, in its style and, in the third row, in the group.
    // Style 11 is recognised by colour 1 and size 5, style 12 by 2 and 6, style 13 by 3 and 7.
    EXPECT_EQ(Layers(m_nNewKey), (QStringList{
                                     u"stat.shp|10|NAZ|A|<NULL>|7500|<NULL>|#|1|Courier|5|#"_s.replace(u'#', own),
                                     u"2|3|#|2|6|#"_s.replace(u'#', own),
                                     u"2|Hasiči|#|1|N|A|3|3|7|#"_s.replace(u'#', own),
                                 }));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnZdrojeSkup"_s), QStringList{u"3"_s});
    // Seven seeded styles and one for each of the three layers make ten.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapAtrib"_s), QStringList{u"10"_s}) << "three new style rows";
}

// Another node's profile comes into the own node, its groups found there by name and kind or made.
TEST_P(MapProfileCopyTest, AnotherNodesProfileComesIntoTheOwnNode)
{
    ASSERT_TRUE(Copy(2, std::pair{u"009"_s, u"Cizí"_s})) << m_boxes.m_texts.join(u'|').toStdString();
    const QString own = QString::number(m_nOwnNode);
    EXPECT_EQ(Rows(u"SELECT IdeMapPodkl, NazMapPodkl, nUzlu FROM MapPodkl WHERE nMapPodkl = %1"_s.arg(m_nNewKey)),
              QStringList{u"009|Cizí|"_s + own});
    // The source rows carry the other node; in the copy the layers, groups and styles all carry
    // the own one. Styles 21 to 24 are recognised by colours 4 to 7 and sizes 8 to 11.
    EXPECT_EQ(Layers(m_nNewKey), (QStringList{
                                     u"stat.shp|20|<NULL>|A|100|<NULL>|<NULL>|#|4|Courier|8|#"_s.replace(u'#', own),
                                     u"4|1|#|5|9|#"_s.replace(u'#', own),
                                     u"0|Hasiči|#|1|A|N|1|6|10|#"_s.replace(u'#', own),
                                     u"1|Policie|#|2|A|A|0|7|11|#"_s.replace(u'#', own),
                                 }));
    // One 'Hasiči' shows that group 5 was found; a blind copy would give it twice.
    EXPECT_EQ(Rows(u"SELECT NazAnZdrojeSkup, KodTypuSkup FROM AnZdrojeSkup WHERE nUzlu = %1 ORDER BY 1"_s.arg(own)),
              (QStringList{u"Hasiči|4"_s, u"Policie|4"_s}))
        << "the own Hasiči found, Policie made";
}

// A failure on the last layer row takes the whole copy back.
TEST_P(MapProfileCopyTest, AFailureOnTheLastLayerLeavesNoNewRow)
{
    const QStringList profiles = Profiles();
    // Copying profile 2 would also make the group 'Policie', so the group count shows whether that
    // is taken back together with the styles and layers.
    const QStringList counts = Rows(u"SELECT (SELECT COUNT(*) FROM MapAtrib), (SELECT COUNT(*) FROM MapPodklSoub), "
                                    "(SELECT COUNT(*) FROM MapPodklDat), (SELECT COUNT(*) FROM AnZdrojeSkup)"_s);
    {
        CDbFaultInjection fault(u"INSERT INTO MapPodklZdroje"_s, u"23000"_s);
        EXPECT_FALSE(Copy(2, std::pair{u"009"_s, u"Cizí"_s}));
        // Without this check a copy refused before it reached the layer would pass as well, since
        // it too leaves the tables unchanged.
        EXPECT_TRUE(fault.HasFired());
    }
    EXPECT_EQ(Profiles(), profiles);
    EXPECT_EQ(Rows(u"SELECT (SELECT COUNT(*) FROM MapAtrib), (SELECT COUNT(*) FROM MapPodklSoub), "
                   "(SELECT COUNT(*) FROM MapPodklDat), (SELECT COUNT(*) FROM AnZdrojeSkup)"_s),
              counts);
}

// The dialog shows the source read-only, takes no more than the column sizes from the keyboard (0:
// no limit) and hands back what was typed.
TEST_P(MapProfileCopyTest, TheDialogTakesTheTypedTextsWithinTheLimits)
{
    // Eleven digits are typed against a limit of 10, so the 'X' is lost, and 51 letters against
    // 50; with 0 both texts come through whole.
    const struct
    {
        int maxIde;
        int maxName;
        QString ide;
        QString name;
    } cases[] = {
        {10, 50, u"0123456789"_s, QString(50, u'K')},
        {0, 0, u"0123456789X"_s, QString(51, u'K')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxIde);
        CMapPodklCopyDialog dialog({.strSourceIde = u"001"_s,
                                    .strSourceName = u"Kraj"_s,
                                    .nMaxIde = c.maxIde,
                                    .nMaxName = c.maxName,
                                    .strNewIde = u"001"_s,
                                    .strNewName = u"Kraj"_s});
        auto* ide = dialog.findChild<QLineEdit*>(QString::number(kNewIde));
        auto* name = dialog.findChild<QLineEdit*>(QString::number(kNewNameMapPodklCopy));
        ASSERT_TRUE(ide && name);
        for (const int id : {kIdeMapPodkl, kNazMapPodkl}) {
            auto* source = dialog.findChild<QLineEdit*>(QString::number(id));
            ASSERT_TRUE(source);
            EXPECT_TRUE(source->isReadOnly()) << id;
        }
        dialog.show();
        // A picture is saved when the variable names a folder, and from the limited case alone, so
        // the second pass does not overwrite it.
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty() && c.maxIde > 0)
            dialog.grab().save(folder + u"/8275.png"_s);
        // The prefilled "001" would otherwise take three of the ten characters.
        ide->clear();
        TypeKeys(ide, u"0123456789X"_s);
        name->clear();
        TypeKeys(name, QString(51, u'K'));
        dialog.accept();
        EXPECT_EQ(dialog.m_names.strNewIde, c.ide);
        EXPECT_EQ(dialog.m_names.strNewName, c.name);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(MapProfileCopyTest);

} // namespace ZYR_UNITY_ID
} // namespace
