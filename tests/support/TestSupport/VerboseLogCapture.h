#pragma once

#include "TestSupport/LogCapture.h"

#include <glog/logging.h>

namespace Kelvor::TestSupport {

// Collects every line written while it lives, INFO and verbose lines up to `verbosity` included;
// the test main lets only warnings through otherwise.
class VerboseLogCapture {
public:
    explicit VerboseLogCapture(int verbosity = 0) : m_savedVerbosity(FLAGS_v), m_savedMinLevel(FLAGS_minloglevel)
    {
        FLAGS_minloglevel = google::GLOG_INFO;
        FLAGS_v = verbosity;
        google::SetVLOGLevel("*", verbosity);
    }
    ~VerboseLogCapture()
    {
        google::SetVLOGLevel("*", m_savedVerbosity);
        FLAGS_v = m_savedVerbosity;
        FLAGS_minloglevel = m_savedMinLevel;
    }
    VerboseLogCapture(VerboseLogCapture const&) = delete;
    VerboseLogCapture& operator=(VerboseLogCapture const&) = delete;

    bool Has(std::string const& part) const { return m_capture.Contains(part); }
    int Count(std::string const& part) const { return m_capture.Count(part); }

private:
    int m_savedVerbosity;
    int m_savedMinLevel;
    LogCapture m_capture{google::GLOG_INFO};
};

} // namespace Kelvor::TestSupport
