#include "Quiz.h"

#include "Paper.h"

#include "cipher/KeyOrder.h"
#include "cipher/Printable.h"
#include "cipher/Script.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

namespace {

using Worksheet::Task;

// The task sheet's words, which the quiz shares.
QString sheetWord(const char *words) {
    return QCoreApplication::translate("Worksheet", words);
}

// An empty table of a block as the task sheet draws it, the key beside and below it: an
// encryption's key in its own order, a decryption's sorted.
QString tableHtml(const Script &run) {
    QString key = run.key();
    if (run.command() == Command::Decrypt)
        key = sortedKey(key);
    QString html = QStringLiteral("<table border=\"1\" style=\"border-collapse:collapse\">");
    const auto cell = [](const QString &letter, bool keyCell) {
        return QStringLiteral("<td style=\"width:1.6em;height:1.6em;text-align:center%1\">%2</td>")
            .arg(keyCell ? QStringLiteral(";background:#dde8f4") : QString(),
                 letter.toHtmlEscaped());
    };
    for (int row = 0; row < run.height(); ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < run.width(); ++column)
            html += cell(QString(), false);
        if (run.keyed())
            html += cell(row < key.size() ? QString(key.at(row)) : QString(), true);
        html += QStringLiteral("</tr>");
    }
    if (run.keyed()) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < run.width(); ++column)
            html += cell(column < key.size() ? QString(key.at(column)) : QString(), true);
        html += cell(QString(), true) + QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// The task as the task sheet gives it, in HTML.
QString questionHtml(const Task &task, int number) {
    const Script &run = *task.run;
    const bool encrypt = run.command() == Command::Encrypt;
    const auto paragraph = [](const QString &text) {
        return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
    };
    QString html = QStringLiteral("<p><b>%1</b></p>")
                       .arg(sheetWord(QT_TRANSLATE_NOOP("Worksheet", "Задание %1. %2"))
                                .arg(number)
                                .arg(Paper::title(run))
                                .toHtmlEscaped());
    html += paragraph(
        (encrypt ? sheetWord(QT_TRANSLATE_NOOP("Worksheet", "Зашифруйте текст %1."))
                 : sheetWord(QT_TRANSLATE_NOOP("Worksheet", "Расшифруйте криптограмму %1.")))
            .arg(Printable::quoted(task.question())));
    if (!task.fillers().isEmpty())
        html += paragraph(
            sheetWord(QT_TRANSLATE_NOOP("Worksheet", "Последнюю таблицу допишите буквами %1."))
                .arg(Printable::quoted(task.fillers())));
    for (int block = 0; block < run.blockCount(); ++block) {
        html += paragraph(sheetWord(QT_TRANSLATE_NOOP("Worksheet", "Блок %1")).arg(block + 1));
        html += tableHtml(run);
    }
    html += paragraph(sheetWord(QT_TRANSLATE_NOOP(
        "Worksheet", "Ответ впишите без пробелов, соблюдая строчные и прописные буквы.")));
    return html;
}

void text(QXmlStreamWriter &xml, const QString &value) {
    xml.writeTextElement(QStringLiteral("text"), value);
}

} // namespace

namespace Paper {

QByteArray quizXml(const QVector<Worksheet::Variant> &variants, const QString &category) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));

    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    xml.writeStartElement(QStringLiteral("category"));
    text(xml, QStringLiteral("$course$/top/") +
                  QString(category).replace(QLatin1Char('/'), QLatin1Char('-')));
    xml.writeEndElement();
    xml.writeEndElement();

    for (const Worksheet::Variant &variant : variants) {
        for (int t = 0; t < variant.tasks.size(); ++t) {
            const Task &task = variant.tasks.at(t);
            xml.writeStartElement(QStringLiteral("question"));
            xml.writeAttribute(QStringLiteral("type"), QStringLiteral("shortanswer"));
            xml.writeStartElement(QStringLiteral("name"));
            text(xml, sheetWord(QT_TRANSLATE_NOOP("Worksheet", "Вариант %1, задание %2"))
                          .arg(variant.number)
                          .arg(t + 1));
            xml.writeEndElement();
            xml.writeStartElement(QStringLiteral("questiontext"));
            xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
            text(xml, questionHtml(task, t + 1));
            xml.writeEndElement();
            xml.writeTextElement(QStringLiteral("defaultgrade"),
                                 QString::number(task.run->blockCount()));
            xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0"));
            xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
            xml.writeTextElement(QStringLiteral("usecase"), QStringLiteral("1"));
            xml.writeStartElement(QStringLiteral("answer"));
            xml.writeAttribute(QStringLiteral("fraction"), QStringLiteral("100"));
            xml.writeAttribute(QStringLiteral("format"), QStringLiteral("moodle_auto_format"));
            text(xml, task.answer());
            xml.writeEndElement();
            xml.writeEndElement();
        }
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace Paper
