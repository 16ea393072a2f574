#include "setup/ZyrSetExtraction.h"

#include "framework/platform/values/Cp1250.h"
#include "setup/ZyrSetCabinetHeader.h"
#include "setup/ZyrSetException.h"
#include "setup/ZyrSetFileRules.h"
#include "setup/ZyrSetPlacement.h"
#include "setup/ZyrSetProgressView.h"
#include "setup/ZyrSetPrompt.h"
#include "setup/ZyrSetStrings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <list>
#include <memory>
#include <mspack.h>

namespace {

const QString kEarlyEnd = QStringLiteral("Předčasné ukončení !");
// Where the check of an entry writes what it reads.
const char* const kNowhere = "/dev/null";

// The text of the code, naming the cabinet file it arose at.
QString CabinetError(int code, const QString& path)
{
    return CZyrSetExtraction::ErrorText(code) + QStringLiteral("\n\nCabinet: ") + path;
}

struct SDecompressorDeleter
{
    void operator()(mscab_decompressor* decompressor) const { mspack_destroy_cab_decompressor(decompressor); }
};
using TDecompressor = std::unique_ptr<mscab_decompressor, SDecompressorDeleter>;

TDecompressor CreateDecompressor()
{
    TDecompressor decompressor(mspack_create_cab_decompressor(nullptr));
    if (!decompressor)
        throw CZyrSetException(QStringLiteral("Nelze provest FDICreate !"));
    return decompressor;
}

// A cabinet opened from the chain's folder, closed with everything appended to it.
class CCabinet
{
public:
    CCabinet(mscab_decompressor& decompressor, mscabd_cabinet* cabinet)
        : m_decompressor(decompressor), m_cabinet(cabinet)
    {
    }
    ~CCabinet()
    {
        if (m_cabinet)
            m_decompressor.close(&m_decompressor, m_cabinet);
    }
    CCabinet(const CCabinet&) = delete;
    CCabinet& operator=(const CCabinet&) = delete;
    mscabd_cabinet* Get() const { return m_cabinet; }

private:
    mscab_decompressor& m_decompressor;
    mscabd_cabinet* m_cabinet;
};

// The decompressor keeps the name it was given and reads the cabinet by it while it extracts, so
// the names live in a list as long as the chain.
mscabd_cabinet* Open(mscab_decompressor& decompressor, const QString& path, std::list<QByteArray>& names)
{
    names.push_back(QFile::encodeName(path));
    mscabd_cabinet* cabinet = decompressor.open(&decompressor, names.back().constData());
    if (!cabinet)
        throw CZyrSetException(CabinetError(decompressor.last_error(&decompressor), path));
    return cabinet;
}

// A name without the UTF-8 flag is in the code page of the system's cabinets.
QString EntryName(const mscabd_file& file)
{
    return (file.attribs & MSCAB_ATTRIB_UTF_NAME) ? QString::fromUtf8(file.filename) : Cp1250::Decode(file.filename);
}

// The entry's time and attributes on the extracted file: read-only clears the write rights, and a
// program or script is made executable; hidden, system and archive mean nothing here.
bool ApplyEntryAttributes(const QString& path, const mscabd_file& file)
{
    QFile extracted(path);
    if (!extracted.open(QIODevice::ReadOnly))
        return false;
    const QDateTime time(QDate(file.date_y, file.date_m, file.date_d), QTime(file.time_h, file.time_m, file.time_s));
    const QByteArray start = extracted.read(4);
    if (!extracted.setFileTime(time, QFileDevice::FileModificationTime))
        return false;
    extracted.close();
    // The user's rights as the file system grants them are no part of the file's own.
    QFileDevice::Permissions permissions =
        QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    if (start == "\x7f"
                 "ELF" ||
        start.startsWith("#!"))
        permissions |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    if (file.attribs & MSCAB_ATTRIB_RDONLY)
        permissions &= ~(QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther);
    return QFile::setPermissions(path, permissions);
}

} // namespace

CZyrSetExtraction::CZyrSetExtraction(CZyrSetPrompt& prompt, CZyrSetProgressView& progress, CZyrSetFileRules& rules,
                                     CZyrSetPlacement& placement, const QString& sourceFolder,
                                     const QString& targetFolder, const QString& tempFolder)
    : m_prompt(prompt), m_progress(progress), m_rules(rules), m_placement(placement), m_strSourceFolder(sourceFolder),
      m_strTargetFolder(targetFolder), m_strTempFolder(tempFolder)
{
}

