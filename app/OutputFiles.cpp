/*
 * Writes a set of outputs so that a failure on the way leaves the regular files as they were.
 * WriteOutputs plans every target first, then stages the regular files, writes the other targets
 * and commits the staged files last. Each commit is a rename of its own, so when one fails, those
 * before it stay done.
 */
#include "OutputFiles.h"

#include "Messages.h"
#include "OutputTarget.h"

#include "Exceptions.h"
#include "SystemErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtGlobal>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

std::string_view Bytes(const QByteArray& data) {
    return {data.constData(), static_cast<std::size_t>(data.size())};
}

[[noreturn]] void Fail(const QString& path, const std::string& reason) {
    throw Exception(Message(QT_TRANSLATE_NOOP("CommandLine", "cannot write %1: %2"),
                            {Quoted(path.toStdString()), reason}));
}

[[noreturn]] void Fail(const QSaveFile& file) {
    Fail(file.fileName(), file.errorString().toStdString());
}

[[noreturn]] void FailWithErrno(const QString& path) { Fail(path, SystemErrorText(errno)); }

void WriteInPlace(const TOutputTarget& target, const QByteArray& data) {
    // An open descriptor is duplicated, so writing goes on at its current offset without
    // truncating, and closing the copy leaves the original open. With -1 the path is opened
    // instead; there is no O_CREAT, so it must already exist.
    const int descriptor = target.Descriptor >= 0 ? fcntl(target.Descriptor, F_DUPFD_CLOEXEC, 0)
                                                  : open(QFile::encodeName(target.Path).constData(),
                                                         O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) FailWithErrno(target.Path);
    if (!WriteAll(descriptor, Bytes(data))) {
        // close can overwrite errno, so the write's own error is kept for the message.
        const int error = errno;
        close(descriptor);
        errno = error;
        FailWithErrno(target.Path);
    }
    // On Linux the descriptor is released even when close reports EINTR, so that does not count as
    // a failure.
    if (close(descriptor) != 0 && errno != EINTR) FailWithErrno(target.Path);
}

} // namespace

void WriteOutputs(const std::vector<TOutput>& outputs, TByteSink& standardOutput) {
    struct Planned {
        const TOutput* output;
        TOutputTarget target;
    };
    std::vector<Planned> plan;
    // Every path is classified before the first write, so a directory anywhere in the list stops
    // the run with nothing touched.
    for (const TOutput& output : outputs) {
        plan.push_back({&output, ClassifyTarget(output.Path)});
        if (plan.back().target.Kind == TTargetKind::Directory)
            Fail(output.Path, SystemErrorText(EISDIR));
    }

    // A QSaveFile that is destroyed uncommitted removes its temporary file.
    std::vector<std::unique_ptr<QSaveFile>> staged;
    for (const Planned& p : plan) {
        if (p.target.Kind != TTargetKind::Replace) continue;
        auto file = std::make_unique<QSaveFile>(p.output->Path);
        if (!file->open(QIODevice::WriteOnly) ||
            file->write(p.output->Data) != p.output->Data.size())
            Fail(*file);
        staged.push_back(std::move(file));
    }
    for (const Planned& p : plan)
        if (p.target.Kind == TTargetKind::InPlace) WriteInPlace(p.target, p.output->Data);
    for (const Planned& p : plan)
        if (p.target.Kind == TTargetKind::StandardOutput)
            standardOutput.Write(Bytes(p.output->Data));
    // An error raised while closing still comes before the first rename.
    standardOutput.Close();
    for (const auto& file : staged)
        if (!file->commit()) Fail(*file);
}

void WriteFile(const QString& path, const QByteArray& data) {
    TStringSink nothing; // no export goes to standard output
    // The absolute path also keeps "-" a file name: in /work it becomes /work/-, not standard
    // output.
    WriteOutputs({{QFileInfo(path).absoluteFilePath(), data}}, nothing);
}
