#pragma once

class CZyrDatabase;

// Writes the stored PDF of the document into the temporary folder as "Dokument <name>.pdf" and
// opens it; nothing when the document or its file data is not there.
void QelShowKpPdf(CZyrDatabase* database, long nKp);
