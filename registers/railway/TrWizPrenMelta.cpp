/*
 * Exchanges train data with the timetable system through sets of text files, in one of three
 * transfers that Exec picks by number. Both exports write inside WriteFiles, which turns a stream
 * error into a message and removes the files of a failed export. The import reads trains in the
 * order of the .hv2 file and takes each train's points, specifications and vehicles from three
 * more files in the same order. Traffic points, trains and vehicle series that the database does
 * not know are added on the way. m_lastDeparture carries the state of one train from point to
 * point, and m_bImported tells whether the import reached its end.
 */
#include "registers/railway/TrWizPrenMelta.h"

#include "framework/data/ZyrSqlText.h"
#include "registers/railway/MeltaFile.h"
#include "registers/railway/MeltaReader.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/vlaky/RsVlaky.h"
#include "registers/railway/vlaky/RsVlakyBody.h"
#include "registers/railway/vlaky/RsVlakySpec.h"
#include "registers/railway/vlaky/RsVlakySpecVozidla.h"
#include "registers/railway/vlaky/RsVlakySpecVozy.h"
#include "registers/railway/vlaky/RsVlakyVozidla.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr long kMeltaRowset = 50;

// A stream error ends the transfer before anything else is said.
struct CMeltaIoError
{
};

// The exception is caught in WriteFiles, so this is for code that runs inside it. The loops there
// can then write line after line without passing a result back.
void Check(bool written)
{
    if (!written)
        throw CMeltaIoError{};
}

// "0" for a closed point or section, "1" for a cancelled closure.
QString ClosureState(CZyrRecordset& row, const QString& column)
{
    // A row with both flags set is written as closed, since JeZakaz alone decides.
    return row.GetFieldTextByName(column) == QLatin1String("A") ? QStringLiteral("0") : QStringLiteral("1");
}

// The key of the traffic point whose columns the row fetched with the prefix.
QString PointKey(CZyrRecordset& row, const QString& prefix)
{
    return MeltaPointKey(row.GetFieldTextByName(prefix + QLatin1String("KodSpravy")),
                         row.GetFieldTextByName(prefix + QLatin1String("IdeDopravny")),
                         row.GetFieldTextByName(prefix + QLatin1String("KodObvodu")));
}

// "column = 'text'", or "column IS NULL" for the empty text, as empty texts are stored.
QString TextTerm(const QString& column, const QString& text)
{
    // Both the search and the search repeated after an insert go through here. With "= ''" a
    // stored NULL would not match, and the row just added could not be found.
    return text.isEmpty() ? column + QStringLiteral(" IS NULL") : column + QStringLiteral(" = ") + SqlTextLiteral(text);
}

// The key of the first row that the recordset selects; 0 for none.
long FirstKey(CZyrRecordset& rows, const QString& keyColumn, const QString& filter)
{
    rows.Initialize();
    rows.SetMultiFetch(kMeltaRowset, keyColumn);
    rows.SetFilter(filter);
    if (!rows.Open())
        return 0;
    const long key = rows.IsEOF() ? 0 : CZyrRecordset::TextToLong(rows.GetFieldTextByName(keyColumn));
    // Closed so that the caller can use the same recordset for a second search once it has added
    // the missing row.
    rows.Close();
    return key;
}

// Adds one row through the recordset as a form saves it; false when the save is refused.
template <class T, class F> bool AddRow(CZyrDatabase* database, const F& fill)
{
    T rows(database);
    rows.Initialize();
    if (!rows.Open())
        return false;
    rows.AddNew();
    fill(rows);
    const bool saved = rows.Update();
    // A refused row is still being added; it is dropped before the recordset is closed.
    if (!saved)
        rows.CancelUpdate();
    rows.Close();
    return saved;
}

// Record limits, field counts and widths of the received files.
constexpr int kGvdLine = 126;
constexpr int kKalLine = 510;
constexpr int kHv2Fields = 3;
constexpr int kTv2Fields = 18;
constexpr int kSvlFields = 12;
constexpr int kHvvFields = 9;
constexpr int kHv2Line = 678;
constexpr int kTv2Line = 210;
constexpr int kSvlLine = 202;
constexpr int kHvvLine = 194;
constexpr int kKeyWidth = 15;

