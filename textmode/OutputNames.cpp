#include "OutputNames.h"

#include "Job.h"
#include "Request.h"
#include "Words.h"

#include "files/Files.h"

#include <QDir>
#include <QVector>

#include <utility>

namespace OutputNames {

QString refusal(const Request &request, const Job &job) {
    const QLatin1String standardOutput("-");
    if (job.png == standardOutput)
        return Say::tr("Картинки шагов пишутся в папку: для --png нужно имя папки, а не «-».");
    QVector<std::pair<QString, QString>> outputs; // an option and the file it names
    for (const auto &[option, name] :
         {std::pair(QStringLiteral("--pdf"), job.pdf), std::pair(QStringLiteral("--gif"), job.gif),
          std::pair(QStringLiteral("--answers"), request.options.answers.value_or(QString())),
          std::pair(QStringLiteral("--moodle"), request.options.moodle.value_or(QString()))}) {
        if (name.isEmpty())
            continue;
        if (name == standardOutput && job.verb != Verb::Exercise)
            return Say::tr("На стандартный вывод идёт результат: для %1 нужно имя файла, а не «-».")
                .arg(option);
        outputs.append({option, name});
    }
    const bool fromFile = !job.file.isEmpty() && job.file != standardOutput;
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        const auto &[option, name] = outputs.at(i);
        if (name == standardOutput)
            continue;
        if (fromFile && Files::sameFile(name, job.file))
            return Say::tr("%1 «%2» — это файл с текстом: он был бы записан поверх.")
                .arg(option, QDir::toNativeSeparators(name));
        for (qsizetype j = 0; j < i; ++j) {
            const auto &[earlier, earlierName] = outputs.at(j);
            if (earlier == QLatin1String("--pdf") && option == QLatin1String("--answers"))
                continue;
            if (Files::sameFile(name, earlierName))
                return Say::tr("%1 и %2 называют один файл «%3»: одно записалось бы поверх "
                               "другого.")
                    .arg(earlier, option, QDir::toNativeSeparators(name));
        }
    }
    return QString();
}

} // namespace OutputNames
