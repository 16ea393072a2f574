#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/platform/values/Cp1250.h"
#include "maps/TrExportShpCondition.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gdal.h>
#include <gtest/gtest.h>
#include <ogr_api.h>
#include <optional>
#include <shapefil.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// One input record: a point and its attributes, nullopt for NULL; '?' is the logical field's NULL.
struct SRow
{
    double x;
    std::optional<QString> name = {};
    std::optional<int> count = {};
    std::optional<double> area = {};
    char active;
};

// Obce: NAZEV (text), POCET (integer), PLOCHA (double), AKTIVNI (logical); the last shape is cut
// off in the main file, so it cannot be read.
const SRow kRows[] = {
    {.x = 1, .name = u"Praha"_s, .count = 1300, .area = 496.21, .active = 'T'},
    {.x = 2, .name = u"Prachatice"_s, .count = 11, .area = 38.3, .active = 'F'},
    {.x = 3, .name = u"Plzeň"_s, .count = 170, .area = 137.67, .active = 'T'},
    {.x = 4, .name = u"Brno"_s, .count = 380, .area = 230.18, .active = '?'},
    {.x = 5, .active = 'T'},
    {.x = 6, .name = u"Řevnice"_s, .count = 3, .area = 10.5, .active = 'F'},
    {.x = 7, .name = u"ostrava"_s, .count = 284, .area = 214.0, .active = 'T'},
    {.x = 8, .name = u"Poškozený"_s, .count = 1, .area = 1.0, .active = 'T'},
};

void WriteInput(const QString& base)
{
    const QByteArray path = QFile::encodeName(base);
    SHPHandle shp = SHPCreate(path.constData(), SHPT_POINT);
    DBFHandle dbf = DBFCreate(path.constData());
    DBFAddField(dbf, "NAZEV", FTString, 20, 0);
    DBFAddField(dbf, "POCET", FTInteger, 6, 0);
    DBFAddField(dbf, "PLOCHA", FTDouble, 10, 2);
    DBFAddField(dbf, "AKTIVNI", FTLogical, 1, 0);
    int record = 0;
    for (const SRow& row : kRows) {
        double x = row.x;
        double y = -row.x;
        SHPObject* point = SHPCreateSimpleObject(SHPT_POINT, 1, &x, &y, nullptr);
        SHPWriteObject(shp, -1, point);
        SHPDestroyObject(point);
        if (row.name)
            DBFWriteStringAttribute(dbf, record, 0, Cp1250::Encode(*row.name).constData());
        else
            DBFWriteNULLAttribute(dbf, record, 0);
        if (row.count)
            DBFWriteIntegerAttribute(dbf, record, 1, *row.count);
        else
            DBFWriteNULLAttribute(dbf, record, 1);
        if (row.area)
            DBFWriteDoubleAttribute(dbf, record, 2, *row.area);
        else
            DBFWriteNULLAttribute(dbf, record, 2);
        if (row.active == '?')
            DBFWriteNULLAttribute(dbf, record, 3);
        else
            DBFWriteLogicalAttribute(dbf, record, 3, row.active);
        ++record;
    }
    DBFClose(dbf);
    SHPClose(shp);
    QFile main(base + u".shp"_s);
    ASSERT_TRUE(main.resize(main.size() - 4));
}

// What GDAL reads of the output: per feature the point's x and the four attributes as the file's
// texts ("-" for a field that is not set).
QStringList ReadWithGdal(const QString& path)
{
    GDALAllRegister();
    // The texts stay the file's bytes.
    const char* options[] = {"ENCODING=", nullptr};
    GDALDatasetH dataset = GDALOpenEx(QFile::encodeName(path).constData(), GDAL_OF_VECTOR, nullptr, options, nullptr);
    if (!dataset)
        return {u"not readable"_s};
    QStringList features;
    OGRLayerH layer = GDALDatasetGetLayer(dataset, 0);
    OGR_L_ResetReading(layer);
    while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
        QStringList values{QString::number(OGR_G_GetX(OGR_F_GetGeometryRef(feature), 0))};
        for (int field = 0; field < OGR_F_GetFieldCount(feature); ++field)
            values << (OGR_F_IsFieldSetAndNotNull(feature, field)
                           ? Cp1250::Decode(OGR_F_GetFieldAsString(feature, field))
                           : u"-"_s);
        features << values.join(u'|');
        OGR_F_Destroy(feature);
    }
    OGRFeatureDefnH definition = OGR_L_GetLayerDefn(layer);
    QStringList names;
    for (int field = 0; field < OGR_FD_GetFieldCount(definition); ++field)
        names << QString::fromLatin1(OGR_Fld_GetNameRef(OGR_FD_GetFieldDefn(definition, field)));
    GDALClose(dataset);
    features.prepend(names.join(u'|'));
    return features;
}