// The records of one file that belong to the train record with the identifier; a record of a
// later train stays for it.
class CPendingRecords
{
public:
    CPendingRecords(const QString& path, int limit, int fields) : m_reader(path, limit), m_nFields(fields)
    {
        // One record is read ahead from the start, so m_next is the next record not yet imported,
        // or none at the end of the file. A broken first record is therefore refused before any
        // train is touched.
        m_next = m_reader.NextRecord(m_nFields);
    }
    template <class F> bool ForTrain(int identifier, const F& import)
    {
        // With trains 5 and 7 in .hv2 and records 5, 5, 7 here, the call for 5 imports two records
        // and stops at the third, which waits in m_next for the call for 7. A train without
        // records ends the loop at once. When import fails, the loop stops and false goes up to
        // the caller.
        for (; m_next && m_reader.Int(*m_next, 0) == identifier; m_next = m_reader.NextRecord(m_nFields)) {
            if (!import(m_reader, *m_next))
                return false;
        }
        return true;
    }
    // Every record has found its train: one left over belongs to none of the trains file, or
    // comes out of its order, and would be lost.
    void ExpectEnd() const
    {
        // The waiting record is also the last one read, so the refusal names its own line. With
        // records 7, 5 for trains 5, 7 the call for 5 takes nothing, the call for 7 takes the
        // first, and record 5 is left over here.
        if (m_next)
            m_reader.Refuse(QStringLiteral("záznam vlaku %1 nenavazuje na pořadí vlaků souboru .hv2.")
                                .arg(m_reader.Int(*m_next, 0)));
    }

private:
    CMeltaReader m_reader;
    int m_nFields;
    std::optional<QStringList> m_next;
};

} // namespace

// To be called before Exec, which returns false for a number it does not know. The start date
// serves the exports only; the import takes its own from the period line of the .gvd file.
void CTrWizPrenMelta::SetTransfer(int transfer, const QString& baseName, const QDate& start)
{
    m_nTransfer = transfer;
    m_strBaseName = baseName;
    m_start = start;
}

bool CTrWizPrenMelta::Exec()
{
    switch (m_nTransfer) {
    case kExportRequests:
        return ExportRequests();
    case kImportTimetables:
        return ImportTimetables();
    case kExportClosures:
        return ExportClosures();
    default:
        return false;
    }
}

// Creates all files before write runs, and keeps them only when write returns true. A failed
// creation, a stream error and a false result all end with ok still false, and then every file of
// the set is removed, so that no partial set stays behind.
bool CTrWizPrenMelta::WriteFiles(std::span<CMeltaFile* const> files, const std::function<bool()>& write)
{
    bool ok = false;
    try {
        for (CMeltaFile* file : files)
            Check(file->Create());
        ok = write();
    } catch (const CMeltaIoError&) {
        ShowMessage(QStringLiteral("Nastala IO chyba při exportu."), EZyrMessage::Error);
    }
    for (CMeltaFile* file : files) {
        // Closed before it is removed, as Windows does not delete a file that is still held open.
        file->Close();
        if (!ok)
            file->Remove();
    }
    return ok;
}

// Writes one calendar in which the position of the single 1 is the number of days after the start.
// For days 3 and number 2 the line is "2|0001", then zeros up to kMeltaPeriodDays characters, then
// "|". The caller has to rule out negative days. A distance equal to kMeltaPeriodDays is still
// accepted and gives one character more than the other lines have. The import turns the position
// of the 1 back into a date.
bool CTrWizPrenMelta::WriteCalendarLine(CMeltaFile& file, int days, int number)
{
    if (days > kMeltaPeriodDays) {
        ShowMessage(QStringLiteral("Rozdíl mezi datumy odjezdu vlaků pro přenos může být maximálně %1 dnů.")
                        .arg(kMeltaPeriodDays),
                    EZyrMessage::Error);
        return false;
    }
    QString line = QString::number(number) + QLatin1Char('|') + QString(days, QLatin1Char('0')) + QLatin1Char('1');
    if (days + 1 < kMeltaPeriodDays)
        line += QString(kMeltaPeriodDays - days - 1, QLatin1Char('0'));
    Check(file.WriteLine(line + QLatin1Char('|')));
    return true;
}

