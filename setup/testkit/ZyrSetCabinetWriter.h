#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

// A writer of stored (uncompressed) cabinet chains for the installer's tests: the entries' data is
// cut after a given number of bytes per cabinet, so that the files at the cuts span two or more
// cabinets.
class CZyrSetCabinetWriter
{
public:
    struct SEntry
    {
        QByteArray name;
        QByteArray data;
        QDateTime time = QDateTime(QDate(2026, 3, 1), QTime(10, 20, 30));
        quint16 attributes = 0x20;
    };

    void Add(const SEntry& entry) { m_entries.push_back(entry); }

    // Writes stem + "1.cab", stem + "2.cab", … into the folder, each holding at most perCabinet
    // bytes of the data; the disk label of cabinet n is "DISK" + n. The names written, in order;
    // none when a file cannot be written.
    QStringList Write(const QString& folder, const QString& stem, qsizetype perCabinet) const;

private:
    std::vector<SEntry> m_entries;
};
