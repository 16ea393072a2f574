#pragma once

#include "mapengine/layers/MapException.h"

#include <QString>
#include <system_error>
#include <thread>
#include <vector>

// The fork-join frame of the shapefile layer's slow work: one range of records per processor,
// each worker with its own files and readers, results merged in worker order on the caller.
struct SShapeJobRange
{
    int nFirst = 0;
    int nLast = 0;
};

// The processors the jobs split over: the machine's, unless set (the benchmark sets it; 0 goes
// back to the machine's).
int GetShapeJobProcessors();
void SetShapeJobProcessors(int processors);

// per = n / p, the rest to the last range; a single range when per ≤ 1; none for n = 0.
std::vector<SShapeJobRange> SplitShapeJob(int n, int processors);

// Each job record has nFirst, nLast and strError. The body runs on its own thread and reports a
// failure by its error text; a thread that cannot start gets the start-failure text. After all
// have ended the records merge in order; the first with a text raises it as a CMapException,
// the results of the records before it staying merged.
template <class TJob, class TBody, class TMerge>
void RunShapeJob(std::vector<TJob>& jobs, const TBody& body, const QString& startFailure, const TMerge& merge)
{
    std::vector<std::thread> threads;
    threads.reserve(jobs.size());
    for (TJob& job : jobs) {
        try {
            threads.emplace_back([&job, &body] {
                try {
                    body(job);
                } catch (const CMapException& e) {
                    job.strError = e.GetText();
                } catch (const std::exception&) {
                    job.strError = QStringLiteral("Chyba při čtení souboru '") + job.strPath + QStringLiteral("' !");
                }
            });
        } catch (const std::system_error&) {
            job.strError = startFailure;
            threads.emplace_back();
        }
    }
    for (std::thread& thread : threads)
        if (thread.joinable())
            thread.join();
    for (TJob& job : jobs) {
        if (!job.strError.isEmpty())
            throw CMapException(job.strError);
        merge(job);
    }
}
