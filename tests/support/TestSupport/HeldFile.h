#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace Kelvor::TestSupport {

// A file of no bytes that a reader cannot read to its end before the test lets it: a named pipe. A test
// sees whether code reads the file at all, and whether it goes on while the reading waits. Should nobody
// let go, the reader gets the end after a minute, so that a test fails instead of hanging.
class HeldFile {
public:
    explicit HeldFile(std::string path) : m_path(std::move(path))
    {
        if (::mkfifo(m_path.c_str(), 0600) != 0)
            throw std::runtime_error("cannot make the named pipe " + m_path);
        m_watchdog = std::thread([this] {
            auto const until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (!m_done && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (!m_done && Reading())
                LetGo();
        });
    }
    ~HeldFile()
    {
        if (Reading())
            LetGo();
        m_done = true;
        m_watchdog.join();
        ::unlink(m_path.c_str());
    }
    HeldFile(HeldFile const&) = delete;
    HeldFile& operator=(HeldFile const&) = delete;

    // Whether someone has the file open to read it now.
    bool Reading()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_writer >= 0)
            return true;
        m_writer = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK);
        return m_writer >= 0;
    }

    // Lets the reader that has the file open read to its end.
    void LetGo()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_writer >= 0)
            ::close(m_writer);
        m_writer = -1;
    }

    std::string const& Path() const { return m_path; }

private:
    std::string m_path;
    std::mutex m_mutex;
    int m_writer = -1;
    std::atomic<bool> m_done{false};
    std::thread m_watchdog;
};

} // namespace Kelvor::TestSupport
