#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Testing {

// The real Brisken program started as a child process on a catalogue and settings folder of the
// test's own, logging everything to its standard error, which the test reads line by line.
class ProgramRun {
public:
    ProgramRun(QString const& dataDir, QString const& configDir, QString const& runtimeDir,
               QString const& program = QStringLiteral(BRISKEN_PROGRAM_PATH))
        : m_program(program)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRISKEN_DATA_DIR"), dataDir);
        env.insert(QStringLiteral("BRISKEN_CONFIG_DIR"), configDir);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("GLOG_logtostderr"), QStringLiteral("1"));
        env.insert(QStringLiteral("GLOG_v"), QStringLiteral("30"));
        env.insert(QStringLiteral("GLOG_minloglevel"), QStringLiteral("0"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
    }

    ~ProgramRun()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Leaves the variable out of the program's environment; before Start.
    void Unset(QString const& name)
    {
        QProcessEnvironment env = m_process.processEnvironment();
        env.remove(name);
        m_process.setProcessEnvironment(env);
    }

    // Sets the variable in the program's environment; before Start.
    void Set(QString const& name, QString const& value)
    {
        QProcessEnvironment env = m_process.processEnvironment();
        env.insert(name, value);
        m_process.setProcessEnvironment(env);
    }

    void Start(QStringList const& arguments = {})
    {
        m_process.start(m_program, arguments);
        ASSERT_TRUE(m_process.waitForStarted(10000)) << m_program.toStdString();
    }

    // Reads the output until a line holds `text`; false when the program ended or 20 s went by first.
    bool WaitForLine(QString const& text)
    {
        QDeadlineTimer const deadline(20000);
        while (!m_output.contains(text.toUtf8())) {
            if (m_process.state() == QProcess::NotRunning || deadline.hasExpired())
                return false;
            m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
            m_output += m_process.readAll();
        }
        return true;
    }

    // Waits for the end and returns the exit code; -1 when it crashed or did not end in 30 s.
    int Finish()
    {
        if (!m_process.waitForFinished(30000))
            return -1;
        m_output += m_process.readAll();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    void Terminate() { m_process.terminate(); }
    bool IsRunning() const { return m_process.state() == QProcess::Running; }
    bool Printed(QString const& text) const { return m_output.contains(text.toUtf8()); }
    std::string Output() const { return m_output.toStdString(); }

    // The text after `prefix` up to the end of its (last) line.
    QString LineAfter(QString const& prefix) const
    {
        QByteArray const key = prefix.toUtf8();
        int const at = m_output.lastIndexOf(key);
        if (at < 0)
            return {};
        int const end = m_output.indexOf('\n', at);
        return QString::fromUtf8(m_output.mid(at + key.size(), end < 0 ? -1 : end - at - key.size())).trimmed();
    }

private:
    QString m_program;
    QProcess m_process;
    QByteArray m_output;
};

} // namespace Kelvor::Brisken::Testing