QString CZyrSetExtraction::CabinetName(int n)
{
    return ZyrSetString(kIdsSetAppTitle) + QString::number(n) + QStringLiteral(".cab");
}

QString CZyrSetExtraction::ErrorText(int code)
{
    switch (code) {
    case MSPACK_ERR_OK:
        return QStringLiteral("Bez chyby !");
    case MSPACK_ERR_OPEN:
        return QStringLiteral("Cabinet nebyl nalezen !");
    case MSPACK_ERR_SIGNATURE:
        return QStringLiteral("Není cabinet !");
    case MSPACK_ERR_READ:
    case MSPACK_ERR_SEEK:
    case MSPACK_ERR_DATAFORMAT:
    case MSPACK_ERR_CHECKSUM:
        return QStringLiteral("Cabinet je poškozen !");
    case MSPACK_ERR_NOMEMORY:
        return QStringLiteral("Chyba alokace paměti !");
    case MSPACK_ERR_DECRUNCH:
        return QStringLiteral("Chyba dekomprese !");
    case MSPACK_ERR_WRITE:
        return QStringLiteral("Chyba zápisu do cílového souboru !");
    }
    return QStringLiteral("Neznámá chyba");
}

QString CZyrSetExtraction::EntryError(int code, const QString& entryName)
{
    return ErrorText(code) + QStringLiteral("\n\nSoubor v cabinetu: ") + entryName;
}

void CZyrSetExtraction::ExtractAll()
{
    m_strNextCabinet = CabinetName(1);
    const int total = CountCabinetFiles();
    m_progress.SetRange(0, 2 * total);
    // A damaged cabinet or an unsafe name is found before anything is written.
    m_bChecking = true;
    ReadChain();
    m_bChecking = false;
    m_strNextCabinet = CabinetName(1);
    ExtractChain();
}

void CZyrSetExtraction::WaitForFile(const QString& path, const QString& text, const QString& caption)
{
    while (!QFileInfo::exists(path))
        if (!m_prompt.Ask(text, caption, EZyrSetButtons::OkCancel, true))
            throw CZyrSetException(kEarlyEnd);
}

int CZyrSetExtraction::CountCabinetFiles()
{
    int total = 0;
    bool hasNext = true;
    for (int n = 1; hasNext; ++n) {
        const QString path = m_strSourceFolder + CabinetName(n);
        if (n == 1)
            WaitForFile(path, QStringLiteral("Nepodařilo se najít soubor ") + path + QStringLiteral(" !"),
                        QStringLiteral("Nelze najít soubor"));
        int count = 0;
        if (!GetCabinetInfo(path, hasNext, count)) {
            if (n == 1)
                throw CZyrSetException(QStringLiteral("Soubor '") + path + QStringLiteral("' není CAB !"));
            // The later cabinets are on media that are not there yet.
            m_bPerCabinet = true;
            break;
        }
        total += count;
    }
    return total;
}

bool CZyrSetExtraction::GetCabinetInfo(const QString& path, bool& hasNext, int& fileCount)
{
    const std::optional<std::vector<uint16_t>> folders = ZyrSetCabinetHeader::ReadFolderIndexes(path);
    TDecompressor decompressor(mspack_create_cab_decompressor(nullptr));
    if (!folders || !decompressor)
        return false;
    const QByteArray name = QFile::encodeName(path);
    CCabinet cabinet(*decompressor, decompressor->open(decompressor.get(), name.constData()));
    if (!cabinet.Get())
        return false;
    fileCount = int(folders->size());
    if (!folders->empty() && ZyrSetCabinetHeader::ContinuesFromPrevious(folders->front()))
        fileCount -= 1;
    hasNext = (cabinet.Get()->flags & MSCAB_HDR_NEXTCAB) != 0;
    return true;
}

void CZyrSetExtraction::ExtractChain()
{
    if (!QDir().mkdir(m_strTempFolder) && !QFileInfo(m_strTempFolder).isDir())
        throw CZyrSetException(QStringLiteral("Nelze vytvořit dočasný adresář: ") + m_strTempFolder);
    ReadChain();
    // A folder that still holds files stays.
    QDir().rmdir(m_strTempFolder);
}

void CZyrSetExtraction::ReadChain()
{
    m_chainRead.clear();
    while (!m_strNextCabinet.isEmpty()) {
        const QString name = m_strNextCabinet;
        m_strNextCabinet.clear();
        ExtractCabinet(name);
    }
}

