#pragma once

#include <QString>
#include <functional>

class CZyrRecordsetClass;
class CZyrView;

// The runtime classes that templates name: views and recordsets by their class names. A class
// whose subsystem is not built yet is simply not registered; templates still name it.
using CZyrViewFactory = std::function<CZyrView*()>;

void ZyrRegisterViewClass(const QString& name, CZyrViewFactory factory);
// An empty factory when the class is not registered.
CZyrViewFactory ZyrFindViewClass(const QString& name);

void ZyrRegisterRecordsetClass(const QString& name, const CZyrRecordsetClass* runtimeClass);
// Null when the class is not registered.
const CZyrRecordsetClass* ZyrFindRecordsetClass(const QString& name);