// Writes the points of one train in their stored order, numbered from 1 by their place in the
// result and not by PorVlakyBodu. Every point also carries a weight and a length, taken from the
// specification that starts at it.
bool CTrWizPrenMelta::WriteRoute(CMeltaFile& file, long train)
{
    CRsVlakyBody points(GetDatabase());
    points.Initialize();
    points.m_pInfraDopravny->SetUsed();
    points.m_pInfraDopravny->Initialize();
    points.SetMultiFetch(kMeltaRowset, QStringLiteral("InfraDopravny.nInfraDopravny,InfraDopravny.KodSpravy,"
                                                      "InfraDopravny.IdeDopravny,InfraDopravny.KodObvodu"));
    points.SetFilter(QStringLiteral("VlakyBody.nVlaku=%1").arg(train));
    points.SetOrderBy(QStringLiteral("VlakyBody.PorVlakyBodu"));
    if (!points.Open())
        return false;
    CRsVlakySpec sections(GetDatabase());
    sections.Initialize();
    sections.SetMultiFetch(kMeltaRowset, QStringLiteral("DelkaVlaku,HmotnostVlaku"));
    bool ok = true;
    int position = 1;
    QString weight = QStringLiteral("0");
    QString length = QStringLiteral("0");
    for (; !points.IsEOF(); points.MoveNextRow(), ++position) {
        const QString key = PointKey(points, QStringLiteral("InfraDopravny."));
        sections.SetFilter(
            QStringLiteral("nVlaku=%1 and nInfraDopravnyZ=%2")
                .arg(train)
                .arg(CZyrRecordset::TextToLong(points.GetFieldTextByName(QStringLiteral("nInfraDopravny")))));
        // The recordset is opened for the first point and only queried again with the new filter
        // for the later ones.
        const bool opened = sections.IsOpen() ? sections.Requery() : sections.Open();
        if (opened && !sections.IsEOF()) {
            // Weight and length outlive the step of the loop, so a point without a specification
            // of its own repeats the last one. With 500 at the first point, none at the second and
            // 300 at the third, the weights are 500, 500 and 300.
            weight = sections.GetFieldTextByName(QStringLiteral("HmotnostVlaku"));
            length = sections.GetFieldTextByName(QStringLiteral("DelkaVlaku"));
        } else if (position == 1) {
            ShowMessage(QStringLiteral("První bod na trase musí mít nastavenu specifikaci vlaku."), EZyrMessage::Error);
            // The loop goes on after this, but the false result makes WriteFiles remove what is
            // written.
            ok = false;
        }
        Check(file.WriteLine(
            QStringLiteral("%1|%2|%3|||||%4|%5||||").arg(train).arg(key).arg(position).arg(weight, length)));
    }
    sections.Close();
    points.Close();
    return ok;
}

