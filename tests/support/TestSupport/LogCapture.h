/*
 * Registers itself with glog for its lifetime and keeps the matching messages in memory, where a
 * test can search them; one mutex guards the list, since any logging thread may append while the
 * test reads.
 */
#pragma once

#include <glog/logging.h>

#include <mutex>
#include <string>
#include <vector>

namespace Kelvor::TestSupport {

// Collects the glog lines of at least the given severity written while it lives.
class LogCapture : public google::LogSink {
public:
    explicit LogCapture(google::LogSeverity severity = google::GLOG_ERROR) : m_severity(severity)
    {
        google::AddLogSink(this);
    }
    // Unregisters in the body, while the mutex and list that send uses still exist.
    ~LogCapture() override { google::RemoveLogSink(this); }
    LogCapture(LogCapture const&) = delete;
    LogCapture& operator=(LogCapture const&) = delete;

    using google::LogSink::send;
    void send(google::LogSeverity severity, char const*, char const*, int, google::LogMessageTime const&,
              char const* message, size_t length) override
    {
        if (severity < m_severity)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        // The length is needed because glog does not null-terminate the message.
        m_lines.emplace_back(message, length);
    }

    std::vector<std::string> Lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Returns a copy, so Contains and Count search without blocking threads that log.
        return m_lines;
    }

    bool Contains(std::string const& part) const
    {
        for (auto const& line : Lines())
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    // Counts lines, not occurrences: a line holding the part twice adds one.
    int Count(std::string const& part) const
    {
        int count = 0;
        for (auto const& line : Lines())
            count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

private:
    google::LogSeverity m_severity;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

} // namespace Kelvor::TestSupport
