#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/util/ZyrDateTime.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <span>

class CMeltaFile;
class CMeltaReader;

// The exchange of text files with the railway timetable system: the requested trains of the own
// node go out with their calendars and routes, the timetables computed for them come back as
// route points, specifications and traction vehicles, and the closed points and sections go out
// as requests for detours. The transfer runs in one database transaction.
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
    bool ImportTimetables();
    // Reads the six received files into the database; a file that cannot be taken throws
    // CMeltaRefusal, a row the database refuses has shown its failure (m_bImported false).
    void ReadTimetables();
    // Creates the files and writes them; they are deleted when the writing fails or a write
    // error ends it.
    bool WriteFiles(std::span<CMeltaFile* const> files, const std::function<bool()>& write);
    // The ".tvl" lines of one train; false when its first point starts no specification.
    bool WriteRoute(CMeltaFile& file, long train);
    // The ".kal" line of a train departing k days after the start; false beyond the period.
    bool WriteCalendarLine(CMeltaFile& file, int days, int number);
    // The train of the GUID in any node, else a new requested train of the own node.
    long TrainOf(const QString& number, const QString& guid);
    // The traffic point of the own node with the key's three parts, else a new one named by the key.
    long TrafficPointOf(const QString& key);
    // The traction-vehicle series of the own node with the code, else a new one.
    long VehicleSeriesOf(const QString& code);
    // The timetable rows of the train in the own node, the cars of its specifications first.
    void DeleteTrainDetails(long train);
    // One record of the file; a field that cannot be read refuses the file.
    bool ImportRoutePoint(const CMeltaReader& file, const QStringList& record, long train);
    bool ImportSpecRow(const CMeltaReader& file, const QStringList& record, long train);
    bool ImportVehicle(const CMeltaReader& file, const QStringList& record, long train);
    bool MarkTrainRequested(long train);
    QString FileName(const char* extension) const { return m_strBaseName + QLatin1String(extension); }

    int m_nTransfer = kExportRequests;
    QString m_strBaseName;
    QDate m_start;
    // The first running day of each calendar of an import.
    std::map<int, QDate> m_calendars;
    // The departure from the last imported point with a running day of the current train.
    std::optional<CZyrDateTime> m_lastDeparture;
    bool m_bImported = false;
};