bool CTrWizPrenMelta::ExportRequests()
{
    CMeltaFile gvd(FileName(".gvd"));
    CMeltaFile hvl(FileName(".hvl"));
    CMeltaFile kal(FileName(".kal"));
    CMeltaFile tvl(FileName(".tvl"));
    const bool ok = WriteFiles(std::array{&gvd, &hvl, &kal, &tvl}, [&] {
        CRsVlaky trains(GetDatabase());
        trains.Initialize();
        trains.SetMultiFetch(kMeltaRowset, QStringLiteral("nVlaku,gVlaku,IdeVlaku,DatOdjVychBod"));
        trains.SetFilter(QStringLiteral("JePozadovan='A' AND nUzlu=%1").arg(trains.GetOwnNode()));
        // The order by departure date is needed below: it puts trains of one date next to each
        // other, so that they share one calendar line.
        trains.SetOrderBy(QStringLiteral("DatOdjVychBod"));
        if (!trains.Open())
            return false;
        bool ok = true;
        const QString start = QStringLiteral("%1.%2.%3").arg(m_start.day()).arg(m_start.month()).arg(m_start.year());
        int counter = 1;
        int number = 0;
        bool written = false;
        QString previous;
        for (; !trains.IsEOF(); trains.MoveNextRow()) {
            const QString departure = trains.GetFieldTextByName(QStringLiteral("DatOdjVychBod"));
            const QString identifier = trains.GetFieldTextByName(QStringLiteral("IdeVlaku"));
            const long train = CZyrRecordset::TextToLong(trains.GetFieldTextByName(QStringLiteral("nVlaku")));
            if (departure.isEmpty()) {
                ShowMessage(QStringLiteral("Vlak %1 nemá stanovano datum odjezdu z vých. bodu.").arg(identifier),
                            EZyrMessage::Error);
                // A missing departure date ends the whole export, unlike a date before the start,
                // which only leaves its train out.
                ok = false;
                break;
            }
            const std::optional<int> days = MeltaDaysBetween(start, departure);
            if (!days) {
                ok = false;
                break;
            }
            if (*days < 0) {
                ShowMessage(QStringLiteral("Vlak %1 má datum odjezdu z vých. bodu před počátečním datem grafikonu.")
                                .arg(identifier),
                            EZyrMessage::Error);
                continue;
            }
            // The first half of the period line is written with the first exported train and the
            // second half after the loop. If no train was exported, both halves are written there,
            // so the file of a successful export always has the complete line.
            if (!written)
                Check(gvd.Write(MeltaDateText(m_start) + QLatin1Char('|')));
            bool calendar = true;
            // A new calendar starts only when the date changes: departures on days 0, 0 and 4 get
            // the numbers 1, 1 and 2, and two calendar lines are written.
            if (!written || departure != previous) {
                number = counter++;
                calendar = WriteCalendarLine(kal, *days, number);
            }
            written = true;
            Check(hvl.WriteLine(QStringLiteral("%1|%2|%3|")
                                    .arg(train)
                                    .arg(trains.GetFieldTextByName(QStringLiteral("gVlaku")))
                                    .arg(number)));
            if (!calendar || !WriteRoute(tvl, train)) {
                ok = false;
                break;
            }
            previous = departure;
        }
        trains.Close();
        if (ok) {
            if (!written)
                Check(gvd.Write(MeltaDateText(m_start) + QLatin1Char('|')));
            Check(gvd.WriteLine(MeltaDateText(m_start.addDays(kMeltaPeriodDays))));
        }
        return ok;
    });
    if (ok)
        ShowMessage(QStringLiteral("Export dokončen OK."), EZyrMessage::Information);
    return ok;
}

