/*
 * Settles how many workers a job gets and cuts its records into adjoining ranges.
 */
#include "mapengine/shapefiles/ShapeJobs.h"

#include <atomic>

namespace {

std::atomic<int> g_nProcessors{0};

} // namespace

int GetShapeJobProcessors()
{
    if (const int set = g_nProcessors.load(); set > 0)
        return set;
    // The library may return 0 when it cannot tell.
    return std::max(1, int(std::thread::hardware_concurrency()));
}

void SetShapeJobProcessors(int processors)
{
    g_nProcessors.store(std::max(0, processors));
}

std::vector<SShapeJobRange> SplitShapeJob(int n, int processors)
{
    std::vector<SShapeJobRange> ranges;
    if (n <= 0)
        return ranges;
    const int p = std::max(1, processors);
    const int per = n / p;
    if (per <= 1)
        return {{.nFirst = 0, .nLast = n}};
    // 10 records on 4 processors give 0–2, 2–4, 4–6 and 6–10.
    for (int w = 0; w < p; ++w)
        ranges.push_back({.nFirst = w * per, .nLast = w * per + per + (w == p - 1 ? n % p : 0)});
    return ranges;
}