bool CZyrSetExtraction::AddOwnFiles(mscabd_cabinet& cabinet, const QString& path, size_t place,
                                    std::vector<SCabinetFile>& files)
{
    const std::optional<std::vector<uint16_t>> folders = ZyrSetCabinetHeader::ReadFolderIndexes(path);
    std::vector<mscabd_file*> own;
    for (mscabd_file* file = cabinet.files; file; file = file->next)
        own.push_back(file);
    if (!folders || own.size() != folders->size())
        return false;
    const mscabd_folder* spanning = nullptr;
    for (size_t i = 0; i < own.size(); ++i)
        if (ZyrSetCabinetHeader::ContinuesToNext((*folders)[i]))
            spanning = own[i]->folder;
    for (size_t i = 0; i < own.size(); ++i)
        files.push_back({QByteArray(own[i]->filename), EntryName(*own[i]), own[i]->offset, own[i]->length,
                         (*folders)[i], place, spanning && own[i]->folder == spanning});
    return true;
}

mscabd_file* CZyrSetExtraction::Find(mscabd_cabinet& chain, const SCabinetFile& wanted)
{
    for (mscabd_cabinet* cabinet = &chain; cabinet; cabinet = cabinet->nextcab)
        for (mscabd_file* file = cabinet->files; file; file = file->next)
            if (file->offset == wanted.offset && file->length == wanted.length && wanted.name == file->filename)
                return file;
    throw CZyrSetException(EntryError(MSPACK_ERR_DATAFORMAT, wanted.entryName));
}

void CZyrSetExtraction::ExtractCabinet(const QString& name)
{
    const QString path = m_strSourceFolder + name;
    EnterChain(path);
    TDecompressor decompressor = CreateDecompressor();
    std::list<QByteArray> names;
    CCabinet cabinet(*decompressor, Open(*decompressor, path, names));
    std::vector<SCabinetFile> files;
    if (!AddOwnFiles(*cabinet.Get(), path, 0, files))
        throw CZyrSetException(CabinetError(MSPACK_ERR_DATAFORMAT, path));
    if (m_strNextCabinet.isEmpty() && (cabinet.Get()->flags & MSCAB_HDR_NEXTCAB))
        m_strNextCabinet = QString::fromLatin1(cabinet.Get()->nextname);
    // The data of a folder that runs on into the next cabinet is read only with that cabinet joined
    // to the chain, whose own files then follow in the walk.
    mscabd_cabinet* tail = cabinet.Get();
    size_t joined = 0;
    for (size_t i = 0; i < files.size() && !m_bFailed; ++i) {
        // The rest of a file begun in the previous cabinet came with that cabinet.
        if (ZyrSetCabinetHeader::ContinuesFromPrevious(files[i].folder))
            continue;
        try {
            for (bool spans = files[i].spanningFolder && files[i].cabinet == joined; spans;) {
                const size_t before = files.size();
                tail = AppendNextCabinet(*decompressor, *tail, ++joined, names, files);
                spans = files.size() > before && files[before].folder == ZyrSetCabinetHeader::kContinuedBoth;
            }
            mscabd_file& file = *Find(*cabinet.Get(), files[i]);
            if (m_bChecking)
                CheckFile(*decompressor, file);
            else
                ExtractFile(*decompressor, file);
        } catch (const CZyrSetException& e) {
            m_bFailed = true;
            if (!e.GetMessage().isEmpty())
                m_prompt.ShowBox(e.GetMessage(), ZyrSetString(kIdsSetErrorCaption));
            if (!m_bChecking && m_entry.IsSafeName())
                QFile::remove(m_strTempFolder + m_entry.name);
        }
    }
    // The reason of an abort has been shown.
    if (m_bFailed)
        throw CZyrSetException(QString());
    // The chain goes on after the last cabinet this one was joined with.
    if (tail != cabinet.Get())
        m_strNextCabinet = (tail->flags & MSCAB_HDR_NEXTCAB) ? QString::fromLatin1(tail->nextname) : QString();
}

