#pragma once

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QTranslator>

#include <initializer_list>

namespace Kelvor::Brisken::Test {

// A language that writes the texts of the given contexts as "<context>|<TEXT>", so a test sees both that
// a text was translated and in which context. Installed for the life of the object.
class ContextTranslator : public QTranslator {
public:
    explicit ContextTranslator(std::initializer_list<QString> contexts) : m_contexts(contexts)
    {
        QCoreApplication::installTranslator(this);
    }
    ~ContextTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(char const* context, char const* sourceText, char const*, int) const override
    {
        QString const ctx = QString::fromUtf8(context);
        if (!m_contexts.contains(ctx) || QByteArray(sourceText).isEmpty())
            return {};
        return ctx + "|" + QString::fromUtf8(sourceText).toUpper();
    }
    bool isEmpty() const override { return false; }

    static QString Of(QString const& context, QString const& text) { return context + "|" + text.toUpper(); }

private:
    QSet<QString> m_contexts;
};

} // namespace Kelvor::Brisken::Test