// Writes the closed traffic points to .zdb and the closed sections to .zdu, each with its state.
// The variable lines counts both kinds; when it stays 0 the export still succeeds, the .gvd file
// remains empty, and the message says that there was nothing to export.
bool CTrWizPrenMelta::ExportClosures()
{
    CMeltaFile gvd(FileName(".gvd"));
    CMeltaFile zdb(FileName(".zdb"));
    CMeltaFile zdu(FileName(".zdu"));
    int lines = 0;
    const bool ok = WriteFiles(std::array{&gvd, &zdb, &zdu}, [&] {
        CRsInfraDopravny points(GetDatabase());
        points.Initialize();
        points.SetMultiFetch(kMeltaRowset, QStringLiteral("InfraDopravny.nInfraDopravny,InfraDopravny.KodSpravy,"
                                                          "InfraDopravny.IdeDopravny,InfraDopravny.KodObvodu,"
                                                          "InfraDopravny.JeZakaz,InfraDopravny.JeZakazZrusen"));
        points.SetFilter(QStringLiteral("InfraDopravny.JeZakaz='A' or InfraDopravny.JeZakazZrusen='A'"));
        if (!points.Open())
            return false;
        for (; !points.IsEOF(); points.MoveNextRow(), ++lines)
            Check(zdb.WriteLine(PointKey(points, QStringLiteral("InfraDopravny.")) + QLatin1Char('|') +
                                ClosureState(points, QStringLiteral("InfraDopravny.JeZakaz"))));
        points.Close();
        CRsInfraUseky sections(GetDatabase());
        sections.Initialize();
        // Both ends of a section are looked up in the same table, so each needs a source name of
        // its own. The fetch list and the prefixes given to PointKey use these names and must
        // change with them.
        for (const auto& [end, name] :
             {std::pair{sections.m_pDopravnyZ.get(), "IDZ"}, std::pair{sections.m_pDopravnyDo.get(), "IDDo"}}) {
            end->Initialize();
            end->SetUsed();
            end->SetSourceName(QLatin1String(name));
        }
        sections.SetMultiFetch(kMeltaRowset, QStringLiteral("IDZ.KodSpravy,IDZ.IdeDopravny,IDZ.KodObvodu,"
                                                            "IDDo.KodSpravy,IDDo.IdeDopravny,IDDo.KodObvodu,"
                                                            "InfraUseky.JeZakaz,InfraUseky.JeZakazZrusen"));
        sections.SetFilter(QStringLiteral("InfraUseky.JeZakaz='A' or InfraUseky.JeZakazZrusen='A'"));
        if (!sections.Open())
            return false;
        for (; !sections.IsEOF(); sections.MoveNextRow(), ++lines)
            Check(zdu.WriteLine(PointKey(sections, QStringLiteral("IDZ.")) + QLatin1Char('|') +
                                PointKey(sections, QStringLiteral("IDDo.")) + QLatin1Char('|') +
                                ClosureState(sections, QStringLiteral("InfraUseky.JeZakaz"))));
        sections.Close();
        if (lines)
            Check(gvd.WriteLine(MeltaDateText(m_start) + QLatin1Char('|') +
                                MeltaDateText(m_start.addDays(kMeltaPeriodDays))));
        return true;
    });
    if (ok)
        ShowMessage(lines ? QStringLiteral("Export dokončen OK.") : QStringLiteral("Nebyly žádné záznamy pro export."),
                    EZyrMessage::Information);
    return ok;
}

// Finds a train by its GUID alone; the number is used only for a train that has to be added. The
// number of a train already stored is not changed here. Returns 0 when the train can be neither
// found nor added.
long CTrWizPrenMelta::TrainOf(const QString& number, const QString& guid)
{
    CRsVlaky trains(GetDatabase());
    const QString filter = TextTerm(QStringLiteral("gVlaku"), guid);
    if (const long train = FirstKey(trains, QStringLiteral("nVlaku"), filter))
        return train;
    if (!AddRow<CRsVlaky>(GetDatabase(), [&](CRsVlaky& r) {
            r.m_strIdeVlaku = number;
            r.m_gVlaku = guid;
            r.m_strJePozadovan = QStringLiteral("A");
        }))
        return 0;
    return FirstKey(trains, QStringLiteral("nVlaku"), filter);
}

// Cuts the key by fixed positions: "0054123456AB" gives "54", "123456" and "AB", and the first two
// characters are not used in the search. A key that ends early gives empty parts, which are looked
// up as NULL. A point that is not found is added with the whole key as its name.
long CTrWizPrenMelta::TrafficPointOf(const QString& key)
{
    const QString kodSpravy = key.mid(2, 2);
    const QString ideDopravny = key.mid(4, 6);
    const QString kodObvodu = key.mid(10, 2);
    CRsInfraDopravny points(GetDatabase());
    // The three terms go in with one call of arg, so a "%3" or "%4" inside a received text is not
    // taken for a placeholder.
    const QString filter =
        QStringLiteral("nUzlu = %1 AND %2 AND %3 AND %4")
            .arg(points.GetOwnNode())
            .arg(TextTerm(QStringLiteral("KodSpravy"), kodSpravy), TextTerm(QStringLiteral("IdeDopravny"), ideDopravny),
                 TextTerm(QStringLiteral("KodObvodu"), kodObvodu));
    if (const long point = FirstKey(points, QStringLiteral("nInfraDopravny"), filter))
        return point;
    if (!AddRow<CRsInfraDopravny>(GetDatabase(), [&](CRsInfraDopravny& r) {
            r.m_strNazDopravny = key;
            r.m_strKodSpravy = kodSpravy;
            r.m_strIdeDopravny = ideDopravny;
            r.m_strKodObvodu = kodObvodu;
        }))
        return 0;
    return FirstKey(points, QStringLiteral("nInfraDopravny"), filter);
}

