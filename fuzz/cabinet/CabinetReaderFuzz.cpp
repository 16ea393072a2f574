#include "setup/ZyrSetCabinetHeader.h"
#include "setup/ZyrSetException.h"
#include "setup/ZyrSetExtraction.h"
#include "setup/ZyrSetFileRules.h"
#include "setup/ZyrSetPlacement.h"
#include "setup/testkit/ZyrSetRecordedProgress.h"
#include "setup/testkit/ZyrSetScriptedPrompt.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

// A broken promise of the reader ends the run as a crash.
void Require(bool holds)
{
    if (!holds)
        std::abort();
}

// Every file below the folder, as absolute clean paths.
QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir::cleanPath(it.next());
    return files;
}

} // namespace

// The data is the first cabinet of the medium, extracted as an installation does; every question (a next cabinet
// that is not there) is answered Cancel. The extraction either ends with all it wrote inside the target folder, or
// refuses and, taken back, leaves nothing there; the medium is never written to.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString root = QDir::tempPath() + QStringLiteral("/zyr-cabinet-fuzz-") + QString::number(getpid());
    const QString medium = root + QStringLiteral("/medium/");
    const QString target = root + QStringLiteral("/target/");
    QDir(root).removeRecursively();
    QDir().mkpath(medium);
    QDir().mkpath(target);
    const QString cabinet = medium + CZyrSetExtraction::CabinetName(1);
    {
        QFile file(cabinet);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    ZyrSetCabinetHeader::ReadFolderIndexes(cabinet);

    CZyrSetScriptedPrompt prompt;
    prompt.m_bDefaultAnswer = false;
    CZyrSetRecordedProgress progress;
    CZyrSetPlacement placement;
    const QString temp = target + QStringLiteral("_zyrTmp/");
    placement.SetTempFolder(temp);
    CZyrSetFileRules rules(prompt, placement);
    CZyrSetExtraction extraction(prompt, progress, rules, placement, medium, target, temp);
    bool refused = false;
    try {
        extraction.ExtractAll();
        placement.Commit();
    } catch (const CZyrSetException&) {
        placement.Rollback();
        refused = true;
    }
    for (const QString& file : FilesBelow(root)) {
        if (file.startsWith(QDir::cleanPath(medium) + u'/'))
            Require(file == QDir::cleanPath(cabinet));
        else
            Require(!refused && file.startsWith(QDir::cleanPath(target) + u'/'));
    }
    Require(QFile(cabinet).size() == qint64(size));
    return 0;
}
