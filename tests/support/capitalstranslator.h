#pragma once

#include <QString>
#include <QTranslator>

// A translation that writes every text in capitals: installed, it shows which
// words of a message skipped the translations (they keep their small letters).
class CapitalsTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QString::fromUtf8(source).toUpper();
    }
};
