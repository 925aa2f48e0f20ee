// The command line on any bytes: the input cut at each NUL into arguments, read as argv is. The
// parse never fails but with a reason, and every refusal, of the parse or of the job's check,
// is one non-empty line as standard error shows it, which the text mode gives with status 2; a
// command line of the window holds Qt's options alone; the same arguments read the same twice.
#include "Check.h"

#include "textmode/Arguments.h"
#include "textmode/Job.h"
#include "textmode/Request.h"

#include <QByteArrayList>

#include <cstdint>
#include <vector>

namespace {

// A refusal as the text mode writes it on standard error: one line, not empty.
bool oneLine(const QString &message) {
    const QString shown = Arguments::printable(message);
    return !shown.isEmpty() && !shown.contains(QLatin1Char('\n')) &&
           !shown.contains(QLatin1Char('\r'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    QByteArrayList words =
        QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0');
    words.prepend("tarvelin");
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    const QStringList arguments = Arguments::fromBytes(int(argv.size()), argv.data());
    const Request request = Request::parse(arguments);
    const Request again = Request::parse(arguments);
    CHECK(request.kind == again.kind && request.error() == again.error());

    switch (request.kind) {
    case Request::Kind::Window:
        CHECK(request.error().isEmpty());
        CHECK(request.qtOptions == arguments.mid(1));
        break;
    case Request::Kind::Invalid:
        CHECK(oneLine(request.error()));
        break;
    case Request::Kind::Help:
        CHECK(!request.help().isEmpty() && request.error().isEmpty());
        break;
    case Request::Kind::Version:
        CHECK(request.error().isEmpty());
        break;
    case Request::Kind::Run: {
        CHECK(request.error().isEmpty());
        QString error;
        const std::optional<Job> job = Job::check(request, error);
        CHECK(job ? error.isEmpty() : oneLine(error));
        if (job) {
            CHECK(job->width >= 1 && job->width <= Table::kMaxSide);
            CHECK(job->height >= 1 && job->height <= Table::kMaxSide);
            CHECK(job->key.size() <= std::min(job->width, job->height));
        }
        break;
    }
    }
    return 0;
}
