/*
 * Reads office packages through libzip from bytes that the reader itself holds, and writes new
 * packages to disk. Open has to succeed first: until then Has and Read answer false and StatedSize
 * -1, as all three test the one archive handle. Parts are looked up by their UTF-8 name, and a
 * failure comes back without libzip's reason. ZyrWriteZip shares no state with the reader and
 * opens, fills and closes its own archive within the call.
 */
#include "framework/document/ZyrZipArchive.h"

#include <QFile>
#include <limits>
#include <zip.h>

CZyrZipReader::CZyrZipReader() = default;

CZyrZipReader::~CZyrZipReader()
{
    if (m_pArchive)
        zip_discard(m_pArchive);
}

bool CZyrZipReader::Open(const QByteArray& package)
{
    // The old archive still reads from m_package, so it has to go before those bytes are replaced;
    // a refused package therefore leaves the reader closed.
    if (m_pArchive) {
        zip_discard(m_pArchive);
        m_pArchive = nullptr;
    }
    if (package.size() > kMaxPackageBytes || package.size() < 22)
        return false;
    // The source made below only points at these bytes (its free flag is 0), so the member must
    // keep them unchanged while the archive is open.
    m_package = package;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(m_package.constData(), static_cast<zip_uint64_t>(m_package.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return false;
    }
    // A successful open hands the source over to the archive; after a failed one it still belongs
    // to this method.
    m_pArchive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!m_pArchive)
        zip_source_free(source);
    zip_error_fini(&error);
    return m_pArchive != nullptr;
}

bool CZyrZipReader::Has(const QString& name) const
{
    return m_pArchive && zip_name_locate(m_pArchive, name.toUtf8().constData(), 0) >= 0;
}

bool CZyrZipReader::Read(const QString& name, QByteArray& content) const
{
    content.clear();
    if (!m_pArchive)
        return false;
    const QByteArray utf8 = name.toUtf8();
    zip_stat_t status;
    zip_stat_init(&status);
    if (zip_stat(m_pArchive, utf8.constData(), 0, &status) != 0 || !(status.valid & ZIP_STAT_SIZE) ||
        status.size > static_cast<zip_uint64_t>(kMaxPartBytes))
        return false;
    zip_file_t* file = zip_fopen(m_pArchive, utf8.constData(), 0);
    if (!file)
        return false;
    // The stated size may lie: read no more than it plus one byte, and refuse a longer part.
    content.resize(static_cast<qsizetype>(status.size) + 1);
    // With a stated size of 100 the buffer takes 101 bytes: reading all 101 refuses the part, and
    // a read error sets -1, so both meet the one test after the file is closed.
    zip_int64_t total = 0;
    while (total < content.size()) {
        const zip_int64_t n =
            zip_fread(file, content.data() + total, static_cast<zip_uint64_t>(content.size() - total));
        if (n <= 0) {
            if (n < 0)
                total = -1;
            break;
        }
        total += n;
    }
    zip_fclose(file);
    if (total < 0 || total > static_cast<zip_int64_t>(status.size)) {
        content.clear();
        return false;
    }
    content.resize(static_cast<qsizetype>(total));
    return true;
}

qint64 CZyrZipReader::StatedSize(const QString& name) const
{
    zip_stat_t status;
    zip_stat_init(&status);
    // Unlike Read, this does not apply kMaxPartBytes, so a size it returns may belong to a part
    // that Read refuses.
    if (!m_pArchive || zip_stat(m_pArchive, name.toUtf8().constData(), 0, &status) != 0 ||
        !(status.valid & ZIP_STAT_SIZE) || status.size > zip_uint64_t(std::numeric_limits<qint64>::max()))
        return -1;
    return qint64(status.size);
}

bool ZyrWriteZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& parts)
{
    int code = 0;
    // libzip writes beside the file and renames the result over it when closing.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    for (const auto& [name, content] : parts) {
        // libzip reads the content only in zip_close, so the parts must stay alive until then. The
        // archive owns the source once it is added, and a repeated name replaces the earlier part.
        zip_source_t* source =
            zip_source_buffer(archive, content.constData(), static_cast<zip_uint64_t>(content.size()), 0);
        if (!source ||
            zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    // A failed close leaves the archive allocated, so it still has to be discarded.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return false;
    }
    return true;
}
