#pragma once

#include "framework/data/ZyrTransaction.h"

#include <QDate>
#include <QString>
#include <functional>
#include <span>

class CMeltaFile;

// The exchange of text files with the railway timetable system: the requested trains of the own
// node go out with their calendars and routes, and the closed points and sections go out as
// requests for detours. The transfer runs in one database transaction.
class CTrWizPrenMelta : public CZyrTransaction
{
public:
    enum ETransfer
    {
        kExportRequests = 0,
        kImportTimetables = 1,
        kExportClosures = 2,
    };

    CTrWizPrenMelta() = default;

    // What the wizard chose: the transfer, the folder and file name without extension (the base
    // name of every file) and the start of the timetable period.
    void SetTransfer(int transfer, const QString& baseName, const QDate& start);

protected:
    bool Exec() override;

private:
    bool ExportRequests();
    bool ExportClosures();
    // Creates the files and writes them; they are deleted when the writing fails or a write
    // error ends it.
    bool WriteFiles(std::span<CMeltaFile* const> files, const std::function<bool()>& write);
    // The ".tvl" lines of one train; false when its first point starts no specification.
    bool WriteRoute(CMeltaFile& file, long train);
    // The ".kal" line of a train departing k days after the start; false beyond the period.
    bool WriteCalendarLine(CMeltaFile& file, int days, int number);
    QString FileName(const char* extension) const { return m_strBaseName + QLatin1String(extension); }

    int m_nTransfer = kExportRequests;
    QString m_strBaseName;
    QDate m_start;
};
