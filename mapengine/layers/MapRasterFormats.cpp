/*
 * Loads the raster plugin once and passes open calls and error texts through its two C entry
 * points. Both public functions go through Reader, so whichever runs first triggers the loading. A
 * failed load is remembered, not retried.
 */
#include "mapengine/layers/MapRasterFormats.h"

#include "framework/platform/ProgramPath.h"
#include "mapengine/layers/MapException.h"

#include <QFile>
#include <QLibrary>
#include <mutex>

namespace {

struct SRasterReader
{
    QLibrary library;
    ZyrOpenRasterFileFunction open = nullptr;
    ZyrRasterErrorFunction error = nullptr;
    QString failure;
};

const SRasterReader& Reader()
{
    static SRasterReader reader;
    static std::once_flag once;
    // Concurrent first callers wait here until the loading has finished, so none sees half-filled
    // pointers.
    std::call_once(once, [] {
        // Never unloaded: the files it opened are objects of its code.
        reader.library.setFileName(ProgramDirectory() + QStringLiteral("/libzyrgdal.so"));
        reader.library.setLoadHints(QLibrary::PreventUnloadHint);
        if (reader.library.load()) {
            reader.open = reinterpret_cast<ZyrOpenRasterFileFunction>(reader.library.resolve("ZyrOpenRasterFile"));
            reader.error = reinterpret_cast<ZyrRasterErrorFunction>(reader.library.resolve("ZyrRasterError"));
        }
        if (!reader.open || !reader.error)
            reader.failure = reader.library.errorString();
    });
    return reader;
}

} // namespace

std::unique_ptr<CMapRasterFile> MapOpenRasterFile(const QString& path)
{
    const SRasterReader& reader = Reader();
    if (!reader.open)
        throw CMapException(QStringLiteral("Knihovnu pro čtení rastrových souborů se nepodařilo načíst: ") +
                            reader.failure);
    // The caller takes ownership of the returned object. A null result stays an empty pointer,
    // which OpenDataset reports.
    return std::unique_ptr<CMapRasterFile>(reader.open(QFile::encodeName(path).constData()));
}

QString MapRasterError()
{
    const SRasterReader& reader = Reader();
    // Without the plugin's error function, the loader's message is the best available explanation.
    return reader.error ? QString::fromUtf8(reader.error()) : reader.failure;
}
