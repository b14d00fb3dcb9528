// Writing the exports: each file whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>
#include <vector>

struct TOutput {
    QString Path; // "-" for standard output
    QByteArray Data;
};

// Every file goes to a temporary file beside it, and the temporary files are renamed into place
// only once all are written: a failure leaves no temporary file behind and no target half
// written, and one before the renames leaves every target as it was. Standard output comes
// last. Raises Exception naming the file and the reason.
void WriteOutputs(const std::vector<TOutput>& outputs, std::ostream& standardOutput);