// Finds the series of the own node by its code or adds it with nothing but the code; 0 when
// neither works.
long CTrWizPrenMelta::VehicleSeriesOf(const QString& code)
{
    CRsVlakyVozidla series(GetDatabase());
    const QString filter = QStringLiteral("nUzlu = %1 AND %2")
                               .arg(series.GetOwnNode())
                               .arg(TextTerm(QStringLiteral("IdeRadyVozidla"), code));
    if (const long key = FirstKey(series, QStringLiteral("nVlakyVozidla"), filter))
        return key;
    if (!AddRow<CRsVlakyVozidla>(GetDatabase(), [&](CRsVlakyVozidla& r) { r.m_strIdeRadyVozidla = code; }))
        return 0;
    return FirstKey(series, QStringLiteral("nVlakyVozidla"), filter);
}

void CTrWizPrenMelta::DeleteTrainDetails(long train)
{
    CRsVlakyBody probe(GetDatabase());
    const QString own = QStringLiteral("nUzlu = %1 AND nVlaku = %2").arg(probe.GetOwnNode()).arg(train);
    const QString specifications = CRsVlakySpec(GetDatabase()).GetTableName();
    // These rows are found through the specifications of the train, so they have to go before the
    // specifications do. The tables deleted below carry the train's key themselves. The train's
    // own row stays.
    GetDatabase()->ExecuteSQL(QStringLiteral("delete from %1 where nVlakySpec in (select nVlakySpec from %2 where %3)")
                                  .arg(CRsVlakySpecVozy(GetDatabase()).GetTableName(), specifications, own));
    for (const QString& table :
         {probe.GetTableName(), specifications, CRsVlakySpecVozidla(GetDatabase()).GetTableName()})
        GetDatabase()->ExecuteSQL(QStringLiteral("delete from %1 where %2").arg(table, own));
}

// Needs m_lastDeparture to be set, as it is read without a test; ImportRoutePoint sets it just
// before the call.
bool CTrWizPrenMelta::MarkTrainRequested(long train)
{
    CRsVlaky trains(GetDatabase());
    trains.Initialize();
    trains.SetKeyFilter(train);
    if (!trains.Open() || trains.IsEOF())
        return false;
    trains.Edit();
    trains.m_datDatOdjVychBod = *m_lastDeparture;
    trains.m_strJePozadovan = QStringLiteral("A");
    const bool saved = trains.Update();
    if (!saved)
        trains.CancelUpdate();
    trains.Close();
    return saved;
}

