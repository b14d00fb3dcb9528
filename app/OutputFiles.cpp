#include "OutputFiles.h"

#include "Exceptions.h"

#include <QSaveFile>
#include <memory>
#include <string>

namespace {

bool IsStandardOutput(const TOutput& output) { return output.Path == QLatin1String("-"); }

[[noreturn]] void Fail(const QSaveFile& file) {
    throw Exception("cannot write '" + file.fileName().toStdString() +
                    "': " + file.errorString().toStdString());
}

} // namespace

void WriteOutputs(const std::vector<TOutput>& outputs, std::ostream& standardOutput) {
    // A QSaveFile that is destroyed uncommitted removes its temporary file.
    std::vector<std::unique_ptr<QSaveFile>> files;
    for (const TOutput& output : outputs) {
        if (IsStandardOutput(output)) continue;
        auto file = std::make_unique<QSaveFile>(output.Path);
        if (!file->open(QIODevice::WriteOnly) || file->write(output.Data) != output.Data.size())
            Fail(*file);
        files.push_back(std::move(file));
    }
    for (const auto& file : files)
        if (!file->commit()) Fail(*file);

    for (const TOutput& output : outputs)
        if (IsStandardOutput(output))
            standardOutput.write(output.Data.constData(), output.Data.size());
    standardOutput.flush();
}
