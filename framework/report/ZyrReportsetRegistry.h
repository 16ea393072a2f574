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

// The class under its own name, as the templates name it: the name is the class's, written once.
#define ZYR_REGISTER_REPORTSET_CLASS(Class)                                                                            \
    ZyrRegisterReportset(QStringLiteral(#Class), [] { return std::make_unique<Class>(); })
