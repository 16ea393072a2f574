#pragma once

// Registers every module of the program, in building order, once: their tables, recordset and
// view classes and template rows; an id registered twice throws. Static libraries keep no object that would
// register itself, so this is the one place that names the top modules.
void QelRegisterModules();
