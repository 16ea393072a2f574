#pragma once

#include <QString>
#include <functional>
#include <memory>

class CZyrReportset;

// The report-set classes by name, as the report windows' templates name them; each module adds
// its own when it registers.
using CZyrReportsetFactory = std::function<std::unique_ptr<CZyrReportset>()>;

// A name is registered once: a second registration throws, naming both registrants, and the first stands.
void ZyrRegisterReportset(const QString& name, CZyrReportsetFactory factory);
bool ZyrHasReportset(const QString& name);
// A new report set of the class; none for an unknown name.
std::unique_ptr<CZyrReportset> ZyrCreateReportset(const QString& name);

template <typename T> void ZyrRegisterReportsetOf(const char* name)
{
    ZyrRegisterReportset(QString::fromLatin1(name), [] { return std::make_unique<T>(); });
}
