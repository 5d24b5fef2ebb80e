// Not a test: writes the pseudo-translation that the translation tests load.
// Usage: pseudo-translate EXTRACTED.ts OUTPUT.ts
// EXTRACTED.ts holds the texts lupdate found in the sources, untranslated; in
// OUTPUT.ts each one's translation is its source between the marks of
// tests/support/pseudotranslation.h ("&Save" becomes "⟦&Save⟧"), so that its
// access key, its %1 arguments and its %n stay as they were.
#include "tests/support/pseudotranslation.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <vector>

namespace {

// One message element of the .ts file. numerus is true for messages marked numerus="yes", which
// need plural forms.
struct Message
{
    QString source;
    QString comment; // tells apart two texts with the same source
    bool numerus = false;
};

// Holds the context's messages in the order the file lists them.
struct Context
{
    QString name;
    std::vector<Message> messages;
};

std::vector<Context> readExtracted(QIODevice& file, QString& error)
{
    std::vector<Context> contexts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Each context start opens a new Context. A name or message that comes before any context
        // is skipped.
        if (xml.name() == u"context") {
            contexts.emplace_back();
        } else if (xml.name() == u"name" && !contexts.empty()) {
            contexts.back().name = xml.readElementText();
        } else if (xml.name() == u"message" && !contexts.empty()) {
            // The message starts empty and gets its source and comment from the child elements
            // that follow it.
            contexts.back().messages.push_back(
                {{}, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes"});
        } else if (!contexts.empty() && !contexts.back().messages.empty()) {
            Message& message = contexts.back().messages.back();
            if (xml.name() == u"source")
                message.source = xml.readElementText();
            else if (xml.name() == u"comment")
                message.comment = xml.readElementText();
        }
    }
    // The contexts read so far are still returned, but main treats any error as a failure.
    if (xml.hasError())
        error = xml.errorString();
    return contexts;
}

void writePseudo(QIODevice& file, const std::vector<Context>& contexts)
{
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // The DOCTYPE and the TS root with its version give the output the same layout as the .ts file
    // that was read.
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    // English plural rules: two forms, both the marked source.
    xml.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
    for (const Context& context : contexts) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context.name);
        for (const Message& message : context.messages) {
            // Computed once per message and used either as the single translation or as both
            // plural forms.
            const QString marked = PseudoTranslation::marked(message.source);
            xml.writeStartElement(QStringLiteral("message"));
            if (message.numerus)
                xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            xml.writeTextElement(QStringLiteral("source"), message.source);
            // Left out when empty, just as a message that was read without a comment had none.
            if (!message.comment.isEmpty())
                xml.writeTextElement(QStringLiteral("comment"), message.comment);
            xml.writeStartElement(QStringLiteral("translation"));
            // English has two plural forms. Both get the same marked text, because marking keeps
            // %n as it is.
            if (message.numerus) {
                xml.writeTextElement(QStringLiteral("numerusform"), marked);
                xml.writeTextElement(QStringLiteral("numerusform"), marked);
            } else {
                xml.writeCharacters(marked);
            }
            // Closes translation, then message.
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
}

} // namespace

// Returns 2 for wrong usage, 1 when reading, parsing or opening the output fails, and 0 otherwise.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: pseudo-translate EXTRACTED.ts OUTPUT.ts\n", stderr);
        return 2;
    }
    QFile extracted(arguments[1]);
    if (!extracted.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "pseudo-translate: cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    QString error;
    const std::vector<Context> contexts = readExtracted(extracted, error);
    // A file with no contexts also fails, so it exits with 1 instead of writing an empty
    // translation.
    if (!error.isEmpty() || contexts.empty()) {
        std::fprintf(stderr, "pseudo-translate: %s holds no texts: %s\n", qPrintable(arguments[1]), qPrintable(error));
        return 1;
    }
    QFile output(arguments[2]);
    // Truncate, so that a longer earlier output leaves no tail behind.
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pseudo-translate: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    writePseudo(output, contexts);
    return 0;
}
