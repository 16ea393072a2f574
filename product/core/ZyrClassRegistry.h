#pragma once

#include "framework/data/recordset/ZyrRecordsetClass.h"

#include <QString>
#include <functional>
#include <memory>

class CZyrRecordsetClass;
class CZyrView;

// The runtime classes that templates name: views and recordsets by their class names. A class
// whose subsystem is not built yet is simply not registered; templates still name it. A name is
// registered once: a second registration throws, naming both registrants.
using CZyrViewFactory = std::function<CZyrView*()>;

void ZyrRegisterViewClass(const QString& name, CZyrViewFactory factory);
// An empty factory when the class is not registered.
CZyrViewFactory ZyrFindViewClass(const QString& name);
// Puts a stand-in in place of the class (an empty factory: none) and gives back what it replaced.
CZyrViewFactory ZyrReplaceViewClass(const QString& name, CZyrViewFactory factory);

void ZyrRegisterRecordsetClass(const QString& name, const CZyrRecordsetClass* runtimeClass);
// Null when the class is not registered.
const CZyrRecordsetClass* ZyrFindRecordsetClass(const QString& name);
// A new recordset of the class on the database (the application's when null); none when the class is not
// registered, as a table of a module that is not part of the program.
std::unique_ptr<CZyrRecordset> ZyrCreateRecordsetOfClass(const QString& name, CZyrDatabase* database);
// Puts a stand-in in place of the class (null: none) and gives back what it replaced.
const CZyrRecordsetClass* ZyrReplaceRecordsetClass(const QString& name, const CZyrRecordsetClass* runtimeClass);

// The class under its own name, as the templates and stored files name it: the name is the class's, written
// once. A class that stands under another name registers through the functions above, saying why.
#define ZYR_REGISTER_VIEW_CLASS(Class) ZyrRegisterViewClass(QStringLiteral(#Class), [] { return new Class; })
#define ZYR_REGISTER_RECORDSET_CLASS(Class)                                                                            \
    ZyrRegisterRecordsetClass(QStringLiteral(#Class), ZyrRecordsetClassOf<Class>())