// The features of the input rows as the output should hold them: a logical value is never
// written, so it stays unset; its NULL is copied as every NULL is, as the table's "?".
QStringList Expected(std::initializer_list<int> rows)
{
    QStringList features{u"NAZEV|POCET|PLOCHA|AKTIVNI"_s};
    for (const int i : rows) {
        const SRow& row = kRows[i];
        features << QStringList{QString::number(row.x), row.name.value_or(u"-"_s),
                                row.count ? QString::number(*row.count) : u"-"_s,
                                row.area ? QString::number(*row.area, 'f', 2) : u"-"_s,
                                row.active == '?' ? u"?"_s : u"-"_s}
                        .join(u'|');
    }
    return features;
}

class ShpExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        WriteInput(m_folder.filePath(u"obce"_s));
    }

    // Runs the export of the input with what the user confirms in the dialog.
    bool Export(const QString& input, CTrExportShpCondition::SChoice choice)
    {
        CTrExportShpCondition command(input, [&choice](CTrExportShpCondition::SChoice& asked) {
            choice.strInputName = asked.strInputName;
            asked = choice;
            return true;
        });
        return command.Execute();
    }
    QString Output() const { return m_folder.filePath(u"vyber.shp"_s); }

    QTemporaryDir m_folder;
    CTestDataApp m_app{QString(), m_folder.filePath(u"QelZyr.log"_s)};
};

// The output holds exactly the shapes whose records meet both conditions, in input order, with
// their attributes; texts compare as the file's bytes, so "=" means "begins with".
TEST_F(ShpExportTest, TheOutputHoldsExactlyTheShapesThatMeetBothConditions)
{
    using C = CTrExportShpCondition::SCondition;
    const struct
    {
        const char* what;
        C first;
        C second;
        QStringList features;
    } cases[] = {
        {"no condition copies every readable shape", {}, {}, Expected({0, 1, 2, 3, 4, 5, 6})},
        {"a text begins with the value", {u"NAZEV"_s, u"="_s, u"Pra"_s}, {}, Expected({0, 1})},
        {"an empty operator is =", {u"NAZEV"_s, QString(), u"Brno"_s}, {}, Expected({3})},
        {"<> is every other text, NULL not", {u"NAZEV"_s, u"<>"_s, u"Pra"_s}, {}, Expected({2, 3, 5, 6})},
        {"< compares the leading bytes, case-sensitive", {u"NAZEV"_s, u"<"_s, u"Pra"_s}, {}, Expected({2, 3})},
        {"Czech letters in their code page", {u"NAZEV"_s, u">="_s, u"Ř"_s}, {}, Expected({5})},
        {"integers", {u"POCET"_s, u">="_s, u"170"_s}, {}, Expected({0, 2, 3, 6})},
        {"an integer value is its leading digits", {u"POCET"_s, u"<"_s, u"12 tisíc"_s}, {}, Expected({1, 5})},
        {"doubles with a point", {u"PLOCHA"_s, u"<="_s, u"38.3"_s}, {}, Expected({1, 5})},
        {"NULL meets only an empty value", {u"POCET"_s, u"="_s, QString()}, {}, Expected({4})},
        {"a logical field is no test, its NULL still is",
         {u"AKTIVNI"_s, u"="_s, u"F"_s},
         {},
         Expected({0, 1, 2, 4, 5, 6})},
        {"a field the table lacks is no condition",
         {u"OKRES"_s, u"="_s, u"Tábor"_s},
         {},
         Expected({0, 1, 2, 3, 4, 5, 6})},
        {"an empty field is no condition", {QString(), u"="_s, u"Brno"_s}, {}, Expected({0, 1, 2, 3, 4, 5, 6})},
        {"both conditions hold", {u"NAZEV"_s, u"="_s, u"P"_s}, {u"PLOCHA"_s, u">"_s, u"100"_s}, Expected({0, 2})},
        {"the second alone", {}, {u"POCET"_s, u"<>"_s, u"1300"_s}, Expected({1, 2, 3, 5, 6})},
    };
    for (const auto& c : cases) {
        m_app.m_messages.m_messages.clear();
        EXPECT_TRUE(
            Export(m_folder.filePath(u"obce.shp"_s), {.strOutputName = Output(), .first = c.first, .second = c.second}))
            << c.what;
        EXPECT_EQ(ReadWithGdal(Output()), c.features) << c.what;
        EXPECT_EQ(m_app.m_messages.Texts(),
                  QStringList{u"Soubor: '"_s + Output() + u"'\nse podařilo úspěšně vytvořit !"_s})
            << c.what;
    }
}