// Adds one point of the route and works out its times from the calendar named in field 10. A
// calendar that is not in m_calendars leaves both times NULL. Returns false when the traffic
// point, the train or the new row cannot be stored, which ends the import.
bool CTrWizPrenMelta::ImportRoutePoint(const CMeltaReader& file, const QStringList& record, long train)
{
    const long point = TrafficPointOf(file.Text(record, 1, kKeyWidth));
    const std::optional<int> arrivalTime = file.SecondsOfDay(record, 6);
    const std::optional<int> departureTime = file.SecondsOfDay(record, 7);
    const int order = file.Int(record, 2);
    const QString arrivalTrack = file.Text(record, 5, 4);
    const QString departureTrack = file.Text(record, 8, 4);
    const auto found = m_calendars.find(file.Int(record, 10));
    std::optional<CZyrDateTime> departure;
    std::optional<CZyrDateTime> arrival;
    if (found != m_calendars.end()) {
        // Every time of a train falls on its first running day, past midnight too.
        const auto at = [&found](std::optional<int> time) {
            // A missing time counts as midnight. 85830 seconds become 85830 / 3600 = 23 hours,
            // 1430 % 60 = 50 minutes and 30 seconds.
            const int seconds = time.value_or(0);
            const QDate& day = found->second;
            return CZyrDateTime(day.year(), day.month(), day.day(), seconds / 3600, seconds / 60 % 60, seconds % 60);
        };
        departure = at(departureTime);
        // m_lastDeparture is still empty at the first point with a calendar, where the train
        // starts, so that point gets no arrival.
        if (m_lastDeparture)
            arrival = at(arrivalTime);
    }
    // Asked before m_lastDeparture is overwritten; afterwards the first point could not be told
    // from the others. It holds once for a train, so the train's own departure is that of its
    // first dated point.
    const bool first = departure && !m_lastDeparture;
    if (departure)
        m_lastDeparture = departure;
    if (first && !MarkTrainRequested(train))
        return false;
    return point && AddRow<CRsVlakyBody>(GetDatabase(), [&](CRsVlakyBody& r) {
               r.m_nVlaku = train;
               r.m_nInfraDopravny = point;
               r.m_nPorVlakyBodu = order;
               r.m_strPorKolejeStanOdj = departureTrack;
               r.m_strPorKolejeStanPrij = arrivalTrack;
               r.m_datCasOdj = departure.value_or(CZyrDateTime::NullDate());
               r.m_datCasPrij = arrival.value_or(CZyrDateTime::NullDate());
           });
}

bool CTrWizPrenMelta::ImportSpecRow(const CMeltaReader& file, const QStringList& record, long train)
{
    // All fields are read before the lookups below, so a refused field stops the record before a
    // traffic point is added for it.
    const QString fromKey = file.Text(record, 1, kKeyWidth);
    const QString toKey = file.Text(record, 3, kKeyWidth);
    const int order = file.Int(record, 2);
    const int weight = file.Int(record, 6);
    const int length = file.Int(record, 7);
    const int speed = file.Int(record, 8);
    const long from = TrafficPointOf(fromKey);
    const long to = TrafficPointOf(toKey);
    return from && to && AddRow<CRsVlakySpec>(GetDatabase(), [&](CRsVlakySpec& r) {
               r.m_nVlaku = train;
               r.m_nInfraDopravnyZ = from;
               r.m_nInfraDopravnyDo = to;
               r.m_nPorVlakySpec = order;
               r.m_nHmotnostVlaku = weight;
               r.m_nDelkaVlaku = length;
               r.m_nRychlostVlaku = speed;
           });
}

bool CTrWizPrenMelta::ImportVehicle(const CMeltaReader& file, const QStringList& record, long train)
{
    const QString fromKey = file.Text(record, 1, kKeyWidth);
    const QString toKey = file.Text(record, 3, kKeyWidth);
    const QString seriesCode = file.Text(record, 5, 7);
    const int order = file.Int(record, 2);
    const int function = file.Int(record, 6);
    const QString note = file.Text(record, 7, 7);
    const long from = TrafficPointOf(fromKey);
    const long to = TrafficPointOf(toKey);
    const long series = VehicleSeriesOf(seriesCode);
    // Any key of 0 means that a lookup could neither find nor add its row; nothing is then stored
    // for the vehicle and the import ends.
    return from && to && series && AddRow<CRsVlakySpecVozidla>(GetDatabase(), [&](CRsVlakySpecVozidla& r) {
               r.m_nVlaku = train;
               r.m_nInfraDopravnyZ = from;
               r.m_nInfraDopravnyDo = to;
               r.m_nVlakyVozidla = series;
               r.m_nPorVlakySpecVozidla = order;
               r.m_nFunkceVozidla = function;
               r.m_strPozn = note;
           });
}

