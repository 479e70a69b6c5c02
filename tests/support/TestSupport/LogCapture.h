#pragma once

#include <glog/logging.h>

#include <mutex>
#include <string>
#include <vector>

namespace Kelvor::TestSupport {

// Collects the log lines written while it lives, verbose ones up to `verbosity` included.
class LogCapture : public google::LogSink {
public:
    explicit LogCapture(int verbosity = 0) : m_savedVerbosity(FLAGS_v), m_savedMinLevel(FLAGS_minloglevel)
    {
        FLAGS_minloglevel = google::GLOG_INFO;
        FLAGS_v = verbosity;
        google::SetVLOGLevel("*", verbosity);
        google::AddLogSink(this);
    }
    ~LogCapture() override
    {
        google::RemoveLogSink(this);
        google::SetVLOGLevel("*", m_savedVerbosity);
        FLAGS_v = m_savedVerbosity;
        FLAGS_minloglevel = m_savedMinLevel;
    }

    void send(google::LogSeverity, char const*, char const*, int, struct ::tm const*, char const* message,
              size_t length) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.emplace_back(message, length);
    }

    bool Has(std::string const& text) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto const& line : m_lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

private:
    int m_savedVerbosity;
    int m_savedMinLevel;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

} // namespace Kelvor::TestSupport
