#include "registers/railway/MeltaReader.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

// The line limits and field counts of the received files, as the import reads them.
struct SLayout
{
    int limit;
    int fields;
};
constexpr SLayout kLayouts[] = {{126, 1}, {510, 2}, {678, 3}, {210, 18}, {202, 12}, {194, 9}};

// A broken promise of the reader ends the run as a crash.
void Require(bool holds)
{
    if (!holds)
        std::abort();
}

// Runs the reading step; a refusal is an answer, and it names the file.
template <class F> void Refusable(const QString& path, const F& read)
{
    try {
        read();
    } catch (const CMeltaRefusal& refusal) {
        Require(refusal.Text().contains(path));
    }
}

} // namespace

// The first byte chooses the file's layout; the rest is the file, read as the import reads it:
// every record's fields taken as numbers, texts, times and GUIDs, until the end or a refusal.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const SLayout layout = kLayouts[data[0] % std::size(kLayouts)];
    static const QString path = QDir::tempPath() + QStringLiteral("/zyr-melta-fuzz-") + QString::number(getpid());
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
    }
    Refusable(path, [&] {
        CMeltaReader reader(path, layout.limit);
        if (layout.fields == 1) {
            while (const std::optional<QString> line = reader.NextLine()) {
                Require(line->size() <= layout.limit);
                MeltaPeriodStart(*line);
            }
            return;
        }
        while (const std::optional<QStringList> record = reader.NextRecord(layout.fields)) {
            Require(record->size() >= layout.fields);
            for (int i = 0; i < layout.fields; ++i) {
                Refusable(path, [&] { Require(reader.Text(*record, i, 15).size() <= 15); });
                Refusable(path, [&] { reader.Int(*record, i); });
                Refusable(path, [&] {
                    if (const std::optional<int> seconds = reader.SecondsOfDay(*record, i))
                        Require(*seconds >= 0 && *seconds < 24 * 3600);
                });
                Refusable(path, [&] { Require(reader.Guid(*record, i).size() == 36); });
            }
        }
    });
    return 0;
}