// An import can fail in two ways. A refused file arrives as an exception and its text is shown
// with file and line; a row that could not be stored only leaves m_bImported false. The message
// says that the data stayed unchanged, which holds only as long as a false result undoes the
// transaction.
bool CTrWizPrenMelta::ImportTimetables()
{
    try {
        ReadTimetables();
    } catch (const CMeltaRefusal& refusal) {
        ShowMessage(refusal.Text() + QStringLiteral("\nImport nebyl proveden, data zůstala beze změny."),
                    EZyrMessage::Error);
        return false;
    }
    if (!m_bImported)
        return false;
    // Told once the trains are stored: while the box is up nothing else may wait on the open transaction.
    ReportAfterCommit([this] { ShowMessage(QStringLiteral("Import dokončen OK."), EZyrMessage::Information); });
    return true;
}

// Reads the period first, then all calendars, and then the trains, since each step needs the one
// before: calendars count from the start of the period, and route points look their day up in the
// calendars. Any return before the last line leaves m_bImported false.
void CTrWizPrenMelta::ReadTimetables()
{
    m_bImported = false;
    // Every file is there before anything is written.
    CMeltaReader gvd(FileName(".gvd"), kGvdLine);
    CMeltaReader kal(FileName(".kal"), kKalLine);
    CMeltaReader hv2(FileName(".hv2"), kHv2Line);
    CPendingRecords points(FileName(".tv2"), kTv2Line, kTv2Fields);
    CPendingRecords specifications(FileName(".svl"), kSvlLine, kSvlFields);
    CPendingRecords vehicles(FileName(".hvv"), kHvvLine, kHvvFields);
    const std::optional<QString> periodLine = gvd.NextLine();
    if (!periodLine)
        gvd.Refuse(QStringLiteral("soubor nemá řádek období."));
    const std::optional<QDate> start = MeltaPeriodStart(*periodLine);
    if (!start)
        gvd.Refuse(QStringLiteral("řádek období nemá dvě platná data DDMMRRRR."));
    m_calendars.clear();
    while (const std::optional<QStringList> fields = kal.NextRecord(2)) {
        const int key = kal.Int(*fields, 0);
        // Only the part before the first blank is the calendar. An empty one passes the test
        // below, but like one of zeros alone it has no 1 and gets no entry in the map.
        const QString days = fields->value(1).section(QLatin1Char(' '), 0, 0);
        if (days.contains(QRegularExpression(QStringLiteral("[^01]"))))
            kal.Refuse(QStringLiteral("pole 2 není kalendář ze znaků 0 a 1."));
        // The position of the first 1 is the distance in days from the start: "0001000" gives 3,
        // so the start plus three days. Later running days are not kept. If a key comes twice, the
        // later calendar with a 1 replaces the earlier one.
        const qsizetype zeros = days.indexOf(QLatin1Char('1'));
        if (zeros >= 0)
            m_calendars[key] = start->addDays(zeros);
    }
    while (const std::optional<QStringList> record = hv2.NextRecord(kHv2Fields)) {
        const int identifier = hv2.Int(*record, 0);
        const QString number = hv2.Text(*record, 1, 7);
        const long train = TrainOf(number, hv2.Guid(*record, 2));
        if (!train)
            return;
        // The former details go before the new ones are read, so importing a train again replaces
        // its route and does not double it.
        DeleteTrainDetails(train);
        // Has to be emptied for each train: otherwise the first point of the next one would get an
        // arrival, and the train would not receive its new departure.
        m_lastDeparture.reset();
        if (!points.ForTrain(identifier, [&](const CMeltaReader& f,
                                             const QStringList& r) { return ImportRoutePoint(f, r, train); }) ||
            !specifications.ForTrain(
                identifier, [&](const CMeltaReader& f, const QStringList& r) { return ImportSpecRow(f, r, train); }) ||
            !vehicles.ForTrain(identifier,
                               [&](const CMeltaReader& f, const QStringList& r) { return ImportVehicle(f, r, train); }))
            return;
    }
    // Asked only after the last train, when a record still waiting can no longer find its own. A
    // refusal here comes before m_bImported is set, so the whole import fails.
    points.ExpectEnd();
    specifications.ExpectEnd();
    vehicles.ExpectEnd();
    m_bImported = true;
}