mscabd_cabinet* CZyrSetExtraction::AppendNextCabinet(mscab_decompressor& decompressor, mscabd_cabinet& tail,
                                                     size_t place, std::list<QByteArray>& names,
                                                     std::vector<SCabinetFile>& files)
{
    const QString name = QString::fromLatin1(tail.nextname);
    const QString path = m_strSourceFolder + name;
    EnterChain(path);
    // The bar follows the extraction; the check before it only reads.
    const bool perCabinet = m_bPerCabinet && !m_bChecking;
    if (perCabinet) {
        CheckCancelAndStep();
        CheckCancelAndStep();
    }
    WaitForFile(path,
                QStringLiteral("Vložte do floppy mechaniky disketu s označením ") + QString::fromLatin1(tail.nextinfo) +
                    QStringLiteral(" !"),
                QStringLiteral("Vložte jinou disketu"));
    if (perCabinet) {
        m_progress.SetPos(0);
        bool hasNext = false;
        int count = 0;
        if (!GetCabinetInfo(path, hasNext, count))
            throw CZyrSetException(QStringLiteral("Soubor '") + path + QStringLiteral("' není CAB !"));
        m_progress.SetRange(0, 2 * count + 2);
    }
    mscabd_cabinet* next = Open(decompressor, path, names);
    if (!AddOwnFiles(*next, path, place, files)) {
        decompressor.close(&decompressor, next);
        throw CZyrSetException(CabinetError(MSPACK_ERR_DATAFORMAT, path));
    }
    if (const int error = decompressor.append(&decompressor, &tail, next); error != MSPACK_ERR_OK) {
        decompressor.close(&decompressor, next);
        throw CZyrSetException(CabinetError(error, path));
    }
    return next;
}

void CZyrSetExtraction::EnterChain(const QString& path)
{
    // "./QelZyr1.cab" or another case names the same file.
    const QString file = QDir::cleanPath(path).toLower();
    if (m_chainRead.contains(file))
        throw CZyrSetException(CabinetError(MSPACK_ERR_DATAFORMAT, path));
    m_chainRead.insert(file);
}

void CZyrSetExtraction::CheckFile(mscab_decompressor& decompressor, mscabd_file& file)
{
    const QString entryName = EntryName(file);
    m_progress.SetStatus(QStringLiteral("Kontroluji:    ") + entryName);
    if (m_progress.CheckCancelled())
        throw CZyrSetException(kEarlyEnd);
    // A name that would leave its folder is a fault of the cabinet.
    if (!SZyrSetEntry::Classify(entryName).IsSafeName())
        throw CZyrSetException(EntryError(MSPACK_ERR_DATAFORMAT, entryName));
    // The decompressor holds the entry's size and data to the cabinet's own records as it reads them.
    if (const int error = decompressor.extract(&decompressor, &file, kNowhere); error != MSPACK_ERR_OK)
        throw CZyrSetException(EntryError(error, entryName));
}

void CZyrSetExtraction::ExtractFile(mscab_decompressor& decompressor, mscabd_file& file)
{
    const QString entryName = EntryName(file);
    OnCopyFile(entryName);
    // A name from the cabinet that would leave the temporary folder is never created, even from a cabinet
    // replaced since its check.
    if (!m_entry.IsSafeName())
        throw CZyrSetException(EntryError(MSPACK_ERR_DATAFORMAT, entryName));
    const QString tempPath = m_strTempFolder + m_entry.name;
    if (const int error = decompressor.extract(&decompressor, &file, QFile::encodeName(tempPath).constData());
        error != MSPACK_ERR_OK)
        throw CZyrSetException(EntryError(error == MSPACK_ERR_OPEN ? MSPACK_ERR_WRITE : error, entryName));
    if (!ApplyEntryAttributes(tempPath, file))
        throw CZyrSetException(EntryError(MSPACK_ERR_WRITE, entryName));
    OnFileExtracted(tempPath);
}

void CZyrSetExtraction::OnCopyFile(const QString& entryName)
{
    m_entry = SZyrSetEntry::Classify(entryName);
    m_rules.SetCategory(m_entry.category);
    if (m_entry.category == kSetCatArchive)
        m_bArchiveSeen = true;
    m_progress.SetStatus(QStringLiteral("Kopíruji do:    ") + GetCategoryFolder() + m_entry.name);
}

QString CZyrSetExtraction::GetCategoryFolder()
{
    // The folders below the target are made when they are first asked for.
    const QString folder = ZyrSetCategoryFolder(m_entry.category, m_strTargetFolder, m_strTempFolder);
    m_placement.CreateFolderPath(folder);
    return folder;
}

void CZyrSetExtraction::OnFileExtracted(const QString& tempPath)
{
    CheckCancelAndStep();
    // The prerequisites of old systems are never run here: they are only taken out of the way.
    if (!m_entry.IsPrerequisite())
        m_rules.Apply(m_strTempFolder, GetCategoryFolder(), m_entry.name);
    QFile::remove(tempPath);
    m_rules.EndFile();
    CheckCancelAndStep();
}

void CZyrSetExtraction::CheckCancelAndStep()
{
    if (m_progress.CheckCancelled())
        throw CZyrSetException(kEarlyEnd);
    m_progress.StepIt();
}
