#include "registers/railway/TrWizPrenMelta.h"

#include "registers/railway/MeltaFile.h"
#include "registers/railway/RsInfraDopravny.h"
#include "registers/railway/RsInfraUseky.h"
#include "registers/railway/RsVlaky.h"
#include "registers/railway/RsVlakyBody.h"
#include "registers/railway/RsVlakySpec.h"

#include <array>
#include <utility>

namespace {

constexpr long kMeltaRowset = 50;

// A stream error ends the transfer before anything else is said.
struct CMeltaIoError
{
};

void Check(bool written)
{
    if (!written)
        throw CMeltaIoError{};
}

// "0" for a closed point or section, "1" for a cancelled closure.
QString ClosureState(CZyrRecordset& row, const QString& column)
{
    return row.GetFieldTextByName(column) == QLatin1String("A") ? QStringLiteral("0") : QStringLiteral("1");
}

// The key of the traffic point whose columns the row fetched with the prefix.
QString PointKey(CZyrRecordset& row, const QString& prefix)
{
    return MeltaPointKey(row.GetFieldTextByName(prefix + QLatin1String("KodSpravy")),
                         row.GetFieldTextByName(prefix + QLatin1String("IdeDopravny")),
                         row.GetFieldTextByName(prefix + QLatin1String("KodObvodu")));
}

} // namespace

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
    case kExportClosures:
        return ExportClosures();
    default:
        return false;
    }
}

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
        file->Close();
        if (!ok)
            file->Remove();
    }
    return ok;
}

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
        const bool opened = sections.IsOpen() ? sections.Requery() : sections.Open();
        if (opened && !sections.IsEOF()) {
            weight = sections.GetFieldTextByName(QStringLiteral("HmotnostVlaku"));
            length = sections.GetFieldTextByName(QStringLiteral("DelkaVlaku"));
        } else if (position == 1) {
            ShowMessage(QStringLiteral("První bod na trase musí mít nastavenu specifikaci vlaku."), EZyrMessage::Error);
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
            if (!written)
                Check(gvd.Write(MeltaDateText(m_start) + QLatin1Char('|')));
            bool calendar = true;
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