// An input in upper case finds its "KRAJE.DBF"; the output is written with lower-case extensions.
TEST_F(ShpExportTest, AnUpperCaseInputFindsItsTable)
{
    QDir folder(m_folder.path());
    for (const char* extension : {"shp", "shx", "dbf"})
        ASSERT_TRUE(folder.rename(u"obce."_s + QLatin1String(extension),
                                  u"KRAJE."_s + QString::fromLatin1(extension).toUpper()));
    EXPECT_TRUE(Export(folder.filePath(u"KRAJE.SHP"_s),
                       {.strOutputName = folder.filePath(u"VYBER.SHP"_s), .first = {u"NAZEV"_s, u"="_s, u"Pra"_s}}));
    EXPECT_EQ(ReadWithGdal(folder.filePath(u"VYBER.shp"_s)), Expected({0, 1}));
    for (const char* extension : {"shp", "shx", "dbf"})
        EXPECT_TRUE(folder.exists(u"VYBER."_s + QLatin1String(extension))) << extension;
}

// What stops the export, with its message: nothing is written then.
TEST_F(ShpExportTest, RefusalsStopWithTheirMessage)
{
    const QString input = m_folder.filePath(u"obce.shp"_s);
    // An output that cannot be deleted: a folder of its name, with the old table beside it.
    QDir(m_folder.path()).mkpath(u"vyber.shp/stare"_s);
    {
        QFile old(m_folder.filePath(u"vyber.dbf"_s));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("stary");
    }
    const struct
    {
        QString input;
        QString output;
        QString message;
    } cases[] = {
        {QString(), Output(), u"Název podkladového souboru musí být vyplněn !"_s},
        {input, QString(), u"Název výstupního souboru musí být vyplněn !"_s},
        {m_folder.filePath(u"obce.dbf"_s), Output(), u"Název podkladového souboru musí být typ 'SHP' !"_s},
        {input, m_folder.filePath(u"vyber.shx"_s), u"Název výstupního souboru musí být typ 'SHP' !"_s},
        {m_folder.filePath(u"chybi.shp"_s), Output(),
         u"Soubor: '"_s + m_folder.filePath(u"chybi.shp"_s) + u"' se nepodařilo otevřít !"_s},
        {input, Output(), u"Existující soubor: '"_s + Output() + u"' se nepodařilo vymazat !"_s},
    };
    for (const auto& c : cases) {
        m_app.m_messages.m_messages.clear();
        EXPECT_FALSE(Export(c.input, {.strOutputName = c.output})) << c.message.toStdString();
        EXPECT_EQ(m_app.m_messages.Texts(), QStringList{c.message});
        QFile old(m_folder.filePath(u"vyber.dbf"_s));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "stary") << c.message.toStdString();
        EXPECT_FALSE(QFile::exists(m_folder.filePath(u"vyber.shx"_s)));
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
