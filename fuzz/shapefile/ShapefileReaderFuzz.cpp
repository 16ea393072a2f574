// Fuzz target of the map layer reader (build and a long session: see CMakeLists.txt beside it): the main
// file, its index and its attribute table. Besides crashes, hangs and memory errors it checks that every
// refusal says why.
#include "framework/platform/ByteCursor.h"
#include "mapengine/layers/MapException.h"
#include "mapengine/shapefiles/MapShpFile.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

// A broken promise of the reader ends the run as a crash.
void Require(bool holds)
{
    if (!holds)
        std::abort();
}

void WriteFile(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), bytes.size());
}

} // namespace

// The data is the layer's three files: the main file and the index, each after its length in four bytes (least
// significant first), then the table. The layer is read as a map reads it: every shape, its bounds and every
// attribute of the first records.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CByteCursor input(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const std::optional<quint32> mainLength = input.U32();
    const std::optional<QByteArrayView> main = mainLength ? input.Bytes(*mainLength) : std::nullopt;
    const std::optional<quint32> indexLength = main ? input.U32() : std::nullopt;
    const std::optional<QByteArrayView> index = indexLength ? input.Bytes(*indexLength) : std::nullopt;
    if (!index)
        return 0;
    static const QString base = QDir::tempPath() + QStringLiteral("/shp-fuzz-%1").arg(::getpid());
    WriteFile(base + QStringLiteral(".shp"), *main);
    WriteFile(base + QStringLiteral(".shx"), *index);
    WriteFile(base + QStringLiteral(".dbf"), *input.Bytes(input.Left()));
    {
        CMapShpFile file(base + QStringLiteral(".shp"), nullptr);
        try {
            file.OpenFiles();
            file.ReadTables();
            file.LoadShapeData();
            std::vector<std::vector<MapPoint>> parts;
            for (int i = 0; i < file.GetRecordCount(); ++i) {
                MapRect box;
                file.GetShapeBounds(i, box);
                file.ReadShapeRecord(i, parts);
            }
            CDbf& table = file.GetDbf();
            for (int record = 0; record < std::min(table.GetRecordCount(), 64); ++record) {
                for (int field = 0; field < table.GetFieldCount(); ++field)
                    (void)table.GetFieldText(record, field);
            }
        } catch (const CMapException& refusal) {
            Require(!refusal.GetText().isEmpty());
        }
    }
    for (const char* extension : {".shp", ".shx", ".dbf"})
        QFile::remove(base + QString::fromLatin1(extension));
    return 0;
}
