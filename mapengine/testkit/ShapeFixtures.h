#pragma once

#include "mapengine/coordinates/MapRect.h"

#include <QByteArray>
#include <QString>
#include <shapefil.h>
#include <string>
#include <vector>

// Small shapefiles written with shapelib into a test's temporary folder, and read back with it
// as the reference of what the files hold.
struct SShapeFixture
{
    // One record: its parts (a point record has one part of one point); type −1 takes the
    // file's type, 0 writes a null shape.
    struct SRecord
    {
        std::vector<std::vector<MapPoint>> parts;
        int nType = -1;
    };
    struct SField
    {
        std::string name;
        DBFFieldType type = FTString;
        int nWidth = 20;
        int nDecimals = 0;
    };

    explicit SShapeFixture(int type = SHPT_POINT) : nType(type) {}

    int nType;
    std::vector<SRecord> records;
    std::vector<SField> fields{{.name = "NAZEV"}};
    // One row of texts per dBase record (may be more or fewer rows than records).
    std::vector<std::vector<std::string>> rows;

    SShapeFixture& Add(std::vector<std::vector<MapPoint>> parts, std::string name = {}, int type = -1)
    {
        records.push_back({std::move(parts), type});
        rows.push_back({std::move(name)});
        return *this;
    }

    // Writes base.shp, base.shx and base.dbf; base is the path without the extension.
    void Write(const QString& base) const
    {
        const QByteArray path = base.toLocal8Bit();
        SHPHandle shp = SHPCreate(path.constData(), nType);
        for (size_t r = 0; r < records.size(); ++r) {
            const SRecord& record = records[r];
            std::vector<int> starts;
            std::vector<double> x;
            std::vector<double> y;
            for (const std::vector<MapPoint>& part : record.parts) {
                starts.push_back(int(x.size()));
                for (const MapPoint& p : part) {
                    x.push_back(p.x);
                    y.push_back(p.y);
                }
            }
            const int type = record.nType < 0 ? nType : record.nType;
            const bool parted = type != SHPT_POINT && type != SHPT_POINTZ && type != SHPT_MULTIPOINT && type != 0;
            SHPObject* object = SHPCreateObject(type, -1, parted ? int(starts.size()) : 0, starts.data(), nullptr,
                                                int(x.size()), x.data(), y.data(), nullptr, nullptr);
            SHPWriteObject(shp, -1, object);
            SHPDestroyObject(object);
        }
        SHPClose(shp);
        DBFHandle dbf = DBFCreate(path.constData());
        for (const SField& field : fields)
            DBFAddField(dbf, field.name.c_str(), field.type, field.nWidth, field.nDecimals);
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t f = 0; f < rows[r].size() && f < fields.size(); ++f)
                DBFWriteStringAttribute(dbf, int(r), int(f), rows[r][f].c_str());
        if (rows.empty() && !fields.empty())
            DBFWriteNULLAttribute(dbf, 0, 0);
        DBFClose(dbf);
    }
};

// What shapelib reads of record i: its type, parts and box.
struct SShapeReference
{
    int nType = 0;
    std::vector<std::vector<MapPoint>> parts;
    MapRect box;

    static SShapeReference Read(const QString& base, int i)
    {
        SShapeReference reference;
        SHPHandle shp = SHPOpen(base.toLocal8Bit().constData(), "rb");
        if (!shp)
            return reference;
        SHPObject* object = SHPReadObject(shp, i);
        if (object) {
            reference.nType = object->nSHPType;
            reference.box = {object->dfXMin, object->dfXMax, object->dfYMin, object->dfYMax};
            const int parts = std::max(object->nParts, 1);
            for (int k = 0; k < parts && object->nVertices > 0; ++k) {
                const int start = object->nParts ? object->panPartStart[k] : 0;
                const int end = k + 1 < object->nParts ? object->panPartStart[k + 1] : object->nVertices;
                reference.parts.emplace_back();
                for (int v = start; v < end; ++v)
                    reference.parts.back().push_back({object->padfX[v], object->padfY[v]});
            }
            SHPDestroyObject(object);
        }
        SHPClose(shp);
        return reference;
    }
};
