#pragma once

#include <QString>
#include <initializer_list>

// A delete question of the register copy: its first line, the kinds of rows that may go with it
// and the closing line.
QString ZepoDeleteQuestion(const QString& firstLine, std::initializer_list<const char*> dependants);
// The question and the error text of a working table of the register copy, named by its table.
QString ZepoTableDeleteQuestion(const QString& table);
QString ZepoTableDeleteErrorText(const QString& table);
